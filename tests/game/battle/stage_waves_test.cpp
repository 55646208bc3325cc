// The stage's wave machine, event and trigger waves, and the spawn queue, run without units: a release that
// finds no unit in the pools counts as released, so the machine's clock and positions tell the story.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/log.h"
#include "game/battle/battle_main_game.h"
#include "game/battle/count_time_finish.h"
#include "game/battle/stage/control_stage.h"
#include "game/battle/stage/element_info_spawn_unit.h"
#include "game/battle/stage/spawn_wave.h"
#include "game/config/config.h"
#include "game/config/type_manager.h"

namespace harrow {
namespace {

// An eighth of a second is exact in binary floating point, so summed steps carry no rounding error
// and the release times further down can be compared with plain equality.
constexpr float kStep = 0.125f;

std::shared_ptr<InfoEnemyWave> Entry(int id, int amount, float delay) {
    auto entry = std::make_shared<InfoEnemyWave>();
    entry->id = id;
    entry->amount = amount;
    entry->delaySpawm = delay;
    entry->indexPosition = 1;
    return entry;
}

// The two delays differ: delayWave runs before the wave begins to release, while delaySpawm is
// added to an entry's own delay in the release phase.
std::shared_ptr<InfoWave> Wave(float delayWave, float delaySpawm, std::vector<std::shared_ptr<InfoEnemyWave>> units) {
    auto wave = std::make_shared<InfoWave>();
    wave->typeWave = TypeManager::TYPE_SPAWN_WAVE_DELAY;
    wave->delayWave = delayWave;
    wave->delaySpawm = delaySpawm;
    wave->listEnemys = std::move(units);
    return wave;
}

class StageWaves : public ::testing::Test {
protected:
    void SetUp() override {
        // The stage flag is static and outlives a fixture. TheMachineStopsForAFinishedBattle
        // leaves it at FINISH, so without this line a later test would start with a stopped
        // machine.
        Config::stageGamePlay = Config::STAGE_GAMEPLAY_PLAYING;
        stage.infoStage = std::make_shared<InfoStage>();
        timers.Init();
    }
    void TearDown() override { timers.Destroy(); }
    // Steps until the machine has released `released` units of the current wave; the time it took.
    float TimeUntil(const std::function<bool()>& done, float limit = 30.0f) {
        float t = 0.0f;
        // The condition is checked before the first step, so one that already holds gives 0. The
        // limit keeps a stuck machine from hanging the run; the return value alone does not tell
        // success from a timeout, which is why callers check the condition again.
        while (!done() && t < limit) {
            stage.UpdateMe(kStep);
            t += kStep;
        }
        return t;
    }
    ControlStage stage;
    CountTimeFinish timers;
};

TEST_F(StageWaves, AWaveReleasesAfterItsDelayThenEveryEntryDelay) {
    stage.infoStage->waves = {Wave(3.0f, 1.0f, {Entry(1, 2, 0.5f)})};
    stage.StartSetupStage();
    float first = TimeUntil([&] { return stage.indexAmountEnemyInList == 1; });
    // The delay phase (3 s) and the release phase (1 + 0.5 s); each phase change costs the step it happens in.
    EXPECT_NEAR(first, 4.5f + kStep, 2 * kStep);
    // The second unit waits the full 1 + 0.5 s again, because this machine counts the wave's
    // delaySpawm for every unit. A SpawnWave runner counts it only once.
    float second = TimeUntil([&] { return stage.CheckEndNormalWave(); });
    EXPECT_NEAR(second, 1.5f, 2 * kStep);
    EXPECT_EQ(stage.stateSpawmWave, ControlStage::STATE_NONE);
}

TEST_F(StageWaves, ANormalEntryOfAmountZeroStillReleasesOneUnitAndAStageWithoutWavesIsDoneAtOnce) {
    stage.StartSetupStage();
    EXPECT_TRUE(stage.CheckEndNormalWave());
    stage.infoStage->waves = {Wave(0.0f, 0.0f, {Entry(1, 0, 0.0f), Entry(2, 1, 0.0f)})};
    stage.StartSetupStage();
    // With all delays at zero, one step goes to leaving the delay phase and the next releases the
    // first entry, which moves indexListEnemy from 0 to 1.
    stage.UpdateMe(kStep);
    stage.UpdateMe(kStep);
    EXPECT_EQ(stage.indexListEnemy, 1) << "the empty entry released its one unit";
    TimeUntil([&] { return stage.CheckEndNormalWave(); }, 2.0f);
    EXPECT_TRUE(stage.CheckEndNormalWave());
}

// An empty wave has no release that could move the machine on, so it has to be skipped explicitly
// or the second wave would not be reached within the 2 s limit.
TEST_F(StageWaves, AWaveWithoutUnitsIsPassedAndTheNextWavePlays) {
    stage.infoStage->waves = {Wave(0.0f, 0.0f, {}), Wave(0.0f, 0.0f, {Entry(1, 1, 0.0f)})};
    stage.StartSetupStage();
    TimeUntil([&] { return stage.CheckEndNormalWave(); }, 2.0f);
    EXPECT_TRUE(stage.CheckEndNormalWave());
}

TEST_F(StageWaves, TheMachineStopsForAFinishedBattle) {
    stage.infoStage->waves = {Wave(0.5f, 0.0f, {Entry(1, 1, 0.0f)})};
    stage.StartSetupStage();
    Config::stageGamePlay = Config::STAGE_GAMEPLAY_FINISH;
    // Forty steps are 5 s, ten times the wave's delay, so a machine that still ran would have
    // finished. The zero countTime shows that the clock itself stands still, not just the
    // releases.
    for (int i = 0; i < 40; ++i) stage.UpdateMe(kStep);
    EXPECT_FALSE(stage.CheckEndNormalWave());
    EXPECT_EQ(stage.countTime, 0.0f);
}

// For event waves delayWave is a start time counted from the set-up, and the list may come in any
// order. Here 10, 5, 5 starts as 5, 5.125 and 10, since the second wave due at 5 s has to wait for
// the next step.
TEST_F(StageWaves, EventWavesStartInTimeOrderOnePerStep) {
    auto late = Wave(10.0f, 0.0f, {Entry(1, 1, 0.0f)});
    auto early = Wave(5.0f, 0.0f, {Entry(2, 1, 0.0f)});
    auto alsoEarly = Wave(5.0f, 0.0f, {Entry(3, 1, 0.0f)});
    stage.infoStage->listEventWaves = {late, early, alsoEarly};
    stage.StartSetupStage();
    int started = 0;
    float t = 0.0f;
    std::vector<float> startTimes;
    while (t < 12.0f) {
        stage.UpdateMe(kStep);
        t += kStep;
        // Two waves started in one step would be recorded as a single change, so the count of
        // three start times also proves that each had a step of its own.
        if (stage.indexEventWave != started) {
            started = stage.indexEventWave;
            startTimes.push_back(t);
        }
    }
    ASSERT_EQ(startTimes.size(), 3u);
    EXPECT_FLOAT_EQ(startTimes[0], 5.0f);
    EXPECT_FLOAT_EQ(startTimes[1], 5.0f + kStep);
    EXPECT_FLOAT_EQ(startTimes[2], 10.0f);
    EXPECT_FALSE(stage.isHasEventWave);
}

// Positions count from 1 and ids play no part: 2 selects the second wave, whose id is 7. Both 0
// and 3 fall outside the list of two, and each logs one message and adds no runner.
TEST_F(StageWaves, ATriggerNamesItsWaveByPositionAndAnUnknownOneIsLogged) {
    auto five = Wave(0.0f, 0.0f, {Entry(1, 1, 0.0f)});
    five->id = 5;
    auto seven = Wave(0.0f, 2.0f, {Entry(2, 1, 0.0f)});
    seven->id = 7;
    stage.infoStage->listTriggerWaves = {five, seven};
    stage.ActiveTriggerWave(2);
    ASSERT_EQ(stage.listSpawnWaveEvent.size(), 1u);
    EXPECT_EQ(stage.listSpawnWaveEvent[0]->infoWave, seven);
    // The log counts are global, so they are cleared here to count only the two calls that follow.
    Log::ResetCounts();
    stage.ActiveTriggerWave(3);
    stage.ActiveTriggerWave(0);
    EXPECT_EQ(stage.listSpawnWaveEvent.size(), 1u);
    EXPECT_EQ(Log::Count(LogType::Message), 2);
}

TEST_F(StageWaves, ARunnerWaitsItsOwnDelayOnceThenEachEntryDelay) {
    SpawnWave runner(stage.infoStage, Wave(0.0f, 2.0f, {Entry(1, 3, 1.0f)}));
    runner.StartSpawn();
    std::vector<float> releases;
    float t = 0.0f;
    while (runner.isActive && t < 10.0f) {
        // Both positions are folded into one number, so a release shows whether it advances the
        // count within an entry or moves on to the next entry. This holds while amounts stay below
        // 100.
        int before = runner.indexAmountEnemyInList + runner.indexListEnemy * 100;
        runner.UpdateDelaySpawnWave(kStep);
        t += kStep;
        if (runner.indexAmountEnemyInList + runner.indexListEnemy * 100 != before) releases.push_back(t);
    }
    // The first release comes at 2 + 1 s, the later ones 1 s apart because the wave's own delay is
    // not charged again.
    EXPECT_EQ(releases, (std::vector<float>{3.0f, 4.0f, 5.0f}));
}

TEST_F(StageWaves, DropsRespawnAfterTheirTimeUntilTheirMaximum) {
    stage.infoStage->infoDropItem = std::make_shared<InfoDropItem>();
    stage.infoStage->infoDropItem->rateDropGold = 100;
    stage.infoStage->infoDropItem->maxIndexDropGold = 2;
    stage.infoStage->infoDropItem->timeRespawnGold = 1.0f;
    stage.CheckDropItem({});
    // The second call comes before any timer step, so the 1 s respawn time still holds the drop
    // back and the index stays at 1.
    stage.CheckDropItem({});
    EXPECT_EQ(stage.indexSpawnGold, 1);
    // Nine steps are 1.125 s, just past the respawn time.
    for (int i = 0; i < 9; ++i) timers.UpdateMe(kStep);
    stage.CheckDropItem({});
    EXPECT_EQ(stage.indexSpawnGold, 2);
    // Another 2.5 s is well past the respawn time, so only the maximum of 2 can stop a third drop.
    for (int i = 0; i < 20; ++i) timers.UpdateMe(kStep);
    stage.CheckDropItem({});
    EXPECT_EQ(stage.indexSpawnGold, 2);
}

// Elements wait in listElementInfoSpawnUnit; the update releases the ready ones and moves them to
// listElementInfoSpawnUnitSave, from which GetElementInfoSpawnUnit takes them again. Delays run on
// the timers, which a test must step itself.
class SpawnQueue : public ::testing::Test {
protected:
    void SetUp() override { timers.Init(); }
    void TearDown() override { timers.Destroy(); }
    CountTimeFinish timers;
    BattleMainGame battle;
};

TEST_F(SpawnQueue, ReadyElementsAreReleasedAndKeptForReuse) {
    battle.AddElementInfoSpawnUnit(Entry(1, 1, 0.0f), {}, {}, 1, 1, 2, 0, 0.0f, 0.0f);
    battle.AddElementInfoSpawnUnit(7, {}, 1);
    battle.UpdateListElementInfoSpawnUnit();
    EXPECT_TRUE(battle.listElementInfoSpawnUnit.empty());
    ASSERT_EQ(battle.listElementInfoSpawnUnitSave.size(), 2u);
    EXPECT_FALSE(battle.listElementInfoSpawnUnitSave[0]->infoUnit) << "the wave entry is let go";
    auto reused = battle.listElementInfoSpawnUnitSave[0];
    EXPECT_EQ(battle.GetElementInfoSpawnUnit(), reused);
}

TEST_F(SpawnQueue, AWaitingElementStaysQueuedWhileTheReadyOnesAroundItAreReleasedLastFirst) {
    DamageIntoUnit damage;
    InfoAttackUnit attack;
    battle.AddElementInfoSpawnUnit(7, {}, 1);
    battle.CreateUnitSoulSkill(true, 3, 29, {5, 5, 505}, {}, 5, 0, 0, damage, attack, 1.0f, 0, 0, 0);
    battle.AddElementInfoSpawnUnit(8, {}, 1);
    // The elements are held before the update, because it removes entries and the indexes then no
    // longer name the same ones.
    auto first = battle.listElementInfoSpawnUnit[0];
    auto waiting = battle.listElementInfoSpawnUnit[1];
    auto last = battle.listElementInfoSpawnUnit[2];
    battle.UpdateListElementInfoSpawnUnit();
    ASSERT_EQ(battle.listElementInfoSpawnUnit.size(), 1u);
    EXPECT_EQ(battle.listElementInfoSpawnUnit[0], waiting);
    ASSERT_EQ(battle.listElementInfoSpawnUnitSave.size(), 2u);
    // The saved order is the reverse of the queue, as a walk from the back gives. Removing an
    // entry that way does not shift those still to be visited.
    EXPECT_EQ(battle.listElementInfoSpawnUnitSave[0], last);
    EXPECT_EQ(battle.listElementInfoSpawnUnitSave[1], first);
}

TEST_F(SpawnQueue, AReusedElementIsNeitherReadyAtOnceNorFiredByAnEarlierTimer) {
    DamageIntoUnit damage;
    InfoAttackUnit attack;
    battle.CreateUnitSoulSkill(true, 3, 29, {5, 5, 505}, {}, 5, 0, 0, damage, attack, 1.0f, 0, 0, 0);
    ASSERT_EQ(battle.listElementInfoSpawnUnit.size(), 1u);
    auto element = battle.listElementInfoSpawnUnit[0];
    EXPECT_EQ(element->posStart, (Vector3{0.0f, -2.5f, 497.5f}));
    EXPECT_FALSE(element->isActiveSpawn);
    // Dropped before its delay ran out, then reused with a longer delay.
    element->ResetPool();
    // The move to the saved list is done by hand, without a release, so the first 1 s timer has
    // not run out when the element is used again.
    battle.listElementInfoSpawnUnit.clear();
    battle.listElementInfoSpawnUnitSave.push_back(element);
    battle.CreateUnitSoulSkill(false, 3, 10, {5, 5, 505}, {}, 5, 0, 0, damage, attack, 3.0f, 0, 0, 0);
    ASSERT_EQ(battle.listElementInfoSpawnUnit[0], element);
    EXPECT_FLOAT_EQ(element->posStart.x, 3.2f);
    // After 1.5 s the first timer's 1 s has passed but the new 3 s delay has not, so an active
    // element here would have been fired by the old timer.
    for (int i = 0; i < 12; ++i) timers.UpdateMe(kStep);
    EXPECT_FALSE(element->isActiveSpawn);
    // Twelve more steps make exactly 3 s, so the element becomes ready when the delay is reached,
    // not one step later.
    for (int i = 0; i < 12; ++i) timers.UpdateMe(kStep);
    EXPECT_TRUE(element->isActiveSpawn);
}

TEST_F(SpawnQueue, UnknownKindsAreLoggedAndReleaseNothing) {
    ElementInfoSpawnUnit element;
    element.typeSpawnUnit = 9;
    Log::ResetCounts();
    element.ActiveSpawnUnit();
    // The next two cases use a known kind with an unknown sub-kind, so each branch has to log its
    // own unknown value.
    element.typeSpawnUnit = ElementInfoSpawnUnit::kSummon;
    element.typeAppearSummon = 3;
    element.ActiveSpawnUnit();
    element.typeSpawnUnit = ElementInfoSpawnUnit::kSoulSkill;
    element.typeItemMove = 7;
    element.ActiveSpawnUnit();
    EXPECT_EQ(Log::Count(LogType::Message), 3);
}

}  // namespace
}  // namespace harrow
