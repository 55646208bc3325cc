// The stand-ins' screens, driven through the real input path and read back as playtest reads them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/time/clock.h"
#include "engine/input/input.h"
#include "engine/input/input_queue.h"
#include "engine/render/device/graphics.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/sdk/local/local_ads_sdk.h"
#include "engine/sdk/local/local_store_sdk.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/canvas_scaler.h"
#include "engine/ui/layout/rectangle.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_components.h"

namespace harrow {
namespace {

// Pass(kFrame) runs exactly one frame: the loop enters at 0 and stops once the sum equals kFrame.
constexpr float kFrame = 1.0f / 60.0f;

// A game screen with one full-screen button under the services' screens, and a pointer router.
class OverlayTest : public ::testing::Test {
protected:
    // Builds the smallest screen a press can travel through: a canvas with a router, and a button
    // whose presses are counted. The count tells whether a press got past a service's screen.
    OverlayTest() {
        Clocks::Set(clock);
        RegisterUiComponents();
        Input::Install();
        Input::SetScreenSize(1280, 720);
        SceneObject& canvas = CreateObjectWith("GameCanvas", std::make_unique<Rectangle>(), nullptr);
        canvas.AddComponent<CanvasScaler>();
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<PointerRouter>();
        SceneObject& play = CreateObjectWith("Play", std::make_unique<Rectangle>(), &canvas.GetTransform());
        auto& r = static_cast<Rectangle&>(play.GetTransform());
        // Anchors at opposite corners with no extra size stretch the button over the whole canvas,
        // so a tap at any point would hit it if nothing lay above.
        r.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        r.SetSizeDelta({});
        auto& face = play.AddComponent<Image>();
        auto& button = play.AddComponent<Button>();
        button.targetGraphic = &face;
        button.clicked.Add(&button, [this] { gamePresses++; });
    }
    ~OverlayTest() override {
        Loop::Reset();
        Input::Reset();
        Clocks::Reset();
    }

