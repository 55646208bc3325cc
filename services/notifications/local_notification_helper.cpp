#include "services/notifications/local_notification_helper.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace harrow {
namespace {

Ref<LocalNotificationHelper>& Registered() {
    static Ref<LocalNotificationHelper> instance;
    return instance;
}

}  // namespace

LocalNotificationHelper* LocalNotificationHelper::Instance() {
    return Registered().TryGet();
}

void LocalNotificationHelper::OnCreate() {
    if (Registered() && Registered().TryGet() != this) {
        Destroy(Owner());
        return;
    }
    Registered() = this;
}

void LocalNotificationHelper::Start() {
    GameNotificationsManager* manager = mManager.TryGet();
    if (!manager) {
        Log::Error("LocalNotificationHelper: mManager is not set; no notification channel is registered.");
        return;
    }
    manager->LocalNotificationDelivered.Add(this, &LocalNotificationHelper::OnDelivered);
    manager->LocalNotificationExpired.Add(this, &LocalNotificationHelper::OnExpired);
    GameNotificationChannel channel(CHANNEL_ID, "Default Game Channel", "Generic Notification");
    manager->Initialize({channel});
}

void LocalNotificationHelper::OnDestroy() {
    if (GameNotificationsManager* manager = mManager.TryGet()) {
        manager->LocalNotificationDelivered.Remove(this, &LocalNotificationHelper::OnDelivered);
        manager->LocalNotificationExpired.Remove(this, &LocalNotificationHelper::OnExpired);
    }
    if (Registered().TryGet() == this) Registered() = nullptr;
}

int LocalNotificationHelper::SendNotification(const std::string& title, const std::string& body, DateTime deliveryTime,
                                              std::optional<int> badgeNumber, bool reschedule,
                                              const std::string& channelId, const std::string& smallIcon,
                                              const std::string& largeIcon) {
    GameNotificationsManager* manager = mManager.TryGet();
    if (!manager || !manager->Initialized()) return -1;
    std::shared_ptr<IGameNotification> notification = manager->CreateNotification();
    if (!notification) return -1;
    notification->Title = title;
    notification->Body = body;
    notification->Group = channelId.empty() ? CHANNEL_ID : channelId;
    notification->DeliveryTime = deliveryTime;
    notification->SmallIcon = smallIcon;
    notification->LargeIcon = largeIcon;
    if (badgeNumber) notification->BadgeNumber = badgeNumber;
    PendingNotificationPtr record = manager->ScheduleNotification(notification);
    if (record) record->Reschedule = reschedule;
    return notification->Id.value_or(-1);
}

void LocalNotificationHelper::CancelNotification(const PendingNotification& notification) {
    if (notification.Notification->Id) CancelNotification(*notification.Notification->Id);
}

void LocalNotificationHelper::CancelNotification(int id) {
    if (GameNotificationsManager* manager = mManager.TryGet()) manager->CancelNotification(id);
}

void LocalNotificationHelper::CancelAllNotifications() {
    if (GameNotificationsManager* manager = mManager.TryGet()) manager->CancelAllNotifications();
}

}  // namespace harrow
