/*
 * Turns two constant tables into a list of dated reminders and hands them to the phone's
 * notification service. ReminderPlan does the calculation from the moment, level and unlock levels
 * passed to it, and reads nothing else but the device's time zone. NotificationManager supplies
 * those values and owns the timing: it hooks pause and quit when it is created, registers the
 * channel when it starts, and replaces the whole schedule each time the plan is made.
 */
#include "app/start/notification_manager.h"

#include <ctime>

#include "engine/base/time.h"
#include "engine/loop/application.h"
#include "platform/notifications.h"
#include "player/config/game_context.h"
#include "player/progress/wrapper_level.h"
#include "toolkit/context/game_data_center.h"

namespace lanehop {
namespace {

// Numbered like tm_wday, because AdjustFireTime subtracts one from the other.
enum Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A row opens at a fixed level, or at the level of the daily reward or of the lucky wheel.
enum class Opens { AtLevel, DailyReward, LuckyWheel };

struct Row {
    Weekday day;
    int hour;
    const char* title;
    const char* text;
    Opens opens;
    // Read only for AtLevel. The other two kinds take their level from Unlocks.
    int level = 0;
};

// In the order they are registered.
constexpr Row kWeek[] = {
    {Monday, 7, "🎁 New Daily Reward!", "Don’t forget to grab your Monday bonus now!", Opens::DailyReward},
    {Monday, 11, "🎡 Spin to Win!", "The Wheel of Fortune is waiting for your luck!", Opens::LuckyWheel},
    {Monday, 21, "🚍 Bus Lift Challenge!", "Lift off and break the record today!", Opens::AtLevel, 25},
    {Tuesday, 8, "🎁 Tuesday Gift!", "Your daily reward is here—come and claim it!", Opens::DailyReward},
    {Tuesday, 12, " The Last Jump Begins!", "How far can you fly today?", Opens::AtLevel, 31},
    {Wednesday, 7, "🎁 Midweek Bonus!", "Your Wednesday daily gift is waiting!", Opens::DailyReward},
    {Wednesday, 17, "🚍 Bus Lift Continues!", "Hop in and soar higher than ever!", Opens::AtLevel, 25},
    {Wednesday, 10, " Keep Jumping!", "The Last Jump is still active—go higher!", Opens::AtLevel, 31},
    {Wednesday, 21, "🎉 Pinata Party Starts!", "Smash and grab awesome rewards today!", Opens::AtLevel, 35},
    {Thursday, 7, "🎁 Thursday Treat!", "Don’t skip your daily bonus today!", Opens::DailyReward},
    {Thursday, 20, "🎡 More Spins Await!", "It’s time to spin the Wheel again!", Opens::LuckyWheel},
    {Thursday, 21, "🚗 Adventure Unlocked!", "Your ride awaits in Vehicle Adventure!", Opens::AtLevel, 15},
    {Thursday, 17, " Final Chance to Jump!", "Don’t miss your last shot!", Opens::AtLevel, 31},
    {Friday, 8, "🎁 Friday Bonus!", "Kick off the weekend with your free gift!", Opens::DailyReward},
    {Friday, 11, "🎡 Spin into the Weekend!", "Get lucky with today’s spin!", Opens::LuckyWheel},
    {Friday, 17, "🏁 Bus Race Begins!", "Who will be the fastest driver?", Opens::AtLevel, 40},
    {Saturday, 9, "🎁 Saturday Surprise!", "Your weekend reward is here!", Opens::AtLevel, 20},
    {Saturday, 17, "🎊 Pinata Party Returns!", "Break open goodies and win prizes!", Opens::AtLevel, 35},
    {Sunday, 8, "🎡 One More Spin!", "End your week with a fortune!", Opens::LuckyWheel},
    {Sunday, 17, "⚡ Lightning Rush!", "Speed and reflexes—can you handle it?", Opens::AtLevel, 40},
    {Sunday, 21, "🏁 Bus Race Returns!", "Who will be the fastest driver?", Opens::AtLevel, 24},
};

constexpr Row kWeeklyEvent{Sunday,
                           8,
                           "🎉 Weekly Event is Live!",
                           "A special challenge appears once a week... Are you brave enough to try?",
                           Opens::AtLevel,
                           21};

constexpr const char* kIcon = "icon_notification";
// In seconds: 3600, 86400 and 604800. Fire times and repeat intervals use the same unit.
constexpr std::int64_t kHour = 3600, kDay = 24 * kHour, kWeekSeconds = 7 * kDay;

// Splits a moment into calendar fields in the device's time zone. localtime_r fills the struct it
// is given, not the static buffer that localtime shares between callers.
std::tm Local(std::int64_t moment) {
    const auto seconds = static_cast<std::time_t>(moment);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

// Seconds since local midnight by the clock: 08:30:00 gives (8 * 60 + 30) * 60 = 30600.
int SecondOfDay(const std::tm& local) { return (local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec; }

int UnlockLevel(const Row& row, ReminderPlan::Unlocks unlocks) {
    switch (row.opens) {
        case Opens::DailyReward: return unlocks.dailyReward;
        case Opens::LuckyWheel: return unlocks.luckyWheel;
        case Opens::AtLevel: break;
    }
    return row.level;
}

/// The row's weekday and hour, today if that is not past, else at its next turn.
std::int64_t AdjustFireTime(std::int64_t now, Weekday day, int hour) {
    const std::tm today = Local(now);
    // Adding 7 before the remainder keeps the result within 0 to 6. From Wednesday (3) to Monday
    // (1) it is (1 - 3 + 7) % 7 = 5 days.
    int days = (day - today.tm_wday + 7) % 7;
    // The comparison is strict: for hour 8 the limit is 28800, so at 08:00:00 the row still
    // belongs to today, and one second later it moves a full week on.
    if (days == 0 && SecondOfDay(today) > hour * kHour) days = 7;
    return ReminderPlan::LocalMoment(now, days, hour);
}

// Weekly and WeeklyOnDay share one interval, since the weekday is already settled by the first
// fire time. The return after the switch covers a value outside the enum.
std::int64_t RepeatSeconds(RepeatType repeat) {
    switch (repeat) {
        case RepeatType::None: return 0;
        case RepeatType::Hourly: return kHour;
        case RepeatType::Daily: return kDay;
        case RepeatType::Weekly:
        case RepeatType::WeeklyOnDay: return kWeekSeconds;
    }
    return 0;
}

}  // namespace

std::int64_t ReminderPlan::LocalMoment(std::int64_t now, int days, int hour, int minute) {
    std::tm local = Local(now);
    // The day may run past the end of the month, because mktime carries it over: 30 April plus 5
    // days is day 35, which becomes 5 May.
    local.tm_mday += days;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = 0;
    local.tm_isdst = -1;  // the clocks may change on the way
    return std::mktime(&local);
}

int ReminderPlan::LocalWeekday(std::int64_t moment) { return Local(moment).tm_wday; }

std::vector<ReminderPlan::Reminder> ReminderPlan::Make(std::int64_t now, int level, Unlocks unlocks) {
    std::vector<Reminder> plan;
    // The test is strict: at level 25 the rows for 15, 20 and 24 are in the plan, and those for 25
    // join at level 26.
    for (const Row& row : kWeek)
        if (level > UnlockLevel(row, unlocks))
            plan.push_back({row.title, row.text, AdjustFireTime(now, row.day, row.hour), RepeatType::WeeklyOnDay});
    // From the next 08:00 on, once a week.
    if (level >= kWeeklyEvent.level) {
        // At 07:00 this gives today's 08:00. At 09:00 today's has passed, so tomorrow's is taken.
        // At exactly 08:00:00 it is still today's.
        std::int64_t first = LocalMoment(now, 0, 8);
        if (first < now) first = LocalMoment(now, 1, 8);
        plan.push_back({kWeeklyEvent.title, kWeeklyEvent.text, first, RepeatType::Weekly});
    }
    return plan;
}

void NotificationManager::OnInstanceCreated() {
    // A pause goes through a filter that lets one rebuild pass, while a quit calls the rebuild
    // directly and so picks up levels gained since that pause.
    Application::OnPause().Add(Bind(&NotificationManager::OnApplicationPause));
    Application::OnQuit().Add(Bind(&NotificationManager::SetupNotifications));
}

void NotificationManager::OnStarted() {
    INotifications& phone = INotifications::Current();
    phone.CancelAllScheduled();
    // SetupNotifications sends under this same id. Current Android versions do not show a
    // notification whose channel does not exist.
    phone.RegisterChannel({.id = ANDROID_CHANNEL_ID,
                           .name = "System notifications",
                           .description = "Have fun playing games every day",
                           .importance = 3});
}

void NotificationManager::OnApplicationPause(bool paused) {
    // A resume arrives as false and is ignored. Once the flag is set, later pauses leave the plan
    // as it stands.
    if (!paused || setNotifi_) return;
    setNotifi_ = true;
    SetupNotifications();
}

void NotificationManager::SetupNotifications() {
    // A quit during the first moments of a run: the plan of the run before holds.
    if (!GameDataCenter::Get<WrapperLevel>()) return;
    INotifications& phone = INotifications::Current();
    // Clearing the schedule first makes the method repeatable. Without it a rebuild could leave
    // the same reminder scheduled twice.
    phone.CancelAllScheduled();
    phone.CancelAll();
    const auto plan = ReminderPlan::Make(WallClock::NowSeconds(), GameContext::LevelCurrent(),
                                         {GameContext::levelShowDaily(), GameContext::levelShowLuckyWheel()});
    for (const ReminderPlan::Reminder& reminder : plan)
        phone.Send({.title = reminder.title,
                    .text = reminder.text,
                    .smallIcon = kIcon,
                    .largeIcon = kIcon,
                    .fireTime = reminder.fireTime,
                    .repeatSeconds = RepeatSeconds(reminder.repeat)},
                   ANDROID_CHANNEL_ID);
}

}  // namespace lanehop
