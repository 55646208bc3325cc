// The blocking job's offsets and the block flags of one unit against a small path grid.
#include <gtest/gtest.h>

#include <cmath>

#include "game/config/type_manager.h"
#include "game/units/motion/check_move_coll.h"
#include "game/units/motion/check_move_coll_system.h"

namespace harrow {
namespace {

// A 10 x 10 grid of cells of 0.5 from (0, 0); a wall column at x 5, water at y 2.
int NodeAt(Vector3 p) {
    // Floor is needed because a plain cast rounds toward zero: y = -0.1 would land in row 0
    // instead of row -1, and a point off the grid would pass as ground.
    const int cx = static_cast<int>(std::floor(p.x / 0.5f));
    const int cy = static_cast<int>(std::floor(p.y / 0.5f));
    if (cx < 0 || cy < 0 || cx >= 10 || cy >= 10) return -1;
    // Column 5 covers x from 2.5 up to 3.0 and row 4 covers y from 2.0 up to 2.5. The wall is
    // tested first, so the cell where they cross is wall.
    if (cx == 5) return TypeManager::NODE_FINDPATH_WALL;
    if (cy == 4) return TypeManager::NODE_FINDPATH_WATER;
    return TypeManager::NODE_FINDPATH_GROUND;
}

CheckMoveColl Mover(int typeMove) {
    CheckMoveColl c;
    c.SetInfo(typeMove, 0.5f, 1.0f);
    return c;
}

TEST(CheckMoveCollTest, TheJobGivesEachUnitItsOffsetAndATaxicabDirection) {
    CheckMoveCollSystem system;
    system.listPosOld = {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}};
    // Positions pair up by index and z is ignored. The first unit moves (0.3, -0.1), and dividing
    // by 0.3 + 0.1 gives (0.75, -0.25). The second does not move in the plane and must give zero,
    // not the result of 0 / 0.
    system.listPosNew = {{0.3f, -0.1f, 5}, {1, 1, 9}, {1.5f, 2, 0}};
    std::vector<Vector2> direction, offset;
    system.RunJob(direction, offset);
    ASSERT_EQ(direction.size(), 3u);
    EXPECT_FLOAT_EQ(offset[0].x, 0.3f);
    EXPECT_FLOAT_EQ(offset[0].y, -0.1f);
    EXPECT_FLOAT_EQ(direction[0].x, 0.75f);
    EXPECT_FLOAT_EQ(direction[0].y, -0.25f);
    // Only z changed: no move at all.
    EXPECT_FLOAT_EQ(direction[1].x, 0.0f);
    EXPECT_FLOAT_EQ(direction[1].y, 0.0f);
    EXPECT_FLOAT_EQ(direction[2].x, -1.0f);
}

// In the first case x is probed at 2.6, inside the wall, and y at 1.1, which is open, so only
// right is blocked and the unit can slide along the wall. A unit that already stands in a wall, in
// water or off the grid is not blocked there, otherwise it could not get out.
TEST(CheckMoveCollTest, EachAxisIsProbedOneFullStepAheadOnItsOwn) {
    struct Case {
        const char* what;
        int typeMove;
        Vector3 start;
        Vector2 offset;
        bool right, left, top, bot;
    } cases[] = {
        {"into the wall, up is open",
         TypeManager::TYPE_UNIT_MOVE_GROUND,
         {2.4f, 1.0f, 0},
         {0.2f, 0.1f},
         true,
         false,
         false,
         false},
        {"away from the wall",
         TypeManager::TYPE_UNIT_MOVE_GROUND,
         {2.4f, 1.0f, 0},
         {-0.2f, -0.1f},
         false,
         false,
         false,
         false},
        {"off the grid below and left",
         TypeManager::TYPE_UNIT_MOVE_GROUND,
         {0.1f, 0.1f, 0},
         {-0.2f, -0.2f},
         false,
         true,
         false,
         true},
        {"a walker stops at water",
         TypeManager::TYPE_UNIT_MOVE_GROUND,
         {1.0f, 1.9f, 0},
         {0.0f, 0.2f},
         false,
         false,
         true,
         false},
        {"one already inside the wall walks out",
         TypeManager::TYPE_UNIT_MOVE_GROUND,
         {2.6f, 1.0f, 0},
         {-0.05f, 0.05f},
         false,
         false,
         false,
         false},
        {"a walker that stands in water wades out",
         TypeManager::TYPE_UNIT_MOVE_GROUND,
         {1.0f, 2.2f, 0},
         {0.0f, -0.05f},
         false,
         false,
         false,
         false},
        {"one pushed off the grid walks back on",
         TypeManager::TYPE_UNIT_MOVE_GROUND,
         {1.0f, -0.2f, 0},
         {0.05f, 0.05f},
         false,
         false,
         false,
         false},
        {"a flier crosses water",
         TypeManager::TYPE_UNIT_MOVE_FLY,
         {1.0f, 1.9f, 0},
         {0.0f, 0.2f},
         false,
         false,
         false,
         false},
    };
    for (const Case& c : cases) {
        CheckMoveColl check = Mover(c.typeMove);
        // All flags start as true, so every expected false must be written by the call and cannot
        // be a leftover default.
        check.rightBlock = check.leftBlock = check.topBlock = check.botBlock = true;
        // This is the same taxicab scaling the job uses. A case needs a non-zero offset, or the
        // division below would be by zero.
        const float e = std::fabs(c.offset.x) + std::fabs(c.offset.y);
        CheckMoveBlocks(check, c.start, Vector2{c.offset.x / e, c.offset.y / e}, c.offset, NodeAt);
        EXPECT_EQ(check.rightBlock, c.right) << c.what;
        EXPECT_EQ(check.leftBlock, c.left) << c.what;
        EXPECT_EQ(check.topBlock, c.top) << c.what;
        EXPECT_EQ(check.botBlock, c.bot) << c.what;
    }
}

TEST(CheckMoveCollTest, AnInactiveCheckKeepsItsLastFlagsAndAResetClearsThem) {
    CheckMoveColl check = Mover(TypeManager::TYPE_UNIT_MOVE_GROUND);
    check.rightBlock = true;
    check.UnActive();
    // This step to the left is over open ground and would clear rightBlock on an active check, so
    // the flag surviving shows that the call was skipped.
    CheckMoveBlocks(check, {1, 1, 0}, {-1, 0}, {-0.1f, 0}, NodeAt);
    EXPECT_TRUE(check.rightBlock);
    EXPECT_FALSE(check.leftBlock);
    check.ResetValue();
    EXPECT_FALSE(check.rightBlock);
    // ResetValue clears the flags but does not switch the check back on.
    EXPECT_FALSE(check.isActive);
}

}  // namespace
}  // namespace harrow
