// The game's front of the notifications manager: when it starts it registers the game's one channel and sets the
// manager up; it also sends and cancels notifications for whoever asks. One component in the home scene, wired
// to its manager.
#pragma once

#include <optional>
#include <string>

#include "engine/core/time/date_time.h"
#include "engine/scene/component.h"
#include "services/notifications/game_notifications_manager.h"

namespace harrow {

class LocalNotificationHelper final : public Component {
public:
    FIELDS(mManager)

    static constexpr char CHANNEL_ID[] = "game_channel_0";

    static LocalNotificationHelper* Instance();

    // The notification's id, or -1 when the manager is not set up or makes none. An empty channel id means the
    // game's channel.
    int SendNotification(const std::string& title, const std::string& body, DateTime deliveryTime,
                         std::optional<int> badgeNumber = std::nullopt, bool reschedule = false,
                         const std::string& channelId = "", const std::string& smallIcon = "",
                         const std::string& largeIcon = "");
    void CancelNotification(const PendingNotification& notification);
    void CancelNotification(int id);
    void CancelAllNotifications();

    Ref<GameNotificationsManager> mManager;

protected:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnDelivered(PendingNotificationPtr) {}
    void OnExpired(PendingNotificationPtr) {}
};

}  // namespace harrow