    // The services are not stepped by the tests here. Running the loop's frames is what moves
    // their loads, countdowns and answers on.
    void Pass(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) {
            clock->Advance(kFrame);
            Loop::RunFrame(kFrame);
        }
    }
    // A press and release at a point of the reference screen, as playtest's tap makes them.
    void TapAt(Vector2 reference) {
        Vector2 screen = Input::ReferenceToScreen(reference);
        InputQueue::Push(InputEvent::Move(screen));
        InputQueue::Push(InputEvent::Press(0, screen));
        Pass(kFrame);
        InputQueue::Push(InputEvent::Release(0, screen));
        Pass(kFrame);
    }
    // The control flag separates a button from plain text with the same words. The pointer
    // returned leads into the member list, which the next call refills, so it must be used before
    // then. It is null when nothing matches.
    const VisibleItem* Find(const std::string& text, bool control) {
        visible = Graphics::CollectVisible();
        for (const VisibleItem& item : visible) {
            if (item.text == text && item.control == control) return &item;
        }
        return nullptr;
    }
    void Tap(const std::string& label) {
        const VisibleItem* item = Find(label, true);
        // A failed assertion leaves only this helper. The test that called it goes on, already
        // marked as failed.
        ASSERT_NE(item, nullptr) << "no control \"" << label << "\"";
        // Aims at the middle of the control, in the reference units TapAt expects.
        TapAt({item->rect.x + item->rect.width * 0.5f, item->rect.y + item->rect.height * 0.5f});
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::vector<VisibleItem> visible;
    int gamePresses = 0;
};

// Taps the same point before, during and after the ad: the game's count goes 1, 1, 2. The ad is
// closed about a second into its countdown, so the close is reported and no reward is.
TEST_F(OverlayTest, RewardedPlaceholderCountsDownCoversTheGameAndClosesFromItsButton) {
    LocalAdsSdk ads({.loadSeconds = 0.5f});
    std::vector<std::string> calls;
    RewardedCallbacks callbacks;
    callbacks.rewarded = [&](const AdReward&) { calls.push_back("rewarded"); };
    callbacks.closed = [&] { calls.push_back("closed"); };
    ads.LoadRewarded("unit", callbacks);
    Pass(0.6f);
    TapAt({200.0f, 200.0f});
    EXPECT_EQ(gamePresses, 1) << "the game takes presses while no ad is up";

    ads.ShowRewarded();
    Pass(1.0f);
    EXPECT_NE(Find("Rewarded ad", false), nullptr);
    EXPECT_NE(Find("Reward in 4 s", false), nullptr);
    const VisibleItem* close = Find("Close", true);
    ASSERT_NE(close, nullptr);
    // The bounds catch a button squeezed to almost nothing as well as one stretched across the
    // screen.
    EXPECT_GT(close->rect.width, 100.0f);
    EXPECT_LT(close->rect.width, 600.0f);
    TapAt({200.0f, 200.0f});
    EXPECT_EQ(gamePresses, 1) << "a press on the placeholder must not reach the game";

    Tap("Close");
    // Gives the close time to be reported and the placeholder time to disappear before both are
    // checked.
    Pass(0.2f);
    EXPECT_EQ(calls, std::vector<std::string>{"closed"});
    EXPECT_EQ(Find("Close", true), nullptr);
    TapAt({200.0f, 200.0f});
    EXPECT_EQ(gamePresses, 2);
}

// The reward is reported when the countdown ends, while the placeholder is still up. It stays
// until the player presses Close, and only then does the second entry appear.
TEST_F(OverlayTest, RewardedPlaceholderWatchedToTheEndPaysBeforeItCloses) {
    LocalAdsSdk ads({.loadSeconds = 0.5f, .rewardedSeconds = 5.0f});
    std::vector<std::string> calls;
    RewardedCallbacks callbacks;
    callbacks.rewarded = [&](const AdReward&) { calls.push_back("rewarded"); };
    callbacks.closed = [&] { calls.push_back("closed"); };
    ads.LoadRewarded("unit", callbacks);
    Pass(0.6f);
    ads.ShowRewarded();
    Pass(5.1f);
    // Read at about 5.1 s, just after the 5 s countdown.
    EXPECT_NE(Find("Reward earned!", false), nullptr);
    EXPECT_EQ(calls, std::vector<std::string>{"rewarded"});
    Tap("Close");
    Pass(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"rewarded", "closed"}));
}

// Runs once for each button with a new store. The count of game presses spans both runs and must
// stay 0, since the prompt is up at every tap on the game's area.
TEST_F(OverlayTest, StoreConfirmationNamesProductAndPriceAndAnswersFromItsButtons) {
    struct Case {
        const char* button;
        PurchaseResult result;
    };
    for (const Case& c : {Case{"Buy", PurchaseResult::Succeeded}, Case{"Cancel", PurchaseResult::Cancelled}}) {
        LocalStoreSdk store;
        store.Initialize({{"gems_100", "Chest of Gems", "$4.99", 4.99}}, {});
        // One frame lets the initialisation be answered; the purchase below is asserted to be
        // accepted.
        Pass(kFrame);
        std::vector<PurchaseResult> results;
        ASSERT_TRUE(store.Purchase("gems_100", [&](const PurchaseOutcome& o) { results.push_back(o.result); }));
        Pass(kFrame);
        EXPECT_NE(Find("Chest of Gems", false), nullptr);
        EXPECT_NE(Find("$4.99", false), nullptr);
        EXPECT_NE(Find("This is a test store: no money is charged.", false), nullptr);
        TapAt({200.0f, 200.0f});
        EXPECT_EQ(gamePresses, 0);
        Tap(c.button);
        Pass(0.1f);
        EXPECT_EQ(results, std::vector<PurchaseResult>{c.result}) << c.button;
        // With the answer given, the prompt must be gone, so the next run does not find this one's
        // buttons.
        EXPECT_EQ(Find("Buy", true), nullptr);
    }
}

}  // namespace
}  // namespace harrow
