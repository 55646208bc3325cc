/*
 * Moves notifications from scheduled_ to shown_ as their time comes. Schedule accepts one only for
 * a registered channel and settles its id; Step picks out the due ones, and Fire records each,
 * shows its toast and tells the arrival handler. Cancel and CancelAll act on the waiting list,
 * CancelShown and CancelAllShown on the shown one.
 */
#include "engine/sdk/local/local_notifications_sdk.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/device/device.h"

namespace harrow {
namespace {

std::string TimeText(const DateTime& t) {
    return t.ToString("yyyy-MM-dd HH:mm:ss");
}

JsonValue Pattern(const std::vector<int64_t>& pattern) {
    JsonValue out = JsonValue::Array();
    for (int64_t v : pattern) out.Append(v);
    return out;
}

}  // namespace

LocalNotificationsSdk::LocalNotificationsSdk() : hook_(LoopPhase::AfterUpdate, [this] { Step(); }) {}

void LocalNotificationsSdk::Write(std::string_view kind, std::vector<JsonValue::Member> members) {
    JsonValue line = JsonValue::Object();
    line.Set("time", UtcTimeText());
    line.Set("kind", kind);
    for (JsonValue::Member& m : members) line.Set(m.key, std::move(m.value));
    file_.Append(line);
}

void LocalNotificationsSdk::RegisterChannel(const NotificationChannel& c) {
    // Registering an id again replaces the earlier channel, so ids stay unique in the list.
    std::erase_if(channels_, [&](const NotificationChannel& old) { return old.id == c.id; });
    channels_.push_back(c);
    Write("channel", {{"id", c.id},
                      {"name", c.name},
                      {"description", c.description},
                      {"importance", c.importance},
                      {"bypassDoNotDisturb", c.bypassDoNotDisturb},
                      {"showsBadge", c.showsBadge},
                      {"lights", c.lights},
                      {"vibrates", c.vibrates},
                      {"lockScreenVisibility", c.lockScreenVisibility},
                      {"vibrationPattern", Pattern(c.vibrationPattern)}});
}

// Returns the id under which the notification waits, or nothing when its channel is unknown; then
// only the log tells of it and no line is written.
std::optional<int> LocalNotificationsSdk::Schedule(const LocalNotification& notification) {
    bool known = std::any_of(channels_.begin(), channels_.end(),
                             [&](const NotificationChannel& c) { return c.id == notification.channelId; });
    if (!known) {
        Log::Error("Notifications: channel \"" + notification.channelId + "\" is not registered; \"" +
                   notification.title + "\" is not scheduled.");
        return std::nullopt;
    }
    LocalNotification n = notification;
    // Looks at waiting notifications only; ids in shown_ do not count as used.
    auto inUse = [&](int id) {
        return std::any_of(scheduled_.begin(), scheduled_.end(),
                           [&](const LocalNotification& s) { return s.id == id; });
    };
    if (!n.id) {
        do {
            // The first id given is 1, and after INT32_MAX the count starts at 1 again instead of
            // overflowing. If lastId_ is 4 and a caller has already scheduled id 5, the loop goes
            // on to 6.
            lastId_ = lastId_ == INT32_MAX ? 1 : lastId_ + 1;
        } while (inUse(lastId_));
        n.id = lastId_;
    }
    // An id chosen by the caller replaces the waiting notification that has it; a generated id
    // matches none.
    std::erase_if(scheduled_, [&](const LocalNotification& s) { return s.id == n.id; });
    scheduled_.push_back(n);
    Write("scheduled", {{"id", *n.id},
                        {"channel", n.channelId},
                        {"title", n.title},
                        {"text", n.text},
                        {"fireTime", TimeText(n.fireTime)},
                        {"badge", n.badgeNumber}});
    return n.id;
}

// The line is written even when no waiting notification has this id.
void LocalNotificationsSdk::Cancel(int id) {
    std::erase_if(scheduled_, [&](const LocalNotification& s) { return s.id == id; });
    Write("cancelled", {{"id", id}});
}

void LocalNotificationsSdk::CancelAll() {
    scheduled_.clear();
    Write("cancelledAll", {});
}

void LocalNotificationsSdk::CancelShown(int id) {
    std::erase_if(shown_, [&](const LocalNotification& s) { return s.id == id; });
    Write("removedShown", {{"id", id}});
}

void LocalNotificationsSdk::CancelAllShown() {
    shown_.clear();
    Write("removedAllShown", {});
}

// There is one handler at a time; an empty function turns the reports off.
void LocalNotificationsSdk::SetArrivalHandler(std::function<void(int, const std::string&)> handler) {
    arrival_ = std::move(handler);
}

void LocalNotificationsSdk::Step() {
    // The time is read once, so that the copying and the erasing below pick the same
    // notifications.
    DateTime now = DateTime::Now();
    std::vector<LocalNotification> due;
    for (const LocalNotification& n : scheduled_) {
        if (n.fireTime <= now) due.push_back(n);
    }
    if (due.empty()) return;
    // Erased before the first Fire, because the arrival handler may call Schedule or Cancel and
    // change scheduled_. A Cancel made there no longer reaches those already in due.
    std::erase_if(scheduled_, [&](const LocalNotification& n) { return n.fireTime <= now; });
    // Earliest first, and equal times keep their order in scheduled_: ids 1, 2 and 3 due at 10:05,
    // 10:01 and 10:05 fire as 2, 1, 3.
    std::stable_sort(due.begin(), due.end(),
                     [](const LocalNotification& a, const LocalNotification& b) { return a.fireTime < b.fireTime; });
    for (const LocalNotification& n : due) Fire(n);
}

void LocalNotificationsSdk::Fire(const LocalNotification& n) {
    shown_.push_back(n);
    Write("shown", {{"id", *n.id}, {"title", n.title}});
    // Title "Energy" with text "Full" shows as "Energy: Full"; if one of them is empty, the other
    // stands alone without the colon.
    Device::ShowToast(n.text.empty() ? n.title : n.title.empty() ? n.text : n.title + ": " + n.text);
    if (arrival_) arrival_(*n.id, n.channelId);
}

}  // namespace harrow
