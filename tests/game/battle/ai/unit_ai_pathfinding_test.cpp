// The path grid and the path solver: cell geometry, the file build, who may enter which cell, and that the
// solver's routes are exactly those of the plain open- and closed-list search it stands for.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <random>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/render/debug_lines.h"
#include "game/ai/pathfinding/grid_node.h"
#include "game/ai/pathfinding/pathfinding.h"
#include "game/ai/pathfinding/pathfinding_grid_setup.h"
#include "game/ai/pathfinding/pathfinding_visual.h"
#include "game/config/info/pathfinding_in_bg_data.h"
#include "game/config/type_manager.h"
#include "tests/game/battle/unit_test_scene.h"

namespace harrow {
namespace {

using TM = TypeManager;

std::unique_ptr<Grid<GridNode>> MakeGrid(int width, int height, Vector3 origin = {}) {
    return std::make_unique<Grid<GridNode>>(width, height, 0.5f, origin, [](Grid<GridNode>& g, int x, int y, int t) {
        return std::make_unique<GridNode>(g, x, y, t);
    });
}

// The search written the plain way: linear open and closed lists, first smallest fCost, removal by moving the
// last entry into the hole.
std::vector<Vector2Int> PlainSearch(const Grid<GridNode>& grid, Vector2Int start, Vector2Int goal, int typeMove) {
    std::vector<Pathfinding::PathNode> nodes = Pathfinding::GetPathNodeArray(grid);
    const int w = grid.GetWidth();
    const int h = grid.GetHeight();
    for (auto& n : nodes) n.hCost = Pathfinding::CalculateDistanceCost({n.x, n.y}, goal);
    auto& s = nodes[Pathfinding::CalculateIndex(start.x, start.y, w)];
    s.gCost = 0;
    s.CalculateFCost();
    std::vector<int> open{s.index};
    std::vector<int> closed;
    const int goalIndex = Pathfinding::CalculateIndex(goal.x, goal.y, w);
    const Vector2Int offsets[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    while (!open.empty()) {
        int c = Pathfinding::GetLowestCostFNodeIndex(open, nodes);
        if (c == goalIndex) break;
        auto it = std::find(open.begin(), open.end(), c);
        *it = open.back();
        open.pop_back();
        closed.push_back(c);
        for (Vector2Int o : offsets) {
            Vector2Int cell{nodes[c].x + o.x, nodes[c].y + o.y};
            if (cell.x < 0 || cell.y < 0 || cell.x >= w || cell.y >= h) continue;
            int n = Pathfinding::CalculateIndex(cell.x, cell.y, w);
            if (std::find(closed.begin(), closed.end(), n) != closed.end()) continue;
            if (!Pathfinding::FindPathJob::CheckCanMove(typeMove, nodes[n].typeNode)) continue;
            int t = nodes[c].gCost + 10;
            if (t >= nodes[n].gCost) continue;
            nodes[n].gCost = t;
            nodes[n].CalculateFCost();
            nodes[n].cameFromNodeIndex = c;
            if (std::find(open.begin(), open.end(), n) == open.end()) open.push_back(n);
        }
    }
    std::vector<Vector2Int> path;
    for (auto p : Pathfinding::CalculatePath(nodes, nodes[goalIndex])) path.push_back(p.position);
    return path;
}

std::vector<Vector2Int> Solve(const Grid<GridNode>& grid, Vector2Int start, Vector2Int goal, int typeMove,
                              int* index = nullptr) {
    auto request = std::make_shared<InfoPathfindingUnit>();
    request->SetActiveFindPath(start, goal);
    request->SetTypeUnitMove(typeMove);
    std::vector<std::shared_ptr<InfoPathfindingUnit>> requests{request};
    Pathfinding().OnUpdatePathFinding(requests, grid);
    if (index) *index = request->pathFollow.pathIndex;
    std::vector<Vector2Int> path;
    for (auto p : request->pathPositions) path.push_back(p.position);
    return path;
}

TEST(UnitAiPathfinding, ACorridorGivesGoalFirstAndTheStartIndex) {
    auto grid = MakeGrid(5, 1);
    int index = 0;
    auto path = Solve(*grid, {0, 0}, {4, 0}, TM::TYPE_UNIT_MOVE_GROUND, &index);
    ASSERT_EQ(path.size(), 5u);
    EXPECT_EQ(path.front(), (Vector2Int{4, 0}));
    EXPECT_EQ(path.back(), (Vector2Int{0, 0}));
    EXPECT_EQ(index, 4);
}

// An answer starts at the cell the unit asked from; one step later the unit may stand a cell further on.
TEST(UnitAiPathfinding, AUnitAlreadyFurtherAlongItsPathGoesOnFromWhereItStands) {
    auto grid = MakeGrid(5, 1);
    auto request = std::make_shared<InfoPathfindingUnit>();
    request->SetActiveFindPath({0, 0}, {4, 0});
    std::vector<std::shared_ptr<InfoPathfindingUnit>> requests{request};
    Pathfinding().OnUpdatePathFinding(requests, *grid);
    InfoPathfindingUnit& follow = *request;
    ASSERT_EQ(follow.pathFollow.pathIndex, 4);
    struct Case {
        int index;
        Vector2Int standsOn;
        int expected;
    } cases[] = {
        {4, {1, 0}, 3},                    // left the start cell: goes on from the second, never back to the first
        {4, {3, 0}, 1},   {4, {4, 0}, 0},  // on the goal
        {4, {0, 0}, 4},                    // still on the start: the step counts down as usual
        {2, {1, 0}, 2},                    // behind the cell it heads for: keeps heading for it
        {3, {2, 1}, 3},                    // off the path
        {-1, {2, 0}, -1},                  // following nothing
    };
    for (const Case& c : cases) {
        follow.pathFollow.pathIndex = c.index;
        follow.CatchUpTo(c.standsOn);
        EXPECT_EQ(follow.pathFollow.pathIndex, c.expected) << c.index << " at " << c.standsOn.x << "," << c.standsOn.y;
    }
}

// Two walkers crowded off their paths, each into the row of the other's, walked back to the cells they had
// left, keeping their x, and pressed into each other for good. Off its path a unit heads for the furthest cell of
// its path beside it that it can step to straight; on its path, or with no such cell, it follows as before.
TEST(UnitAiPathfinding, AUnitPushedOffItsPathGoesOnFromTheNextCellBesideIt) {
    InfoPathfindingUnit follow;
    // Goal first: the path runs left along row 1 from (5, 1) to (0, 1); (2, 2) is a rock.
    for (int x = 0; x <= 5; ++x) follow.pathPositions.push_back({{x, 1}});
    auto open = [](Vector2Int cell) { return !(cell == Vector2Int{2, 2}); };
    struct Case {
        const char* what;
        int index;
        Vector2Int standsOn;
        int expected;
    } cases[] = {
        {"pushed up a row: on to the path's cell diagonally ahead", 4, {4, 2}, 3},
        {"pushed down a row", 4, {4, 0}, 3},
        {"the furthest of the cells beside it", 5, {4, 2}, 3},
        {"beside the rock: no corner is cut round it", 3, {3, 2}, 3},
        {"below the rock: the corner is open", 3, {3, 0}, 2},
        {"two rows off: nothing beside it", 4, {4, 3}, 4},
        {"on the cell it left: follows as before", 3, {4, 1}, 3},
        {"on the cell it heads for", 3, {3, 1}, 3},
    };
    for (const Case& c : cases) {
        follow.pathFollow.pathIndex = c.index;
        follow.CatchUpTo(c.standsOn, open);
        EXPECT_EQ(follow.pathFollow.pathIndex, c.expected) << c.what;
    }
}

TEST(UnitAiPathfinding, NoRouteAnswersMinusOneWithAnEmptyPath) {
    auto grid = MakeGrid(5, 3);
    for (int y = 0; y < 3; ++y) grid->GetGridObject(2, y)->SetInfo(TM::NODE_FINDPATH_WALL);
    grid->GetGridObject(4, 0)->SetInfo(TM::NODE_FINDPATH_WALL);
    struct Case {
        const char* name;
        Vector2Int start, goal;
    };
    for (const Case& c : {Case{"walled off", {0, 0}, {4, 2}}, Case{"goal on a wall", {3, 0}, {4, 0}},
                          Case{"start is the goal", {1, 1}, {1, 1}}, Case{"goal off the grid", {0, 0}, {9, 9}}}) {
        int index = 0;
        EXPECT_TRUE(Solve(*grid, c.start, c.goal, TM::TYPE_UNIT_MOVE_GROUND, &index).empty()) << c.name;
        EXPECT_EQ(index, -1) << c.name;
    }
}

TEST(UnitAiPathfinding, WaterStopsOnlyGroundMoversAndFireStopsNobody) {
    auto grid = MakeGrid(3, 1);
    grid->GetGridObject(1, 0)->SetInfo(TM::NODE_FINDPATH_WATER);
    EXPECT_TRUE(Solve(*grid, {0, 0}, {2, 0}, TM::TYPE_UNIT_MOVE_GROUND).empty());
    EXPECT_EQ(Solve(*grid, {0, 0}, {2, 0}, TM::TYPE_UNIT_MOVE_FLY).size(), 3u);
    EXPECT_EQ(Solve(*grid, {0, 0}, {2, 0}, 0).size(), 3u);
    grid->GetGridObject(1, 0)->SetInfo(TM::NODE_FINDPATH_FIRE);
    EXPECT_EQ(Solve(*grid, {0, 0}, {2, 0}, TM::TYPE_UNIT_MOVE_GROUND).size(), 3u);
    // A ground mover standing in water still walks out.
    grid->GetGridObject(0, 0)->SetInfo(TM::NODE_FINDPATH_WATER);
    EXPECT_EQ(Solve(*grid, {0, 0}, {2, 0}, TM::TYPE_UNIT_MOVE_GROUND).size(), 3u);
}

TEST(UnitAiPathfinding, RoutesMatchThePlainSearchOnRandomFields) {
    std::mt19937 rng(7);
    // Dense fields first, then open ones, where many routes tie; the wide open ones hold hundreds of open nodes.
    struct Field {
        int trials, width, height;
        unsigned spread;
    };
    int trial = 0;
    for (const Field& f : {Field{60, 24, 14, 10}, Field{60, 24, 14, 40}, Field{4, 90, 40, 40}}) {
        for (int t = 0; t < f.trials; ++t, ++trial) {
            auto grid = MakeGrid(f.width, f.height);
            for (int x = 0; x < f.width; ++x) {
                for (int y = 0; y < f.height; ++y) {
                    int roll = static_cast<int>(rng() % f.spread);
                    int type = roll < 2   ? TM::NODE_FINDPATH_WALL
                               : roll < 3 ? TM::NODE_FINDPATH_WATER
                               : roll < 4 ? 3
                                          : 1;
                    grid->GetGridObject(x, y)->SetInfo(type);
                }
            }
            Vector2Int start{static_cast<int>(rng() % static_cast<unsigned>(f.width)),
                             static_cast<int>(rng() % static_cast<unsigned>(f.height))};
            Vector2Int goal{static_cast<int>(rng() % static_cast<unsigned>(f.width)),
                            static_cast<int>(rng() % static_cast<unsigned>(f.height))};
            int mover = static_cast<int>(rng() % 3);
            const std::vector<Vector2Int> plain = PlainSearch(*grid, start, goal, mover);
            ASSERT_EQ(Solve(*grid, start, goal, mover), plain) << "trial " << trial;
            if (f.width > 24) continue;
            // The job form over its own node array finds the same route, and counts the goal's cells from the
            // start.
            std::vector<Pathfinding::PathNode> nodes = Pathfinding::GetPathNodeArray(*grid);
            Pathfinding::FindPathJob{{f.width, f.height}, &nodes, start, goal, mover}.Execute();
            std::vector<PathPosition> written;
            PathFollow follow;
            Pathfinding::SetBufferPathJob{{f.width, f.height}, &nodes, goal, &written, &follow}.Execute();
            std::vector<Vector2Int> route;
            for (const PathPosition& p : written) route.push_back(p.position);
            ASSERT_EQ(route, plain) << "trial " << trial;
            const auto& reached = nodes[static_cast<size_t>(Pathfinding::CalculateIndex(goal.x, goal.y, f.width))];
            if (!plain.empty()) {
                EXPECT_EQ(reached.countJump, static_cast<int>(plain.size())) << "trial " << trial;
            }
            EXPECT_EQ(follow.pathIndex, static_cast<int>(plain.size()) - 1) << "trial " << trial;
        }
    }
}

// Requests share each worker's search space, within a step and from one step to the next, and one solver answers
// four fields of one size with different walls, the first three laid over one grid and the last over a new one:
// a search that left anything behind, or walls kept from an earlier field, would bend the routes after it.
TEST(UnitAiPathfinding, EveryRequestOfABatchGetsThePlainSearchRoute) {
    std::mt19937 rng(11);
    Pathfinding solver;
    auto grid = MakeGrid(30, 16);
    for (int field = 0; field < 4; ++field) {
        if (field == 3) grid = MakeGrid(30, 16);
        for (int x = 0; x < 30; ++x) {
            for (int y = 0; y < 16; ++y) {
                int roll = static_cast<int>(rng() % 12);
                grid->GetGridObject(x, y)->SetInfo(roll < 2   ? TM::NODE_FINDPATH_WALL
                                                   : roll < 3 ? TM::NODE_FINDPATH_WATER
                                                              : TM::NODE_FINDPATH_GROUND);
            }
        }
        std::vector<std::shared_ptr<InfoPathfindingUnit>> requests;
        for (int i = 0; i < 64; ++i) {
            auto request = std::make_shared<InfoPathfindingUnit>();
            request->SetActiveFindPath({static_cast<int>(rng() % 30), static_cast<int>(rng() % 16)},
                                       {static_cast<int>(rng() % 30), static_cast<int>(rng() % 16)});
            request->SetTypeUnitMove(static_cast<int>(rng() % 3));
            requests.push_back(request);
        }
        solver.OnUpdatePathFinding(requests, *grid);
        for (size_t i = 0; i < requests.size(); ++i) {
            const InfoPathfindingUnit& r = *requests[i];
            std::vector<Vector2Int> path;
            for (auto p : r.pathPositions) path.push_back(p.position);
            ASSERT_EQ(path, PlainSearch(*grid, r.pathfindingParams.startPosition, r.pathfindingParams.endPosition,
                                        r.typeUnitMove))
                << "field " << field << " request " << i;
        }
    }
}

TEST(UnitAiPathfinding, ManyRequestsOfOneStepAreEachAnswered) {
    auto grid = MakeGrid(10, 10);
    std::vector<std::shared_ptr<InfoPathfindingUnit>> requests;
    for (int i = 0; i < 9; ++i) {
        auto request = std::make_shared<InfoPathfindingUnit>();
        request->SetActiveFindPath({0, 0}, {i + 1, 0});
        requests.push_back(request);
    }
    Pathfinding().OnUpdatePathFinding(requests, *grid);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(requests[i]->pathFollow.pathIndex, i + 1);
}

TEST(UnitAiPathfinding, CellsAreCentredOnTheirWorldPositions) {
    auto grid = MakeGrid(4, 4, Vector3{-1.0f, -1.0f, 0.0f});
    int x = 0;
    int y = 0;
    grid->GetXY(Vector3{-1.0f, -1.0f, 5.0f}, x, y);
    EXPECT_EQ((Vector2Int{x, y}), (Vector2Int{0, 0}));
    // Exactly half a cell to the right of a centre belongs to the next cell.
    grid->GetXY(Vector3{-0.75f, -1.0f, 0.0f}, x, y);
    EXPECT_EQ(x, 1);
    grid->GetXY(Vector3{-1.3f, -1.3f, 0.0f}, x, y);
    EXPECT_EQ((Vector2Int{x, y}), (Vector2Int{-1, -1}));
    EXPECT_EQ(grid->GetGridObject(x, y), nullptr);
    EXPECT_EQ(grid->GetWorldPosition(2, 1).x, 0.0f);
}

TEST(UnitAiPathfinding, AFileBuildsAGridOfHalfUnitCells) {
    PathfindingInBgData data;
    data.width = 3;
    data.height = 2;
    data.cellSize = 1.0f;
    data.listNode = {{1, 1, TM::NODE_FINDPATH_WALL}, {2, 0, TM::NODE_FINDPATH_WATER}, {7, 7, 2}};
    PathfindingGridSetup setup;
    std::string message;
    EXPECT_TRUE(setup.BuildFromFile(data, "test grid", message));
    const Grid<GridNode>& grid = *setup.pathfindingGrid;
    EXPECT_EQ(grid.GetCellSize(), 0.5f);
    EXPECT_EQ(grid.GetGridObject(1, 1)->typeNode, TM::NODE_FINDPATH_WALL);
    EXPECT_EQ(grid.GetGridObject(2, 0)->typeNode, TM::NODE_FINDPATH_WATER);
    EXPECT_EQ(grid.GetGridObject(0, 0)->typeNode, TM::NODE_FINDPATH_GROUND);
    EXPECT_EQ(grid.GetGridObject(0, 1)->GetCountUnitInGrid(), 0);
}

// A damaged file's size must not make the battle allocate a grid of billions of cells.
TEST(UnitAiPathfinding, AFileOfAbsurdSizeBuildsAnEmptyGridAndSaysSo) {
    for (auto [width, height] : {std::pair{2000000000, 2}, std::pair{3, -1}, std::pair{4001, 4001}}) {
        PathfindingInBgData data;
        data.width = width;
        data.height = height;
        data.listNode = {{1, 1, TM::NODE_FINDPATH_WALL}};
        PathfindingGridSetup setup;
        std::string message;
        EXPECT_FALSE(setup.BuildFromFile(data, "Pathfinding_9", message)) << width << " x " << height;
        EXPECT_EQ(setup.pathfindingGrid->GetWidth() * setup.pathfindingGrid->GetHeight(), 0);
        EXPECT_NE(message.find("Pathfinding_9"), std::string::npos) << message;
    }
}

// The first arena: 40 x 16 cells from (-10, -5), walls exactly under the five props, spawn strips open.
TEST(UnitAiPathfinding, TheFirstArenaGridMatchesItsPicture) {
    ASSERT_TRUE(Resources::FindRoot(nullptr));
    auto data = PathfindingInBgData::CreateFromJSON(std::string(PathfindingGridSetup::kPathPrefix) + "1");
    ASSERT_TRUE(data);
    PathfindingGridSetup setup;
    std::string message;
    ASSERT_TRUE(setup.BuildFromFile(*data, "Pathfinding_1", message)) << message;
    const Grid<GridNode>& grid = *setup.pathfindingGrid;
    ASSERT_EQ(grid.GetWidth(), 40);
    ASSERT_EQ(grid.GetHeight(), 16);
    struct Rect {
        float x0, x1, y0, y1;
    };
    const Rect props[] = {
        {-6.0f, -4.5f, -4.5f, -3.5f}, {2.0f, 3.5f, 0.0f, 0.5f},
        {5.0f, 6.0f, -3.5f, -2.5f},   {-1.0f, 0.5f, 1.0f, 2.0f},
        {6.5f, 8.5f, 1.0f, 2.0f},     {5.0f, 10.0f, -5.0f, -3.0f},  // the ledge in the corner under the skill button
        {5.5f, 10.0f, 1.5f, 3.0f},                                  // the rock in the corner under the pause button
        {-10.0f, -7.0f, 2.5f, 3.0f}};                               // and the rock under the health bar
    for (int x = 0; x < 40; ++x) {
        for (int y = 0; y < 16; ++y) {
            Vector3 centre = grid.GetWorldPosition(x, y);
            bool underProp = false;
            for (const Rect& r : props) {
                underProp = underProp || (centre.x > r.x0 && centre.x < r.x1 && centre.y > r.y0 && centre.y < r.y1);
            }
            EXPECT_EQ(grid.GetGridObject(x, y)->typeNode, underProp ? TM::NODE_FINDPATH_WALL : TM::NODE_FINDPATH_GROUND)
                << "cell " << x << ", " << y;
        }
    }
    EXPECT_NEAR(grid.GetWorldPosition(0, 0).x, -9.75f, 1e-6f);
    EXPECT_NEAR(grid.GetWorldPosition(0, 0).y, -4.75f, 1e-6f);
    // The hero's start and both spawn strips connect.
    int hx = 0, hy = 0, sx = 0, sy = 0;
    grid.GetXY(Vector3{-7.0f, -2.0f, 0.0f}, hx, hy);
    grid.GetXY(Vector3{9.0f, -2.0f, 0.0f}, sx, sy);
    EXPECT_FALSE(Solve(grid, {sx, sy}, {hx, hy}, TM::TYPE_UNIT_MOVE_GROUND).empty());
}

}  // namespace
}  // namespace harrow

namespace harrow {
namespace {

class PathGridDrawingTest : public UnitSceneTest {};

TEST_F(PathGridDrawingTest, TheDrawingFollowsEachBuiltGridAndRedrawsAfterACellChange) {
    SceneObject& object = CreateObject("Grid");
    PathfindingGridSetup& setup = object.AddComponent<PathfindingGridSetup>();
    PathfindingVisual& visual = object.AddComponent<PathfindingVisual>();
    setup.pathfindingVisual = &visual;
    Frames(1);
    setup.SetInfoFindpathGird(Vector3{-2.0f, 1.0f, 0.0f}, 3, 2);
    ASSERT_EQ(visual.GetGrid(), setup.pathfindingGrid.get());
    ASSERT_EQ(visual.Mesh().size(), 6u);
    // Square x * height + y: cell (2, 1), centred on its world position, ground's band of the strip.
    const PathfindingVisual::Square& square = visual.Mesh()[5];
    EXPECT_FLOAT_EQ(square.center.x, -1.0f);
    EXPECT_FLOAT_EQ(square.center.y, 1.5f);
    EXPECT_FLOAT_EQ(square.side, 0.5f);
    EXPECT_FLOAT_EQ(square.uvMax.x, 0.25f);

    setup.pathfindingGrid->GetGridObject(2, 1)->SetTypeNode(TM::NODE_FINDPATH_WALL);
    EXPECT_TRUE(visual.updateMesh);
    Frames(1);
    EXPECT_FALSE(visual.updateMesh);
    EXPECT_FLOAT_EQ(visual.Mesh()[5].uvMin.x, 0.25f);
    EXPECT_FLOAT_EQ(visual.Mesh()[5].uvMax.y, 0.5f);

    // Each painting lays one half-transparent box per cell.
    DebugLines::Clear();
    DebugLines::GizmoPainters().Raise();
    ASSERT_EQ(DebugLines::GizmoBoxes().size(), 6u);
    EXPECT_FLOAT_EQ(DebugLines::GizmoBoxes()[0].color.a, 0.5f);

    // A rebuild hands over the new grid; with the drawing switched off the old one is dropped all the same.
    setup.SetInfoFindpathGird(Vector3{}, 4, 4);
    EXPECT_EQ(visual.Mesh().size(), 16u);
    setup.isShowRennder = false;
    setup.SetInfoFindpathGird(Vector3{}, 2, 2);
    EXPECT_EQ(visual.GetGrid(), nullptr);
    EXPECT_TRUE(visual.Mesh().empty());
    DebugLines::Clear();
}

}  // namespace
}  // namespace harrow
