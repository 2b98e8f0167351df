// Ready-made sequences: one after another, side by side, a count of frames, a web request.
#pragma once

#include <memory>
#include <vector>

#include "sdk/actions/http.h"
#include "sdk/sequences/sequence.h"

namespace lanehop {

/// A sequence of sequences. When one of them fails, or it is cancelled, it stops them and ends as failed.
class GroupSequence : public Sequence {
public:
    using Children = std::vector<std::shared_ptr<Sequence>>;

    explicit GroupSequence(Children sequences) : sequences_(std::move(sequences)) {}

    bool TryContinue() override;

protected:
    void OnException(std::exception_ptr failure) override;

    const Children sequences_;
    Children running_;
};

class ChainSequence : public GroupSequence {
public:
    using GroupSequence::GroupSequence;

private:
    Steps Enumerator() override;
};

class MultiSequence : public GroupSequence {
public:
    explicit MultiSequence(Children sequences) : GroupSequence(std::move(sequences)) { running_ = sequences_; }

    /// Runs the children until the first is done, and cancels the rest.
    Steps WaitOne();

private:
    Steps Enumerator() override;
};

class WaitForFrame : public Sequence {
public:
    explicit WaitForFrame(int frames) : frames_(frames) {}

private:
    Steps Enumerator() override;

    int frames_;
};

/// Yields the reply's text once it has come: read it with CurrentAs<std::string>().
class HttpSequence : public Sequence {
public:
    explicit HttpSequence(HttpCall call) : call_(std::move(call)) {}

private:
    Steps Enumerator() override;

    HttpCall call_;
};

}  // namespace lanehop
