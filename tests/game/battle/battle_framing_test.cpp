// Every battle background seen through the battle camera as the battle scene sets it up, from the four corners
// of the field on the narrowest, the reference and the widest screen: the picture covers the whole view, so the
// camera's own clear colour never shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_components.h"
#include "engine/assets/object_file.h"
#include "engine/assets/resources.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/device/graphics.h"
#include "engine/render/device/render_device.h"
#include "engine/render/images/pixel_image.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/ui/framework_ui_components.h"
#include "game/battle/hud/battle_display_types.h"
#include "game/battle/pools/gp_assets_collection.h"
#include "game/presentation/camera_shake.h"
#include "game/units/unit_types.h"

namespace harrow {
namespace {

constexpr int kBackgrounds = 8;
// The battle scene's camera: its rest offset above the rig, which sits on the followed unit.
const Vector3 kCameraRest{0.0f, 2.8f, -100.0f};

struct Screen {
    int w, h;
};

// Pixels of the clear colour left in a frame of the background drawn from `rig` on the installed screen.
int BarePixels(RenderDevice& device, int bg, Vector2 rig) {
    SceneObject* original = GPAssetsCollection::instance()->GetTemplateBG(bg);
    if (!original) return -1;
    SceneObject& rigObject = CreateObject("CameraRig");
    rigObject.GetTransform().SetPosition({rig.x, rig.y, 0.0f});
    SceneObject& cameraObject = CreateObject("Main Camera", &rigObject.GetTransform());
    cameraObject.AddComponent<Camera>().backgroundColor = Color{1.0f, 0.0f, 1.0f, 1.0f};
    CameraShake& shake = cameraObject.AddComponent<CameraShake>();
    shake.isSetScreenChuan = true;
    shake.originalPos = kCameraRest;
    shake.SetInfo();
    shake.UpdateMe(0.0f);
    SceneObject& background = Instantiate(*original, Vector3{0.0f, 0.0f, 950.0f}, Quaternion::Identity());
    Graphics::DrawFrame();
    PixelImage frame = device.Capture();
    int bare = 0;
    for (int y = 0; y < frame.Height(); ++y) {
        for (int x = 0; x < frame.Width(); ++x) {
            Color32 p = frame.At(x, y);
            bare += p.r > 250 && p.g < 5 && p.b > 250;
        }
    }
    Destroy(background);
    Destroy(rigObject);
    Loop::RunFrame(0.0f);
    return bare;
}

class BattleFraming : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(std::string(HARROWLINE_SOURCE_DIR) + "/resources");
        Loop::Reset();
        RegisterSceneComponents();
        RegisterRenderComponents();
        RegisterAnimationComponents();
        RegisterFrameworkUiComponents();
        RegisterUnitTypes();                // the door pictures' glows lie on the ground by their depth part
        RegisterBattleDisplayComponents();  // the armory's picture opens its chest once taken
        InstallObjectFiles();
    }
    void TearDown() override {
        Input::SetScreenSize(1920, 1080);
        Loop::Reset();
        Resources::UnloadAll();
    }
};

TEST_F(BattleFraming, EveryBackgroundFillsTheViewFromEachCornerOfTheFieldOnEveryScreenShape) {
    const Screen screens[] = {{96, 72}, {128, 72}, {160, 72}};  // 4:3, 16:9 and 2.22:1
    const Vector2 corners[] = {{-10.0f, -5.0f}, {10.0f, -5.0f}, {-10.0f, 3.0f}, {10.0f, 3.0f}};
    // The software display driver keeps compiled drawing code of a device that has drawn and leaks it when the
    // device closes; the devices stay open for the life of the test program, so that is never reported as ours.
    static auto* devices = new std::vector<std::unique_ptr<RenderDevice>>();
    for (Screen s : screens) {
        RenderDevice& device = *devices->emplace_back(RenderDevice::OpenHeadless(s.w, s.h));
        Graphics::Install(device, false);
        Input::SetScreenSize(s.w, s.h);
        for (int bg = 1; bg <= kBackgrounds; ++bg) {
            for (Vector2 at : corners) {
                EXPECT_EQ(BarePixels(device, bg, at), 0)
                    << "background " << bg << " on " << s.w << "x" << s.h << " from " << at.x << ", " << at.y;
            }
        }
        Graphics::Uninstall();
    }
}

}  // namespace
}  // namespace harrow
