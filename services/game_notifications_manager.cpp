/*
 * Moves local notifications between the device's own schedule, the in-memory pending_ list and the
 * list Serializer stores. Initialize must come first: it makes Platform and loads the stored list
 * through OnForegrounding. Schedule hands a notification to the device or, in queue mode, only
 * records it; losing focus then schedules the queued ones and stores the list, and gaining focus
 * rebuilds pending_ from it. In the foreground, arrivals and passed delivery times take records
 * out of pending_ and raise the events.
 */
#include "services/game_notifications_manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/sdk/services.h"
#include "engine/storage/files.h"

namespace harrow {
namespace {

constexpr char kNotInitialized[] = "Must call Initialize() first.";

Ref<GameNotificationsManager>& Registered() {
    static Ref<GameNotificationsManager> instance;
    return instance;
}

// A queued notification's id: a non-negative hash of the time, so that the lowest hash cannot overflow.
int QueuedId() {
    uint32_t hash = 2166136261u;
    for (char c : DateTime::Now().ToString("yyMMddHHmmssffffff")) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    // The hash can come out as -2147483648, whose magnitude does not fit an int: negated in 64
    // bits it is 2147483648, and the remainder makes that 0.
    int64_t signedHash = static_cast<int32_t>(hash);
    return static_cast<int>((signedHash < 0 ? -signedHash : signedHash) % 2147483648LL);
}

bool DueBefore(const IGameNotification& n, const DateTime& time) {
    return n.DeliveryTime && *n.DeliveryTime < time;
}

}  // namespace

GameNotificationsManager* GameNotificationsManager::Instance() {
    return Registered().TryGet();
}

void GameNotificationsManager::OnCreate() {
    if (Registered() && Registered().TryGet() != this) {
        Destroy(Owner());
        return;
    }
    Registered() = this;
}

void GameNotificationsManager::OnDestroy() {
    if (Platform) Platform->NotificationReceived.RemoveAll(this);
    Platform.reset();
    inForeground = false;
    // A duplicate turned away in OnCreate was never registered, so its end must not clear the
    // first manager's registration.
    if (Registered().TryGet() == this) Registered() = nullptr;
}

void GameNotificationsManager::RequireInitialized() const {
    if (!initialized_) throw std::logic_error(kNotInitialized);
}

void GameNotificationsManager::Initialize(const std::vector<GameNotificationChannel>& channels) {
    if (initialized_) throw std::logic_error("NotificationsManager already initialized.");
    initialized_ = true;
    Platform = std::make_unique<DeviceNotificationsPlatform>(Services::Notifications());
    // The platform takes the first non-empty channel id as the default for new notifications, so
    // the order of `channels` matters.
    for (const GameNotificationChannel& channel : channels) Platform->RegisterChannel(channel);
    pending_.clear();
    Platform->NotificationReceived.Add(this, &GameNotificationsManager::OnNotificationReceived);
    if (!Serializer) Serializer = std::make_unique<NotificationsFile>(DataFolder() + "/" + DefaultFilename);
    // Comes last because it needs both Serializer and Platform.
    OnForegrounding();
}

std::shared_ptr<IGameNotification> GameNotificationsManager::CreateNotification() {
    if (!initialized_) {
        Log::Error(kNotInitialized);
        return nullptr;
    }
    return Platform->CreateNotification();
}

PendingNotificationPtr GameNotificationsManager::ScheduleNotification(
    const std::shared_ptr<IGameNotification>& notification) {
    RequireInitialized();
    return Schedule(notification);
}

PendingNotificationPtr GameNotificationsManager::Schedule(const std::shared_ptr<IGameNotification>& notification) {
    if (!notification || !Platform) return nullptr;
    if (Has(OperatingMode::Queue) && notification->DeliveryTime) {
        // With the id fixed now, not at backgrounding, CancelNotification can find a notification
        // that is still queued.
        if (!notification->Id) notification->Id = FreeQueuedId();
    } else {
        Platform->ScheduleNotification(notification);
    }
    // Reached only if the platform call did not throw; it does so for a missing delivery time, in
    // queue mode too, and pending_ then stays as it was.
    auto record = std::make_shared<PendingNotification>(notification);
    pending_.push_back(record);
    return record;
}

// Steps up from the time hash past the ids held in pending_, going from the largest int to 0: with
// 7 and 8 taken, a hash of 7 gives 9.
int GameNotificationsManager::FreeQueuedId() const {
    // Notifications queued in the same instant hash alike; the device would keep only the last of them.
    int id = QueuedId();
    auto taken = [this](int candidate) {
        return std::any_of(pending_.begin(), pending_.end(),
                           [candidate](const PendingNotificationPtr& p) { return p->Notification->Id == candidate; });
    };
    while (taken(id)) id = id == std::numeric_limits<int>::max() ? 0 : id + 1;
    return id;
}

void GameNotificationsManager::CancelNotification(int id) {
    if (!initialized_) {
        Log::Error(kNotInitialized);
        return;
    }
    Platform->CancelNotification(id);
    // The device does not know a queued notification yet; left in pending_, it would still be
    // scheduled at the next backgrounding.
    auto found = std::find_if(pending_.begin(), pending_.end(),
                              [id](const PendingNotificationPtr& p) { return p->Notification->Id == id; });
    if (found != pending_.end()) pending_.erase(found);
}

void GameNotificationsManager::CancelAllNotifications() {
    RequireInitialized();
    Platform->CancelAllScheduledNotifications();
    pending_.clear();
}

void GameNotificationsManager::DismissNotification(int id) {
    RequireInitialized();
    Platform->DismissNotification(id);
}

void GameNotificationsManager::DismissAllNotifications() {
    RequireInitialized();
    Platform->DismissAllDisplayedNotifications();
}

void GameNotificationsManager::Update() {
    if (!initialized_ || !Has(OperatingMode::Queue)) return;
    DateTime now = DateTime::Now();
    // Runs from the back so that an erase does not shift the entries still to be visited.
    for (size_t i = pending_.size(); i-- > 0;) {
        if (!DueBefore(*pending_[i]->Notification, now)) continue;
        PendingNotificationPtr expired = pending_[i];
        pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
        LocalNotificationExpired.Raise(expired);
    }
}

void GameNotificationsManager::OnFocus(bool focused) {
    if (!initialized_ || !Platform) return;
    if (focused) {
        OnForegrounding();
    } else {
        OnBackgrounding();
    }
}

// Rebuilds pending_ from the stored list alone: a record that was only in memory is forgotten, and
// stored ones already due are dropped without an event.
void GameNotificationsManager::OnForegrounding() {
    pending_.clear();
    inForeground = true;
    std::vector<std::shared_ptr<IGameNotification>> stored = Serializer->Deserialize(*Platform);
    DateTime now = DateTime::Now();
    if (Has(OperatingMode::ClearOnForegrounding)) {
        // Must precede the loop: outside queue mode Schedule hands notifications straight to the
        // device, and a later cancel would take them too.
        Platform->CancelAllScheduledNotifications();
        if (!Has(OperatingMode::RescheduleAfterClearing)) return;
        for (const auto& n : stored) {
            if (!n->DeliveryTime || *n->DeliveryTime <= now) continue;
            // RecordsToKeep drops unmarked records in the clearing modes, so without the mark the
            // notification would not be stored again.
            if (PendingNotificationPtr record = Schedule(n)) record->Reschedule = true;
        }
        return;
    }
    for (const auto& n : stored) {
        if (n->DeliveryTime && *n->DeliveryTime > now) pending_.push_back(std::make_shared<PendingNotification>(n));
    }
}

void GameNotificationsManager::OnBackgrounding() {
    inForeground = false;
    // Scheduling goes before storing, since RecordsToKeep leaves out whatever is not scheduled.
    if (Has(OperatingMode::Queue)) QueueBeforeBackground();
    Serializer->Serialize(RecordsToKeep());
}

// Badges count the notifications in delivery order unless one carries a badge of its own; the counts go out with
// the scheduled notifications and are not kept.
void GameNotificationsManager::QueueBeforeBackground() {
    // With the 2 second minimum, at 12:00:00 a queued notification for 12:00:01 is dropped and one
    // for 12:00:02 stays.
    DropDueBefore(DateTime::Now().AddSeconds(MinimumNotificationTime));
    bool anyBadge = std::any_of(pending_.begin(), pending_.end(), [](const PendingNotificationPtr& p) {
        return p->Notification->BadgeNumber.has_value();
    });
    bool numberBadges = !anyBadge && autoBadging;
    if (numberBadges) NumberBadgesByDelivery();
    for (size_t i = pending_.size(); i-- > 0;) {
        if (!pending_[i]->Notification->Scheduled()) Platform->ScheduleNotification(pending_[i]->Notification);
    }
    if (!numberBadges) return;
    // Must follow the scheduling loop, which reads the badge numbers. No record had a badge before
    // the numbering, so no caller's number is lost; a leftover count would set anyBadge next time
    // and stop the numbering.
    for (const PendingNotificationPtr& p : pending_) {
        if (p->Notification->DeliveryTime) p->Notification->BadgeNumber.reset();
    }
}

// Drops the unscheduled notifications due before `soonest`.
void GameNotificationsManager::DropDueBefore(DateTime soonest) {
    for (size_t i = pending_.size(); i-- > 0;) {
        const IGameNotification& n = *pending_[i]->Notification;
        if (!n.Scheduled() && n.DeliveryTime && *n.DeliveryTime < soonest) {
            pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

// Sorts pending_ itself, records without a delivery time last. With 9:00, 10:00 and 11:00 pending
// and 10:00 already scheduled, the other two get 1 and 2, as a skipped record uses up no number.
void GameNotificationsManager::NumberBadgesByDelivery() {
    std::stable_sort(pending_.begin(), pending_.end(),
                     [](const PendingNotificationPtr& a, const PendingNotificationPtr& b) {
                         const auto& x = a->Notification->DeliveryTime;
                         const auto& y = b->Notification->DeliveryTime;
                         return x && (!y || *x < *y);
                     });
    int badge = 1;
    for (const PendingNotificationPtr& p : pending_) {
        if (p->Notification->DeliveryTime && !p->Notification->Scheduled()) p->Notification->BadgeNumber = badge++;
    }
}

// Mirrors what OnForegrounding does with the list: nothing is kept if it only clears, records
// marked Reschedule if it also reschedules, and otherwise all scheduled ones.
std::vector<PendingNotificationPtr> GameNotificationsManager::RecordsToKeep() const {
    std::vector<PendingNotificationPtr> keep;
    bool clear = Has(OperatingMode::ClearOnForegrounding);
    bool reschedule = Has(OperatingMode::RescheduleAfterClearing);
    if (clear && !reschedule) return keep;
    for (const PendingNotificationPtr& p : pending_) {
        const IGameNotification& n = *p->Notification;
        if (!n.Scheduled()) continue;
        if (clear && (!p->Reschedule || !n.DeliveryTime)) continue;
        keep.push_back(p);
    }
    return keep;
}

void GameNotificationsManager::OnNotificationReceived(int id, std::string) {
    // An arrival in the background leaves its record in pending_ until OnForegrounding clears the
    // list.
    if (!inForeground) return;
    auto found = std::find_if(pending_.begin(), pending_.end(),
                              [id](const PendingNotificationPtr& p) { return p->Notification->Id == id; });
    if (found == pending_.end()) return;
    PendingNotificationPtr delivered = *found;
    pending_.erase(found);
    LocalNotificationDelivered.Raise(delivered);
}

}  // namespace harrow
