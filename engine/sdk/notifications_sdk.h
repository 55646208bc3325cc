// The device's local notifications as the game's notification code uses them: channels, notifications scheduled
// for a local time, cancelling scheduled and shown ones, and word of a notification that arrived. Main thread
// only; the arrival handler is called on the main thread. Services::Notifications() gives the current one.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/time/date_time.h"

namespace harrow {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    // 0 none, 2 low (no sound), 3 default, 4 high (pops up).
    int importance = 3;
    bool bypassDoNotDisturb = false;
    bool showsBadge = true;
    bool lights = false;
    bool vibrates = true;
    // -1 secret, 0 private, 1 public.
    int lockScreenVisibility = 1;
    std::vector<int64_t> vibrationPattern;
};

struct LocalNotification {
    // None lets the service choose one.
    std::optional<int> id;
    std::string channelId;
    std::string title;
    std::string text;
    // Local time.
    DateTime fireTime;
    // -1 for none.
    int badgeNumber = -1;
    std::string smallIcon;
    std::string largeIcon;
};

class NotificationsSdk {
public:
    virtual ~NotificationsSdk() = default;

    // Registering an id again replaces that channel.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // The notification's id, or none (with a logged error) when its channel is not registered. Scheduling an id
    // that is already scheduled replaces it.
    virtual std::optional<int> Schedule(const LocalNotification& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    // Removes notifications that have already been shown.
    virtual void CancelShown(int id) = 0;
    virtual void CancelAllShown() = 0;
    // Called with the id and channel of each notification as it arrives.
    virtual void SetArrivalHandler(std::function<void(int id, const std::string& channelId)> handler) = 0;
};

}  // namespace harrow
