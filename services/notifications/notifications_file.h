// Keeps the scheduled notifications across runs in "notifications.bin" in the data folder: little-endian, texts
// with a 7-bit variable-length byte count, written whole on every save. A file that does not read is reported and
// counts as holding nothing; it is never read in part. Owned by the notifications manager.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/notifications/device_notifications_platform.h"
#include "services/notifications/game_notification.h"

namespace harrow {

class PendingNotificationsSerializer {
public:
    virtual ~PendingNotificationsSerializer() = default;
    virtual void Serialize(const std::vector<PendingNotificationPtr>& notifications) = 0;
    // Notifications made by the platform, marked scheduled as they were when written.
    virtual std::vector<std::shared_ptr<IGameNotification>> Deserialize(
        const DeviceNotificationsPlatform& platform) = 0;
};

class NotificationsFile final : public PendingNotificationsSerializer {
public:
    explicit NotificationsFile(std::string path) : path_(std::move(path)) {}

    void Serialize(const std::vector<PendingNotificationPtr>& notifications) override;
    std::vector<std::shared_ptr<IGameNotification>> Deserialize(const DeviceNotificationsPlatform& platform) override;

    // The bytes of the file and back; Decode gives false for bytes that are not a whole file.
    static std::string Encode(const std::vector<PendingNotificationPtr>& notifications);
    static bool Decode(const std::string& bytes, const DeviceNotificationsPlatform& platform,
                       std::vector<std::shared_ptr<IGameNotification>>& out);

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace harrow
