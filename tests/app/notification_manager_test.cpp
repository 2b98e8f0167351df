#include "app/start/notification_manager.h"

#include <gmock/gmock.h>

#include "engine/loop/application.h"
#include "player/player_test.h"

namespace lanehop {
namespace {

using ReminderPlan::LocalMoment;

// The comparison is strict: with the unlock at 10, level 10 plans nothing and level 11 plans nine.
// Likewise 21 has two more than 20.
TEST(ReminderPlan, ARowNeedsALevelAboveItsOwn) {
    const std::int64_t now = LocalMoment(1'767'614'400, 0, 12);
    const struct {
        int level;
        std::size_t reminders;
    } cases[] = {{10, 0}, {11, 9}, {20, 10}, {21, 12}, {25, 13}, {26, 15}, {41, 22}};
    for (const auto& c : cases)
        EXPECT_EQ(ReminderPlan::Make(now, c.level, {.dailyReward = 10, .luckyWheel = 10}).size(), c.reminders)
            << "level " << c.level;
}

TEST(ReminderPlan, EachRowFiresAtItsNextWeekdayAndHour) {
    // Steps day by day to a Monday at 10:00 local time, so the expected moments hold in whatever
    // time zone the test runs.
    std::int64_t monday = LocalMoment(1'767'614'400, 0, 10);
    while (ReminderPlan::LocalWeekday(monday) != 1) monday = LocalMoment(monday, 1, 10);
    const auto plan = ReminderPlan::Make(monday, 30, {.dailyReward = 5, .luckyWheel = 10});
    // Gives nothing for a title that is not planned. Titles must match to the character, including
    // a leading space.
    const auto at = [&](std::string_view title) {
        const auto found = std::ranges::find(plan, title, &ReminderPlan::Reminder::title);
        return found == plan.end() ? std::optional<std::int64_t>() : found->fireTime;
    };
    EXPECT_EQ(at("🎁 New Daily Reward!"), LocalMoment(monday, 7, 7)) << "its hour has passed today";
    EXPECT_EQ(at("🎡 Spin to Win!"), LocalMoment(monday, 0, 11));
    EXPECT_EQ(at("🚍 Bus Lift Challenge!"), LocalMoment(monday, 0, 21));
    EXPECT_EQ(at("🎁 Tuesday Gift!"), LocalMoment(monday, 1, 8));
    EXPECT_EQ(at("⚡ Lightning Rush!"), std::nullopt);
    EXPECT_EQ(at(" The Last Jump Begins!"), std::nullopt) << "unlocked above 31";
    EXPECT_EQ(at("🎉 Weekly Event is Live!"), LocalMoment(monday, 1, 8)) << "from the next 08:00";
    for (const auto& reminder : plan)
        EXPECT_EQ(reminder.repeat,
                  reminder.title.starts_with("🎉 Weekly") ? RepeatType::Weekly : RepeatType::WeeklyOnDay);
}

class Notifications : public PlayerTest {
protected:
    // Level 21 is the planner's case of 12 reminders.
    Notifications() : PlayerTest(21) {
        Root().AddChild("NotificationManager").Add<NotificationManager>();
        RunFrames(1);
    }

    std::size_t Planned() const { return phone.notifications.Pending().size(); }
};

TEST_F(Notifications, TheStartClearsWhatWasLeftAndThePlanGoesOutOnTheReminderChannel) {
    EXPECT_EQ(Planned(), 0u);
    ASSERT_EQ(phone.notifications.Channels().size(), 1u);
    EXPECT_EQ(phone.notifications.Channels()[0].id, "daily_reminder");
    EXPECT_EQ(phone.notifications.Channels()[0].name, "System notifications");

    NotificationManager::Instance().SetupNotifications();
    NotificationManager::Instance().SetupNotifications();
    ASSERT_EQ(Planned(), 12u) << "made afresh, not added to";
    const auto& first = phone.notifications.Pending().front();
    EXPECT_EQ(first.channelId, "daily_reminder");
    EXPECT_EQ(first.notification.smallIcon, "icon_notification");
    EXPECT_EQ(first.notification.largeIcon, "icon_notification");
    EXPECT_EQ(first.notification.repeatSeconds, 7 * 86'400);
    // One second after firing, the next time is a full week after the first.
    EXPECT_EQ(NotificationTray::NextFireTime(first.notification, first.notification.fireTime + 1),
              first.notification.fireTime + 7 * 86'400);
}

// Levels 26 and 41 plan 15 and 22 reminders, so the count tells which level the current plan was
// made at. The second pause leaves 15, and the shutdown brings 22.
TEST_F(Notifications, OnlyTheFirstPauseOfARunAndTheQuitMakeThePlanAgain) {
    SetLevel(26);
    Application::SetPaused(true);
    Application::SetPaused(false);
    EXPECT_EQ(Planned(), 15u);
    SetLevel(41);
    Application::SetPaused(true);
    EXPECT_EQ(Planned(), 15u);
    Application::ShutDown();
    EXPECT_EQ(Planned(), 22u);
}

}  // namespace
}  // namespace lanehop
