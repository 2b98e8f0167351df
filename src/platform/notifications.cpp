/*
 * Keeps channels and scheduled notifications in memory, accepting a notification only once its
 * channel is registered.
 */
#include "platform/notifications.h"

#include <algorithm>

#include "engine/base/log.h"

namespace lanehop {

std::unique_ptr<INotifications> INotifications::MakeStandIn() { return std::make_unique<NotificationTray>(); }

void NotificationTray::RegisterChannel(NotificationChannel channel) {
    const auto same = std::ranges::find(channels_, channel.id, &NotificationChannel::id);
    // Both branches must have type void, hence the cast around the assignment. A known id is
    // overwritten in place.
    same == channels_.end() ? channels_.push_back(std::move(channel)) : void(*same = std::move(channel));
}

void NotificationTray::Send(LocalNotification notification, std::string channelId) {
    if (std::ranges::find(channels_, channelId, &NotificationChannel::id) == channels_.end()) {
        Log::Warning("A notification for the unknown channel \"{}\" was dropped", channelId);
        return;
    }
    scheduled_.push_back({std::move(notification), std::move(channelId)});
}

std::optional<std::int64_t> NotificationTray::NextFireTime(const LocalNotification& notification, std::int64_t now) {
    if (notification.fireTime >= now) return notification.fireTime;
    if (notification.repeatSeconds <= 0) return std::nullopt;
    // Rounds up to whole periods: first time 100, repeat 60 and now 230 give (130 + 59) / 60 = 3,
    // so 280. At exactly 220 the result is 220 itself.
    const std::int64_t periods =
        (now - notification.fireTime + notification.repeatSeconds - 1) / notification.repeatSeconds;
    return notification.fireTime + periods * notification.repeatSeconds;
}

}  // namespace lanehop
