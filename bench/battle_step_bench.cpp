// The whole fixed step of a battle with a crowd of two sides: allies and zombies spread at one density over a
// ground grid sized for the crowd, so that 800 units fight as densely as 50. The battle runs in real frames, so
// that new units start and frame work (pool returns, routines) goes on as in play; only the fixed step is timed.
// Every size times the same stretch of the fight: a fixed warm-up, then a fixed number of steps. Counter `units`:
// live units.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "app/application.h"
#include "engine/core/log.h"
#include "engine/scene/loop.h"
#include "game/battle/hud/gameplay_panel.h"
#include "game/battle/main_game_play.h"
#include "game/battle/setup/battle_systems.h"
#include "game/battle/stage/control_stage.h"
#include "game/battle/world/world_control_stage.h"
#include "game/config/config.h"
#include "game/config/type_manager.h"

namespace harrow {
namespace {

using BenchClock = std::chrono::steady_clock;

// The game's fixed step, so that each frame runs exactly one.
constexpr float kStep = 1.0f / 60.0f;
// Units per square world unit.
constexpr float kDensity = 0.5f;
constexpr int kCrowdUnit = 1;
constexpr float kCellSize = 0.5f;
// Ten seconds bring both sides into contact at every size; the timed steps follow.
constexpr int kWarmUpSteps = 600;
constexpr int kTimedSteps = 240;
constexpr int kRefillEvery = 30;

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
        // A fresh run for every size: the run lives in statics for the life of the process.
        WorldControlStage::ResetWorld();
        ready_ = app_.Start(setup) && StartFight();
        if (!ready_) return;
        beforeStep_ = Loop::AddHook(LoopPhase::BeforeFixedStep, [this] { stepStart_ = BenchClock::now(); });
        afterStep_ = Loop::AddHook(LoopPhase::AfterFixedStep, [this] {
            stepSeconds_ += std::chrono::duration<double>(BenchClock::now() - stepStart_).count();
            ++steps_;
        });
        Refill();
        for (int step = 1; ready_ && step <= kWarmUpSteps; ++step) {
            Frame();
            if (step % kRefillEvery == 0) Refill();
        }
    }
    ~CrowdBattle() {
        Loop::RemoveHook(beforeStep_);
        Loop::RemoveHook(afterStep_);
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
    // One frame; false when the battle stopped playing. Returns the seconds spent in its fixed step.
    double Frame() {
        stepSeconds_ = 0.0;
        int before = steps_;
        app_.Frame(kStep);
        ready_ = ready_ && Battle() && steps_ == before + 1;
        return stepSeconds_;
    }
    // Tops both sides up to the crowd's size, allies on the left half, zombies on the right; one frame releases
    // them.
    void Refill() {
        MainGamePlay* battle = Battle();
        if (!battle) {
            ready_ = false;
            return;
        }
        for (int i = Live(); i < count_; ++i) {
            bool ally = i % 2 == 0;
            float a = static_cast<float>(i) * 0.618034f;
            float x = std::fmod(a * 7.0f, half_) * (ally ? -1.0f : 1.0f);
            float y = std::fmod(a * 3.0f, 2.0f * half_) - half_;
            battle->AddElementInfoSpawnUnit(kCrowdUnit, {x, y, y + 500.0f},
                                            ally ? TypeManager::TAG_INDEX_ALLY : TypeManager::TAG_INDEX_ZOMBIE);
        }
        Frame();
    }
    bool Ready() const { return ready_; }

private:
    // Plays the opening frames (taking the first offered ability, as a player must), stops the waves and sizes
    // the ground grid for the crowd.
    bool StartFight() {
        for (int frame = 0; frame < 600 && !SetUp(); ++frame) {
            app_.Frame(kStep);
            DataPlayerInWorldSave& run = WorldControlStage::dataPlayerInWorldSave;
            GameplayPanel* panel = GameplayPanel::instance();
            if (run.isActivePickAbilitiesSkill && !run.listIdAbilitiesRdPick.empty() && panel)
                panel->PickAbilitiSkill(run.listIdAbilitiesRdPick.front());
        }
        MainGamePlay* battle = Battle();
        if (!SetUp()) return false;
        battle->controlStage->isUpdate = false;
        float side = std::sqrt(static_cast<float>(count_) / kDensity);
        half_ = side * 0.5f;
        int cells = static_cast<int>(side / kCellSize) + 2;
        if (battle->pathfindingGridSetup)
            battle->pathfindingGridSetup->SetInfoFindpathGird({-half_ - kCellSize, -half_ - kCellSize, 0.0f}, cells,
                                                              cells);
        return true;
    }

    // The set-up routine has placed the hero and the battle plays.
    bool SetUp() const {
        MainGamePlay* battle = Battle();
        return battle && battle->controlStage && battle->GetUnitDic(battle->keyUnitControl);
    }

    Application app_;
    std::string dataDir_;
    int count_ = 0;
    float half_ = 1.0f;
    bool ready_ = false;
    int beforeStep_ = 0;
    int afterStep_ = 0;
    BenchClock::time_point stepStart_;
    double stepSeconds_ = 0.0;
    int steps_ = 0;
};

void BattleStep(benchmark::State& state) {
    CrowdBattle crowd(static_cast<int>(state.range(0)));
    if (!crowd.Ready()) {
        state.SkipWithError("the battle did not reach the timed steps");
        return;
    }
    int steps = 0;
    double live = 0.0;
    for (auto _ : state) {
        if (++steps % kRefillEvery == 0) crowd.Refill();
        state.SetIterationTime(crowd.Frame());
        if (!crowd.Ready()) {
            state.SkipWithError("the battle stopped playing");
            break;
        }
        live += crowd.Live();
    }
    state.counters["units"] = live / steps;
}

BENCHMARK(BattleStep)
    ->Arg(50)
    ->Arg(200)
    ->Arg(800)
    ->Iterations(kTimedSteps)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace harrow
