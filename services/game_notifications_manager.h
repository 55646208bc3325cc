// Keeps the game's local notifications: registers the channels with the device service, schedules notifications
// at once or (in queue mode) when the application goes to the background, tracks them as pending records,
// reports delivered and expired ones, and keeps the scheduled ones across runs in "notifications.bin". One
// component a scene; main thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "services/device_notifications_platform.h"
#include "services/game_notification.h"
#include "services/notifications_file.h"

namespace harrow {

// Flags.
enum class OperatingMode {
    NoQueue = 0,
    Queue = 1,
    ClearOnForegrounding = 2,
    RescheduleAfterClearing = 4,
    QueueAndClear = 3,
    QueueClearAndReschedule = 7
};

class GameNotificationsManager final : public Component {
public:
    FIELDS(mode, autoBadging)

    static constexpr char DefaultFilename[] = "notifications.bin";
    // Seconds: a queued notification due sooner than this is dropped at backgrounding.
    static constexpr float MinimumNotificationTime = 2.0f;

    static GameNotificationsManager* Instance();

    // Once; std::logic_error on a second call.
    void Initialize(const std::vector<GameNotificationChannel>& channels);
    std::shared_ptr<IGameNotification> CreateNotification();
    PendingNotificationPtr ScheduleNotification(const std::shared_ptr<IGameNotification>& notification);
    void CancelNotification(int id);
    void CancelAllNotifications();
    void DismissNotification(int id);
    void DismissAllNotifications();

    // Before Initialize, to keep the pending list elsewhere than the default file.
    void SetSerializer(std::unique_ptr<PendingNotificationsSerializer> serializer) {
        Serializer = std::move(serializer);
    }
    bool Initialized() const { return initialized_; }
    const std::vector<PendingNotificationPtr>& PendingNotifications() const { return pending_; }

    Event<PendingNotificationPtr> LocalNotificationDelivered;
    Event<PendingNotificationPtr> LocalNotificationExpired;

    OperatingMode mode = OperatingMode::NoQueue;
    bool autoBadging = true;

protected:
    void OnCreate() override;
    void Update() override;
    void OnFocus(bool focused) override;
    void OnDestroy() override;

private:
    bool Has(OperatingMode flag) const { return (static_cast<int>(mode) & static_cast<int>(flag)) != 0; }
    void RequireInitialized() const;
    int FreeQueuedId() const;
    PendingNotificationPtr Schedule(const std::shared_ptr<IGameNotification>& notification);
    void OnForegrounding();
    void OnBackgrounding();
    void QueueBeforeBackground();
    void DropDueBefore(DateTime soonest);
    void NumberBadgesByDelivery();
    std::vector<PendingNotificationPtr> RecordsToKeep() const;
    void OnNotificationReceived(int id, std::string channel);

    std::unique_ptr<DeviceNotificationsPlatform> Platform;
    std::vector<PendingNotificationPtr> pending_;
    std::unique_ptr<PendingNotificationsSerializer> Serializer;
    bool initialized_ = false;
    bool inForeground = true;
};

}  // namespace harrow
