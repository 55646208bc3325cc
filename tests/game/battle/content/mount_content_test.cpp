// The mount, ally and base content loads as the battle loads it, and the speech bubble template, which play never
// shows, wraps a long line at its text box.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/animation_components.h"
#include "engine/assets/object_file.h"
#include "engine/assets/resources.h"
#include "engine/physics/collider.h"
#include "engine/render/device/graphics.h"
#include "engine/render/device/render_device.h"
#include "engine/render/device/renderer.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/ai/ai_types.h"
#include "game/config/config_assets.h"
#include "game/presentation/presentation_components.h"
#include "game/units/display/speech_unit.h"
#include "game/units/unit_types.h"
#include "tests/game/battle/content/unit_content_fixture.h"

namespace harrow {
namespace {

// Loads templates by path under the resource root and component types that the base fixture sets
// up before each test. One test only checks that a list of paths resolves; the other instantiates
// the bubble, runs a frame, shows a long line beside a bare scene object and reads the sprite size
// the speech component leaves. No battle is started, so what the templates need has to be
// registered by the fixture.
class MountContent : public UnitContentFixture {};

TEST_F(MountContent, EveryTemplateOfTheMountTheAllyTheBasesAndTheTalkLoads) {
    // An expectation, not an assertion, so one path that fails to load is named and the rest are
    // still tried.
    for (const char* path :
         {"Unit/U2001", "Unit/U3002", "Unit/U1001", "Unit/U1002", "BaseZombie/ImgZBase0_1",
          "Templates/Battle/Fx/SpeechBubble", "Templates/Battle/Fx/HelpShout", "Templates/Battle/Fx/ExplosionVehicle"})
        EXPECT_TRUE(Resources::Load<SceneObject>(path)) << path;
}

TEST_F(MountContent, TheBubbleTemplateWrapsALongLineAtItsBox) {
    Ref<SceneObject> source = Resources::Load<SceneObject>("Templates/Battle/Fx/SpeechBubble");
    ASSERT_TRUE(source);
    SceneObject& bubble = Instantiate(*source);
    // The frame runs before the component is read, so the checks below see the bubble as it stands
    // after one step of the loop.
    Loop::RunFrame(1.0f / 60.0f);
    SpeechUnit* speech = bubble.GetComponent<SpeechUnit>();
    ASSERT_TRUE(speech);
    EXPECT_FLOAT_EQ(speech->oldWidth, 3.0f);
    SceneObject& talker = CreateObject("talker");
    speech->ShowTextSpeech("Keep the gate shut until the wagon is loaded and the horses are ready",
                           talker.GetTransform(), true, 3.0f);
    // The sprite ends 0.4 wider than the 3.0 text width checked above, however long the line is;
    // the extra text has to go into the height.
    EXPECT_FLOAT_EQ(speech->spriteRender->size.x, 3.4f);
    EXPECT_GT(speech->spriteRender->size.y, 1.2f) << "two lines or more";
}

}  // namespace
}  // namespace harrow
