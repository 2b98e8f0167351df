// Actions that wrap another: after a delay, after start-up, and again and again. Times are the wall clock's.
#pragma once

#include <chrono>
#include <concepts>
#include <cstdint>
#include <optional>

#include "sdk/actions/v_action.h"

namespace lanehop {

/// What an action may wrap: a start or chain action, or a plain function.
struct BaseAction {
    template <std::derived_from<ContinuableAction> T>
    BaseAction(std::shared_ptr<T> wrapped) : action(std::move(wrapped)) {}
    BaseAction(std::invocable auto function) : action(std::make_shared<UnitAction>(std::move(function))) {}

    std::shared_ptr<ContinuableAction> action;
};

/// Passes everything on to the action it wraps.
template <class Kind>
class FollowAction : public Kind {
public:
    explicit FollowAction(BaseAction base) : base_(std::move(base.action)) {}

    void Invoke() override { base_->Invoke(); }
    bool CanInvoke() const override { return base_->CanInvoke(); }
    bool Done() const override { return base_->Done(); }
    std::exception_ptr Exception() const override { return base_->Exception(); }

protected:
    const std::shared_ptr<ContinuableAction> base_;
};

using EndAction = FollowAction<VAction>;

class ChainAction : public FollowAction<ContinuableAction> {
public:
    using FollowAction::FollowAction;

    /// Also cancels the action it wraps.
    void Cancel() override;

protected:
    /// Invokes it if it may run now, and says whether it did.
    virtual bool TryRun();
    /// Blocks a worker thread until the condition holds. Throws if the game quits first.
    static void BlockUntil(const std::function<bool()>& condition);
};

/// May run once the delay has passed, counted from its construction.
class DelayAction : public ChainAction {
public:
    DelayAction(BaseAction base, std::chrono::milliseconds delay);

    bool CanInvoke() const override;

private:
    std::int64_t dueTime_;
};

/// May run once the SDK's start routine has succeeded.
class WaitInit : public ChainAction {
public:
    using ChainAction::ChainAction;

    bool CanInvoke() const override;
};

/// A chain action around work that gives a T: ChainOf<DelayAction, int>([] { return 1; }, 5s).
template <std::derived_from<ChainAction> Chain, class T>
class ChainOf : public Chain {
public:
    template <class Source>
    explicit ChainOf(std::shared_ptr<Source> source, auto... rest)
        : Chain(source, rest...), result_([source] { return source->Result(); }) {}
    explicit ChainOf(std::function<T()> function, auto... rest)
        : ChainOf(std::make_shared<UnitActionOf<T>>(std::move(function)), rest...) {}

    T Result() const { return result_(); }
    /// Nothing when it may not run yet.
    std::optional<T> TryInvoke() { return this->TryRun() ? std::optional(Result()) : std::nullopt; }
    /// Blocks until it may run, so it is not for the main thread.
    T InvokeAndGet() {
        this->BlockUntil([this] { return this->CanInvoke() && this->TryRun(); });
        return Result();
    }

private:
    std::function<T()> result_;
};

/// Due at once, and then once a period until cancelled.
class PeriodicAction : public EndAction {
public:
    PeriodicAction(BaseAction base, std::chrono::milliseconds period) : EndAction(std::move(base)), TimeSpan(period) {}

    bool CanInvoke() const override;
    void Cancel() override;

    std::atomic<std::chrono::milliseconds> TimeSpan;

protected:
    void ScheduleNext();

    std::atomic<bool> cancel_ = false;

private:
    std::atomic<std::int64_t> invokableTime_ = 0;
};

/// Counts the period from the end of each run.
class RepeatAction : public PeriodicAction {
public:
    using PeriodicAction::PeriodicAction;
    void Invoke() override;
};

/// Counts the period from the start of each run, and goes on even after one that threw.
class ScheduleAction : public PeriodicAction {
public:
    using PeriodicAction::PeriodicAction;
    void Invoke() override;
};

}  // namespace lanehop
