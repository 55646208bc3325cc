/*
 * Drives scroll views through wheel, drag and tap input as well as through their setters, and
 * checks where the content and the bar come to rest. MakeList builds the view, content and bar
 * that the tests share, and a frame must run before positions are read. Normalized 1 is the top of
 * a vertical list and the right end of a sideways one. Content 1600 long in a 400 view can travel
 * 1200, so a vertical list's anchored y runs from 0 at the top to 1200 at the bottom.
 */
#include <gtest/gtest.h>

#include "engine/ui/controls/scroll_bar.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/mask.h"
#include "tests/engine/ui/ui_fixture.h"

namespace harrow {
namespace {

// A 400 x 400 view at the screen's centre over content four times as tall (or wide), with a bar.
struct List {
    // These are plain pointers to components in the scene, of no use once the view's object is
    // destroyed.
    ScrollView* view = nullptr;
    Rectangle* content = nullptr;
    ScrollBar* bar = nullptr;
};

class ScrollTest : public UiTest {
protected:
    static List MakeList(const std::string& name, Rectangle& parent, bool vertical,
                         const Place& place = {
                             {0.5f, 0.5f},
                             {0.5f, 0.5f},
                             {},
                             {400, 400},
                         }) {
        List l;
        Rectangle& r = Solid(name, parent, place);
        r.Owner().AddComponent<Mask>();
        l.view = &r.Owner().AddComponent<ScrollView>();
        l.view->vertical = vertical;
        l.view->horizontal = !vertical;
        // The content is pinned to the view's starting edge, top or left, with its pivot on that
        // edge, so an anchored position of zero shows the beginning. Across the scrolling
        // direction it stretches to the view's size.
        Place content = vertical ? Place{{0, 1}, {1, 1}, {}, {0, 1600}, {0.5f, 1}}
                                 : Place{{0, 0}, {0, 1}, {}, {1600, 0}, {0, 0.5f}};
        l.content = &Box(name + " Content", r, content);
        l.view->content = l.content;
        Rectangle& bar = Box(name + " Bar", r, {{1, 0}, {1, 1}, {20, 0}, {20, 0}});
        Rectangle& handle = Box(name + " Handle", bar, {{}, {}, {}, {}});
        l.bar = &bar.Owner().AddComponent<ScrollBar>();
        l.bar->vertical = vertical;
        l.bar->handleRect = &handle;
        // The bar has to be assigned before the object is switched off and on below, or the view
        // would have nothing to subscribe to.
        l.view->verticalBar = vertical ? l.bar : nullptr;
        l.view->horizontalBar = vertical ? nullptr : l.bar;
        // The view subscribes to its bar when enabled.
        r.Owner().SetActive(false);
        r.Owner().SetActive(true);
        return l;
    }
};

TEST_F(ScrollTest, CoastingStopsAtExactlyZeroVelocity) {
    struct Case {
        ScrollMovement movement;
        float speed;
    };
    const Case cases[] = {
        {ScrollMovement::Elastic, 3000.0f},
        {ScrollMovement::Elastic, -3000.0f},
        {ScrollMovement::Clamped, 2500.0f},
        {ScrollMovement::Unrestricted, 800.0f},
    };
    for (const Case& c : cases) {
        List l = MakeList("List", CanvasRect(), true);
        l.view->movementType = c.movement;
        Frames(1);
        // Starting halfway, at y = 600, leaves room in both directions, and the two elastic cases
        // set off towards opposite ends.
        l.view->SetVerticalNormalized(0.5f);
        Frames(1);
        float start = l.content->AnchoredPosition().y;
        l.view->SetVelocity({0.0f, c.speed});
        int frames = 0;
        // The comparison is with exactly zero, so a velocity that merely shrinks keeps the loop
        // going. The cap of 1800 frames, 30 simulated seconds, ends the loop even then, and the
        // check below asks for less than 10.
        while (l.view->Velocity() != Vector2{} && frames < 60 * 30) {
            Frames(1);
            frames++;
        }
        EXPECT_EQ(l.view->Velocity(), Vector2{}) << static_cast<int>(c.movement) << " " << c.speed;
        EXPECT_LT(frames, 60 * 10) << "coasting ends within seconds";
        EXPECT_NE(l.content->AnchoredPosition().y, start) << "it moved before stopping";
        float rest = l.content->AnchoredPosition().y;
        // Half a second more would show up any remaining pull on the content.
        Frames(30);
        EXPECT_EQ(l.content->AnchoredPosition().y, rest) << "and stays put";
        l.view->Owner().SetActive(false);
        Destroy(l.view->Owner());
        Frames(1);
    }
}

TEST_F(ScrollTest, TheBarFollowsContentMovedFromCodeAndMovesTheContentBack) {
    List l = MakeList("List", CanvasRect(), true);
    std::vector<float> reported;
    // The listener is added before the first frame, yet the list checked below holds just 0 and
    // 0.5: showing the top at the start is not reported as a change.
    l.bar->valueChanged.Add([&](float v) { reported.push_back(v); });
    Frames(1);
    EXPECT_EQ(l.bar->Value(), 1.0f) << "1 shows the top";
    // The handle's share is the visible part of the content, 400 / 1600.
    EXPECT_FLOAT_EQ(l.bar->size, 0.25f);

    l.content->SetAnchoredPosition({0, 1200});  // the bottom
    Frames(1);
    EXPECT_FLOAT_EQ(l.bar->Value(), 0.0f);
    l.view->SetVerticalNormalized(0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(l.bar->Value(), 0.5f);
    EXPECT_EQ(reported, (std::vector<float>{0.0f, 0.5f}));

    // So far the content has led and the bar followed; this turns the direction round.
    l.bar->SetValue(1.0f);
    Frames(1);
    EXPECT_NEAR(l.content->AnchoredPosition().y, 0.0f, 0.01f) << "the bar moves the content to the top";
}

TEST_F(ScrollTest, TheWheelTurnedAwayShowsWhatLiesAboveOrBefore) {
    for (bool vertical : {true, false}) {
        List l = MakeList(vertical ? "Down" : "Across", CanvasRect(), vertical);
        Frames(1);
        // Both axes go to the end opposite the expected movement, bottom and right, so that a turn
        // upwards or to the left has room to show.
        l.view->SetVerticalNormalized(0.0f);
        l.view->SetHorizontalNormalized(1.0f);
        Frames(1);
        Vector2 before = l.view->NormalizedPosition();
        // Wheel sends a y amount alone, and the sideways list must still turn it into movement
        // along x.
        Wheel({960, 540}, 1.0f);
        Frames(1);
        Vector2 after = l.view->NormalizedPosition();
        if (vertical) {
            EXPECT_GT(after.y, before.y) << "towards the top";
        } else {
            EXPECT_LT(after.x, before.x) << "towards the left";
        }
        Wheel({960, 540}, -1.0f);
        Frames(1);
        EXPECT_NEAR(l.view->NormalizedPosition().x, before.x, 1e-4f);
        EXPECT_NEAR(l.view->NormalizedPosition().y, before.y, 1e-4f);
        // The next list is built on the same spot, so this one must be out of the pointer's way.
        l.view->Owner().SetActive(false);
    }
}

TEST_F(ScrollTest, NestedViewsHandADragToTheOneThatMovesThatWay) {
    // A sideways pager holding a vertical list, holding a button where every drag below begins.
    struct Case {
        const char* name;
        Vector2 by;
        bool outerMoves;
        bool innerMoves;
    };
    const Case cases[] = {
        {"up", {0, -150}, false, true},
        {"down a little sideways", {30, 150}, false, true},
        {"left", {-150, 0}, true, false},
        {"right a little upwards", {150, -30}, true, false},
    };
    for (const Case& c : cases) {
        List outer = MakeList("Pager", CanvasRect(), false, {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {800, 600}});
        List inner = MakeList("Inner", *outer.content, true, {{0, 0}, {0, 1}, {200, 0}, {400, 0}, {0, 0.5f}});
        // Both contents start at their first edge, so the downward and rightward drags pull past
        // it. Unrestricted movement lets that show as a changed position.
        outer.view->movementType = inner.view->movementType = ScrollMovement::Unrestricted;
        // The button's centre is 300 below the list's top, half the pager's height, so the drags
        // begin at the middle of the screen. Their y grows downwards: -150 is up.
        Button& button = MakeButton("Row", *inner.content, {{0, 1}, {1, 1}, {0, -300}, {0, 100}});
        int clicks = 0;
        button.clicked.Add([&] { clicks++; });
        Frames(1);
        Vector2 outerStart = outer.content->AnchoredPosition();
        Vector2 innerStart = inner.content->AnchoredPosition();
        Vector2 at = CentreOf(button.Rect());
        Drag(at, at + c.by);
        // Comparing both flags also proves that the view not meant to move stays exactly where it
        // was.
        EXPECT_EQ(outer.content->AnchoredPosition() != outerStart, c.outerMoves) << c.name;
        EXPECT_EQ(inner.content->AnchoredPosition() != innerStart, c.innerMoves) << c.name;
        EXPECT_EQ(clicks, 0) << c.name << ": a drag begun on a button never clicks it";
        EXPECT_FALSE(button.IsHeld()) << c.name;
        outer.view->Owner().SetActive(false);
    }
}

TEST_F(ScrollTest, ATapOnAButtonInsideAListStillClicks) {
    List l = MakeList("List", CanvasRect(), true);
    Button& button = MakeButton("Row", *l.content, {{0, 1}, {1, 1}, {0, -50}, {0, 100}});
    int clicks = 0;
    button.clicked.Add([&] { clicks++; });
    Frames(1);
    Vector2 at = CentreOf(button.Rect());
    Tap(at);
    EXPECT_EQ(clicks, 1);
    // A wobble under the drag threshold is still a tap.
    Drag(at, at + Vector2{0, 6}, 3);
    // The count carries on from the first tap. The wobble moves 6 in three steps of 2, still close
    // enough to the press to click.
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace harrow
