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
    ASSERT_TRUE(FitBonusRows(world, message));
    ASSERT_EQ(world.listStatsBonusByStageWin.size(), 5u);
    world.listStatsBonusByStageWin[1]->statsBonusAtkEnemy = 0.5f;
    first->amountGet = 1;
    ASSERT_TRUE(FitBonusRows(world, message));
    ASSERT_EQ(world.listStatsBonusByStageWin.size(), 3u);
    EXPECT_EQ(world.listStatsBonusByStageWin[1]->statsBonusAtkEnemy, 0.5f);
    EXPECT_EQ(world.listStatsBonusByStageWin[2]->index, 2);

    second->amountGet = -9;
    ASSERT_TRUE(FitBonusRows(world, message));
    EXPECT_TRUE(world.listStatsBonusByStageWin.empty());
}

TEST(WorldEditing, AbsurdTotalsAreRefusedWithoutOverflow) {
    InfoWorldStage world;
    for (int i = 0; i < 2; ++i) AddPool(world)->amountGet = 2147483647;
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
    EXPECT_TRUE(GroupIdIsFree(world, *a, 1));
    EXPECT_FALSE(GroupIdIsFree(world, *a, 2));
}

TEST(PathGrid, MarkersOnOneSideOfZeroGiveATightGrid) {
    struct Case {
        float left, right, top, bottom;
        int width, height;
        float originX, originY;
    };
    const Case cases[] = {
        {-5, 5, 3, -2, 22, 12, -5.25f, -2.25f},   {-1, 1, 1, -1, 6, 6, -1.25f, -1.25f},
        {-1, 1, -1, -3.5f, 6, 7, -1.25f, -3.75f}, {2, 4, 1, -1, 6, 6, 1.75f, -1.25f},
        {-1.3f, 1, 1, -1, 6, 6, -1.25f, -1.25f},
    };
    for (const Case& c : cases) {
        auto grid = EditorPathGrid::CoverMarkers({{c.left, 0, 0}, {c.right, 0, 0}, {0, c.top, 0}, {0, c.bottom, 0}});
        ASSERT_TRUE(grid) << c.left << " " << c.bottom;
        EXPECT_EQ(grid->Width(), c.width) << c.left << " " << c.bottom;
        EXPECT_EQ(grid->Height(), c.height) << c.left << " " << c.bottom;
        EXPECT_FLOAT_EQ(grid->Origin().x, c.originX);
        EXPECT_FLOAT_EQ(grid->Origin().y, c.originY);
    }
    EXPECT_FALSE(EditorPathGrid::CoverMarkers({{3, 0, 0}, {-3, 0, 0}, {0, 1, 0}, {0, -1, 0}}));
    EXPECT_FALSE(EditorPathGrid::CoverMarkers({{-1, 0, 0}, {1, 0, 0}, {0, -2, 0}, {0, 2, 0}}));
}

TEST(PathGrid, APaintedWallSurvivesARecordRoundTrip) {
    auto grid = EditorPathGrid::CoverMarkers(DefaultGridMarkers());
    ASSERT_TRUE(grid);
    int x = 0, y = 0;
    ASSERT_TRUE(grid->CellAt({0.1f, 0.1f}, x, y));
    grid->SetType(x, y, 2);
    PathfindingInBgData record = grid->ToRecord(DefaultGridMarkers());
    ASSERT_EQ(record.listNode.size(), 36u);
    EXPECT_EQ(record.listNode[1].y, 1);
    EXPECT_EQ(record.listNode[static_cast<size_t>(x * 6 + y)].typeNode, 2);
    record.listNode.push_back({40, 40, 2});
    record.listNode.erase(record.listNode.begin());
    record.cellSize = 1.0f;
    EditorPathGrid back = EditorPathGrid::FromRecord(record);
    EXPECT_EQ(back.TypeAt(x, y), 2);
    EXPECT_EQ(back.TypeAt(0, 0), 1) << "a missing entry stays ground";
    EXPECT_EQ(back.ToRecord(DefaultGridMarkers()).cellSize, 0.5f);
    EXPECT_TRUE(EditorPathGrid().ToRecord(DefaultGridMarkers()).listNode.empty());
}

}  // namespace
}  // namespace harrow
