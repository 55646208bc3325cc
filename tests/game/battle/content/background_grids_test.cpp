// Every battle background against its path grid: the grid has the field's size, each painted obstacle stands on
// walls and each painted pool on water, no wall or water lies away from a picture, and the hero's start reaches
// both spawn strips on foot.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/ai/pathfinding/grid_node.h"
#include "game/ai/pathfinding/pathfinding_grid_setup.h"
#include "game/battle/pools/gp_assets_collection.h"
#include "game/config/info/pathfinding_in_bg_data.h"
#include "game/config/type_manager.h"
#include "tests/game/battle/battle_picture_fixture.h"

namespace harrow {
namespace {

using TM = TypeManager;

constexpr int kBackgrounds = 8;

// A painted thing on the ground: where its foot stands, how far its footprint may reach, and the cell kind.
struct Mark {
    Vector3 foot;
    float halfWidth, depth;
    int typeNode;
};

std::vector<Mark> MarksOf(const SceneObject& background) {
    std::vector<Mark> marks;
    for (Transform* child : background.GetTransform().Children()) {
        const std::string& name = child->Owner().Name();
        if (name.rfind("Obstacle_", 0) == 0)
            marks.push_back({child->LocalPosition(), 1.0f, 1.0f, TM::NODE_FINDPATH_WALL});
        if (name.rfind("Water", 0) == 0) marks.push_back({child->LocalPosition(), 2.0f, 1.5f, TM::NODE_FINDPATH_WATER});
        // The ledge that fills the field's corner under the skill button, and the rocks under the pause button and
        // under the health bar.
        if (name.rfind("Corner_", 0) == 0 || name.rfind("Top_corner_", 0) == 0 || name.rfind("Top_left_", 0) == 0)
            marks.push_back({child->LocalPosition(), 2.5f, 2.0f, TM::NODE_FINDPATH_WALL});
    }
    return marks;
}

bool NearAMark(const std::vector<Mark>& marks, Vector3 centre, int typeNode) {
    for (const Mark& m : marks) {
        if (m.typeNode == typeNode && std::fabs(centre.x - m.foot.x) < m.halfWidth && centre.y > m.foot.y &&
            centre.y < m.foot.y + m.depth)
            return true;
    }
    return false;
}

// Cells a ground unit can reach from a start, by the same entry rule the solver uses.
std::vector<bool> ReachableOnFoot(const Grid<GridNode>& grid, int sx, int sy) {
    const int w = grid.GetWidth(), h = grid.GetHeight();
    std::vector<bool> seen(static_cast<size_t>(w * h), false);
    std::queue<std::pair<int, int>> open;
    open.push({sx, sy});
    seen[static_cast<size_t>(sx * h + sy)] = true;
    while (!open.empty()) {
        auto [x, y] = open.front();
        open.pop();
        for (auto [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
            GridNode* next = grid.GetGridObject(x + dx, y + dy);
            if (!next || seen[static_cast<size_t>((x + dx) * h + y + dy)]) continue;
            if (next->typeNode != TM::NODE_FINDPATH_GROUND && next->typeNode != TM::NODE_FINDPATH_FIRE) continue;
            seen[static_cast<size_t>((x + dx) * h + y + dy)] = true;
            open.push({x + dx, y + dy});
        }
    }
    return seen;
}

using BackgroundGrids = BattlePictureFixture;

TEST_F(BackgroundGrids, EachBackgroundsWallsAndWaterLieUnderItsPicturesAndTheFieldStaysConnected) {
    GPAssetsCollection* assets = GPAssetsCollection::instance();
    ASSERT_TRUE(assets);
    ASSERT_EQ(assets->templateBg.size(), static_cast<size_t>(kBackgrounds));
    for (int bg = 1; bg <= kBackgrounds; ++bg) {
        SCOPED_TRACE("background " + std::to_string(bg));
        SceneObject* background = assets->GetTemplateBG(bg);
        ASSERT_TRUE(background);
        if (bg > 1) {
            EXPECT_NE(background, assets->GetTemplateBG(1));
        }
        auto data =
            PathfindingInBgData::CreateFromJSON(std::string(PathfindingGridSetup::kPathPrefix) + std::to_string(bg));
        ASSERT_TRUE(data);
        PathfindingGridSetup setup;
        std::string message;
        ASSERT_TRUE(setup.BuildFromFile(*data, "Pathfinding_" + std::to_string(bg), message)) << message;
        const Grid<GridNode>& grid = *setup.pathfindingGrid;
        ASSERT_EQ(grid.GetWidth(), 40);
        ASSERT_EQ(grid.GetHeight(), 16);
        EXPECT_NEAR(grid.GetWorldPosition(0, 0).x, -9.75f, 1e-6f);
        EXPECT_NEAR(grid.GetWorldPosition(0, 0).y, -4.75f, 1e-6f);

        std::vector<Mark> marks = MarksOf(*background);
        ASSERT_FALSE(marks.empty());
        for (const Mark& m : marks) {
            GridNode* under = grid.GetGridObject(Vector3{m.foot.x, m.foot.y + 0.25f, 0.0f});
            ASSERT_TRUE(under) << "a picture stands outside the field at " << m.foot.x << ", " << m.foot.y;
            EXPECT_EQ(under->typeNode, m.typeNode)
                << "nothing blocks under the picture at " << m.foot.x << ", " << m.foot.y;
        }
        for (int x = 0; x < 40; ++x) {
            for (int y = 0; y < 16; ++y) {
                int type = grid.GetGridObject(x, y)->typeNode;
                if (type == TM::NODE_FINDPATH_GROUND) continue;
                EXPECT_TRUE(NearAMark(marks, grid.GetWorldPosition(x, y), type))
                    << "cell " << x << ", " << y << " of kind " << type << " has no picture";
            }
        }

        int hx = 0, hy = 0;
        grid.GetXY(Vector3{-7.0f, -2.0f, 0.0f}, hx, hy);
        std::vector<bool> reach = ReachableOnFoot(grid, hx, hy);
        for (Vector3 spawn : {Vector3{9.0f, -2.0f, 0.0f}, Vector3{9.0f, 0.0f, 0.0f}, Vector3{-9.0f, -4.0f, 0.0f},
                              Vector3{-9.0f, 2.0f, 0.0f}}) {
            int x = 0, y = 0;
            grid.GetXY(spawn, x, y);
            EXPECT_TRUE(reach[static_cast<size_t>(x * 16 + y)]) << "no way on foot to " << spawn.x << ", " << spawn.y;
        }
    }
}

}  // namespace
}  // namespace harrow
