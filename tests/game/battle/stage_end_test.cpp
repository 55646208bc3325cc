// The end of a stage in a world run: the clearing death, the protected hero, the ability offer and the stage's
// rewards, the trial that has no run, and the battle display's popups on the way.
#include <gtest/gtest.h>

#include "engine/core/time/time.h"
#include "game/ai/pathfinding/pathfinding.h"
#include "game/battle/hud/gameplay_panel.h"
#include "game/battle/popups/ability_offer.h"
#include "game/battle/world/world_control_stage.h"
#include "game/meta/records/reward_info.h"
#include "tests/game/battle/unit_battle_scene.h"

namespace harrow {
namespace {

// Drives the end of a stage on a battle scene: a test reports a death, offers an empty pick or
// asks for the exit door, then reads the outcome from the battle object and from static state. The
// run lives in statics of Config, WorldControlStage and MainGamePlay, so SetUp writes a known
// three-stage run before each test. The base SetUp must come first, since the stage and the hero
// are attached to the battle it prepares.
class StageEnd : public UnitBattleSceneTest {
protected:
    void SetUp() override {
        UnitBattleSceneTest::SetUp();
        Config::gpTestWorld = Config::gpTestStage = false;
        Config::typeModeInGame = Config::TYPE_MODE_SOLO_CLEAR_MAP;
        SceneObject& stageObject = CreateObject("Stage");
        stage = &stageObject.AddComponent<ControlStage>();
        // The stage starts without waves, so a single death is enough to clear it.
        stage->infoStage = std::make_shared<InfoStage>();
        stage->infoStage->typeModeGame = Config::TYPE_MODE_SOLO_CLEAR_MAP;
        battle->controlStage = stage;
        *WorldControlStage::listIdStageCreate = {101, 102, 103};
        WorldControlStage::indexStageInWorld = 0;
        WorldControlStage::dataPlayerInWorldSave = DataPlayerInWorldSave{};
        WorldControlStage::dataPlayerInWorldSave.listGoldInStage = {50, 60, 70};
        // This static list outlives a test, and the size checks below count from empty.
        MainGamePlay::listAllRewardClaim.clear();
        hero = &Registered(0.0f, TypeManager::TAG_INDEX_ALLY);
        battle->keyUnitControl = hero->keyDicMain;
    }
    void TearDown() override {
        WorldControlStage::listIdStageCreate->clear();
        Config::gpTestWorld = Config::gpTestStage = false;
        Time::SetTimeScale(1.0f);
        UnitBattleSceneTest::TearDown();
    }
    // The last enemy of the stage dies.
    // True when that death ended the battle.
    bool LastEnemyDies() {
        BaseUnit& enemy = Registered(3.0f, TypeManager::TAG_INDEX_ZOMBIE);
        enemy.baseUnitData.myRace = TypeManager::TAG_INDEX_ZOMBIE;
        // No damage is dealt: the death is reported straight to the check, whose answer the tests
        // read.
        return battle->CheckDieUnitToCheckFinishGame(enemy);
    }

