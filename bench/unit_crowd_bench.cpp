// The two crowd passes of the battle step that compare units with units: overlap removal over two army groups,
// and the target job with every unit searching. Units of two sides stand at the same density whatever their
// number, so a pass that scales with the count stays flat per unit. TargetSearchEveryCandidate scores every
// candidate of every looker, the cost the grid avoids.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/core/parallel.h"
#include "game/units/motion/motition_data.h"
#include "game/units/motion/system_ko_trung_unit.h"
#include "game/units/records/base_unit_data.h"
#include "game/units/records/trigger_method_base_unit_data.h"
#include "game/units/targeting/unit_find_target_system.h"

namespace harrow {
namespace {

// About four units a square world unit, as in a packed fight.
constexpr float kUnitsPerArea = 4.0f;
constexpr float kLaneDepth = 6.0f;

// The strip keeps its depth and grows only in length, so density stays the same: 50 units get
// about 2.1 world units of length, 800 get about 33.3. The caller's fixed seed gives the same
// places on each run, which keeps timings comparable between runs.
std::vector<Vector2> Crowd(int count, unsigned seed) {
    std::mt19937 rng(seed);
    const float length = static_cast<float>(count) / (kUnitsPerArea * kLaneDepth);
    std::uniform_real_distribution<float> x(-length * 0.5f, length * 0.5f);
    std::uniform_real_distribution<float> y(-kLaneDepth * 0.5f, kLaneDepth * 0.5f);
    std::vector<Vector2> places;
    for (int i = 0; i < count; i++) places.push_back({x(rng), y(rng)});
    return places;
}

// Measures the two group calls on the same overlapping start each time. Without the restore, later
// iterations would work on units that earlier ones had already moved.
void OverlapRemoval(benchmark::State& state) {
    // The three benches set the same worker count before they time anything, so their figures can
    // be compared.
    Workers::Set(1);
    const int count = static_cast<int>(state.range(0));
    const std::vector<Vector2> places = Crowd(count, 3);
    std::vector<BaseUnitData> start(static_cast<size_t>(count));
    std::vector<MotitionData> motion(static_cast<size_t>(count));
    std::vector<TriggerMethodBaseUnitData> trigger(static_cast<size_t>(count));
    for (int i = 0; i < count; i++) {
        BaseUnitData& d = start[static_cast<size_t>(i)];
        d.ResetValue();
        d.keyDicMain = i + 1;
        d.position = Vector3{places[static_cast<size_t>(i)].x, places[static_cast<size_t>(i)].y, 500.0f};
        motion[static_cast<size_t>(i)].ResetValue();
        motion[static_cast<size_t>(i)].isActiveMoveTo = true;
    }
    // The refs below hold addresses of elements in this vector. It must keep its size: assigning
    // an equally long vector reuses the storage, while growing it would leave the refs dangling.
    std::vector<BaseUnitData> data = start;
    // Two sides, alternating.
    std::vector<SystemKoTrungUnit::UnitRef> sides[2];
    for (int i = 0; i < count; i++) {
        const size_t k = static_cast<size_t>(i);
        // Even indices go to one side and odd to the other, so the sides share the whole strip and
        // overlap each other. Each side is then passed to the system on its own.
        sides[i % 2].push_back({&data[k], &motion[k], &trigger[k]});
    }
    SystemKoTrungUnit system;
    for (auto _ : state) {
        // Only the unit records are restored, and the time of this copy is part of the measured
        // figure.
        data = start;
        system.UpdateCheckKoTrung(sides[0], true);
        system.UpdateCheckKoTrung(sides[1], true);
        benchmark::DoNotOptimize(data.data());
    }
    state.counters["units"] = count;
    state.SetComplexityN(count);
}

// The input of one target pass, shared by both target benches. Entry i of the lookers describes
// the same unit as entry i of the units, so each unit is a candidate and a searcher at once.
struct TargetStep {
    std::vector<InfoUnitToFindTarget> units;
    std::vector<int> races{1, 3};
    std::vector<int> counts{0, 0};
    std::vector<int> bySort;
    // The pairs name 1 and 4 in both directions. Race 3, the other side here, is in neither.
    std::vector<Vector2Int> allies{{1, 4}, {4, 1}};
    std::vector<InfoUnitFindTargetData> lookers;
    std::vector<InfoAreaInFindTargetData> areas;
    std::vector<int> results;

