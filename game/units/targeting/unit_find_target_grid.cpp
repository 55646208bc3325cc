// The per-step grids of the target job, one per army group, and the job's scheduling.
#include <algorithm>
#include <cmath>

#include "engine/core/parallel.h"
#include "game/config/config_gp.h"
#include "game/units/targeting/unit_find_target_system.h"

namespace harrow {

namespace {

using GroupGrid = UnitFindTargetSystem::GroupGrid;

// Prepares and runs one step of parallel target finding. Each entry of the race list gets a grid
// that buckets its slice of the sorted unit list by cell, together with the largest half sizes the
// search needs for its distance bounds. The grids are built first on the calling thread, then a
// job is filled with pointers to the inputs and to the finished grids, and batches of looker
// records run over it. The workers only read the shared lists and grids, and each writes its own
// result slot.
constexpr float kMinCellSize = 0.25f;
constexpr float kMaxCellsPerSide = 1024.0f;

bool IsFinite(Vector3 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Written as a comparison so that a NaN half leaves the current maximum as it is; a negative half
// also changes nothing, because the maximum starts at 0.
float LargerHalf(float current, float half) {
    return half > current ? half : current;
}

// About one candidate a cell, never finer than kMinCellSize nor wider than kMaxCellsPerSide cells.
float CellSizeFor(float extentX, float extentY, int count) {
    const float area = std::max(extentX * extentY, kMinCellSize * kMinCellSize);
    // For 100 units spread over 40 by 10, the area 400 gives sqrt(400 / 100) = 2, so cells are 2
    // units wide and the grid is 21 by 6. The area has a floor above 0, so units standing on one
    // spot still give a usable cell size.
    float cs = std::sqrt(area / static_cast<float>(std::max(count, 1)));
    cs = std::max({cs, kMinCellSize, extentX / kMaxCellsPerSide, extentY / kMaxCellsPerSide});
    return cs;
}

// The clamp is done in double before the cast, since converting a double outside the int range is
// undefined. Callers pass finite coordinates only; NaN would pass through the clamp.
int CellIndex(float v, float origin, float cs, int cells) {
    const double c = std::floor((static_cast<double>(v) - origin) / cs);
    return static_cast<int>(std::clamp(c, 0.0, static_cast<double>(cells - 1)));
}

// Works in three passes over the slice: bounds and maxima, then the count per cell, then
// placement. All three must skip the same units, or the counts and the placed entries would no
// longer agree.
void FillGrid(const std::vector<InfoUnitToFindTarget>& units, const std::vector<int>& bySort, GroupGrid& grid) {
    grid.oddEntries.clear();
    grid.cellEntries.clear();
    grid.cellUnits.clear();
    grid.maxWidthHalf = grid.maxZHalf = 0.0f;
    float minX = 0.0f, maxX = 0.0f, minY = 0.0f, maxY = 0.0f;
    int finite = 0;
    // Turns a slice position into its record through the sorted index list, giving null when
    // either index is out of range. A negative position becomes a huge size_t and fails the same
    // bounds test.
    auto unitAt = [&](int pos) -> const InfoUnitToFindTarget* {
        const size_t at = static_cast<size_t>(grid.sliceStart + pos);
        if (at >= bySort.size() || bySort[at] < 0 || static_cast<size_t>(bySort[at]) >= units.size()) return nullptr;
        return &units[static_cast<size_t>(bySort[at])];
    };
    for (int pos = 0; pos < grid.sliceCount; pos++) {
        const InfoUnitToFindTarget* u = unitAt(pos);
        if (!u) continue;
        // The maxima are taken before the finite test, so they cover the odd entries too. They
        // must never be smaller than the half size of a gridded unit, because the ring search
        // subtracts them to get its lowest possible gap.
        grid.maxWidthHalf = LargerHalf(grid.maxWidthHalf, u->widthHalf);
        grid.maxZHalf = LargerHalf(grid.maxZHalf, u->zVatTheHalf);
        if (!IsFinite(u->position)) {
            grid.oddEntries.push_back(pos);
            continue;
        }
        const Vector3 p = u->position;
        // The first finite unit sets the bounds outright; starting from the initial 0 would
        // stretch the grid to the world origin.
        minX = finite ? std::min(minX, p.x) : p.x;
        maxX = finite ? std::max(maxX, p.x) : p.x;
        minY = finite ? std::min(minY, p.y) : p.y;
        maxY = finite ? std::max(maxY, p.y) : p.y;
        finite++;
    }
    if (finite == 0) {
        // A zero size tells the search to stop after the odd entries, so the old contents of
        // cellStart are not read.
        grid.width = grid.height = 0;
        return;
    }
    grid.cellSize = CellSizeFor(maxX - minX, maxY - minY, finite);
    grid.originX = minX;
    grid.originY = minY;
    // In double, as the cells are found, so that every candidate lies inside without clamping.
    grid.width = static_cast<int>(std::floor((static_cast<double>(maxX) - minX) / grid.cellSize)) + 1;
    grid.height = static_cast<int>(std::floor((static_cast<double>(maxY) - minY) / grid.cellSize)) + 1;
    // One element more than there are cells, so that cellStart[c + 1] is valid for the last cell
    // as well.
    grid.cellStart.assign(static_cast<size_t>(grid.width) * static_cast<size_t>(grid.height) + 1, 0);
    // Counting sort by cell; positions stay ascending inside a cell.
    auto cellOf = [&](const InfoUnitToFindTarget& u) {
        return static_cast<size_t>(CellIndex(u.position.y, grid.originY, grid.cellSize, grid.height)) *
                   static_cast<size_t>(grid.width) +
               static_cast<size_t>(CellIndex(u.position.x, grid.originX, grid.cellSize, grid.width));
    };
    for (int pos = 0; pos < grid.sliceCount; pos++) {
        const InfoUnitToFindTarget* u = unitAt(pos);
        // Counts go one slot to the right, so that the running sum turns them into start offsets:
        // cells holding 2, 0 and 3 units give 0, 2, 2, 5.
        if (u && IsFinite(u->position)) grid.cellStart[cellOf(*u) + 1]++;
    }
    for (size_t c = 1; c < grid.cellStart.size(); c++) grid.cellStart[c] += grid.cellStart[c - 1];
    grid.cellEntries.assign(static_cast<size_t>(finite), 0);
    grid.cellUnits.resize(static_cast<size_t>(finite));
    // A moving write cursor for each cell, kept apart because cellStart itself must stay unchanged
    // for the search.
    grid.cellFill.assign(grid.cellStart.begin(), grid.cellStart.end() - 1);
    for (int pos = 0; pos < grid.sliceCount; pos++) {
        const InfoUnitToFindTarget* u = unitAt(pos);
        if (!u || !IsFinite(u->position)) continue;
        const size_t at = static_cast<size_t>(grid.cellFill[cellOf(*u)]++);
        grid.cellEntries[at] = pos;
        grid.cellUnits[at] = *u;
    }
}

}  // namespace

void UnitFindTargetSystem::BuildGroupGrids(const std::vector<InfoUnitToFindTarget>& listInfoUnitFindTarget,
                                           const std::vector<int>& listRaceCountUnitInfoUnitFindTarget,
                                           const std::vector<int>& listCountUnitInRaceInfoUnitFindTarget,
                                           const std::vector<int>& listInfoByRaceSort, std::vector<GroupGrid>& grids) {
    // FindTarget limits its loop with the same minimum, so grid g and group g describe the same
    // slice.
    const size_t races =
        std::min(listRaceCountUnitInfoUnitFindTarget.size(), listCountUnitInRaceInfoUnitFindTarget.size());
    grids.resize(races);
    int sliceStart = 0;
    for (size_t g = 0; g < races; g++) {
        GroupGrid& grid = grids[g];
        grid.race = listRaceCountUnitInfoUnitFindTarget[g];
        grid.sliceStart = sliceStart;
        grid.sliceCount = std::max(listCountUnitInRaceInfoUnitFindTarget[g], 0);
        // Adds the raw count, not the clamped one, exactly as FindTarget does. The two running
        // starts must match, because a position found through the grid is looked up again from
        // FindTarget's own start.
        sliceStart += listCountUnitInRaceInfoUnitFindTarget[g];
        FillGrid(listInfoUnitFindTarget, listInfoByRaceSort, grid);
    }
}

void UnitFindTargetSystem::UpdateFindTarget2(const std::vector<InfoUnitToFindTarget>& listInfoUnitFindTarget,
                                             const std::vector<int>& listRaceCountUnitInfoUnitFindTarget,
                                             const std::vector<int>& listCountUnitInRaceInfoUnitFindTarget,
                                             const std::vector<int>& listInfoByRaceSort,
                                             const std::vector<Vector2Int>& listAllAlly,
                                             const std::vector<InfoUnitFindTargetData>& pArrInfoUnitFindTargetData,
                                             const std::vector<InfoAreaInFindTargetData>& pArrInfoAreaInFindTargetData,
                                             int typeModeInGame, int stageGamePlay, std::vector<int>& resulfTargets) {
    BuildGroupGrids(listInfoUnitFindTarget, listRaceCountUnitInfoUnitFindTarget, listCountUnitInRaceInfoUnitFindTarget,
                    listInfoByRaceSort, groupGrids);
    // Must come before data() is taken below, since a resize may move the storage.
    resulfTargets.resize(pArrInfoUnitFindTargetData.size());
    JobFindTarget job;
    job.listAllAlly = &listAllAlly;
    job.pArrInfoUnitFindTargetData = &pArrInfoUnitFindTargetData;
    job.pArrInfoAreaInFindTargetData = &pArrInfoAreaInFindTargetData;
    job.typeModeInGame = typeModeInGame;
    job.stageGamePlay = stageGamePlay;
    job.listInfoUnitFindTarget = &listInfoUnitFindTarget;
    job.listRaceCountUnitInfoUnitFindTarget = &listRaceCountUnitInfoUnitFindTarget;
    job.listCountUnitInRaceInfoUnitFindTarget = &listCountUnitInRaceInfoUnitFindTarget;
    job.listInfoByRaceSort = &listInfoByRaceSort;
    job.resulfTargets = resulfTargets.data();
    job.groupGrids = &groupGrids;
    // The job lives on this stack frame and is captured by reference, so the loop has to finish
    // before the function returns.
    ParallelFor(static_cast<int>(pArrInfoUnitFindTargetData.size()), ConfigGP::LOOP_BATCH_FIND_TARGET,
                [&job](int begin, int end) {
                    for (int i = begin; i < end; i++) job.Execute(i);
                });
}

}  // namespace harrow
