/*
 * Runs the clock and its countdown table from one routine, started by OnInitialize. Each sweep
 * tells listeners the seconds left or runs the end action, then steps the clock and erases the
 * tagged keys. Callers on the main table go through the registered instance.
 */
#include "toolkit/time/wrapper_time.h"

#include <stdexcept>

#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "toolkit/context/messenger.h"

namespace lanehop::inline KivVesparToolkit {
namespace {

Handle<WrapperTime>& Service() { return Immortal<Handle<WrapperTime>>(); }

}  // namespace

WrapperTime& WrapperTime::Instance() {
    if (!Service()) throw std::logic_error("the clock was used before GameDataCenter made WrapperTime");
    return *Service();
}

void WrapperTime::OnInitialize() {
    Service() = this;
    StartRoutine(Tick());
}

bool WrapperTime::OverrideTimeServer(std::int64_t timeServerMilliseconds) {
    if (timeServerMilliseconds < 0 || timeServerMilliseconds / 1000 > kLatestSecond) {
        Log::Error("Refused a clock of {} ms", timeServerMilliseconds);
        return false;
    }
    totalSeconds_ = timeServerMilliseconds / 1000;
    totalMilliseconds_ = timeServerMilliseconds;
    // Follows the new second, from which the midnight is computed, and precedes the message, so
    // the countdown has moved before that is sent.
    ArmNextDay();
    Messenger::Send<ClockSet>();
    return true;
}

void WrapperTime::ArmNextDay() { Add(kTimeRemainNextDay, SecondNextDay(), {}, Bind(&WrapperTime::ArmNextDay)); }

int WrapperTime::CurrentDayOfWeek() {
    constexpr int kThursday = 4;  // 1970-01-01
    // Day 0 gives 4, and day 3 gives 7 % 7 = 0, a Sunday.
    return (kThursday + CurrentDay()) % 7;
}

void WrapperTime::Add(const std::string& key, std::int64_t tickEnd, Listener action, Action actionEnd) {
    if (tickEnd <= CurrentSecond()) return actionEnd();

    std::erase(Instance().removeTag_, key);
    Schedule& schedule = Instance().dicTimer_[key];
    schedule.tickEnd = tickEnd;
    schedule.actionEnd = std::move(actionEnd);
    AddAction(key, std::move(action));
}

bool WrapperTime::AddAction(const std::string& key, Listener action) {
    Schedule* schedule = Instance().dicTimer_.Find(key);
    if (!schedule) return false;
    schedule->actionEverySecond.AddUnique(action);
    // The clamp gives 0 where Override has moved the end into the past.
    action(std::max(schedule->tickEnd, CurrentSecond()) - CurrentSecond());
    return true;
}

void WrapperTime::RemoveAction(const std::string& key, const Listener& action) {
    if (Schedule* schedule = Find(key)) schedule->actionEverySecond.Remove(action);
}

void WrapperTime::Override(const std::string& key, std::int64_t tickEnd) {
    if (Schedule* schedule = Find(key)) schedule->tickEnd = tickEnd;
}

void WrapperTime::Remove(const std::string& key) {
    if (Find(key)) Instance().removeTag_.push_back(key);
}

bool WrapperTime::IsRunning(const std::string& key) {
    return Find(key) && std::ranges::find(Instance().removeTag_, key) == Instance().removeTag_.end();
}

WrapperTime::Schedule* WrapperTime::Find(const std::string& key) {
    return Service() ? Service()->dicTimer_.Find(key) : nullptr;
}

Routine WrapperTime::Tick() {
    // The due moment moves by exactly 1: a sweep due at 11 that runs at 11.02 is followed by a
    // wait of 0.98 s.
    for (double due = Time::RealNow() + 1;; due += 1) {
        // Waiting for a moment, not for a span, keeps the frames' overshoot from adding up.
        co_await WaitRealSeconds(static_cast<float>(due - Time::RealNow()));
        Sweep();
        // Seconds slept through are not made up: the clock is set again after a suspension.
        if (Time::RealNow() - due >= 1) due = Time::RealNow();
    }
}

void WrapperTime::Sweep() {
    // Rows are erased only at the end of a sweep, so a callback that calls Remove leaves the
    // remaining keys valid for at().
    for (const std::string& key : dicTimer_.Keys()) {
        const Schedule schedule = dicTimer_.at(key);  // a copy, since callbacks change the table
        if (schedule.tickEnd >= 0 && schedule.tickEnd >= totalSeconds_) {
            schedule.actionEverySecond.RaiseGuarded(key, schedule.tickEnd - totalSeconds_);
        } else {
            // Tagged before the end action runs, because that action may call Add for the same
            // key, as ArmNextDay does. Add takes the tag back, and the renewed countdown survives
            // the erasing below; tagging afterwards would delete it.
            removeTag_.push_back(key);
            Guarded(key, schedule.actionEnd);
        }
    }
    ++totalSeconds_;
    for (const std::string& key : std::exchange(removeTag_, {})) dicTimer_.erase(key);
}

}  // namespace lanehop::inline KivVesparToolkit
