// Runs nested Steps one step at a time, and turns their failures into a "drop-out". Main thread only.
#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/callback.h"
#include "engine/io/record.h"
#include "sdk/host/exec_state.h"
#include "sdk/sequences/steps.h"

namespace lanehop {

struct SequenceException : VSdkException {
    using VSdkException::VSdkException;
};

struct SequenceCancelException : SequenceException {
    SequenceCancelException() : SequenceException("Sequence stopped on request") {}
};

class Sequence : public IStepper {
public:
    /// Advances the sequence once a frame until it is done.
    static Routine Run(std::shared_ptr<Sequence> sequence);

    /// Never throws: a failure goes to the drop-out reaction.
    bool MoveNext() override;
    /// What the outermost Steps last yielded.
    const Yield& Current() const override { return current_; }
    /// The same as a T. Throws if the sequence has dropped out.
    template <class T>
    T CurrentAs() const {
        if (Failed()) std::rethrow_exception(Exception());
        const Json* value = std::get_if<Json>(&current_);
        return value ? FromJsonValue<T>(*value) : T{};
    }

    bool Done() const { return Failed() || (stack_ && stack_->empty()); }
    bool Failed() const { return failed_; }
    /// A SequenceCancelException once it has dropped out, whatever the cause.
    std::exception_ptr Exception() const;

    /// Drops out, unless done.
    void Cancel();
    /// Takes a sequence that has dropped out up again where it stopped; false for any other.
    virtual bool TryContinue();
    /// The next step begins again from the root.
    void Reset() { stack_.reset(); }
    /// Yields until this sequence, advanced by somebody else, is done.
    Steps Wait() const;

protected:
    /// The root.
    virtual Steps Enumerator() = 0;
    /// The drop-out reaction: by default, the sequence ends as failed.
    virtual void OnException(std::exception_ptr failure);

private:
    void Step();
    void CheckCurrent(const Yield& yielded);

    std::optional<std::vector<std::shared_ptr<IStepper>>> stack_;
    Yield current_;
    bool failed_ = false;
};

/// Steps as a sequence. Given a handler, it reports each drop-out there and goes on with the next step.
class SequenceWrap : public Sequence {
public:
    using DropOutHandler = Callback<void(std::exception_ptr)>;

    explicit SequenceWrap(Steps steps, DropOutHandler ifDropOut = {})
        : steps_(std::move(steps)), ifDropOut_(std::move(ifDropOut)) {}

private:
    Steps Enumerator() override { return steps_; }
    void OnException(std::exception_ptr failure) override;

    Steps steps_;
    DropOutHandler ifDropOut_;
};

}  // namespace lanehop
