// The game's calendar clock, in whole seconds since 1970-01-01 UTC, and its named countdowns.
//
// A countdown that ends at second T tells its listeners ... 2, 1, 0, one sweep a real second, and in the sweep after
// that runs its end action and is gone. A listener dies with its owner; one that throws in a sweep is only logged.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/base/signal.h"
#include "toolkit/context/game_data_center.h"

namespace lanehop::inline KivVesparToolkit {

/// Made through the registry. Until then the clock values, Add and AddAction throw, and the rest do nothing.
class WrapperTime : public Object, public IInitialize {
public:
    /// Hears the seconds remaining, which are never negative.
    using Listener = Callback<void(std::int64_t)>;

    static constexpr int SecondOneDay = 86400;
    /// No clock and no record reaches it: 2400-01-01, some centuries off, with room for a day's number in an int.
    static constexpr std::int64_t kLatestSecond = 13'569'465'600;
    /// The countdown to the next UTC midnight. It exists once the clock has been set.
    static constexpr const char* kTimeRemainNextDay = "TimeRemainNextDay";

    static WrapperTime& Instance();
    void OnInitialize() override;

    /// Sent when the clock has been set. Only the next midnight's countdown follows the clock by itself: the owner of
    /// another one armed for a calendar moment arms it again when that moment has moved.
    struct ClockSet {};

    /// Sets the clock, which counts up from 0 until the first call. A time before 1970 or past kLatestSecond is
    /// refused, and the clock goes on: false.
    bool OverrideTimeServer(std::int64_t timeServerMilliseconds);
    /// The time last given; it does not tick.
    std::int64_t TotalMilliseconds() const { return totalMilliseconds_; }

    static std::int64_t CurrentSecond() { return Instance().totalSeconds_; }
    static int CurrentDay() { return static_cast<int>(CurrentSecond() / SecondOneDay); }
    /// Sunday is 0.
    static int CurrentDayOfWeek();
    static std::int64_t SecondNextDay() { return (CurrentDay() + std::int64_t{1}) * SecondOneDay; }
    /// The start of the day a week from today.
    static std::int64_t SecondNextWeek() { return (CurrentDay() + std::int64_t{7}) * SecondOneDay; }

    /// Starts a countdown, or gives an existing one this end and end action (even an empty one) and takes back its
    /// removal. The listener joins and is called at once. An end that is not in the future only runs `actionEnd`.
    static void Add(const std::string& key, std::int64_t tickEnd, Listener action = {}, Action actionEnd = {});
    /// Joins a countdown, once at most, and calls the listener at once. False when there is no such countdown.
    static bool AddAction(const std::string& key, Listener action);
    static void RemoveAction(const std::string& key, const Listener& action);
    /// Moves the end of an existing countdown.
    static void Override(const std::string& key, std::int64_t tickEnd);
    /// The countdown takes part in one more sweep and is then dropped.
    static void Remove(const std::string& key);
    /// Whether the countdown runs and will reach its end action: neither over nor removed.
    static bool IsRunning(const std::string& key);

private:
    struct Schedule {
        Signal<std::int64_t> actionEverySecond;
        Action actionEnd;
        std::int64_t tickEnd = 0;
    };

    static Schedule* Find(const std::string& key);
    void ArmNextDay();
    Routine Tick();
    void Sweep();

    std::int64_t totalSeconds_ = 0;
    std::int64_t totalMilliseconds_ = 0;
    OrderedMap<std::string, Schedule> dicTimer_;
    std::vector<std::string> removeTag_;
};

/// One listener of a screen on one countdown: joined at most once however often the screen asks, and left when it
/// hides. Its owner keeps it as a member.
class CountdownFollow {
public:
    /// Joins unless joined already; whether it is joined (false while there is no such countdown).
    bool Join(const std::string& key, WrapperTime::Listener action) {
        if (joined_) return true;
        joined_ = WrapperTime::AddAction(key, action);
        if (joined_) key_ = key, action_ = std::move(action);
        return joined_;
    }
    void Leave() {
        if (joined_) WrapperTime::RemoveAction(key_, action_);
        joined_ = false;
    }

private:
    std::string key_;
    WrapperTime::Listener action_;
    bool joined_ = false;
};

}  // namespace lanehop::inline KivVesparToolkit
