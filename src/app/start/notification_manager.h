// The weekly plan of reminders that bring the player back on the days when events begin. The plan is made afresh
// each time: at the end of the start, at the first pause of a run and at quit, so that reminders unlocked in the
// meantime join it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/context/singleton.h"

namespace lanehop {

enum class RepeatType { None = 0, Hourly = 1, Daily = 2, Weekly = 3, WeeklyOnDay = 4 };

namespace ReminderPlan {

struct Reminder {
    std::string title, text;
    std::int64_t fireTime = 0;  // seconds since 1970 UTC
    RepeatType repeat = RepeatType::None;

    bool operator==(const Reminder&) const = default;
};

/// The levels at which the daily reward and the lucky wheel first show.
struct Unlocks {
    int dailyReward = 0;
    int luckyWheel = 0;
};

/// The reminders for a player at `level` at the moment `now`, in the order they are registered. A row needs a level
/// above its own. Each fires at its weekday and local hour, today if that is still ahead, and then every week.
std::vector<Reminder> Make(std::int64_t now, int level, Unlocks unlocks);

/// The moment that many days after `now`'s local date, at that local time.
std::int64_t LocalMoment(std::int64_t now, int days, int hour, int minute = 0);
/// Sunday 0 to Saturday 6, in local time.
int LocalWeekday(std::int64_t moment);

}  // namespace ReminderPlan

class NotificationManager : public PersistentSingleton<NotificationManager> {
public:
    static constexpr char ANDROID_CHANNEL_ID[] = "daily_reminder";

    /// Cancels every notification, then registers the plan for the player as they stand. Before the player's record
    /// has been loaded it changes nothing.
    void SetupNotifications();

private:
    void OnInstanceCreated() override;
    /// Clears what an earlier run left, and makes the channel.
    void OnStarted() override;
    void OnApplicationPause(bool paused);

    /// The plan has been made again at a pause in this run.
    bool setNotifi_ = false;
};

}  // namespace lanehop
