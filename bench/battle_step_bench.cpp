// The whole fixed step of a battle with a crowd of two sides: allies and zombies spread at one density over a
// ground grid sized for the crowd, so that 800 units fight as densely as 50. Counter `units`: live units.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "app/application.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "game/battle/count_time_finish.h"
#include "game/battle/main_game_play.h"
#include "game/battle/setup/battle_systems.h"
#include "game/battle/stage/control_stage.h"
#include "game/config/config.h"
#include "game/config/type_manager.h"

namespace harrow {
namespace {

constexpr float kStep = 1.0f / 60.0f;
// Units per square world unit.
constexpr float kDensity = 0.5f;
constexpr int kCrowdUnit = 1;
constexpr float kCellSize = 0.5f;

class CrowdBattle {
public:
    explicit CrowdBattle(int count) : count_(count) {
        dataDir_ = (std::filesystem::temp_directory_path() / "harrow_bench_data").string();
        AppSetup setup;
        setup.headless = true;
        setup.options.scene = "GamePlay";
        setup.options.dataDir = dataDir_;
        setup.options.desktopDir = dataDir_;
        setup.seed = 1;
        Log::SetConsole(false);
        ready_ = app_.Start(setup);
        for (int frame = 0; ready_ && frame < 600 && !Battle(); ++frame) app_.Frame(kStep);
        if (!Battle()) return;
        Battle()->controlStage->isUpdate = false;
        float side = std::sqrt(static_cast<float>(count_) / kDensity);
        half_ = side * 0.5f;
        int cells = static_cast<int>(side / kCellSize) + 2;
        if (Battle()->pathfindingGridSetup)
            Battle()->pathfindingGridSetup->SetInfoFindpathGird({-half_ - kCellSize, -half_ - kCellSize, 0.0f}, cells,
                                                                cells);
        Refill();
    }
    ~CrowdBattle() {
        app_.Shutdown();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }

    MainGamePlay* Battle() const {
        MainGamePlay* battle = MainGamePlay::Instance.TryGet();
        return battle && Config::stageGamePlay == Config::STAGE_GAMEPLAY_PLAYING ? battle : nullptr;
    }
    int Live() const {
        int live = 0;
        for (const auto& brain : Battle()->listBrainUnit) live += brain && brain->Owner().ActiveInHierarchy() ? 1 : 0;
        return live;
    }
    // Tops both sides up to the crowd's size, allies on the left half, zombies on the right.
    void Refill() {
        MainGamePlay* battle = Battle();
        for (int i = Live(); i < count_; ++i) {
            bool ally = i % 2 == 0;
            float a = static_cast<float>(i) * 0.618034f;
            float x = std::fmod(a * 7.0f, half_) * (ally ? -1.0f : 1.0f);
            float y = std::fmod(a * 3.0f, 2.0f * half_) - half_;
            battle->AddElementInfoSpawnUnit(kCrowdUnit, {x, y, y + 500.0f},
                                            ally ? TypeManager::TAG_INDEX_ALLY : TypeManager::TAG_INDEX_ZOMBIE);
        }
        Step();
    }
    // The fixed-step callback's own work, in its order.
    void Step() {
        MainGamePlay* battle = Battle();
        BattleMainGame::deltaTime = kStep;
        if (battle->countTimeFinishSystem) battle->countTimeFinishSystem->UpdateMe(kStep);
        battle->UpdateInBattle(kStep);
        battle->countTimeActive += kStep;
    }
    bool Ready() const { return ready_ && Battle(); }

private:
    Application app_;
    std::string dataDir_;
    int count_ = 0;
    float half_ = 1.0f;
    bool ready_ = false;
};

void BattleStep(benchmark::State& state) {
    CrowdBattle crowd(static_cast<int>(state.range(0)));
    if (!crowd.Ready()) {
        state.SkipWithError("the battle scene did not start");
        return;
    }
    int steps = 0;
    for (auto _ : state) {
        crowd.Step();
        if (++steps % 30 == 0) {
            state.PauseTiming();
            crowd.Refill();
            state.ResumeTiming();
        }
    }
    state.counters["units"] = static_cast<double>(crowd.Live());
}

BENCHMARK(BattleStep)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace harrow
