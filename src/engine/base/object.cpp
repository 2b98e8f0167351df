/*
 * Starts and stops the routines an object hosts, and ends its life by turning the shared flag
 * false.
 */
#include "engine/base/object.h"

#include <stdexcept>
#include <utility>

#include "engine/base/immortal.h"
#include "engine/routine/scheduler.h"

namespace lanehop {

const detail::Lifeline& detail::LifelineOf(const Object& object) { return object.lifeline_; }

void detail::ThrowEmptyHandle() { throw std::logic_error("used a handle whose object is gone"); }

Object::~Object() { Expire(); }

void Object::Expire() {
    *std::const_pointer_cast<bool>(lifeline_) = false;
    // The flag falls first, so a StartRoutine called while these routines stop returns an empty
    // handle.
    StopAllRoutines();
}

RoutineHandle Object::StartRoutine(Routine routine) {
    if (!*lifeline_ || !CanHostRoutines()) return {};
    std::erase_if(routines_, [](const RoutineHandle& started) { return !started.IsRunning(); });
    // Listed before its first step, in which it may already stop its host.
    const RoutineHandle handle = routines_.emplace_back(Scheduler::Adopt(std::move(routine)));
    // The handle is a copy, because the first step may start more routines here and reallocate the
    // vector.
    Scheduler::Begin(handle);
    return handle;
}

void Object::StopAllRoutines() {
    // Emptied before the walk, so a Stop that leads back here finds no list in use.
    for (const RoutineHandle& routine : std::exchange(routines_, {})) routine.Stop();
}

Object& GlobalHost() {
    struct Host : Object {};
    return Immortal<Host>();
}

}  // namespace lanehop
