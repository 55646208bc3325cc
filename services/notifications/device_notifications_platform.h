// The notifications manager's adapter over the device's local notifications service: it makes the notifications,
// registers channels, schedules, cancels and dismisses, and reports a notification that arrived. Owned by the
// notifications manager; main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/sdk/notifications_sdk.h"
#include "services/notifications/game_notification.h"

namespace harrow {

class DeviceGameNotification final : public IGameNotification {
public:
    std::string Subtitle() const override { return {}; }
    void Subtitle(const std::string&) override {}
    bool Scheduled() const override { return scheduled; }

    bool scheduled = false;
};

class DeviceNotificationsPlatform {
public:
    explicit DeviceNotificationsPlatform(std::shared_ptr<NotificationsSdk> service);
    ~DeviceNotificationsPlatform();
    DeviceNotificationsPlatform(const DeviceNotificationsPlatform&) = delete;
    DeviceNotificationsPlatform& operator=(const DeviceNotificationsPlatform&) = delete;

    void RegisterChannel(const GameNotificationChannel& channel);
    const std::string& DefaultChannelId() const { return defaultChannelId_; }

    // On the default channel.
    std::shared_ptr<DeviceGameNotification> CreateNotification() const;
    // The service picks the id when the notification has none. Throws std::invalid_argument for a null notification
    // or one without a delivery time, std::logic_error for a notification this adapter did not make.
    void ScheduleNotification(const std::shared_ptr<IGameNotification>& notification);
    void CancelNotification(int id);
    void DismissNotification(int id);
    void CancelAllScheduledNotifications();
    void DismissAllDisplayedNotifications();

    // The id and channel of each notification as it arrives.
    Event<int, std::string> NotificationReceived;

private:
    std::shared_ptr<NotificationsSdk> service_;
    std::string defaultChannelId_;
};

}  // namespace harrow
