// Small units of background work. A start action does the work, a chain action adds a condition to another, and an
// end action adds what comes after. Actions are shared between threads, so each is made with std::make_shared.
//
//     std::make_shared<DelayAction>([] { Upload(); }, 5s)->Schedule();
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>

#include "sdk/threads/shared.h"

namespace lanehop {

class VAction : public std::enable_shared_from_this<VAction> {
public:
    virtual ~VAction() = default;

    /// Runs now, on the calling thread, whatever CanInvoke says.
    virtual void Invoke() = 0;
    virtual bool CanInvoke() const = 0;
    /// Whether it ran and succeeded.
    virtual bool Done() const = 0;
    /// The failure it met, if any.
    virtual std::exception_ptr Exception() const = 0;

    bool Ended() const { return Done() || Exception(); }
    void ThrowIfFailed() const;

    /// Has it run on a worker thread as soon as CanInvoke holds.
    void Schedule();
    /// Takes it off the schedule.
    virtual void Cancel();

    /// Looks at one scheduled action, so a frame costs the same however many wait. The host calls it every frame.
    static void SchedulerStep();
};

/// An action that another may wrap.
class ContinuableAction : public VAction {};

class StartAction : public ContinuableAction {
public:
    bool CanInvoke() const override { return true; }
    bool Done() const override { return isDone_; }
    std::exception_ptr Exception() const override { return exception_.Get(); }

protected:
    /// Runs `work`, and is then done or holds its failure.
    void Attempt(const std::function<void()>& work);

    std::atomic<bool> isDone_ = false;

private:
    Shared<std::exception_ptr> exception_;
};

/// A start action with a result.
template <class T>
class StartActionOf : public StartAction {
public:
    T Result() const { return result_.Get(); }
    T InvokeAndGet() {
        Invoke();
        return Result();
    }

protected:
    Shared<T> result_;
};

/// Runs a function and keeps its failure.
class UnitAction : public StartAction {
public:
    explicit UnitAction(std::function<void()> action) : action_(std::move(action)) {}

    void Invoke() override { Attempt(action_); }

private:
    std::function<void()> action_;
};

/// Runs a function and keeps its value. Its failure goes to whoever invoked it.
template <class T>
class UnitActionOf : public StartActionOf<T> {
public:
    explicit UnitActionOf(std::function<T()> function) : function_(std::move(function)) {}

    void Invoke() override {
        this->result_.Set(function_());
        this->isDone_ = true;
    }

private:
    std::function<T()> function_;
};

}  // namespace lanehop
