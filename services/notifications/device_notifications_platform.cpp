/*
 * Translates the game's channels and notifications into the service's own structures and passes
 * the calls on. Arrivals come back the other way, through a handler set for the adapter's lifetime
 * that raises NotificationReceived. Register channels before creating notifications, because
 * CreateNotification copies the default channel id at that moment.
 */
#include "services/notifications/device_notifications_platform.h"

#include <stdexcept>

namespace harrow {

DeviceNotificationsPlatform::DeviceNotificationsPlatform(std::shared_ptr<NotificationsSdk> service)
    : service_(std::move(service)) {
    service_->SetArrivalHandler(
        [this](int id, const std::string& channel) { NotificationReceived.Raise(id, channel); });
}

DeviceNotificationsPlatform::~DeviceNotificationsPlatform() {
    // The handler captures `this` and the service is shared, so it may outlive the adapter; a
    // handler left in place would call into a destroyed object.
    service_->SetArrivalHandler({});
}

void DeviceNotificationsPlatform::RegisterChannel(const GameNotificationChannel& c) {
    if (defaultChannelId_.empty()) defaultChannelId_ = c.Id;
    NotificationChannel channel;
    channel.id = c.Id;
    channel.name = c.Name;
    channel.description = c.Description;
    // Style and Privacy cross over as plain numbers, so renumbering either enum changes what the
    // service receives.
    channel.importance = static_cast<int>(c.Style);
    channel.bypassDoNotDisturb = c.HighPriority;
    channel.showsBadge = c.ShowsBadge;
    channel.lights = c.ShowLights;
    channel.vibrates = c.Vibrates;
    channel.lockScreenVisibility = static_cast<int>(c.Privacy);
    if (c.VibrationPattern) channel.vibrationPattern.assign(c.VibrationPattern->begin(), c.VibrationPattern->end());
    service_->RegisterChannel(channel);
}

std::shared_ptr<DeviceGameNotification> DeviceNotificationsPlatform::CreateNotification() const {
    auto notification = std::make_shared<DeviceGameNotification>();
    notification->Group = defaultChannelId_;
    return notification;
}

void DeviceNotificationsPlatform::ScheduleNotification(const std::shared_ptr<IGameNotification>& notification) {
    if (!notification) throw std::invalid_argument("gameNotification");
    auto* own = dynamic_cast<DeviceGameNotification*>(notification.get());
    if (!own) throw std::logic_error("Notification provided to ScheduleNotification isn't an AndroidGameNotification.");
    if (!own->DeliveryTime) throw std::invalid_argument("value");
    LocalNotification n;
    n.id = own->Id;
    n.channelId = own->Group;
    n.title = own->Title;
    n.text = own->Body;
    n.fireTime = *own->DeliveryTime;
    // A missing badge goes out as -1, which keeps it apart from a badge of 0.
    n.badgeNumber = own->BadgeNumber.value_or(-1);
    n.smallIcon = own->SmallIcon;
    n.largeIcon = own->LargeIcon;
    std::optional<int> id = service_->Schedule(n);
    // Without an id from the service the notification keeps its old id and stays unmarked, so the
    // manager does not store it as scheduled.
    if (!id) return;
    own->Id = id;
    own->scheduled = true;
}

void DeviceNotificationsPlatform::CancelNotification(int id) {
    service_->Cancel(id);
}

void DeviceNotificationsPlatform::DismissNotification(int id) {
    service_->CancelShown(id);
}

void DeviceNotificationsPlatform::CancelAllScheduledNotifications() {
    service_->CancelAll();
}

void DeviceNotificationsPlatform::DismissAllDisplayedNotifications() {
    service_->CancelAllShown();
}

}  // namespace harrow
