// The tap gesture through the real input path: what a finger going down, coming up and moving off reports.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/controls/tap_gesture.h"
#include "tests/engine/ui/ui_fixture.h"

namespace harrow {
namespace {

// Puts one 200 x 200 target at the screen's centre, covering 860 to 1060 across and 440 to 640
// down in reference pixels, and records its events by name in the order they arrive.
class TapGestureTest : public UiTest {
protected:
    void SetUp() override {
        // The base sets up the canvas that CanvasRect refers to, so it has to run first.
        UiTest::SetUp();
        Rectangle& r = Solid("Skill", CanvasRect(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 200}});
        gesture = &r.Owner().AddComponent<TapGesture>();
        Listen(*gesture);
        Frames(1);
    }
    // Listeners are added to the event objects the gesture points at now; an event put in their
    // place later starts without them.
    void Listen(TapGesture& g) {
        g.touchDown->Add([this] { heard.push_back("down"); });
        g.touchUp->Add([this] { heard.push_back("up"); });
        g.tapped->Add([this] { heard.push_back("tap"); });
    }

    TapGesture* gesture = nullptr;
    std::vector<std::string> heard;
};

TEST_F(TapGestureTest, ReportsDownUpAndTapInTheOrderOfTheFinger) {
    using Heard = std::vector<std::string>;
    Press({960, 540});
    EXPECT_EQ(heard, Heard({"down"}));
    EXPECT_TRUE(gesture->IsHeld());
    Release({960, 540});
    // The tap comes after the up, and both arrive in the frame of the release.
    EXPECT_EQ(heard, Heard({"down", "up", "tap"}));
    EXPECT_FALSE(gesture->IsHeld());
}

TEST_F(TapGestureTest, APressThatLeavesOrStartsElsewhereNeverTaps) {
    using Heard = std::vector<std::string>;
    struct Case {
        const char* name;
        std::function<void()> touch;
        Heard expected;
    };
    const Case cases[] = {
        {"drags off and lets go",
         [this] {
             Drag({960, 540}, {1500, 540});
         },
         {"down", "up"}},
        {"slides off without a drag handler",
         [this] {
             Press({960, 540});
             Release({1500, 900});
         },
         {"down", "up"}},
        {"starts elsewhere and ends on it",
         [this] {
             Press({200, 200});
             Release({960, 540});
         },
         {}},
    };
    for (const Case& c : cases) {
        // The cases share one gesture and one record, so what the case before reported must go.
        heard.clear();
        c.touch();
        EXPECT_EQ(heard, c.expected) << c.name;
        EXPECT_FALSE(gesture->IsHeld()) << c.name;
    }
}

TEST_F(TapGestureTest, ReplacedEventsDropFormerListenersAndAHiddenGestureLetsGo) {
    using Heard = std::vector<std::string>;
    // The other two events keep their listeners, so a tap still reports down and up.
    gesture->tapped = std::make_shared<TapGesture::GestureEvent>();
    Tap({960, 540});
    EXPECT_EQ(heard, Heard({"down", "up"})) << "the old tap listener is gone";

    heard.clear();
    Press({960, 540});
    // Hiding the object in mid-hold must report the up at once, with no frame in between. The real
    // release that follows then adds neither a second up nor a tap.
    gesture->Owner().SetActive(false);
    EXPECT_EQ(heard, Heard({"down", "up"})) << "a hold ends with its gesture";
    Release({960, 540});
    EXPECT_EQ(heard, Heard({"down", "up"}));

    heard.clear();
    gesture->Owner().SetActive(true);
    gesture->SetInteractable(false);
    Tap({960, 540});
    EXPECT_TRUE(heard.empty()) << "a gesture that is not interactable reports nothing";
}

}  // namespace
}  // namespace harrow
