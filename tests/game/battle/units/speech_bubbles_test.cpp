// Speech bubbles (size, placement, following, flipping, display time) and the talk table with its shared
// cool-downs. Play never starts a bubble; these are its only users.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/resources.h"
#include "engine/core/random.h"
#include "engine/render/device/graphics.h"
#include "engine/render/device/render_device.h"
#include "engine/render/device/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/config/text/localization.h"
#include "game/units/display/speech_unit.h"
#include "game/units/display/unit_talk_system.h"
#include "tests/engine/scene/scene_fixture.h"

namespace harrow {
namespace {

// The fixture owns the render device. Graphics works on it from SetUp until TearDown, so the
// member has to outlive the test body, and each test starts with a new one.
class SpeechBubbleTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        device = RenderDevice::OpenHeadless(16, 16);
        Graphics::Install(*device, false);
    }
    // Taken down in reverse order: Graphics lets go while the device still exists, and the scene
    // goes last.
    void TearDown() override {
        Graphics::Uninstall();
        SceneTest::TearDown();
    }
    // A bubble whose text box is 3 world units wide, and a talker at (1, 2, 500).
    SpeechUnit& MakeBubble() {
        SceneObject& root = CreateObject("bubble");
        // The root stays inactive while its parts are wired and is switched on only after txt and
        // spriteRender are set. The first test reads oldWidth as 3 straight after this function,
        // before any text is shown.
        root.SetActive(false);
        SceneObject& back = CreateObject("back", &root.GetTransform());
        SceneObject& label = CreateObject("text", &root.GetTransform());
        TextRenderer& text = label.AddComponent<TextRenderer>();
        // Text widths count 100 to a world unit, so 300 is the 3-unit box.
        text.width = 300.0f;
        text.fontSize = 40.0f;
        SpeechUnit& bubble = root.AddComponent<SpeechUnit>();
        bubble.txt = &text;
        bubble.spriteRender = &back.AddComponent<SpriteRenderer>();
        root.SetActive(true);
        // The talker is no child of the bubble or the other way round, so the bubble can follow it
        // only through its own update.
        talker = &CreateObject("talker").GetTransform();
        talker->SetPosition({1.0f, 2.0f, 500.0f});
        return bubble;
    }
    Vector2 Size(const SpeechUnit& b) const { return b.spriteRender->size; }

    std::unique_ptr<RenderDevice> device;
    Transform* talker = nullptr;
};

TEST_F(SpeechBubbleTest, AShortLineGetsTheSmallestBubbleAndALongOneWrapsAtTheBox) {
    SpeechUnit& b = MakeBubble();
    EXPECT_FLOAT_EQ(b.oldWidth, 3.0f);
    b.ShowTextSpeech("Hi", *talker, true, 3.0f);
    // 2 is the floor for the width, however short the text.
    EXPECT_FLOAT_EQ(Size(b).x, 2.0f);
    float oneLine = Size(b).y;
    b.ShowTextSpeech("They are coming through the gate, hold the line and do not let them pass", *talker, true, 3.0f);
    // Showing "Hi" first must not leave a narrowed box behind: the second line has to wrap at the
    // full 300 again.
    EXPECT_FLOAT_EQ(b.txt->width, 300.0f);
    // The 3-unit box plus 0.4 of margin.
    EXPECT_FLOAT_EQ(Size(b).x, 3.4f);
    EXPECT_GT(Size(b).y, oneLine * 2.0f) << "the long line wraps onto several lines";
}

TEST_F(SpeechBubbleTest, TheBubbleStandsBesideItsTalkerFollowsItAndFlipsSides) {
    SpeechUnit& b = MakeBubble();
    b.ShowTextSpeech("Hi", *talker, true, 3.0f);
    Vector2 s = Size(b);
    Vector3 p = b.GetTransform().Position();
    // With the smallest width of 2 this is 1 + 0.4 + 1 = 2.4: the bubble's near edge stands 0.4 to
    // the right of the talker.
    EXPECT_FLOAT_EQ(p.x, 1.0f + 0.4f + s.x * 0.5f);
    EXPECT_FLOAT_EQ(p.y, 2.0f + 0.9f + s.y * 0.5f);
    // 100 less than the talker's z of 500.
    EXPECT_FLOAT_EQ(p.z, 400.0f);
    talker->SetPosition({5.0f, 2.0f, 500.0f});
    b.UpdateMe(0.1f);
    EXPECT_FLOAT_EQ(b.GetTransform().Position().x, 5.0f + 0.4f + s.x * 0.5f);
    // After the flip the offset changes sign too. With the talker at 6 the next update puts the
    // centre at 6 - 1 - 0.4 = 4.6.
    b.FlipBubble();
    EXPECT_LT(b.spriteRender->GetTransform().LocalScale().x, 0.0f);
    EXPECT_LT(b.txt->GetTransform().LocalScale().x, 0.0f);
    talker->SetPosition({6.0f, 2.0f, 500.0f});
    b.UpdateMe(0.1f);
    EXPECT_FLOAT_EQ(b.GetTransform().Position().x, 6.0f - s.x * 0.5f - 0.4f);
    // A talker that left the field leaves the bubble where it is.
    talker->Owner().SetActive(false);
    talker->SetPosition({9.0f, 2.0f, 500.0f});
    b.UpdateMe(0.1f);
    EXPECT_FLOAT_EQ(b.GetTransform().Position().x, 6.0f - s.x * 0.5f - 0.4f);
}

