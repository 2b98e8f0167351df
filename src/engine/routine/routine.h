// Routines: coroutines that read as what the player sees.
//
//     Routine Door::Open() {
//         co_await WaitSeconds(0.5f);
//         co_await Swing();  // another routine, run as a part of this one
//     }
//     StartRoutine(Open());
//
// A routine ends early when its host stops it (see Object::StartRoutine), when it throws (which is logged), and when
// `this` or any Object it took by reference is destroyed. Take every other parameter by value: a routine outlives
// the call that made it. Locals are destroyed however it ends, so a scoped lock is always released.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/handle.h"

namespace lanehop {

namespace detail {
struct Fiber;
struct RoutinePromise;
using RoutineFrame = std::coroutine_handle<RoutinePromise>;
}  // namespace detail

/// What a routine waits for; made by the functions below. Every wait lasts at least until the next pass of the
/// scheduler, except a predicate that already holds. Routines resume in the order in which they began waiting.
struct [[nodiscard]] Wait {
    enum class Kind { Frames, GameTime, RealTime, EndOfFrame, Predicate };

    Kind kind = Kind::Frames;
    double amount = 0;
    std::function<bool()> predicate;

    bool await_ready() const { return kind == Kind::Predicate && predicate(); }
    void await_suspend(detail::RoutineFrame frame) const;
    void await_resume() const {}
};

inline Wait WaitFrames(int frames) { return {Wait::Kind::Frames, static_cast<double>(frames)}; }
inline Wait NextFrame() { return WaitFrames(1); }
inline Wait WaitSeconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait WaitRealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }
/// After this frame's late updates.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
/// Asked once a frame.
inline Wait WaitUntil(std::function<bool()> predicate) { return {Wait::Kind::Predicate, 0, std::move(predicate)}; }

/// A routine that has not begun. Start it on a host, or co_await it inside another routine.
class [[nodiscard]] Routine {
public:
    using promise_type = detail::RoutinePromise;

    /// A routine that ends at once.
    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine();

    bool await_ready() const { return !frame_; }
    std::coroutine_handle<> await_suspend(detail::RoutineFrame caller);
    void await_resume() const;

private:
    friend detail::RoutinePromise;
    friend detail::Fiber;
    explicit Routine(detail::RoutineFrame frame) : frame_(frame) {}

    detail::RoutineFrame frame_;
};

/// A started routine. Dropping the handle leaves it running; co_await waits until it has ended, in whatever way.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// A routine that stops itself still finishes its present step.
    void Stop() const;

    Wait operator co_await() const {
        return WaitUntil([self = *this] { return !self.IsRunning(); });
    }

private:
    friend class Scheduler;
    explicit RoutineHandle(std::shared_ptr<detail::Fiber> fiber) : fiber_(std::move(fiber)) {}

    std::shared_ptr<detail::Fiber> fiber_;
};

namespace detail {

struct RoutinePromise {
    /// Sees the coroutine's parameters, `this` first, and watches the Objects among them.
    template <class... Parameters>
    explicit RoutinePromise(Parameters&... parameters) {
        (Watch(parameters), ...);
    }

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(RoutineFrame frame) const noexcept;
    };

    Routine get_return_object() { return Routine(RoutineFrame::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }

    template <class T>
    void Watch(T& parameter) {
        if constexpr (std::is_convertible_v<T*, const Object*>) watched.push_back(LifelineOf(parameter));
    }

    Fiber* fiber = nullptr;
    RoutineFrame caller;
    std::vector<Lifeline> watched;
    std::exception_ptr failure;
};

}  // namespace detail

}  // namespace lanehop
