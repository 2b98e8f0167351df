#include "engine/routine/scheduler.h"

#include <algorithm>

#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/base/time.h"

namespace lanehop {
namespace {

/// Sixty steps of 1/60 add up to a hair under a second; that must not cost a wait one more frame.
constexpr double kTimeSlack = 1e-5;

using FiberList = std::vector<std::shared_ptr<detail::Fiber>>;

struct Queues {
    FiberList waiting;
    FiberList endOfFrame;
};

bool LostAnObject(detail::RoutineFrame frame) {
    for (; frame; frame = frame.promise().caller)
        if (std::ranges::any_of(frame.promise().watched, [](const auto& alive) { return !*alive; })) return true;
    return false;
}

}  // namespace

/// One started routine, with the chain of routines it is awaiting.
struct detail::Fiber : std::enable_shared_from_this<Fiber> {
    explicit Fiber(Routine routine) : root(std::move(routine)), innermost(root.frame_), running(bool(innermost)) {
        if (running) innermost.promise().fiber = this;
    }

    void Suspend(const Wait& what) {
        wait = what;
        since = Time::Frame();
        if (wait.kind == Wait::Kind::GameTime) wait.amount += Time::Now() - kTimeSlack;
        if (wait.kind == Wait::Kind::RealTime) wait.amount += Time::RealNow() - kTimeSlack;
        Queues& queues = Immortal<Queues>();
        (wait.kind == Wait::Kind::EndOfFrame ? queues.endOfFrame : queues.waiting).push_back(shared_from_this());
    }

    bool IsDue() const {
        const auto frames = static_cast<double>(Time::Frame() - since);
        switch (wait.kind) {
            case Wait::Kind::Frames: return frames >= wait.amount;
            case Wait::Kind::GameTime: return frames > 0 && Time::Now() >= wait.amount;
            case Wait::Kind::RealTime: return frames > 0 && Time::RealNow() >= wait.amount;
            case Wait::Kind::EndOfFrame: return true;
            case Wait::Kind::Predicate: return wait.predicate();
        }
        return true;
    }

    /// Resumes the routine if its wait is over. Returns whether it is still in that same wait.
    bool Poll() {
        if (!running) return false;
        bool stillWaiting = false;
        stepping = true;
        const bool healthy = !LostAnObject(innermost) && Guarded("routine", [&] {
            stillWaiting = !IsDue();
            if (stillWaiting || !running) return;
            innermost.resume();
            root.await_resume();
        });
        stepping = false;
        if (!healthy || !running || root.frame_.done()) Stop();
        return running && stillWaiting;
    }

    void Stop() {
        running = false;
        if (stepping) return;
        wait = {};
        root = {};
    }

    Routine root;
    RoutineFrame innermost;
    bool running;
    bool stepping = false;
    Wait wait;               // a time wait holds its deadline
    std::int64_t since = 0;  // the frame in which the wait began
};

void Wait::await_suspend(detail::RoutineFrame frame) const { frame.promise().fiber->Suspend(*this); }

Routine::~Routine() {
    if (frame_) frame_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(detail::RoutineFrame caller) {
    if (LostAnObject(frame_)) return caller;
    detail::RoutinePromise& promise = frame_.promise();
    promise.caller = caller;
    promise.fiber = caller.promise().fiber;
    return promise.fiber->innermost = frame_;
}

void Routine::await_resume() const {
    if (frame_ && frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
}

std::coroutine_handle<> detail::RoutinePromise::ReturnToCaller::await_suspend(RoutineFrame frame) const noexcept {
    const RoutinePromise& promise = frame.promise();
    if (!promise.caller) return std::noop_coroutine();
    return promise.fiber->innermost = promise.caller;
}

bool RoutineHandle::IsRunning() const { return fiber_ && fiber_->running; }

void RoutineHandle::Stop() const {
    // A copy, since the routine's locals may hold the last handle.
    if (const auto fiber = fiber_) fiber->Stop();
}

RoutineHandle Scheduler::Adopt(Routine routine) {
    return RoutineHandle(std::make_shared<detail::Fiber>(std::move(routine)));
}

void Scheduler::Begin(const RoutineHandle& routine) { routine.fiber_->Poll(); }

void Scheduler::ResumeDue() {
    FiberList& waiting = Immortal<Queues>().waiting;
    // Waits begun during the pass are appended, and are first looked at in the next one.
    const std::size_t count = waiting.size();
    for (std::size_t i = 0; i < count; ++i)
        if (!waiting[i]->Poll()) waiting[i] = nullptr;
    std::erase(waiting, nullptr);
}

void Scheduler::ResumeEndOfFrame() {
    for (const auto& fiber : std::exchange(Immortal<Queues>().endOfFrame, {})) fiber->Poll();
}

void Scheduler::StopAll() {
    Queues& queues = Immortal<Queues>();
    for (FiberList* list : {&queues.waiting, &queues.endOfFrame})
        for (const auto& fiber : std::exchange(*list, {})) fiber->Stop();
}

}  // namespace lanehop
