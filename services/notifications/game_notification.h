// The records of the game's local notifications: a channel, one notification as the device service's adapter
// makes it, and a pending record that the notifications manager keeps for each one it has scheduled or queued.
// Notifications and pending records are shared: the manager's list and its callers hold the same ones.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/time/date_time.h"

namespace harrow {

enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };
enum class PrivacyMode { Secret = -1, Private = 0, Public = 1 };

struct GameNotificationChannel {
    GameNotificationChannel(std::string id, std::string name, std::string description)
        : Id(std::move(id)), Name(std::move(name)), Description(std::move(description)) {}
    GameNotificationChannel(std::string id, std::string name, std::string description, bool showsBadge, bool showLights,
                            bool vibrates, bool highPriority, NotificationStyle style, PrivacyMode privacy,
                            const std::vector<int64_t>* vibrationPattern);

    std::string Id;
    std::string Name;
    std::string Description;
    bool ShowsBadge = true;
    bool ShowLights = false;
    bool Vibrates = true;
    bool HighPriority = false;
    NotificationStyle Style = NotificationStyle::Popup;
    PrivacyMode Privacy = PrivacyMode::Public;
    std::optional<std::vector<int>> VibrationPattern;
};

// A notification of the device service's adapter; only the adapter makes them.
class IGameNotification {
public:
    virtual ~IGameNotification() = default;

    std::optional<int> Id;
    std::string Title;
    std::string Body;
    // The channel it is delivered on.
    std::string Group;
    std::optional<int> BadgeNumber;
    // Local time.
    std::optional<DateTime> DeliveryTime;
    std::string SmallIcon;
    std::string LargeIcon;

    // The device service has no subtitles: always empty.
    virtual std::string Subtitle() const = 0;
    virtual void Subtitle(const std::string& text) = 0;
    virtual bool Scheduled() const = 0;
};

struct PendingNotification {
    explicit PendingNotification(std::shared_ptr<IGameNotification> notification)
        : Notification(std::move(notification)) {
        if (!Notification) throw std::invalid_argument("notification");
    }

    bool Reschedule = false;
    std::shared_ptr<IGameNotification> Notification;
};

using PendingNotificationPtr = std::shared_ptr<PendingNotification>;

}  // namespace harrow
