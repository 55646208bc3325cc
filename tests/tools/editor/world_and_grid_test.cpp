/*
 * Tests two parts of the editor's model in memory, without files or a scene. The world tests
 * change pools and groups and check that ids and bonus rows follow. The grid tests turn four
 * markers into a covering grid, the grid into a record and the record into a second grid, so that
 * the editor and the battle agree on every cell.
 */
#include <gtest/gtest.h>

#include "tools/editor/model/path_grid.h"
#include "tools/editor/model/world_editing.h"

namespace harrow {
namespace {

TEST(WorldEditing, BonusRowsFollowTheRunLengthAtTheEnd) {
    InfoWorldStage world;
    auto first = AddPool(world);
    auto second = AddPool(world);
    std::string message;
    first->amountGet = 3;
    second->amountGet = 2;
    // The pools' amounts add up to the run length, and each step of the run has one row: 3 + 2 =
    // 5.
    ASSERT_TRUE(FitBonusRows(world, message));
    ASSERT_EQ(world.listStatsBonusByStageWin.size(), 5u);
    // Marks a row that must survive, so that a list built afresh would be noticed.
    world.listStatsBonusByStageWin[1]->statsBonusAtkEnemy = 0.5f;
    first->amountGet = 1;
    // The run is now 1 + 2 = 3, so the last two rows go and rows 0 to 2 keep their contents.
    ASSERT_TRUE(FitBonusRows(world, message));
    ASSERT_EQ(world.listStatsBonusByStageWin.size(), 3u);
    EXPECT_EQ(world.listStatsBonusByStageWin[1]->statsBonusAtkEnemy, 0.5f);
    EXPECT_EQ(world.listStatsBonusByStageWin[2]->index, 2);

    // The total becomes 1 - 9 = -8. That is not refused: it simply leaves no rows.
    second->amountGet = -9;
    ASSERT_TRUE(FitBonusRows(world, message));
    EXPECT_TRUE(world.listStatsBonusByStageWin.empty());
}

TEST(WorldEditing, AbsurdTotalsAreRefusedWithoutOverflow) {
    InfoWorldStage world;
    for (int i = 0; i < 2; ++i) AddPool(world)->amountGet = 2147483647;
    // Two of the largest ints add up to twice 2147483647, which only a 64-bit sum can hold.
    // Fitting rows to such a run fails before any row is added.
    EXPECT_EQ(RunLength(world), 4294967294LL);
    std::string message;
    EXPECT_FALSE(FitBonusRows(world, message));
    EXPECT_FALSE(message.empty());
    EXPECT_TRUE(world.listStatsBonusByStageWin.empty());
}

TEST(WorldEditing, PoolsAreRenumberedByPositionAndDuplicateGroupsAreFlagged) {
    InfoWorldStage world;
    for (int i = 0; i < 4; ++i) AddPool(world);
    auto top = world.listInfoPoolInWorld[0];
    // The move renumbers by itself, with no separate call: the pool moved down becomes 2 and the
    // one that took its place becomes 1. Removing a pool does the same.
    EXPECT_TRUE(MovePool(world, *top, +1));
    EXPECT_EQ(world.listInfoPoolInWorld[1], top);
    EXPECT_EQ(top->id, 2);
    EXPECT_EQ(world.listInfoPoolInWorld[0]->id, 1);
    EXPECT_FALSE(MovePool(world, *world.listInfoPoolInWorld[3], +1));
    RemovePool(world, *world.listInfoPoolInWorld[0]);
    EXPECT_EQ(top->id, 1);

    auto a = AddGroup(world);
    auto b = AddGroup(world);
    EXPECT_EQ(b->idGroup, 2);
    // Only another group's id clashes: 2 belongs to b, so a can't take it, while 1 stays open to
    // a.
    EXPECT_TRUE(GroupIdIsFree(world, *a, 1));
    EXPECT_FALSE(GroupIdIsFree(world, *a, 2));
}

TEST(PathGrid, MarkersOnOneSideOfZeroGiveATightGrid) {
    struct Case {
        float left, right, top, bottom;
        int width, height;
        float originX, originY;
    };
    // Cells are half a unit wide. In the first case the markers are 10 units apart, which is 20
    // cells, and two more make 22. The origin lies half a cell before the left marker, at -5.25.
    // In the last case -1.3 gives the same grid as -1.
    const Case cases[] = {
        {-5, 5, 3, -2, 22, 12, -5.25f, -2.25f},   {-1, 1, 1, -1, 6, 6, -1.25f, -1.25f},
        {-1, 1, -1, -3.5f, 6, 7, -1.25f, -3.75f}, {2, 4, 1, -1, 6, 6, 1.75f, -1.25f},
        {-1.3f, 1, 1, -1, 6, 6, -1.25f, -1.25f},
    };
    for (const Case& c : cases) {
        auto cover = CoverMarkers({{c.left, 0, 0}, {c.right, 0, 0}, {0, c.top, 0}, {0, c.bottom, 0}});
        ASSERT_TRUE(cover) << c.left << " " << c.bottom;
        EXPECT_EQ(cover->width, c.width) << c.left << " " << c.bottom;
        EXPECT_EQ(cover->height, c.height) << c.left << " " << c.bottom;
        EXPECT_FLOAT_EQ(cover->origin.x, c.originX);
        EXPECT_FLOAT_EQ(cover->origin.y, c.originY);
    }
    // Markers are passed as left, right, top, bottom. A left marker to the right of the right one
    // is refused, and so is a top below the bottom.
    EXPECT_FALSE(CoverMarkers({{3, 0, 0}, {-3, 0, 0}, {0, 1, 0}, {0, -1, 0}}));
    EXPECT_FALSE(CoverMarkers({{-1, 0, 0}, {1, 0, 0}, {0, -2, 0}, {0, 2, 0}}));
    // Markers read from a broken file may stand anywhere a float can: such a grid is refused, not wrapped round.
    EXPECT_FALSE(CoverMarkers({{-3e38f, 0, 0}, {3e38f, 0, 0}, {0, 1, 0}, {0, -1, 0}}));
    EXPECT_FALSE(CoverMarkers({{-1, 0, 0}, {1, 0, 0}, {0, 3e38f, 0}, {0, 2e38f, 0}}));
}

// The grid the editor paints is the battle's own: a wall painted where a unit would stand is the cell the
// battle puts that unit in, after a save and a load.
TEST(PathGrid, APaintedWallIsWhereTheBattleFindsItAfterARoundTrip) {
    auto cover = CoverMarkers(DefaultGridMarkers());
    ASSERT_TRUE(cover);
    PathfindingGridSetup editor;
    editor.SetInfoFindpathGird(cover->origin, cover->width, cover->height);
    const Vector2 standing{0.1f, 0.1f};
    int x = 0, y = 0;
    ASSERT_TRUE(CellAt(*editor.pathfindingGrid, standing, x, y));
    editor.pathfindingGrid->GetGridObject(x, y)->SetTypeNode(2);
    PathfindingInBgData record = GridRecord(editor.pathfindingGrid.get(), DefaultGridMarkers());
    ASSERT_EQ(record.listNode.size(), 36u);
    EXPECT_EQ(record.listNode[1].y, 1);
    // Entries run through y first and then x, so in this grid of 6 by 6 cell (x, y) is entry x * 6
    // + y, and entry 1 is cell (0, 1).
    EXPECT_EQ(record.listNode[static_cast<size_t>(x * 6 + y)].typeNode, 2);
    // Dropping cell (0, 0) shifts each later entry by one, so the load finds the wall again only
    // if it goes by the entry's own x and y. The changed cell size must not matter either: the
    // grid still saves 0.5.
    record.listNode.erase(record.listNode.begin());
    record.cellSize = 1.0f;

    // A second setup, so that nothing painted in the first can reach the battle's grid except
    // through the record.
    PathfindingGridSetup battle;
    std::string message;
    ASSERT_TRUE(BuildGridFromRecord(battle, record, "Pathfinding_1.json", message)) << message;
    EXPECT_EQ(battle.pathfindingGrid->GetGridObject({standing.x, standing.y, 0.0f})->typeNode, 2);
    EXPECT_EQ(CellType(battle.pathfindingGrid.get(), 0, 0), 1) << "a missing entry stays ground";
    EXPECT_EQ(GridRecord(battle.pathfindingGrid.get(), DefaultGridMarkers()).cellSize, 0.5f);
    // Clearing turns the wall, type 2, back into ground, type 1.
    ClearGrid(*battle.pathfindingGrid);
    EXPECT_EQ(CellType(battle.pathfindingGrid.get(), x, y), 1);
}

TEST(PathGrid, AGridOfNoCellsOrAbsurdSizeSavesAsMarkersAlone) {
    PathfindingGridSetup setup;
    std::string message;
    PathfindingInBgData record = DefaultPathGridRecord();
    ASSERT_TRUE(BuildGridFromRecord(setup, record, "Pathfinding_1.json", message));
    // A grid without cells is saved with cell size 0 and no nodes. A null grid is accepted too and
    // gives no nodes.
    PathfindingInBgData saved = GridRecord(setup.pathfindingGrid.get(), DefaultGridMarkers());
    EXPECT_EQ(saved.cellSize, 0.0f);
    EXPECT_TRUE(saved.listNode.empty());
    EXPECT_TRUE(GridRecord(nullptr, DefaultGridMarkers()).listNode.empty());

    // The product would be 4,000,000,000,000,000,000 cells, far beyond 32 bits. The record is
    // refused with a message naming the file, and the grid still has width 0.
    record.width = 2000000000;
    record.height = 2000000000;
    EXPECT_FALSE(BuildGridFromRecord(setup, record, "Pathfinding_1.json", message));
    EXPECT_NE(message.find("Pathfinding_1.json"), std::string::npos) << message;
    EXPECT_EQ(setup.pathfindingGrid->GetWidth(), 0);
}

}  // namespace
}  // namespace harrow
