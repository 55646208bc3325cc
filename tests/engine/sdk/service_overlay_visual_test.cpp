// Draws the stand-ins' screens over a game backdrop through the accelerated renderer (offscreen) and saves them
// beside the test program (sdk_ad_overlay.png, sdk_store_overlay.png, sdk_banner.png) for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/resources.h"
#include "engine/core/time/clock.h"
#include "engine/input/input.h"
#include "engine/render/device/graphics.h"
#include "engine/render/images/sprite.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/sdk/local/local_ads_sdk.h"
#include "engine/sdk/local/local_store_sdk.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/canvas_scaler.h"
#include "engine/ui/layout/rectangle.h"
#include "engine/ui/ui_components.h"
#include "tests/engine/render/offscreen_window.h"

namespace harrow {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Holds an offscreen window with the renderer installed on it, and a canvas with one picture
// behind whatever the service draws. Each test brings up one service screen and saves the frame.
class OverlayPicture : public ::testing::Test {
protected:
    OverlayPicture() : device({"service overlays", 1920, 1080, false}) {
        Clocks::Set(clock);
        Resources::SetRoot(HARROWLINE_SOURCE_DIR "/resources");
        RegisterUiComponents();
        Graphics::Install(*device, false);
        Vector2Int size = device->DrawableSize();
        // Input uses the size actually drawn, so the layout and the captured pixels agree.
        Input::SetScreenSize(size.x, size.y);
        SceneObject& canvas = CreateObjectWith("GameCanvas", std::make_unique<Rectangle>(), nullptr);
        canvas.AddComponent<CanvasScaler>();
        canvas.AddComponent<Canvas>();
        SceneObject& back = CreateObjectWith("Backdrop", std::make_unique<Rectangle>(), &canvas.GetTransform());
        auto& r = static_cast<Rectangle&>(back.GetTransform());
        // Stretches the backdrop over the whole canvas, so the overlay is seen against a picture
        // at every point.
        r.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        r.SetSizeDelta({});
        back.AddComponent<Image>().sprite = Resources::Load<Sprite>("Art/Backgrounds/dusk_mesa");
    }
    ~OverlayPicture() override {
        Loop::Reset();
        // Has to happen here, while the window still exists: the members are destroyed only after
        // this body has run.
        Graphics::Uninstall();
        Clocks::Reset();
    }

    // Only the loop's frames run here. Nothing is captured until a test asks for it.
    void Pass(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) {
            clock->Advance(kFrame);
            Loop::RunFrame(kFrame);
        }
    }
    // Draws the frame, saves it and checks that the dimmed corner differs from the panel's middle.
    void Save(const std::string& name) {
        Graphics::DrawFrame();
        PixelImage frame = device->Capture();
        // The link /proc/self/exe leads to the running program on Linux, so the pictures land
        // beside it whatever the working directory is.
        std::string path = (std::filesystem::canonical("/proc/self/exe").parent_path() / name).string();
        ASSERT_TRUE(frame.SavePng(path));
        std::cout << "saved " << path << "\n";
        Color32 corner = frame.At(10, 10);
        Color32 middle = frame.At(frame.Width() / 2, frame.Height() / 2);
        // The corner at (10, 10) lies outside the panel and the middle lies on it. Comparing the
        // sums of the three channels is enough to notice a frame in which both are the same flat
        // colour, such as an empty one.
        EXPECT_NE(corner.r + corner.g + corner.b, middle.r + middle.g + middle.b);
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    OffscreenWindow device;
};

TEST_F(OverlayPicture, RewardedAdPlaceholderIsSaved) {
    LocalAdsSdk ads({.loadSeconds = 0.1f});
    ads.LoadRewarded("unit", {});
    Pass(0.2f);
    ads.ShowRewarded();
    // Long enough to be well into the countdown, so the picture shows the ad while it is running.
    Pass(2.0f);
    Save("sdk_ad_overlay.png");
}

TEST_F(OverlayPicture, PurchaseConfirmationIsSaved) {
    LocalStoreSdk store;
    store.Initialize({{"gem_pack_large", "Vault of Gems", "$19.99", 19.99}}, {});
    // The first frame answers the initialisation, so that the purchase can start. The frame after
    // the purchase puts the prompt on screen.
    Pass(kFrame);
    store.Purchase("gem_pack_large", {});
    Pass(kFrame);
    Save("sdk_store_overlay.png");
}

// Does not go through Save, whose comparison needs a panel in the middle. A banner of 320 by 50 at
// the bottom covers neither of the two points, so only the writing of the file is checked.
TEST_F(OverlayPicture, BannerIsSaved) {
    LocalAdsSdk ads({.loadSeconds = 0.1f});
    ads.CreateBanner("banner", BannerSize::Fixed(320, 50), BannerPosition::Bottom, {});
    Pass(0.2f);
    Graphics::DrawFrame();
    PixelImage frame = device->Capture();
    std::string path = (std::filesystem::canonical("/proc/self/exe").parent_path() / "sdk_banner.png").string();
    ASSERT_TRUE(frame.SavePng(path));
}

}  // namespace
}  // namespace harrow
