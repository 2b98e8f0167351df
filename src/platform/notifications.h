// The phone's local notifications: reminders posted on a channel at a set time, once or over and over. They are
// shown by the phone, so they fire whether or not the game is running.
//
//     INotifications::Current().RegisterChannel({.id = "daily_reminder", .name = "System notifications"});
//     INotifications::Current().Send({.title = "Spin to Win!", .fireTime = at, .repeatSeconds = 7 * 86'400},
//                                    "daily_reminder");
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/service.h"

namespace lanehop {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    /// 3 is the phone's default: shown and heard, but not over other apps.
    int importance = 3;
};

struct LocalNotification {
    std::string title;
    std::string text;
    /// Names of pictures packed with the app.
    std::string smallIcon;
    std::string largeIcon;
    /// The first time it shows, in seconds since 1970 UTC.
    std::int64_t fireTime = 0;
    /// Then again every so many seconds; 0 shows it once.
    std::int64_t repeatSeconds = 0;
};

/// Main thread only.
class INotifications : public Service<INotifications> {
public:
    static std::unique_ptr<INotifications> MakeStandIn();

    /// Registering a channel again changes its texts.
    virtual void RegisterChannel(NotificationChannel channel) = 0;
    /// Those still to come, repeating ones included.
    virtual void CancelAllScheduled() = 0;
    /// Those to come and those on show.
    virtual void CancelAll() = 0;
    /// Dropped, as a phone drops it, on a channel that was never registered.
    virtual void Send(LocalNotification notification, std::string channelId) = 0;
};

/// The desktop stand-in: it keeps what is scheduled, and shows nothing. Nothing on show needs clearing, so both
/// cancels clear the schedule.
class NotificationTray : public INotifications {
public:
    struct Scheduled {
        LocalNotification notification;
        std::string channelId;
    };

    void RegisterChannel(NotificationChannel channel) override;
    void CancelAllScheduled() override { scheduled_.clear(); }
    void CancelAll() override { scheduled_.clear(); }
    void Send(LocalNotification notification, std::string channelId) override;

    const std::vector<NotificationChannel>& Channels() const { return channels_; }
    /// In the order sent.
    const std::vector<Scheduled>& Pending() const { return scheduled_; }
    /// When it next shows at `now` or later; nothing for a one-off whose time is past.
    static std::optional<std::int64_t> NextFireTime(const LocalNotification& notification, std::int64_t now);

private:
    std::vector<NotificationChannel> channels_;
    std::vector<Scheduled> scheduled_;
};

}  // namespace lanehop
