/*
 * Checks where UI rectangles end up: under anchors, after a change of parent or position, and
 * inside layout groups. The tests build a tree with the fixture's Box and Solid, change something,
 * run Frames(1) so that layout settles, and then read CanvasRect, Size or Position. CanvasRect
 * counts in canvas units with y growing upwards from the bottom left, and the expected numbers are
 * worked out by hand from anchors, pivots, padding and spacing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "engine/ui/canvas_queries.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace harrow {
namespace {

void ExpectRect(const harrow::Rect& got, const harrow::Rect& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
    EXPECT_NEAR(got.width, want.width, 0.01f) << what;
    EXPECT_NEAR(got.height, want.height, 0.01f) << what;
}

TEST_F(UiTest, AnchoredRectanglesFollowEveryScreenShape) {
    struct Case {
        Vector2Int screen;
        float scale;
        // The canvas is the screen divided by scale: 1024 x 768 at 1024 / 1920 gives 1920 x 1440.
        Vector2 canvas;
    };
    // Up to 16:9 the reference width fits; wider screens fit the reference height.
    const Case cases[] = {
        {{1920, 1080}, 1.0f, {1920, 1080}},
        {{1280, 720}, 2.0f / 3.0f, {1920, 1080}},
        {{2400, 1080}, 1.0f, {2400, 1080}},
        {{1024, 768}, 1024.0f / 1920.0f, {1920, 1440}},
    };
    // The badge is the one rectangle here with a graphic, so it is what the raycast below can hit.
    // Its pivot is its own top right corner, 20 in from the canvas corner: left edge w - 20 - 100
    // = w - 120, bottom h - 20 - 50 = h - 70.
    Rectangle& badge = Solid("Badge", CanvasRect(), {{1, 1}, {1, 1}, {-20, -20}, {100, 50}, {1, 1}});
    // Between stretched anchors the size is a difference from the parent, here w - 80 by h - 200.
    // The centre lies 50 below the canvas centre, so the bottom is h / 2 - 50 - (h - 200) / 2 =
    // 50.
    Rectangle& panel = Box("Panel", CanvasRect(), {{0, 0}, {1, 1}, {0, -50}, {-80, -200}});
    Rectangle& centre = Box("Centre", CanvasRect(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 100}});
    // Stretched inside the panel: the width is w - 80 - 20, and the bottom pivot puts the lower
    // edge 10 above the panel's, at 60.
    Rectangle& foot = Box("Foot", panel, {{0, 0}, {1, 0}, {0, 10}, {-20, 40}, {0.5f, 0}});
    for (const Case& c : cases) {
        std::string name = std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y);
        Input::SetScreenSize(c.screen.x, c.screen.y);
        Frames(1);
        float w = c.canvas.x;
        float h = c.canvas.y;
        EXPECT_NEAR(CanvasRect().RootCanvas()->ScaleFactor(), c.scale, 1e-5f) << name;
        ExpectRect(CanvasRect().CanvasRect(), {0, 0, w, h}, name + " canvas");
        ExpectRect(badge.CanvasRect(), {w - 120, h - 70, 100, 50}, name + " badge");
        ExpectRect(panel.CanvasRect(), {40, 50, w - 80, h - 200}, name + " panel");
        ExpectRect(centre.CanvasRect(), {w / 2 - 100, h / 2 - 50, 200, 100}, name + " centre");
        ExpectRect(foot.CanvasRect(), {50, 60, w - 100, 40}, name + " foot");
        // The pointer finds the corner badge where it is drawn.
        Vector2 corner{(w - 70) * c.scale, (h - 45) * c.scale};
        // The raycast takes screen pixels, hence the scale on the badge's centre.
        Graphic* hit = RaycastUi(corner);
        ASSERT_NE(hit, nullptr) << name;
        EXPECT_EQ(hit->Owner().Name(), "Badge") << name;
    }
}

TEST_F(UiTest, ReparentingKeepsTheRectangleWhereItWas) {
    Rectangle& left = Box("Left", CanvasRect(), {{0, 0}, {0.5f, 1}, {}, {}});
    Rectangle& right = Box("Right", CanvasRect(), {{0.5f, 0}, {1, 1}, {}, {}});
    Rectangle& card = Box("Card", left, {{0, 1}, {0, 1}, {150, -120}, {200, 160}});
    Frames(1);
    harrow::Rect before = card.CanvasRect();
    // Left begins at x 0 and Right at 960. The card spans x 50 to 250, so it must lie outside its
    // new parent afterwards; keeping its offset from the parent's corner would shift it by 960.
    card.SetParentKeepingRect(&right);
    Frames(1);
    ExpectRect(card.CanvasRect(), before, "after the move");
}

TEST_F(UiTest, PuttingARectangleBackWhereItWasAfterAnAnchoredMoveIsSeen) {
    Rectangle& target = Box("Target", CanvasRect(), {{0, 1}, {0, 1}, {200, -300}, {300, 86}});
    Rectangle& label = Box("Label", CanvasRect(), {{}, {}, {}, {190, 70}});
    Frames(1);
    // A pointer board's placement: onto the target, then beside it; again each frame, with nothing read between.
    for (int frame = 0; frame < 3; frame++) {
        // From the second frame on this returns the label to a place it held before the anchored
        // move. If the write were skipped because it matched that older position, the label would
        // creep to 550 and then 825 from the target.
        label.SetPosition(target.Position());
        label.SetAnchoredPosition(label.AnchoredPosition() + Vector2{275, 0});
        Frames(1);
    }
    EXPECT_FLOAT_EQ(label.Position().x, target.Position().x + 275);
}

struct LayoutCase {
    const char* name;
    int kind;  // 0 row, 1 column, 2 grid of two columns
    std::vector<int> inactive;
    std::vector<Vector2> topLefts;  // of the active children, from the group's top left, y down
    Vector2 fitted;
};

// Inactive children leave no gap: with child 1 off, child 2 takes x = 10 + 100 + 5 = 115. Four
// children make the row 10 + 400 + 15 + 10 = 435 wide, three make it 330.
TEST_F(UiTest, LayoutsPlaceActiveChildrenInSiblingOrderAndSkipInactiveOnes) {
    // Four children of 100 x 40; padding 10 all round, spacing 5.
    const LayoutCase cases[] = {
        {"row", 0, {}, {{10, 10}, {115, 10}, {220, 10}, {325, 10}}, {435, 60}},
        {"row skipping", 0, {1}, {{10, 10}, {115, 10}, {220, 10}}, {330, 60}},
        {"column", 1, {}, {{10, 10}, {10, 55}, {10, 100}, {10, 145}}, {120, 195}},
        {"column skipping", 1, {0, 2}, {{10, 10}, {10, 55}}, {120, 105}},
        {"grid", 2, {}, {{10, 10}, {115, 10}, {10, 55}, {115, 55}}, {225, 105}},
        {"grid skipping", 2, {1}, {{10, 10}, {115, 10}, {10, 55}}, {225, 105}},
    };
    for (const LayoutCase& c : cases) {
        Rectangle& group = Box(c.name, CanvasRect(), {{0, 1}, {0, 1}, {0, 0}, {600, 300}, {0, 1}});
        LayoutGroup* layout = nullptr;
        if (c.kind == 0) layout = &group.Owner().AddComponent<RowLayout>();
        if (c.kind == 1) layout = &group.Owner().AddComponent<ColumnLayout>();
        if (c.kind == 2) {
            // Two fixed columns send the third active child to a second row, at 10 + 40 + 5 = 55
            // from the top.
            auto& grid = group.Owner().AddComponent<GridLayout>();
            grid.cellSize = {100, 40};
            grid.cellSpacing = {5, 5};
            grid.constraint = GridConstraint::FixedColumns;
            grid.constraintCount = 2;
            layout = &grid;
        }
        layout->padding = {10, 10, 10, 10};
        layout->spacing = 5;
        std::vector<Rectangle*> children;
        for (int i = 0; i < 4; i++)
            children.push_back(&Box("Child " + std::to_string(i), group, {{}, {}, {}, {100, 40}}));
        for (int i : c.inactive) children[static_cast<size_t>(i)]->Owner().SetActive(false);
        auto& fitter = group.Owner().AddComponent<SizeFitter>();
        fitter.horizontalFit = FitMode::Preferred;
        Frames(1);
        std::vector<Vector2> got;
        harrow::Rect g = group.CanvasRect();
        for (Rectangle* child : children) {
            if (!child->Owner().ActiveSelf()) continue;
            harrow::Rect r = child->CanvasRect();
            // Canvas y grows upwards, so the distance down from the group's top is the difference
            // of the two upper edges.
            got.push_back({r.x - g.x, g.YMax() - r.YMax()});
        }
        EXPECT_EQ(got, c.topLefts) << c.name;
        EXPECT_EQ(group.Size(), c.fitted) << c.name;
        group.Owner().SetActive(false);
    }
}

TEST_F(UiTest, ALayoutDeepInPlainBranchesArrangesUntilDisabledAndAgainWhereverItMoves) {
    Rectangle& plain = Box("Plain", CanvasRect(), {{0, 1}, {0, 1}, {0, 0}, {600, 300}, {0, 1}});
    Rectangle& deeper = Box("Deeper", plain, {{0, 1}, {0, 1}, {0, 0}, {600, 300}, {0, 1}});
    Rectangle& elsewhere = Box("Elsewhere", CanvasRect(), {{0, 1}, {0, 1}, {0, 0}, {600, 300}, {0, 1}});
    Rectangle& group = Box("Row", deeper, {{0, 1}, {0, 1}, {0, 0}, {600, 300}, {0, 1}});
    auto& row = group.Owner().AddComponent<RowLayout>();
    Rectangle& first = Box("First", group, {{}, {}, {}, {100, 40}});
    Rectangle& second = Box("Second", group, {{}, {}, {}, {100, 40}});
    auto gap = [&] { return second.CanvasRect().x - first.CanvasRect().x; };
    // The gap is the first child's width of 100 plus the spacing in force. The steps build on one
    // another: spacing 50, set while the row is disabled, leaves the gap at 120 and shows as 150
    // once the row is enabled under its new parent.
    const std::vector<std::tuple<const char*, std::function<void()>, float>> steps = {
        {"first pass", [] {}, 100.0f},
        {"spacing changed", [&] { row.spacing = 20; }, 120.0f},
        {"disabled", [&] { row.SetEnabled(false), row.spacing = 50; }, 120.0f},
        {"moved and enabled", [&] { group.SetParent(&elsewhere, false), row.SetEnabled(true); }, 150.0f},
    };
    for (const auto& [what, change, expected] : steps) {
        change();
        Frames(1);
        EXPECT_EQ(gap(), expected) << what;
    }
}

}  // namespace
}  // namespace harrow