    explicit TargetStep(int count) {
        const std::vector<Vector2> places = Crowd(count, 5);
        for (int i = 0; i < count; i++) {
            InfoUnitToFindTarget u;
            u.keyDicMain = i + 1;
            u.myRace = i % 2 == 0 ? 1 : 3;
            u.position = Vector3{places[static_cast<size_t>(i)].x, places[static_cast<size_t>(i)].y, 500.0f};
            u.widthHalf = 0.25f;
            u.zVatTheHalf = 0.1f;
            u.maxRangeUnitLook = -1;
            u.isShowInBattle = true;
            units.push_back(u);
            InfoUnitFindTargetData l;
            l.typeFindTarget = UnitFindTargetSystem::JobFindTarget::TYPE_FIND_TARGET_NORMAL;
            l.typeModeGame = 4;
            l.keyDicMain = u.keyDicMain;
            l.keyDicTarget = -1;
            l.position = u.position;
            l.indexTag = l.myRace = u.myRace;
            // Wider than the crowd at the sizes run below, whose strip is at most about 33.3 by 6.
            l.maxXFind = l.maxYFind = 999.0f;
            lookers.push_back(l);
        }
        // Groups unit indices by race, in the same order as the races list. Five units give 0, 2,
        // 4, 1, 3 with counts 3 and 2, so the order here, the races and the counts must change
        // together.
        for (int race : {1, 3}) {
            for (int i = 0; i < count; i++) {
                if (units[static_cast<size_t>(i)].myRace == race) bySort.push_back(i);
            }
        }
        counts = {(count + 1) / 2, count / 2};
    }
};

void TargetSearch(benchmark::State& state) {
    Workers::Set(1);
    const int count = static_cast<int>(state.range(0));
    TargetStep step(count);
    UnitFindTargetSystem system;
    for (auto _ : state) {
        system.UpdateFindTarget2(step.units, step.races, step.counts, step.bySort, step.allies, step.lookers,
                                 step.areas, 4, 1, step.results);
        benchmark::DoNotOptimize(step.results.data());
    }
    state.counters["units"] = count;
    state.SetComplexityN(count);
}

// Calls the job directly, once for each looker, on the same input as TargetSearch. The job only
// borrows pointers, so the step must outlive it.
void TargetSearchEveryCandidate(benchmark::State& state) {
    Workers::Set(1);
    const int count = static_cast<int>(state.range(0));
    TargetStep step(count);
    // Sized before its data pointer is taken below; a later resize could leave the job writing to
    // freed memory.
    step.results.resize(step.lookers.size());
    UnitFindTargetSystem::JobFindTarget job;
    job.listAllAlly = &step.allies;
    job.pArrInfoUnitFindTargetData = &step.lookers;
    job.pArrInfoAreaInFindTargetData = &step.areas;
    job.typeModeInGame = 4;
    job.stageGamePlay = 1;
    job.listInfoUnitFindTarget = &step.units;
    job.listRaceCountUnitInfoUnitFindTarget = &step.races;
    job.listCountUnitInRaceInfoUnitFindTarget = &step.counts;
    job.listInfoByRaceSort = &step.bySort;
    job.resulfTargets = step.results.data();
    for (auto _ : state) {
        for (int i = 0; i < count; i++) job.Execute(i);
        benchmark::DoNotOptimize(step.results.data());
    }
    state.counters["units"] = count;
    state.SetComplexityN(count);
}

// The three sizes give the complexity fit its points, with N taken from SetComplexityN. From 50 to
// 800 units a linear pass takes about 16 times as long, a quadratic one about 256 times.
BENCHMARK(OverlapRemoval)->Arg(50)->Arg(200)->Arg(800)->Complexity();
BENCHMARK(TargetSearch)->Arg(50)->Arg(200)->Arg(800)->Complexity();
BENCHMARK(TargetSearchEveryCandidate)->Arg(50)->Arg(200)->Arg(800)->Complexity();

}  // namespace
}  // namespace harrow
