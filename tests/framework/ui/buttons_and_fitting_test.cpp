/*
 * Exercises buttons, canvas scaling, safe-area fitting and objects that outlive a scene. Button
 * tests either call the pointer handlers directly or queue input events and let a router deliver
 * them over several frames, and a counter in the fixture records the clicks. The layout tests set
 * a screen size or safe area first and then let the component read it. Those values are global, so
 * the fixture restores them after each test.
 */
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/input/input.h"
#include "engine/input/input_queue.h"
#include "engine/scene/scene.h"
#include "engine/ui/layout/canvas_scaler.h"
#include "engine/ui/pointer_router.h"
#include "framework/ui/layout/screen_fitting.h"
#include "framework/ui/widgets/just_button.h"
#include "tests/framework/ui/ui_fixture.h"

namespace harrow {
namespace {

class ButtonsAndFittingTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The two literals are joined at compile time, so the macro has to expand to a string
        // literal.
        Resources::SetRoot(HARROWLINE_SOURCE_DIR "/resources");
    }
    void TearDown() override {
        // Screen size and safe area are static state, and a phone-sized screen left behind would
        // change the results of later tests.
        Input::SetScreenSize(1920, 1080);
        Input::SetSafeArea({});
        UiTest::TearDown();
    }
    JustButton& MakeButton() {
        SceneObject& o = Make("Button", root, {200, 100});
        Image& image = o.AddComponent<Image>();
        JustButton& button = o.AddComponent<JustButton>();
        button.targetGraphic = &image;
        // The click handler is bound to the fixture, so clicks counts across every button a test
        // makes.
        button.clicked.Add(this, &ButtonsAndFittingTest::Clicked);
        return button;
    }
    void Clicked() { clicks++; }
    int clicks = 0;
};

TEST_F(ButtonsAndFittingTest, ADisabledButtonWithAnInactiveActionShowsThePressButNeverClicks) {
    JustButton& button = MakeButton();
    Frames(1);
    int told = 0;
    // The action is in place before the button is disabled. That is what keeps the component
    // running; without one, SetEnable(false) switches the component off.
    button.SetInactiveStateAction([&] { told++; });
    button.SetEnable(false);
    // JustButton's own Enabled hides the one in Component, so the base has to be named to see the
    // two disagree.
    EXPECT_TRUE(button.Component::Enabled()) << "kept enabled to hear the press";
    EXPECT_FALSE(button.Enabled());
    ASSERT_NE(button.imgMaterial(), nullptr);
    EXPECT_TRUE(button.imgMaterial()->greyscale);

    PointerEvent press;
    button.OnPointerDown(press);
    EXPECT_EQ(told, 1);
    // The press scales x and y to 0.95 and sets z to 0. The release restores only x and y, so z
    // stays 0 afterwards.
    EXPECT_EQ(button.GetTransform().LocalScale(), (Vector3{0.95f, 0.95f, 0.0f}));
    button.OnPointerUp(press);
    button.OnPointerClick(press);
    EXPECT_EQ(button.GetTransform().LocalScale(), (Vector3{1, 1, 0}));
    EXPECT_EQ(clicks, 0);

    button.SetEnable(true);
    EXPECT_EQ(button.imgMaterial(), nullptr);
    button.OnPointerClick(press);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonsAndFittingTest, ARealPressShrinksTheButtonFlatAndTheReleaseOverItClicks) {
    Input::Install();
    CreateObject("Router").AddComponent<PointerRouter>();
    root->Owner().AddComponent<CanvasScaler>();
    JustButton& button = MakeButton();
    button.mPivotForFX = JustButton::PivotForScale::Center;
    Frames(1);
    // The middle of the 1920 x 1080 reference is turned into screen pixels, because queued events
    // carry screen positions.
    const Vector2 centre = Input::ReferenceToScreen({960, 540});
    InputQueue::Push(InputEvent::Move(centre));
    InputQueue::Push(InputEvent::Press(0, centre));
    // Press and release go through separate frames so that the shrunken state can be seen between
    // them.
    Frames(1);
    EXPECT_EQ(button.GetTransform().LocalScale(), (Vector3{0.95f, 0.95f, 0.0f}));
    InputQueue::Push(InputEvent::Release(0, centre));
    Frames(1);
    EXPECT_EQ(clicks, 1) << "the flattened button is still hit";
    EXPECT_EQ(button.GetTransform().LocalScale(), (Vector3{1, 1, 0}));
    // The checks above are all EXPECT, which do not leave the test on failure, so the installed
    // input is reset either way.
    Input::Reset();
}

