// The base of everything that owns callbacks and routines: nodes, components and long-lived features.
// Objects belong to the main thread.
#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "engine/base/callback.h"
#include "engine/routine/routine.h"

namespace lanehop {

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// A callback to one of this object's methods.
    template <class Method, class Class>
        requires std::is_function_v<Method>
    auto Bind(Method Class::*method) {
        auto call = [ self = &dynamic_cast<Class&>(*this), method ]<class... Args>(Args && ... args) -> decltype(auto)
            requires std::is_invocable_v<Method Class::*, Class*, Args...>
        {
            return (self->*method)(std::forward<Args>(args)...);
        };
        return Bound<decltype(call)>{this, call, detail::IdOf(method)};
    }
    /// A callback to a lambda, which is never called once this object is gone.
    template <class F>
        requires std::is_class_v<F>
    Bound<F> Bind(F function) const {
        return {this, std::move(function)};
    }

    /// Runs the routine's first step now and the rest over the following frames, for as long as this host lives
    /// and, for a node or component, stays active. An inactive host starts nothing.
    RoutineHandle StartRoutine(Routine routine);
    /// The same for a coroutine lambda, whose captures are kept for as long as it runs.
    template <class F>
        requires std::same_as<std::invoke_result_t<F&>, Routine>
    RoutineHandle StartRoutine(F lambda) {
        return StartRoutine([](F kept) -> Routine { co_await kept(); }(std::move(lambda)));
    }
    /// Runs `action` after a wait, as a routine of this host: After(WaitSeconds(0.5f), [this] { Hide(); })
    template <std::invocable F>
    RoutineHandle After(Wait wait, F action) {
        return StartRoutine([](Wait delay, F kept) -> Routine {
            co_await std::move(delay);
            kept();
        }(std::move(wait), std::move(action)));
    }
    void StopAllRoutines();

private:
    friend class LifeCycle;
    friend const detail::Lifeline& detail::LifelineOf(const Object&);

    virtual bool CanHostRoutines() const { return true; }
    /// Empties every handle to this object; a scene does so ahead of the destructors.
    void Expire();

    detail::Lifeline lifeline_ = std::make_shared<bool>(true);
    std::vector<RoutineHandle> routines_;
};

/// The owner for routines and callbacks that belong to no scene. It lives as long as the game runs.
Object& GlobalHost();

}  // namespace lanehop
