/*
 * Builds small trees of rectangles under the canvas, works the controls in them by taps, the back
 * key or setters, and checks which events they raise. Handlers write into local lists and counters
 * that are compared exactly, so an extra notification fails a test just as a missing one does.
 * Frames runs between many changes and the tap or check that depends on them, so keep that order
 * when adding steps. DropdownTest prepares a complete dropdown and a button away from it; the
 * other tests build what they need themselves.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/scroll_bar.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text/text.h"
#include "engine/ui/text/text_input.h"
#include "tests/engine/ui/ui_fixture.h"

namespace harrow {
namespace {

using Strings = std::vector<std::string>;

TEST_F(UiTest, AToggleGroupTellsTheToggleTurningOffFirst) {
    Rectangle& row = Box("Tabs", CanvasRect(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {900, 100}});
    auto& group = row.Owner().AddComponent<ToggleGroup>();
    Strings heard;
    std::vector<Toggle*> tabs;
    for (int i = 0; i < 3; i++) {
        // The tabs are centred 150, 450 and 750 from the row's left edge and are 280 wide, which
        // leaves gaps of 20, so a tap on one centre cannot hit a neighbour.
        Rectangle& r =
            Solid("Tab" + std::to_string(i), row, {{0, 0.5f}, {0, 0.5f}, {150.0f + 300.0f * i, 0}, {280, 100}});
        auto& t = r.Owner().AddComponent<Toggle>();
        t.SetGroup(&group);
        // Copied into the handler, because this string ends with the loop's round while the
        // handler lives on.
        std::string name = r.Owner().Name();
        t.valueChanged.Add([&heard, name](bool on) { heard.push_back(name + (on ? " on" : " off")); });
        tabs.push_back(&t);
    }
    tabs[0]->SetIsOn(true);
    Frames(1);
    // Forgets what turning on the first tab raised, so the next check sees the tap's events alone.
    heard.clear();

    // The order is part of the check: the old tab reports off before the new one reports on.
    Tap(CentreOf(tabs[2]->Rect()));
    EXPECT_EQ(heard, (Strings{"Tab0 off", "Tab2 on"}));
    heard.clear();
    Tap(CentreOf(tabs[2]->Rect()));
    EXPECT_EQ(heard, Strings{}) << "the one that is on stays on";
    tabs[1]->SetIsOn(true);
    EXPECT_EQ(heard, (Strings{"Tab2 off", "Tab1 on"})) << "from code too";
    EXPECT_EQ(group.FirstOn(), tabs[1]);
    heard.clear();

    // Set quietly, the tab that was on still turns off, so a tap on it turns it on again.
    tabs[0]->SetIsOnWithoutNotify(true);
    // The silence covers both tabs: the one that was set and the one that the group turned off
    // because of it.
    EXPECT_EQ(heard, Strings{});
    EXPECT_FALSE(tabs[1]->IsOn());
    // Had Tab1 wrongly stayed on, this tap would raise nothing, as with the tab tapped twice
    // above.
    Tap(CentreOf(tabs[1]->Rect()));
    EXPECT_EQ(heard, (Strings{"Tab0 off", "Tab1 on"}));
}

TEST_F(UiTest, AValueSetFromCodeNotifiesOnceAndOnlyWhenItChanges) {
    struct Case {
        const char* control;
        std::function<void(SceneObject&, int& count)> make;
        std::function<void(SceneObject&)> setSame;
        std::function<void(SceneObject&)> setNew;
    };
    // Takes any arguments, so one counter fits events that pass a float, a bool, an int or a
    // string. It keeps a reference to the count, which must outlive every raise.
    auto counter = [](int& count) { return [&count](auto&&...) { count++; }; };
    // setSame uses what each control starts with, such as 0 for the slider, 1 for the scroll bar
    // and off for the toggle. In the clamped case -5 lands on the starting 0 and counts nothing,
    // the first 5 moves the slider to its upper end and counts once, and the second 5 lands there
    // again.
    const Case cases[] = {
        {"slider", [&](SceneObject& o, int& n) { o.AddComponent<Slider>().valueChanged.Add(counter(n)); },
         [](SceneObject& o) { o.GetComponent<Slider>()->SetValue(0.0f); },
         [](SceneObject& o) { o.GetComponent<Slider>()->SetValue(0.7f); }},
        {"slider clamped", [&](SceneObject& o, int& n) { o.AddComponent<Slider>().valueChanged.Add(counter(n)); },
         [](SceneObject& o) { o.GetComponent<Slider>()->SetValue(-5.0f); },
         [](SceneObject& o) { o.GetComponent<Slider>()->SetValue(5.0f); }},
        {"scroll bar", [&](SceneObject& o, int& n) { o.AddComponent<ScrollBar>().valueChanged.Add(counter(n)); },
         [](SceneObject& o) { o.GetComponent<ScrollBar>()->SetValue(1.0f); },
         [](SceneObject& o) { o.GetComponent<ScrollBar>()->SetValue(0.25f); }},
        {"toggle", [&](SceneObject& o, int& n) { o.AddComponent<Toggle>().valueChanged.Add(counter(n)); },
         [](SceneObject& o) { o.GetComponent<Toggle>()->SetIsOn(false); },
         [](SceneObject& o) { o.GetComponent<Toggle>()->SetIsOn(true); }},
        {"dropdown",
         [&](SceneObject& o, int& n) {
             auto& d = o.AddComponent<Dropdown>();
             // The options come before the handler, so whatever filling them raises is not
             // counted.
             d.SetOptions({"Walker", "Runner", "Spitter"});
             d.valueChanged.Add(counter(n));
         },
         [](SceneObject& o) { o.GetComponent<Dropdown>()->SetValue(0); },
         [](SceneObject& o) { o.GetComponent<Dropdown>()->SetValue(2); }},
        {"text input", [&](SceneObject& o, int& n) { o.AddComponent<TextInput>().valueChanged.Add(counter(n)); },
         [](SceneObject& o) { o.GetComponent<TextInput>()->SetText(""); },
         [](SceneObject& o) { o.GetComponent<TextInput>()->SetText("Drifter"); }},
    };
    for (const Case& c : cases) {
        Rectangle& r = Box(c.control, CanvasRect());
        int count = 0;
        c.make(r.Owner(), count);
        c.setSame(r.Owner());
        EXPECT_EQ(count, 0) << c.control << ": the same value";
        c.setNew(r.Owner());
        EXPECT_EQ(count, 1) << c.control << ": a new value";
        c.setNew(r.Owner());
        EXPECT_EQ(count, 1) << c.control << ": that value again";
        // The control's handler still refers to this round's count, so its value must not be set
        // again after this point.
        r.Owner().SetActive(false);
    }
}

TEST_F(UiTest, AHandlerMayDestroyOrHideItsOwnButton) {
    struct Case {
        const char* name;
        std::function<void(Button&)> act;
    };
    // In each case the button goes away or is hidden while its own click is still being raised.
    const Case cases[] = {
        {"destroys its object", [](Button& b) { Destroy(b.Owner()); }},
        {"destroys the button alone", [](Button& b) { Destroy(b); }},
        {"hides its object", [](Button& b) { b.Owner().SetActive(false); }},
        {"destroys the panel around it", [](Button& b) { Destroy(b.GetTransform().Parent()->Owner()); }},
    };
    for (const Case& c : cases) {
        Rectangle& panel = Box(std::string("Panel ") + c.name, CanvasRect(), {{}, {1, 1}, {}, {}});
        // Some cases destroy objects, so the panel is reached later through a Ref, whose TryGet
        // gives null once it is gone.
        Ref<SceneObject> panelRef(&panel.Owner());
        Button& button = MakeButton("Close", panel, {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300, 100}});
        int clicks = 0;
        int later = 0;
        Ref<Button> ref(&button);
        // The case is copied into the handler, while the counter and the Ref are local to the
        // round and captured by reference.
        button.clicked.Add([&, c] {
            clicks++;
            c.act(*ref);
        });
        // Added after the handler that destroys or hides, so it is called when the button is
        // already affected. It touches only a local counter, never the button.
        button.clicked.Add([&] { later++; });
        Frames(1);
        // The button is anchored to the middle of the canvas, and both taps aim there.
        Tap({960, 540});
        Frames(2);
        EXPECT_EQ(clicks, 1) << c.name;
        EXPECT_EQ(later, 1) << c.name << ": the raise goes on over its snapshot";
        Tap({960, 540});
        EXPECT_EQ(clicks, 1) << c.name << ": nothing is left to press";
        // The panel survives every case but the one that destroys it. Hiding it keeps leftovers of
        // this round from taking the next round's taps.
        if (SceneObject* p = panelRef.TryGet()) p->SetActive(false);
    }
}

TEST_F(UiTest, AButtonThatIsNotInteractableTurnsGreyAndStillReportsPresses) {
    Button& button = MakeButton("Buy", CanvasRect(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300, 100}});
    button.reportGreyedPresses = true;
    int clicks = 0;
    int greyed = 0;
    button.clicked.Add([&] { clicks++; });
    button.greyedPressed.Add([&] { greyed++; });
    // From here a press must reach greyedPressed and not clicked, so the two counters tell the
    // outcomes apart.
    button.SetInteractable(false);
    Tap({960, 540});
    EXPECT_TRUE(button.Owner().GetComponent<Image>()->grey);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(greyed, 1);
    // A group above decides too.
    button.SetInteractable(true);
    button.Owner().AddComponent<CanvasGroup>().interactable = false;
    Frames(1);
    Tap({960, 540});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(button.Owner().GetComponent<Image>()->grey);
}

// Gives each test a new dropdown with its caption, list and row template already connected. The
// pointers lead to objects in the scene that SetUp builds.
class DropdownTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Rectangle& r = Solid("Side", CanvasRect(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 200}, {400, 80}});
        Rectangle& caption = Box("Caption", r, {{}, {1, 1}, {}, {}});
        caption.Owner().AddComponent<Text>();
        // Anchored to the dropdown's bottom edge with the pivot at its own top, so the list hangs
        // below the dropdown and is as wide as it.
        Rectangle& list = Solid("List", r, {{0, 0}, {1, 0}, {}, {0, 300}, {0.5f, 1}});
        list.Owner().AddComponent<ColumnLayout>().stretchAcross = true;
        Rectangle& item = Solid("Item", list, {{0, 1}, {1, 1}, {0, -50}, {0, 100}});
        item.Owner().AddComponent<Button>();
        Box("Label", item, {{}, {1, 1}, {}, {}}).Owner().AddComponent<Text>();
        // The list starts hidden, the same state the tests expect after closing.
        list.Owner().SetActive(false);
        dropdown = &r.Owner().AddComponent<Dropdown>();
        dropdown->captionText = caption.Owner().GetComponent<Text>();
        dropdown->list = &list;
        dropdown->itemTemplate = &item;
        dropdown->SetOptions({"Walker", "Runner", "Spitter"});
        // Spans 50 to 250 across, far left of the dropdown, so a tap on it is plainly outside the
        // list.
        outside = &MakeButton("Elsewhere", CanvasRect(), {{0, 0}, {0, 0}, {150, 100}, {200, 100}});
        outside->clicked.Add([this] { outsideClicks++; });
        Frames(1);
    }

    Dropdown* dropdown = nullptr;
    Button* outside = nullptr;
    int outsideClicks = 0;
};

TEST_F(DropdownTest, ClosesOnAPressOutsideOrTheBackKeyWithoutChoosing) {
    struct Case {
        const char* name;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"press on another button", [this] { Tap(CentreOf(outside->Rect())); }},
        {"press on empty screen",
         [] {
             // Far to the right of both the dropdown and the outside button, so the tap hits
             // neither.
             Tap({1800, 60});
         }},
        {"back key", [] { Key(Key::Escape); }},
        {"press on the dropdown again", [this] { Tap(CentreOf(dropdown->Rect())); }},
    };
    for (const Case& c : cases) {
        // The same dropdown serves all cases. If one left it open, this tap would close it, and
        // the next line would stop the test there.
        Tap(CentreOf(dropdown->Rect()));
        ASSERT_TRUE(dropdown->IsOpen()) << c.name;
        c.close();
        Frames(1);
        EXPECT_FALSE(dropdown->IsOpen()) << c.name;
        EXPECT_EQ(dropdown->Value(), 0) << c.name;
        EXPECT_FALSE(dropdown->list->Owner().ActiveSelf()) << c.name;
        // The counter is never reset, so it must stay 0 over all cases, even though the first one
        // taps right on the outside button.
        EXPECT_EQ(outsideClicks, 0) << c.name << ": the press that closes the list goes no further";
    }
}

TEST_F(DropdownTest, ChoosingARowSetsTheValueAndCloses) {
    // -1 is no option's index, so a choice that was never reported cannot pass for a real one.
    int heard = -1;
    dropdown->valueChanged.Add([&](int v) { heard = v; });
    Tap(CentreOf(dropdown->Rect()));
    Frames(1);
    // Rows are found by name, "Option " and the option's text, so the check does not depend on
    // where the row is drawn.
    Transform* row = CanvasRect().Find("List/Option Spitter");
    ASSERT_NE(row, nullptr);
    Tap(CentreOf(static_cast<Rectangle&>(*row)));
    Frames(1);
    EXPECT_FALSE(dropdown->IsOpen());
    // "Spitter" is the third option, and options count from 0.
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(dropdown->captionText->GetText(), "Spitter");
    // Opening again builds fresh rows, not a second set.
    Tap(CentreOf(dropdown->Rect()));
    Frames(1);
    // Rows left over from the first opening would make it 1 + 3 + 3 = 7.
    EXPECT_EQ(dropdown->list->Children().size(), 4u) << "the template and three rows";
}

}  // namespace
}  // namespace harrow
