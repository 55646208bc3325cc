/*
 * Lays out rows, tables, grids, fitted content and a page view, and compares the resulting
 * positions with figures worked out by hand. The fixture builds a holder with numbered children
 * and remembers their rectangles in creation order, which is also the order in which the layouts
 * place them. Plain calls are checked at once, while tweened ones need frames before the positions
 * and the finish callback can be checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/controls/scroll_bar.h"
#include "framework/core/helpers/component_extension.h"
#include "framework/ui/horizontal_snap_scroll_view.h"
#include "framework/ui/layout/content_rect_size_filter.h"
#include "framework/ui/layout/horizontal_alignment_ui.h"
#include "framework/ui/layout/table_alignment_ui.h"
#include "framework/ui/layout/ui_grid_scaler.h"
#include "tests/engine/storage/temp_folder.h"
#include "tests/framework/ui/ui_fixture.h"

namespace harrow {
namespace {

class LayoutTest : public UiTest {
protected:
    template <class T>
    T& Holder(int children) {
        SceneObject& o = Make("Holder", root, {600, 400});
        // Children are made before the component is added. They are appended to cells, so a test
        // that builds a second holder must clear cells first.
        for (int i = 0; i < children; i++) cells.push_back(&Rect(Make("Cell" + std::to_string(i), &o.GetTransform())));
        return o.AddComponent<T>();
    }
    std::vector<float> Xs() const {
        std::vector<float> xs;
        for (Rectangle* c : cells) xs.push_back(c->AnchoredPosition().x);
        return xs;
    }
    std::vector<Vector2> Places() const {
        std::vector<Vector2> at;
        for (Rectangle* c : cells) at.push_back(c->AnchoredPosition());
        return at;
    }
    std::vector<Rectangle*> cells;
};

TEST_F(LayoutTest, ARowLinesUpFromEitherSideOrAboutTheMiddle) {
    using A = HorizontalAlignmentUI::Alignment;
    struct Case {
        A alignment;
        std::vector<Vector2> at;
    };
    // Cell i sits at i steps from the left or i - 2 steps from the right. About the middle x is (i
    // - 1) * 100, but y is (i + 1) * 10, so the heights begin at one offset and not at zero.
    for (const Case& c :
         {Case{A::Left, {{0, 0}, {100, 10}, {200, 20}}}, Case{A::Right, {{-200, -20}, {-100, -10}, {0, 0}}},
          Case{A::Center, {{-100, 10}, {0, 20}, {100, 30}}}}) {
        cells.clear();
        auto& row = Holder<HorizontalAlignmentUI>(3);
        row.cellDistance = 100;
        row.yOffset = 10;
        row.alignmentType = c.alignment;
        row.Align();
        EXPECT_EQ(Places(), c.at) << static_cast<int>(c.alignment);
    }
}

TEST_F(LayoutTest, ATooWideRowShrinksItsStepForGood) {
    auto& row = Holder<HorizontalAlignmentUI>(5);
    row.cellDistance = 100;
    row.maxContainerWidth = 300;
    row.Align();
    // Five cells at 100 need 500, more than the 300 allowed, so the step becomes 300 / 5 = 60. It
    // is divided by the number of cells, not of gaps.
    EXPECT_FLOAT_EQ(row.cellDistance, 60);
    // Two active cells would fit at 100 again, yet the step stays at 60 because the shrunken value
    // was written over cellDistance.
    for (int i = 2; i < 5; i++) cells[static_cast<size_t>(i)]->Owner().SetActive(false);
    row.Align();
    EXPECT_FLOAT_EQ(row.cellDistance, 60);
    EXPECT_FLOAT_EQ(cells[1]->AnchoredPosition().x, 60);
}

TEST_F(LayoutTest, TheTweenedRowArrivesAndThenReports) {
    auto& row = Holder<HorizontalAlignmentUI>(2);
    row.cellDistance = 50;
    int finished = 0;
    row.AlignByTweener([&] { finished++; });
    // The tween has to take more than 10 frames and at most 18, roughly 0.17 to 0.3 s.
    Frames(10);
    EXPECT_EQ(finished, 0);
    Frames(8);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Xs(), (std::vector<float>{0, 50}));
}

TEST_F(LayoutTest, TheGridCellStaysWithinItsShareOfTheRectangle) {
    SceneObject& o = Make("Grid", root, {400, 200});
    GridLayout& grid = o.AddComponent<GridLayout>();
    grid.cellSize = {300, 300};
    UIGridScaler& scaler = o.AddComponent<UIGridScaler>();
    scaler.autoScaleHeight = true;
    scaler.cellMinHeight = 50;
    scaler.cellMaxHeight = 80;
    scaler.Validate();
    // The limits are percentages of the rectangle: 80% of 200 is 160, so the height of 300 is cut
    // to that. The width is left alone while its flag is off.
    EXPECT_EQ(grid.cellSize, (Vector2{300, 160}));
    scaler.autoScaleWidth = true;
    scaler.cellMinWidth = 10;
    scaler.cellMaxWidth = 50;
    grid.cellSize = {10, 160};
    scaler.Validate();
    // This time the lower limit applies: 10% of 400 is 40, so a width of 10 is raised to it.
    EXPECT_EQ(grid.cellSize, (Vector2{40, 160}));
}

TEST_F(LayoutTest, ATableDealsItsChildrenIntoRowsAndLinesAShortLastRowUpWithTheColumns) {
    using A = TableAlignmentUI::Alignment;
    struct Case {
        A alignment;
        std::vector<float> xs;
    };
    // Seven children in three columns give rows of 3, 3 and 1. The single last cell takes the
    // first column, or the last one when aligned right, instead of being centred in its row.
    for (const Case& c :
         {Case{A::Center, {-100, 0, 100, -100, 0, 100, -100}}, Case{A::Left, {0, 100, 200, 0, 100, 200, 0}},
          Case{A::Right, {-200, -100, 0, -200, -100, 0, 0}}}) {
        cells.clear();
        auto& table = Holder<TableAlignmentUI>(7);
        table.maxColumn = 3;
        table.columnDistance = 100;
        table.rowDistance = 50;
        table.alignmentType = c.alignment;
        table.Align();
        ASSERT_EQ(table.Groups().size(), 3u);
        EXPECT_EQ(Xs(), c.xs) << static_cast<int>(c.alignment);
        // Three rows 50 apart are centred on zero, giving 50, 0 and -50.
        EXPECT_EQ(cells[0]->AnchoredPosition().y, 50) << "rows run down from the top";
        EXPECT_EQ(cells[6]->AnchoredPosition().y, -50);
    }
}

TEST_F(LayoutTest, ATableWithNoColumnCountTakesOneAndTopLeavesTheRowsAlone) {
    auto& table = Holder<TableAlignmentUI>(3);
    // An odd position that no layout would produce shows whether Align touched the cell.
    cells[1]->SetAnchoredPosition({7, 7});
    table.Align();
    // The missing count is written back as 1, so each of the three children becomes a row of its
    // own.
    EXPECT_EQ(table.maxColumn, 1);
    EXPECT_EQ(table.Groups().size(), 3u);
    EXPECT_EQ(cells[1]->AnchoredPosition(), (Vector2{7, 7}));

    table.tableLayoutType = TableAlignmentUI::TableLayoutType::Vertical;
    table.alignmentType = TableAlignmentUI::Alignment::Bottom;
    table.maxRow = 2;
    table.columnDistance = 100;
    table.rowDistance = 40;
    table.Align();
    // Now the groups are columns of up to two cells, so the third child opens a second column. The
    // two columns stand 100 apart about the middle, at -50 and 50, and each is filled upwards from
    // 0 in steps of 40.
    EXPECT_EQ(Places(), (std::vector<Vector2>{{-50, 0}, {-50, 40}, {50, 0}}));
}

TEST_F(LayoutTest, TheTweenedTableStartsAGroupAFrameAndAnEmptyOneStillReports) {
    auto& empty = Holder<TableAlignmentUI>(0);
    int finished = 0;
    empty.AlignByTweener([&] { finished++; });
    Frames(16);
    EXPECT_EQ(finished, 1);

    cells.clear();
    auto& table = Holder<TableAlignmentUI>(4);
    table.maxColumn = 2;
    table.columnDistance = 100;
    table.rowDistance = 100;
    table.alignmentType = TableAlignmentUI::Alignment::Left;
    // The callbacks add different amounts so that the sum tells which of them ran: 1 from the
    // empty table plus 100 is 101, while 111 would mean that the replaced run had reported too.
    table.AlignByTweener([&] { finished += 10; });
    table.AlignByTweener([&] { finished += 100; });
    Frames(40);
    EXPECT_EQ(finished, 101) << "the second run replaced the first";
    EXPECT_EQ(Places(), (std::vector<Vector2>{{0, 50}, {100, 50}, {0, -50}, {100, -50}}));
}

TEST_F(LayoutTest, TheContentFitsItsChildrenAndScrollsToOne) {
    auto& filter = Holder<ContentRectSizeFilter>(0);
    SceneObject& content = Make("Content", root, {10, 10});
    filter.m_Content = &Rect(content);
    Rectangle& a = Rect(Make("A", &content.GetTransform(), {100, 50}));
    Rectangle& b = Rect(Make("B", &content.GetTransform(), {100, 50}));
    a.SetAnchoredPosition({100, 0});
    b.SetAnchoredPosition({300, -100});
    filter.m_ContentSizeBonus = {20, 0};
    filter.AutoSize();
    // With centred pivots, 350 matches b's right edge at 300 + 50, and 150 the span from a's top
    // at 25 to b's bottom at -125. The bonus of 20 is then added to the width.
    EXPECT_EQ(filter.m_Content->Size(), (Vector2{350 + 20, 150}));

    LogCapture log;
    // There are only two children, so index 5 is refused with an error and the next call starts
    // from a clean state.
    filter.MoveContentToChild(5);
    EXPECT_EQ(log.Errors(), "Index is invalid\n");
    filter.MoveContentToChild(1);
    EXPECT_EQ(filter.Index(), 1);
    // The expected value comes from the shared helper, so this checks that the filter agrees with
    // it and not a fixed figure.
    EXPECT_EQ(filter.m_Content->AnchoredPosition(),
              TransformExtension::CovertAnchoredPosFromChildToParent(b, Rect(content)));
}

// Four pages of 760 in a row, in a view of 760 whose content is anchored at its centre.
TEST_F(LayoutTest, ThePagerCentresThePageAskedForOnceItHasMeasuredItsContent) {
    SceneObject& view = Make("View", root, {760, 440});
    ScrollView& scroll = view.AddComponent<ScrollView>();
    Rectangle& content = Rect(Make("Pages", &view.GetTransform(), {3040, 440}));
    // With the pivot on the left edge and the anchor at the view's centre, -380 puts the content's
    // left edge on the view's left edge, which shows page 0.
    content.SetPivot({0, 0.5f}, false);
    content.SetAnchoredPosition({-380, 0});
    content.Owner().AddComponent<RowLayout>();
    scroll.content = &content;
    scroll.vertical = false;
    std::vector<Ref<Rectangle>> pages;
    for (int i = 0; i < 4; i++)
        pages.emplace_back(&Rect(Make("Page" + std::to_string(i), &content.GetTransform(), {760, 440})));
    HorizontalSnapScrollView& pager = view.AddComponent<HorizontalSnapScrollView>();
    pager.m_ScrollView = &scroll;
    pager.m_Items = pages;
    // The request comes before any frame, when the pager has not measured its content yet, so it
    // must be kept and carried out later.
    pager.MoveToItem(2, true);
    EXPECT_EQ(content.AnchoredPosition().x, -380) << "waits for the first frame";
    Frames(2);
    EXPECT_EQ(pager.FocusedItemIndex(), 2);
    // Page i has its centre at 760 * i + 380 from the content's left edge, so page 2 needs the
    // content at -1900.
    EXPECT_EQ(content.AnchoredPosition().x, -(2 * 760 + 380));
    // Indices just below and just above the range must leave the focus on page 2, neither clamped
    // nor wrapped around.
    for (int wrong : {-1, 4}) {
        pager.MoveToItem(wrong, true);
        EXPECT_EQ(pager.FocusedItemIndex(), 2) << wrong;
    }
    // Once measured, a move with true takes effect within the call, so no frame is needed before
    // the check.
    pager.MoveToItem(0, true);
    EXPECT_EQ(content.AnchoredPosition().x, -380);
}

}  // namespace
}  // namespace harrow