TEST_F(ButtonsAndFittingTest, ADisabledButtonWithoutAnActionIsSwitchedOff) {
    JustButton& button = MakeButton();
    button.EnableGrey(false);
    button.SetEnable(false);
    EXPECT_FALSE(button.Component::Enabled());
    EXPECT_EQ(button.imgMaterial(), nullptr);
}

TEST_F(ButtonsAndFittingTest, MovingThePivotKeepsTheRectangleWhereItIs) {
    Rectangle& rect = Rect(Make("Card", root, {200, 100}));
    const harrow::Rect before = rect.CanvasRect();
    JustButton::SetPivot(&rect, {0.5f, 0.0f});
    // Moving the pivot from the middle to the bottom edge shifts it by half of the height, 0.5 *
    // 100, so the anchored position drops to -50 while the rectangle stays put.
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{0, -50}));
    EXPECT_EQ(rect.CanvasRect(), before);
    // A null rectangle must be accepted; there is nothing to check but that the call returns.
    JustButton::SetPivot(nullptr, {0, 0});
}

TEST_F(ButtonsAndFittingTest, TheCanvasMatchesWidthUpToTheReferenceAspectAndHeightBeyond) {
    CanvasScaler& scaler = root->Owner().AddComponent<CanvasScaler>();
    ResolutionFixer& fixer = Make("Fixer", root).AddComponent<ResolutionFixer>();
    fixer.canvasScaler = &scaler;
    struct Case {
        int w, h;
        float match;
    };
    // The reference aspect is 1920 / 1080, about 1.78. 1600 x 1200 is 1.33 and matches width, 2340
    // x 1080 is 2.17 and matches height, and an aspect equal to the reference still counts as
    // width.
    for (Case c : {Case{1920, 1080, 0}, Case{1600, 1200, 0}, Case{2340, 1080, 1}, Case{2436, 1125, 1}}) {
        Input::SetScreenSize(c.w, c.h);
        fixer.Fix();
        EXPECT_EQ(scaler.match, c.match) << c.w << " x " << c.h;
        EXPECT_FALSE(scaler.autoMatch);
    }
}

TEST_F(ButtonsAndFittingTest, TheSafeAreaBecomesTheRootsAnchorsUnlessAnEdgeIsFixed) {
    Input::SetScreenSize(1125, 2436);
    Input::SetSafeArea({0, 102, 1125, 2202});
    struct Case {
        bool fixedTop, fixedBottom;
        Vector2 min, max;
    };
    // The safe area starts at 102 of 2436 pixels, 0.0419, and ends at 102 + 2202 = 2304, 0.9458. A
    // fixed edge ignores its inset and goes to 0 or 1.
    for (Case c : {Case{false, false, {0, 0.0419f}, {1, 0.9458f}}, Case{true, false, {0, 0.0419f}, {1, 1}},
                   Case{false, true, {0, 0}, {1, 0.9458f}}}) {
        ScreenSafeArea& area = Make("Safe", root).AddComponent<ScreenSafeArea>();
        area.root = &Rect(Make("Fitted", root));
        area.fixedTop = c.fixedTop;
        area.fixedBottom = c.fixedBottom;
        // The flags and the root are set before this frame, in which the component applies them.
        Frames(1);
        EXPECT_NEAR(area.root->AnchorMin().y, c.min.y, 1e-4f);
        EXPECT_NEAR(area.root->AnchorMax().y, c.max.y, 1e-4f);
        EXPECT_EQ(area.root->AnchorMin().x, c.min.x);
        EXPECT_EQ(area.root->AnchorMax().x, c.max.x);
    }
}

TEST_F(ButtonsAndFittingTest, AnEmptyHolderGoesAfterAFrameAndAFullOneOutlivesTheScene) {
    SceneObject& empty = CreateObject("Empty");
    empty.AddComponent<DontDestroyObject>();
    SceneObject& full = CreateObject("Full");
    full.AddComponent<DontDestroyObject>();
    // The child arrives after the component but before any frame, so emptiness must not be judged
    // as soon as the component is added.
    CreateObject("Child", &full.GetTransform());
    Ref<SceneObject> emptyRef(empty), fullRef(full);
    Frames(3);
    EXPECT_FALSE(emptyRef);
    Scenes::Load("Next");
    Frames(2);
    EXPECT_TRUE(fullRef);
}

}  // namespace
}  // namespace harrow
