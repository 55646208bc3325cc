/*
 * Runs the notification manager and its helper against a local device on a manual clock, checking
 * what reaches the device, what lands in notifications.bin and what a later run reads back. Losing
 * focus triggers the save, so tests schedule, call Loop::SetFocus(false) and then read the file.
 * Restart builds a new device and new components over the same folder and clock, so the file is
 * what carries notifications from one run to the next. The last test stands apart and looks up
 * component names only.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/sdk/local/local_notifications_sdk.h"
#include "services/notifications/local_notification_helper.h"
#include "services/service_components.h"
#include "tests/services/services_fixture.h"

namespace harrow {
namespace {

// StartRun points device, manager and helper at new objects, so anything taken from them before a
// Restart belongs to the earlier run.
class NotificationsTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        StartRun(OperatingMode::NoQueue);
    }
    // The home scene's pair, as a new run of the game finds them.
    void StartRun(OperatingMode mode) {
        device = std::make_shared<LocalNotificationsSdk>();
        Services::SetNotifications(device);
        SceneObject& host = CreateObject("Notifications");
        // The host stays inactive while mode and mManager are filled in, so both are in place when
        // it is activated and gets its first frame.
        host.SetActive(false);
        manager = &host.AddComponent<GameNotificationsManager>();
        manager->mode = mode;
        helper = &host.AddComponent<LocalNotificationHelper>();
        helper->mManager = manager;
        host.SetActive(true);
        Frames(1);
    }
    void Restart(OperatingMode mode = OperatingMode::NoQueue) {
        // The same clock goes back in after the reset, so time carries on and due times from the
        // file keep their meaning.
        Loop::Reset();
        Clocks::Set(clock);
        StartRun(mode);
    }
    std::string File() {
        std::string bytes, error;
        ReadTextFile(temp / "notifications.bin", bytes, error);
        return bytes;
    }
    void WriteFile(const std::string& bytes) {
        std::string error;
        // A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_TRUE(WriteFileAtomically(temp / "notifications.bin", bytes, error)) << error;
    }
    DateTime In(double minutes) { return DateTime::Now().AddMinutes(minutes); }

    std::shared_ptr<LocalNotificationsSdk> device;
    GameNotificationsManager* manager = nullptr;
    LocalNotificationHelper* helper = nullptr;
};

TEST_F(NotificationsTest, WithNothingScheduledGoingToTheBackgroundWritesAnEmptyFile) {
    ASSERT_TRUE(manager->Initialized());
    Loop::SetFocus(false);
    EXPECT_EQ(File(), std::string(5, '\0')) << "version 0, then a count of 0";
    // The manager is already initialised when SetUp ends, so a second call throws and must leave
    // the first in force.
    EXPECT_THROW(manager->Initialize({{"other", "Other", ""}}), std::logic_error);
    EXPECT_TRUE(manager->Initialized());
}

TEST_F(NotificationsTest, AScheduledNotificationIsWrittenInTheFileFormatAndComesBackNextRun) {
    DateTime due = In(30);
    int id = helper->SendNotification("Stamina full", "Come back and fight", due, 4);
    ASSERT_GE(id, 0);
    ASSERT_EQ(device->Scheduled().size(), 1u);
    EXPECT_EQ(device->Scheduled()[0].channelId, "game_channel_0") << "an empty channel means the game's";
    Loop::SetFocus(false);

    // The length 6 is needed because the literal starts with a zero byte. The bytes are version 0,
    // the count 1 in four bytes, low byte first, and a 1 ahead of the id.
    std::string expected("\0\1\0\0\0\1", 6);
    for (int i = 0; i < 4; i++) expected += static_cast<char>((id >> (8 * i)) & 0xff);
    // Each text follows its length: 0x0c is 12 for "Stamina full". The length has its own literal
    // because a hex escape takes in every hex digit after it, so "\x13Come" would swallow the C.
    expected += std::string("\x0c") + "Stamina full" + "\x13" + "Come back and fight" + std::string(1, '\0') + "\x0e" +
                "game_channel_0";
    expected += std::string("\1\4\0\0\0", 5);
    for (int i = 0; i < 8; i++) expected += static_cast<char>((due.Ticks() >> (8 * i)) & 0xff);
    EXPECT_EQ(File(), expected);

    Restart();
    ASSERT_EQ(manager->PendingNotifications().size(), 1u);
    const IGameNotification& back = *manager->PendingNotifications()[0]->Notification;
    EXPECT_EQ(back.Id, id);
    EXPECT_EQ(back.Title, "Stamina full");
    EXPECT_EQ(back.BadgeNumber, 4);
    EXPECT_EQ(back.DeliveryTime, due);
    Loop::SetFocus(false);
    EXPECT_EQ(File(), expected) << "still scheduled, so still kept";

    clock->Advance(3600);
    Restart();
    EXPECT_TRUE(manager->PendingNotifications().empty()) << "a notification whose time has passed is not kept";
}

TEST_F(NotificationsTest, ADamagedFileDoesNoHarm) {
    // One entry that ends just before its eight bytes of delivery time. Alone it is cut short;
    // with seven 0xff and a 0x7f added it is complete, but holds the largest signed 64-bit tick
    // count.
    std::string whole("\0\1\0\0\0\1\7\0\0\0\1a\1b\0\1c\0", 18);
    const std::pair<const char*, std::string> cases[] = {
        {"cut short", whole},
        {"a count far beyond the bytes", std::string("\0\xff\xff\xff\x7f", 5)},
        {"a negative count", std::string("\0\xff\xff\xff\xff", 5)},
        {"a text longer than the file", std::string("\0\1\0\0\0\0\xff\xff\xff\x0f", 10)},
        {"a delivery time beyond the calendar", whole + std::string(7, '\xff') + "\x7f"},
        {"one byte", std::string("\0", 1)},
        {"empty", ""},
    };
    for (const auto& [story, bytes] : cases) {
        SCOPED_TRACE(story);
        WriteFile(bytes);
        Restart();
        EXPECT_TRUE(manager->Initialized());
        EXPECT_TRUE(manager->PendingNotifications().empty());
        EXPECT_GE(helper->SendNotification("After damage", "still works", In(10)), 0);
        Loop::SetFocus(false);
        // The texts take 1 + 12 and 1 + 11 bytes, the channel 1 + 14; the lone 1 before the final
        // 8 is a missing badge. The sum is 60.
        EXPECT_EQ(File().size(), 5u + 1 + 4 + 13 + 12 + 1 + 15 + 1 + 8) << "the next save is a sound file";
    }
    EXPECT_TRUE(Logged("is damaged; the notifications it kept are dropped."));
}

TEST_F(NotificationsTest, QueuedNotificationsDueSoonAreDroppedAndTheOthersBadgedInTimeOrder) {
    Restart(OperatingMode::Queue);
    helper->SendNotification("twenty", "", In(20));
    helper->SendNotification("soon", "", DateTime::Now().AddSeconds(1));
    helper->SendNotification("ten", "", In(10));
    Loop::SetFocus(false);

    std::vector<LocalNotification> scheduled = device->Scheduled();
    ASSERT_EQ(scheduled.size(), 2u) << "queued in one instant, yet each keeps an id of its own";
    EXPECT_NE(scheduled[0].id, scheduled[1].id);
    // Badges follow delivery time, not the order of the calls: "ten" was queued last and gets 1.
    for (const LocalNotification& n : scheduled) EXPECT_EQ(n.badgeNumber, n.title == "ten" ? 1 : 2) << n.title;
    ASSERT_EQ(manager->PendingNotifications().size(), 2u);
    EXPECT_EQ(manager->PendingNotifications()[0]->Notification->Title, "ten");
    // The numbers go to the device only; the pending entries keep no badge.
    for (const auto& p : manager->PendingNotifications()) EXPECT_FALSE(p->Notification->BadgeNumber);
    EXPECT_EQ(File()[5], '\1') << "the file keeps both scheduled ones";
}

TEST_F(NotificationsTest, ANotificationIsReportedDeliveredOnlyWhileTheGameIsInFront) {
    int delivered = 0;
    manager->LocalNotificationDelivered.Add([&](PendingNotificationPtr) { delivered++; });
    helper->SendNotification("front", "", In(1));
    // Due after 60 seconds, so 61 puts the next frame just past it.
    clock->Advance(61);
    Frames(1);
    EXPECT_EQ(delivered, 1);
    EXPECT_TRUE(manager->PendingNotifications().empty());

    helper->SendNotification("back", "", In(1));
    Loop::SetFocus(false);
    clock->Advance(61);
    Frames(1);
    EXPECT_EQ(delivered, 1);
}

TEST(ServiceComponents, ScenesKnowEveryServiceComponentByName) {
    RegisterServiceComponents();
    for (const char* name : {"AdsManager", "RFirebaseManager", "GamePayment", "PaymentHelper",
                             "GameNotificationsManager", "LocalNotificationHelper", "IronSourceAppStateHandler"}) {
        EXPECT_NE(ComponentType::Find(name), nullptr) << name;
    }
}

}  // namespace
}  // namespace harrow
