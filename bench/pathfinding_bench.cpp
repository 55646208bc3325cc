// One path request across a 120 x 60 field (cells of 0.5, so 60 x 30 world units) with six walls that leave
// alternating gaps at the top and the bottom, so the search has to wind through most of the field.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/ai/pathfinding/grid_node.h"
#include "game/ai/pathfinding/pathfinding.h"
#include "game/config/type_manager.h"

namespace harrow {
namespace {

constexpr int kWidth = 120;
constexpr int kHeight = 60;

std::unique_ptr<Grid<GridNode>> WalledField() {
    auto grid = std::make_unique<Grid<GridNode>>(
        kWidth, kHeight, 0.5f, Vector3{},
        [](Grid<GridNode>& g, int x, int y, int type) { return std::make_unique<GridNode>(g, x, y, type); });
    for (int wall = 0; wall < 6; ++wall) {
        int x = 15 + wall * 18;
        bool gapAtTop = wall % 2 == 0;
        for (int y = 0; y < kHeight; ++y) {
            bool inGap = gapAtTop ? y >= kHeight - 4 : y < 4;
            if (!inGap) grid->GetGridObject(x, y)->SetInfo(TypeManager::NODE_FINDPATH_WALL);
        }
    }
    return grid;
}

void PathFinding(benchmark::State& state) {
    auto grid = WalledField();
    auto request = std::make_shared<InfoPathfindingUnit>();
    request->SetTypeUnitMove(TypeManager::TYPE_UNIT_MOVE_GROUND);
    std::vector<std::shared_ptr<InfoPathfindingUnit>> requests{request};
    Pathfinding solver;
    for (auto _ : state) {
        request->SetActiveFindPath(Vector2Int{0, kHeight / 2}, Vector2Int{kWidth - 1, kHeight / 2});
        solver.OnUpdatePathFinding(requests, *grid);
        benchmark::DoNotOptimize(request->pathFollow.pathIndex);
    }
    state.counters["cells"] = static_cast<double>(request->pathPositions.size());
}
BENCHMARK(PathFinding)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace harrow
