// The local notifications that the game uses when no real device service is present: each call becomes one JSON
// line in "notifications.jsonl" in the data folder, and a notification whose time passes while the game runs shows
// as a toast (Device::ShowToast). Scheduled notifications live as long as this object. Made by Services (or by a
// test); steps with the loop by the engine's wall clock, so a manual clock drives it.
#pragma once

#include <vector>

#include "engine/sdk/frame_hook.h"
#include "engine/sdk/local/json_lines_file.h"
#include "engine/sdk/notifications_sdk.h"

namespace harrow {

inline constexpr char kNotificationsFile[] = "notifications.jsonl";

class LocalNotificationsSdk final : public NotificationsSdk {
public:
    LocalNotificationsSdk();

    void RegisterChannel(const NotificationChannel& channel) override;
    std::optional<int> Schedule(const LocalNotification& notification) override;
    void Cancel(int id) override;
    void CancelAll() override;
    void CancelShown(int id) override;
    void CancelAllShown() override;
    void SetArrivalHandler(std::function<void(int id, const std::string& channelId)> handler) override;

    // Shows the notifications whose time has come; the loop calls it after the updates of every frame.
    void Step();
    std::vector<LocalNotification> Scheduled() const { return scheduled_; }
    std::vector<LocalNotification> Shown() const { return shown_; }
    std::string Path() const { return file_.Path(); }

private:
    void Write(std::string_view kind, std::vector<JsonValue::Member> members);
    void Fire(const LocalNotification& n);

    std::vector<NotificationChannel> channels_;
    std::vector<LocalNotification> scheduled_;
    std::vector<LocalNotification> shown_;
    std::function<void(int, const std::string&)> arrival_;
    int lastId_ = 0;
    JsonLinesFile file_{kNotificationsFile};
    FrameHook hook_;
};

}  // namespace harrow