    ControlStage* stage = nullptr;
    BaseUnit* hero = nullptr;
};

TEST_F(StageEnd, TheClearingDeathFinishesTheStageOnceAndPutsTheHeroOutOfHarm) {
    EXPECT_TRUE(LastEnemyDies());
    EXPECT_EQ(Config::stageGamePlay, Config::STAGE_GAMEPLAY_FINISH);
    EXPECT_TRUE(hero->baseUnitData.isImmDmg) << "fire, poison or a last bullet cannot kill the hero before the door";
    EXPECT_EQ(WorldControlStage::indexStageInWorld, 1) << "the stage is recorded through the reward step";
    ASSERT_EQ(MainGamePlay::listAllRewardClaim.size(), 0u) << "no reward sink without player data";
    // A second enemy dies while the stage is already in FINISH; the index must stay at 1 and not
    // move on to 2.
    EXPECT_FALSE(LastEnemyDies());
    EXPECT_EQ(WorldControlStage::indexStageInWorld, 1) << "a finished stage ends once";
}

TEST_F(StageEnd, ADeathWhileANormalWaveIsPendingDoesNotEndTheStage) {
    stage->infoStage->waves.push_back(std::make_shared<InfoWave>());
    EXPECT_FALSE(LastEnemyDies());
    EXPECT_EQ(Config::stageGamePlay, Config::STAGE_GAMEPLAY_PLAYING);
    EXPECT_FALSE(hero->baseUnitData.isImmDmg);
}

TEST_F(StageEnd, AStageTrialHasNoRunSoItRecordsAndPaysNothing) {
    Config::gpTestStage = true;
    // With the list empty, index 0 names no stage, so the trial has to end without reading a run
    // entry.
    WorldControlStage::listIdStageCreate->clear();
    LastEnemyDies();
    EXPECT_EQ(Config::stageGamePlay, Config::STAGE_GAMEPLAY_FINISH);
    EXPECT_TRUE(battle->isActivePopupFinish) << "the trial ends as a win";
    EXPECT_FALSE(battle->isEndWorld);
    EXPECT_FALSE(battle->isSaveCompleteMap);
    EXPECT_EQ(WorldControlStage::indexStageInWorld, 0);
    EXPECT_FALSE(WorldControlStage::dataPlayerInWorldSave.isActivePickAbilitiesSkill) << "no ability is drawn";
    EXPECT_EQ(Log::Count(LogType::Error), 0);
}

TEST_F(StageEnd, EqualRewardsAddUpInTheRunsOwnCopy) {
    RewardInfo piece(2, 7, 1, 3);
    // The same object goes in twice: the list must end with one entry of 1 + 1 = 2, while piece
    // still reads 1.
    battle->AddRewardListAll(piece);
    battle->AddRewardListAll(piece);
    ASSERT_EQ(MainGamePlay::listAllRewardClaim.size(), 1u);
    EXPECT_EQ(MainGamePlay::listAllRewardClaim[0].value, 2);
    EXPECT_EQ(piece.value, 1) << "the record a popup lists keeps its own amount";
}

// An offer that comes out empty (every ability capped) has nothing to pick from: no popup may wait for a row.
TEST_F(StageEnd, AnEmptyOfferClearsThePendingPickAndGoesOnAtOnce) {
    SceneObject& displayObject = CreateObject("Display");
    GameplayPanel& display = displayObject.AddComponent<GameplayPanel>();
    // Makes sure the display checked below is the one reached through instance(); otherwise an
    // empty TopPanel would prove nothing.
    ASSERT_EQ(GameplayPanel::instance(), &display);
    struct Case {
        bool armory;
    };
    for (Case c : {Case{false}, Case{true}}) {
        DataPlayerInWorldSave& run = WorldControlStage::dataPlayerInWorldSave;
        // Both flags are set again on each pass, so the one checked was cleared by this pass's own
        // call.
        run.isActivePickAbilitiesSkill = run.isActivePickAbilitiesSkillArmory = true;
        // Without the pause, the armory checks for PLAYING and time scale 1 could pass with no
        // resume at all.
        battle->PauseGame();
        // A counter and not a bool, so a callback that runs twice fails too; it is read right
        // after the call, with no frame in between.
        int completed = 0;
        if (c.armory) {
            ShowArmoryOffer({}, [&] { ++completed; });
        } else {
            ShowAbilityOffer({}, [&] { ++completed; });
        }
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(c.armory ? run.isActivePickAbilitiesSkillArmory : run.isActivePickAbilitiesSkill);
        EXPECT_EQ(display.TopPanel(), nullptr);
        if (c.armory) {
            EXPECT_EQ(Config::stageGamePlay, Config::STAGE_GAMEPLAY_PLAYING) << "the armory resumes as a pick would";
            EXPECT_EQ(Time::TimeScale(), 1.0f);
        }
    }
}

// Walls left of the hero, water right of it: a ground hero's door must stand on the ground strip it can walk.
TEST_F(StageEnd, TheExitDoorStandsOnTheFarthestCellTheHeroCanWalkTo) {
    PathfindingInBgData field;
    field.width = 7;
    field.height = 7;
    field.cellSize = 1.0f;
    // Only x = 3 is left unlisted, which makes it a ground strip one cell wide, from (3, 0) to (3,
    // 6).
    for (int y = 0; y < 7; ++y) {
        for (int x : {0, 1, 2}) field.listNode.push_back({x, y, TypeManager::NODE_FINDPATH_WALL});
        for (int x : {4, 5, 6}) field.listNode.push_back({x, y, TypeManager::NODE_FINDPATH_WATER});
    }
    SceneObject& gridObject = CreateObject("Grid");
    PathfindingGridSetup& grid = gridObject.AddComponent<PathfindingGridSetup>();
    std::string message;
    ASSERT_TRUE(grid.BuildFromFile(field, "test field", message)) << message;
    battle->pathfindingGridSetup = &grid;
    battle->pathfinding = std::make_unique<Pathfinding>();
    battle->infoDoorCompleStage = std::make_shared<InfoDoor>();
    // From the middle both ends of the strip are 3 cells away; expecting (3, 0) also pins which
    // end wins the tie.
    hero->baseUnitData.girdPosNow = {3, 3};
    // Ground movement rules out the water; if it counted, (6, 0) would lie farther away than (3,
    // 0).
    hero->infoUnit.typeMoveUnit = TypeManager::TYPE_UNIT_MOVE_GROUND;
    // The qualified name turns off virtual dispatch, so BattleMainGame's own version runs even if
    // the battle's class overrides it.
    battle->BattleMainGame::ActiveCompleteClearStageModeAutoAttack();
    Vector3 expected = grid.pathfindingGrid->GetWorldPosition(3, 0);
    EXPECT_TRUE(battle->infoDoorCompleStage->isOpen);
    EXPECT_FLOAT_EQ(battle->infoDoorCompleStage->position.x, expected.x);
    EXPECT_FLOAT_EQ(battle->infoDoorCompleStage->position.y, expected.y);
    EXPECT_EQ(battle->GetTypeNodeFindingpath(battle->infoDoorCompleStage->position), TypeManager::NODE_FINDPATH_GROUND);
    EXPECT_EQ(battle->listDoorCompleteStage.size(), 1u);
    EXPECT_TRUE(battle->isShowPosrtNext);
}

}  // namespace
}  // namespace harrow