TEST_F(SpeechBubbleTest, TheBubbleEndsInTheStepThatReachesItsTime) {
    SpeechUnit& b = MakeBubble();
    b.ShowTextSpeech("Hi", *talker, true, 3.0f);
    // Eleven steps make 2.75 s and the twelfth makes 3. A quarter is exact in binary, so the sum
    // reaches 3 without rounding.
    for (int i = 0; i < 11; ++i) b.UpdateMe(0.25f);
    EXPECT_TRUE(b.isActive);
    b.UpdateMe(0.25f);
    EXPECT_FALSE(b.isActive);
}

class UnitTalkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The choice of a line and the one-in-four check are random; a fixed seed makes each run
        // repeat the same draws.
        Random::InitState(5);
        Resources::SetRoot(std::string(HARROWLINE_SOURCE_DIR) + "/resources");
        Localization::Init();
    }
    UnitTalkSystem talk;
};

TEST_F(UnitTalkTest, OnlyIdsWithLinesAreLoadedAndOnlyOnce) {
    talk.SetupInfoTalk(1);
    // An id without lines adds no entry at all, not an entry of empty strings.
    EXPECT_TRUE(talk.dicTalk.empty()) << "unit 1 has no lines";
    talk.SetupInfoTalk(2);
    ASSERT_EQ(talk.dicTalk.size(), 1u);
    const InfoUnitTalk& lines = talk.dicTalk.at(2);
    for (const std::string* s : {&lines.talk_appear_1, &lines.talk_appear_2, &lines.talk_appear_3, &lines.talk_die_1,
                                 &lines.talk_die_2, &lines.talk_die_3})
        EXPECT_FALSE(s->empty());
    // A marker in the stored entry: a second load would overwrite it with the shipped line.
    talk.dicTalk.at(2).talk_appear_1 = "kept";
    talk.SetupInfoTalk(2);
    EXPECT_EQ(talk.dicTalk.at(2).talk_appear_1, "kept");
}

TEST_F(UnitTalkTest, ALineForbidsItsKindForFifteenSecondsOfStepTime) {
    talk.SetupInfoTalk(2);
    std::string line = talk.GetTalkAppear(2);
    const InfoUnitTalk& lines = talk.dicTalk.at(2);
    EXPECT_TRUE(line == lines.talk_appear_1 || line == lines.talk_appear_2 || line == lines.talk_appear_3);
    // Fetching the line is what starts the cool-down; no separate call is needed.
    EXPECT_FALSE(talk.isCanTalkAppear);
    EXPECT_TRUE(talk.isCanTalkDie) << "death lines are counted apart";
    // 59 steps make 14.75 s, so the flag is still down; the sixtieth reaches 15.
    for (int i = 0; i < 59; ++i) talk.UpdateMe(0.25f);
    EXPECT_FALSE(talk.isCanTalkAppear);
    EXPECT_FALSE(talk.CheckCanTalk(2));
    talk.UpdateMe(0.25f);
    EXPECT_TRUE(talk.isCanTalkAppear);
}

TEST_F(UnitTalkTest, AnIdWithoutLinesNeverTalksButStillRestartsTheCoolDown) {
    // One try would prove little, since a unit with lines is also refused about three times in
    // four. Fifty refusals by luck alone would come less than once in a million runs.
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(talk.CheckCanTalk(7));
    EXPECT_EQ(talk.GetTalkDie(7), "");
    EXPECT_FALSE(talk.isCanTalkDie);
    // With lines, about one check in four says yes.
    talk.SetupInfoTalk(2);
    // GetTalkDie(7) has just cleared the death flag, so CanTalk comes before the count.
    talk.CanTalk();
    int yes = 0;
    for (int i = 0; i < 400; ++i) yes += talk.CheckCanTalk(2) ? 1 : 0;
    // 100 of 400 are expected with a spread of about 9, so the bounds lie more than four spreads
    // away on both sides.
    EXPECT_GT(yes, 60);
    EXPECT_LT(yes, 140);
}

}  // namespace
}  // namespace harrow
