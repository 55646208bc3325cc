/*
 * Checks the progress bar, toggle tabs with their sliding highlight, the joystick and the
 * captioned image by setting their fields and reading back sizes, texts, positions and callbacks.
 * The fixture's helpers wire up a bar or a tab from plain scene objects, and each test then
 * changes the public settings it needs. Tweens and stick reports advance only when frames are run,
 * so a check with no frames before it proves that a change is immediate.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/input.h"
#include "framework/core/time/time_helper.h"
#include "framework/ui/image_with_text.h"
#include "framework/ui/widgets/custom_toggle_tab.h"
#include "framework/ui/widgets/joystick.h"
#include "framework/ui/widgets/progress_bar.h"
#include "tests/framework/ui/ui_fixture.h"

namespace harrow {
namespace {

class WidgetsTest : public UiTest {
protected:
    // The background sits on the bar's own object, while the fill and the two texts are children.
    // Value, max and rank are left unset so that the tests can see the defaults.
    ProgressBar& MakeBar() {
        SceneObject& o = Make("Bar", root, {400, 40});
        ProgressBar& bar = o.AddComponent<ProgressBar>();
        bar.imgBackground = &o.AddComponent<Image>();
        bar.imgProgressValue = &Make("Fill", &o.GetTransform(), {400, 40}).AddComponent<Image>();
        bar.txtProgessValue = &Make("Value", &o.GetTransform()).AddComponent<Text>();
        bar.txtRank = &Make("Rank", &o.GetTransform()).AddComponent<Text>();
        return bar;
    }
    CustomToggleTab& MakeTab(const char* name, Transform* parent, ToggleGroup* group) {
        SceneObject& o = Make(name, parent, {200, 80});
        // The tab is built while its object is inactive and switched on last, so that it becomes
        // active with its images, sizes, colours and group already in place.
        o.SetActive(false);
        CustomToggleTab& tab = o.AddComponent<CustomToggleTab>();
        tab.imgBackground = &o.AddComponent<Image>();
        tab.enableSizeSwitch = true;
        tab.sizeActive = {260, 100};
        tab.sizeDeactive = {200, 80};
        tab.enableBgColorSwitch = true;
        tab.colorActiveBackground = Color::White();
        tab.colorInactiveBackground = Color{0.5f, 0.5f, 0.5f, 1};
        tab.tweenTime = 0.25f;
        // A null group leaves the tab on its own, so its state does not depend on other tabs.
        if (group) tab.SetGroup(group);
        o.SetActive(true);
        return tab;
    }
    // Takes the size from the object's transform, so any component on the same object gives the
    // same answer.
    static Vector2 SizeOf(const Component& c) { return dynamic_cast<Rectangle&>(c.GetTransform()).Size(); }
};

TEST_F(WidgetsTest, TheBarHidesItsTextsUntilItHasAMaxAndARank) {
    ProgressBar& bar = MakeBar();
    EXPECT_EQ(bar.Value(), -1);
    EXPECT_EQ(bar.Max(), -1);
    EXPECT_EQ(bar.Rank(), -1);
    // With the max still at -1 there is no ratio to show, so the fill keeps its 1.0 and the value
    // text stays off.
    bar.Value(5);
    EXPECT_FLOAT_EQ(bar.imgProgressValue->FillAmount(), 1.0f) << "no max: the fill is left alone";
    EXPECT_FALSE(bar.txtProgessValue->Enabled());
    bar.Rank(-3);
    EXPECT_FALSE(bar.txtRank->Enabled());
    bar.Rank(4);
    EXPECT_TRUE(bar.txtRank->Enabled());
    EXPECT_EQ(bar.txtRank->GetText(), "4");

    // A max of 0 counts as set, unlike -1: the text appears as "5/0" and the fill becomes 0
    // instead of the result of a division by zero.
    bar.Max(0);
    EXPECT_FLOAT_EQ(bar.imgProgressValue->FillAmount(), 0.0f);
    EXPECT_TRUE(bar.txtProgessValue->Enabled());
    EXPECT_EQ(bar.txtProgessValue->GetText(), "5/0");
    bar.Max(8);
    bar.Value(2.5f);
    EXPECT_EQ(bar.txtProgessValue->GetText(), "2.5/8");
    // The text is replaced by hand so that a rewrite would show; setting 2.5 a second time must
    // leave "kept" alone.
    bar.txtProgessValue->SetText("kept");
    bar.Value(2.5f);
    EXPECT_EQ(bar.txtProgessValue->GetText(), "kept") << "the same value changes nothing";
}

TEST_F(WidgetsTest, TheValueTextShowsAPercentageOrTheTimeLeft) {
    struct Case {
        bool percent, countdown;
        float value, max;
        std::string text;
    };
    // 1/8 is 12.5 and shows as 12%, while 3/8 is 37.5 and shows as 38%: halves go to the even
    // number. The countdown shows max minus value, 3600 - 600 = 3000 seconds. With both flags set
    // the percentage wins, 1/4 giving 25%.
    for (const Case& c :
         {Case{true, false, 1, 8, "12%"}, Case{true, false, 3, 8, "38%"},
          Case{false, true, 600, 3600, TimeHelper::FormatHHMMss(3000)}, Case{true, true, 1, 4, "25%"}}) {
        ProgressBar& bar = MakeBar();
        bar.isPercent = c.percent;
        bar.isTimeCountdown = c.countdown;
        bar.Max(c.max);
        bar.Value(c.value);
        EXPECT_EQ(bar.txtProgessValue->GetText(), c.text);
        bar.txtProgessValue->SetText("old");
        bar.Max(0);
        EXPECT_EQ(bar.txtProgessValue->GetText(), "old") << "percent and countdown keep their text at max 0";
    }
}

TEST_F(WidgetsTest, TheFillShowsAFloorAboveZeroAndCanBeTheBarsWidth) {
    ProgressBar& bar = MakeBar();
    bar.minFillRatio = 0.05f;
    struct Case {
        float amount, shown;
    };
    // The floor of 0.05 lifts just small amounts above zero: 0.01 becomes 0.05, but 0 stays empty
    // and -0.2 passes through unchanged. Reading the amount back gives what is shown, not what was
    // asked for.
    for (Case c : {Case{0.01f, 0.05f}, Case{0.0f, 0.0f}, Case{-0.2f, -0.2f}, Case{0.5f, 0.5f}}) {
        bar.FillAmount(c.amount);
        EXPECT_FLOAT_EQ(bar.FillAmount(), c.shown) << c.amount;
    }
    bar.fillByBarWidth = true;
    // The offset comes off the bar's width first: 400 - 20 = 380, and half of that is the 190
    // expected for the fill.
    bar.mWidthOffset = 20;
    bar.FillAmount(0.5f);
    EXPECT_FLOAT_EQ(bar.imgProgressValue->Rect().SizeDelta().x, 190.0f);
    EXPECT_EQ(bar.BarSize(), (Vector2{380, 40}));
}

TEST_F(WidgetsTest, TheHighlightSlidesToTheChosenTabAndJumpsWithoutATweenTime) {
    SceneObject& bar = Make("Tabs", root, {800, 100});
    CustomToggleGroup& group = bar.AddComponent<CustomToggleGroup>();
    group.dynamicBackground = &Rect(Make("Highlight", &bar.GetTransform(), {10, 10}));
    CustomToggleTab& a = MakeTab("A", &bar.GetTransform(), &group);
    CustomToggleTab& b = MakeTab("B", &bar.GetTransform(), &group);
    a.Rect().SetAnchoredPosition({-200, 0});
    b.Rect().SetAnchoredPosition({200, 0});
    Frames(1);
    a.SetIsOn(true);
    // Twenty frames last about 0.33 s, longer than the 0.25 s tween, so the highlight and the tab
    // size have reached their ends.
    Frames(20);
    EXPECT_EQ(group.dynamicBackground->AnchoredPosition(), (Vector2{-200, 0}));
    EXPECT_EQ(SizeOf(a), (Vector2{260, 100}));

    b.SetIsOn(true);
    // Five frames are about 0.083 s, a third of the tween, so the highlight must be strictly
    // between the two tabs.
    Frames(5);
    const float midway = group.dynamicBackground->AnchoredPosition().x;
    EXPECT_GT(midway, -200);
    EXPECT_LT(midway, 200);
    // Turning A on interrupts the slide to B. One frame later the highlight must already be left
    // of midway; a slide begun from B's place at 200 would put it to the right.
    a.SetIsOn(true);
    Frames(1);
    EXPECT_LT(group.dynamicBackground->AnchoredPosition().x, midway) << "the new slide starts where the old one was";
    Frames(20);
    EXPECT_EQ(group.dynamicBackground->AnchoredPosition(), (Vector2{-200, 0}));
    EXPECT_EQ(SizeOf(b), (Vector2{200, 80}));

    // Both tabs get a zero time, since turning B on also turns A off. The checks below run no
    // frame, so the highlight and the size must change inside the call.
    b.tweenTime = 0;
    a.tweenTime = 0;
    b.SetIsOn(true);
    EXPECT_EQ(group.dynamicBackground->AnchoredPosition(), (Vector2{200, 0})) << "at once";
    EXPECT_EQ(SizeOf(b), (Vector2{260, 100}));
}

TEST_F(WidgetsTest, ALockedTabKeepsItsStateAndASpriteOnlyTabLeavesTheHighlight) {
    SceneObject& bar = Make("Tabs", root, {800, 100});
    CustomToggleGroup& group = bar.AddComponent<CustomToggleGroup>();
    group.allowSwitchOff = true;
    group.dynamicBackground = &Rect(Make("Highlight", &bar.GetTransform(), {10, 10}));
    CustomToggleTab& tab = MakeTab("Tab", &bar.GetTransform(), &group);
    tab.Rect().SetAnchoredPosition({150, 0});
    Frames(1);
    tab.isLocked = true;
    int told = 0;
    // A click on a locked tab runs this callback and leaves the state as it was.
    tab.OnClickOnLock = [&] { told++; };
    tab.OnPointerClick(PointerEvent{});
    EXPECT_FALSE(tab.IsOn());
    EXPECT_EQ(told, 1);

    tab.isLocked = false;
    // Only the sprite switch remains on. The tab does turn on, but the highlight stays at its
    // starting place instead of moving to the tab at x 150.
    tab.enableSizeSwitch = tab.enableBgColorSwitch = false;
    tab.enableBgSpriteSwitch = true;
    tab.OnPointerClick(PointerEvent{});
    Frames(20);
    EXPECT_TRUE(tab.IsOn());
    EXPECT_EQ(group.dynamicBackground->AnchoredPosition(), (Vector2{0, 0})) << "no look to tween, no slide";
}

TEST_F(WidgetsTest, ATabChangedWhileHiddenShowsItsNextChangeToo) {
    CustomToggleTab& tab = MakeTab("Tab", root, nullptr);
    tab.SetIsOn(true);
    Frames(20);
    tab.Owner().SetActive(false);
    // The change is made while the object is inactive, and the inactive size must be there right
    // after activation, with no frame run in between.
    tab.SetIsOn(false);
    tab.Owner().SetActive(true);
    EXPECT_EQ(SizeOf(tab), (Vector2{200, 80})) << "the look follows the change made while hidden";
    // Guards the change after that one: the tab must notice that it goes from off to on again and
    // tween to its active size and colour.
    tab.SetIsOn(true);
    Frames(20);
    EXPECT_EQ(SizeOf(tab), (Vector2{260, 100}));
    EXPECT_EQ(tab.imgBackground->GetColor(), Color::White());
}

TEST_F(WidgetsTest, TheStickReportsItsDirectionEveryStepUntilReleased) {
    SceneObject& o = Make("Stick", root, {100, 100});
    framework::Joystick& stick = o.AddComponent<framework::Joystick>();
    stick.thumb = &Rect(Make("Thumb", &o.GetTransform(), {40, 40}));
    std::vector<Vector3> reports;
    stick.onDrag = [&](Vector3 v) { reports.push_back(v); };
    const Vector2 centre = Input::ReferenceToScreen({960, 540});
    PointerEvent e;
    // The pointer is placed 80 reference units right of the centre, converted to screen units by
    // the ratio of the screen width to 1920. That is farther than the thumb can travel.
    e.position = centre + Vector2{80 * Input::ScreenWidth() / 1920.0f, 0};
    stick.OnBeginDrag(e);
    stick.OnDrag(e);
    // No drag event arrives during these frames, so the reports come from the running steps with
    // the pointer held still.
    Frames(3);
    ASSERT_FALSE(reports.empty());
    EXPECT_NEAR(reports.back().x, 1.0f, 1e-4f);
    EXPECT_NEAR(reports.back().y, 0.0f, 1e-4f);
    // The thumb stops at 50, half the stick's width of 100, and the reported direction is capped
    // at length 1 instead of 80/50 = 1.6.
    EXPECT_FLOAT_EQ(stick.thumb->LocalPosition().x, 50.0f);
    stick.OnEndDrag(e);
    // Cleared after the release, so a single late report would fail the check; the stored position
    // must be back at zero too.
    reports.clear();
    Frames(3);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(stick.position, (Vector2{0, 0}));
}

TEST_F(WidgetsTest, AnAutoSizedCaptionImageFollowsOnlyTheFixedSizeItWasGiven) {
    // The type is written with its namespace because the fixture's Rect function hides the plain
    // name inside a test body.
    Sprite icon("icon", nullptr, harrow::Rect{0, 0, 64, 32}, SpriteSettings{});
    const Vector2 native = icon.ReferenceSize();
    // A zero means that the axis is free. Both free leaves the object at 100 by 100; one given
    // axis sets the other by the sprite's proportions, so at 2:1 a width of 128 gives a height of
    // 64. With both given, the proportions are not kept and the height of 1000 is cut to the
    // sprite's own.
    const struct {
        Vector2 fixed;
        Vector2 size;
    } cases[] = {
        {{0, 0}, {100, 100}},
        {{128, 0}, {128, native.y * 128 / native.x}},
        {{0, 16}, {native.x * 16 / native.y, 16}},
        {{native.x / 2, 1000}, {native.x / 2, native.y}},
    };
    for (const auto& c : cases) {
        SceneObject& o = Make("Caption", root, {100, 100});
        ImageWithText& caption = o.AddComponent<ImageWithText>();
        caption.mImg = &o.AddComponent<Image>();
        caption.mAutoReize = true;
        caption.mFixedSize = c.fixed;
        caption.SetSprite(&icon);
        EXPECT_EQ(SizeOf(caption), c.size) << c.fixed.x << " x " << c.fixed.y;
        // The sprite is a local that ends with the test body, while the scene objects live on
        // until the fixture is torn down, so the image must let go of it here.
        caption.mImg->SetSprite(nullptr);
    }
}

}  // namespace
}  // namespace harrow
