// The battle content that the battle core reads: where world 1's run starts and ends, the world-run ability
// tables and the enemy rows of the two zombies. Every world's stages are checked in campaign_content_test.cpp.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>

#include "engine/assets/resources.h"
#include "engine/scene/scene.h"
#include "framework/core/json_helper.h"
#include "game/battle/pools/gp_assets_collection.h"
#include "game/battle/world/world_info_gameplay.h"
#include "game/config/config.h"
#include "game/config/config_assets.h"
#include "game/config/info_gun.h"
#include "game/config/info_stage.h"
#include "game/config/info_world_stage.h"
#include "game/config/type_manager.h"
#include "game/meta/definitions.h"
#include "game/units/info_unit.h"
#include "game/units/unit_types.h"
#include "tests/game/battle/battle_picture_fixture.h"

namespace harrow {
namespace {

// Loads the shipped battle data from the source tree's resources folder and checks that the tables
// agree with one another and with what battle code expects of them. The world, stage, map, ability
// and enemy tables are read from JSON, while guns and units load as typed assets after their types
// are registered. The root must be set before the first load, and everything loaded is dropped
// after each test, so no test sees what another one loaded. The picture test at the end runs on a
// fixture of its own.
class BattleContent : public ::testing::Test {
protected:
    void SetUp() override { Resources::SetRoot(std::string(HARROWLINE_SOURCE_DIR) + "/resources"); }
    void TearDown() override { Resources::UnloadAll(); }
};

TEST_F(BattleContent, WorldOneDrawsAsManyStagesAsItsMapHasStartsAtStage101AndEndsOnABoss) {
    auto world = InfoWorldStage::CreateFromJSON("Datas/WorldMap/world1");
    ASSERT_TRUE(world);
    auto maps = JsonHelper::GetJsonList<MapDefinition>(Resources::LoadText("Data/Maps")->Text());
    ASSERT_TRUE(maps && !maps->empty());
    // Each pool says how many stages it contributes to a run. Their sum must match the stage total
    // of the first map row, because the two numbers live in separate files and can drift apart
    // when one of them is edited.
    int total = 0;
    for (const auto& pool : world->listInfoPoolInWorld) total += pool->amountGet;
    EXPECT_EQ(total, maps->front().totalStages);
    ASSERT_FALSE(world->listInfoGroup.empty());
    // The first group holds stage 101 alone, so a draw from it can give no other opening stage.
    EXPECT_EQ(world->listInfoGroup.front()->listIdStage, (std::vector<int>{101}));
    // The group that the last pool draws from supplies the end of the run. Every stage listed in
    // it must be a boss stage, since any of them may be the one drawn.
    int lastGroup = world->listInfoPoolInWorld.back()->idGroupGet;
    for (const auto& group : world->listInfoGroup) {
        if (group->idGroup != lastGroup) continue;
        for (int id : group->listIdStage) {
            auto stage = InfoStage::CreateFromJSON("Datas/Map/stage" + std::to_string(id));
            ASSERT_TRUE(stage);
            EXPECT_EQ(stage->typeModeGame, Config::TYPE_MODE_SOLO_CLEAR_MAP_BOSS);
        }
    }
    // The bonus list needs at least one entry for each stage of the run; extra entries do no harm.
    EXPECT_GE(world->listStatsBonusByStageWin.size(), static_cast<size_t>(total));
}

TEST_F(BattleContent, TheAbilityTablesHoldEveryAbilityWithItsAttributeAndTheWorldRowIsConsistent) {
    WorldInfoGameplay tables;
    tables.Init();
    // The entry for an ability stands at its id minus 1. Three attributes serve two abilities
    // each: ids 5 and 6 share attribute 5, ids 7 and 8 share 6, and ids 9 and 10 share 7. From id
    // 11 on, the attribute is therefore the id minus 3, as in 15 to 12.
    const int kAttributeOf[] = {1, 2, 3, 4, 5, 5, 6, 6, 7, 7, 8, 9, 10, 11, 12};
    for (int id = 1; id <= 15; ++id) {
        const AbilitiesSkillDefinition* ability = tables.GetAbilitySkill(id);
        ASSERT_TRUE(ability) << id;
        ASSERT_FALSE(ability->Attributes.empty());
        EXPECT_EQ(ability->Attributes.front().id, kAttributeOf[id - 1]) << id;
        EXPECT_FALSE(ability->name.empty());
    }
    for (int world = 1; world <= 4; ++world) {
        SCOPED_TRACE("world " + std::to_string(world));
        const WorldInfoGameplayDefinition* row = tables.GetWorldInfoGameplay(world);
        ASSERT_TRUE(row);
        // The columns of a world row are parallel lists: position i in each of them describes the
        // ability at position i of SkillAbilitiesId. A column of another length would pair
        // abilities with the wrong limits or ratios, so add or remove an ability in all of them
        // together.
        size_t n = row->SkillAbilitiesId.size();
        for (size_t size : {row->SkillAbilitiesMaxAmount.size(), row->SkillAbilitiesMaxValue.size(),
                            row->randomRatio.size(), row->indexGroupAbilities.size(), row->randomRatioGroup.size(),
                            row->randomRatioArmoryLeft.size(), row->randomRatioArmoryRight.size()})
            EXPECT_EQ(size, n);
        // An ability counts as uncapped when its largest amount is 0 and its largest value is 0 or
        // less; a limit in either column is enough to leave it out.
        int uncapped = 0;
        for (size_t i = 0; i < n; ++i)
            uncapped += row->SkillAbilitiesMaxAmount[i] == 0 && row->SkillAbilitiesMaxValue[i] <= 0 ? 1 : 0;
        EXPECT_GE(uncapped, 3);
        // The lookup gives a position in the row's columns, not an id. It is asserted to be 0 or
        // more before the cast to size_t below, where a negative number would turn into a huge
        // index.
        int extraShot = row->GetIndexOfAbilititySkill(1);
        ASSERT_GE(extraShot, 0);
        // The ability needs an increase for every time the row allows it to be taken: with a
        // largest amount of 3, the list must hold at least 3 increases.
        EXPECT_GE(tables.GetAbilitySkill(1)->Attributes.front().increases.size(),
                  static_cast<size_t>(row->SkillAbilitiesMaxAmount[static_cast<size_t>(extraShot)]));
        // The box rewards are parallel lists too: type, id, value and ratio at one position make
        // up one reward.
        size_t box = row->rewardTypesBox.size();
        EXPECT_GT(box, 0u);
        EXPECT_EQ(row->rewardIdsBox.size(), box);
        EXPECT_EQ(row->rewardValuesBox.size(), box);
        EXPECT_EQ(row->randomRatioBox.size(), box);
    }
}

TEST_F(BattleContent, TheMeleeAndRangedZombiesHaveTheirEnemyRows) {
    auto enemies = JsonHelper::GetJsonList<EnemyDefinition>(Resources::LoadText("Data/Enemies")->Text());
    ASSERT_TRUE(enemies && enemies->size() >= 2);
    // The rows are checked by position as well as by id, so reordering the table fails here even
    // if its contents stay the same.
    EXPECT_EQ((*enemies)[0].id, 1);
    EXPECT_EQ((*enemies)[0].combatType, 1);
    EXPECT_EQ((*enemies)[1].id, 2);
    EXPECT_EQ((*enemies)[1].combatType, 2);
    EXPECT_GT((*enemies)[1].atkRanges.front(), 1.0f);
}

// A volley's aim is tilted by a draw in [-accuracy, accuracy] added to a direction whose |x| + |y| is 1, and its
// bullets stand distanceBulletFire apart: numbers meant as degrees or as a spread of the whole field would send
// the shots anywhere.
TEST_F(BattleContent, TheHerosVolleyGunsShootWhereTheyAim) {
    RegisterConfigTypes();
    RegisterUnitTypes();
    Ref<SetInfoGunScriptable> table = Resources::Load<SetInfoGunScriptable>("Datas/DataInfoGuns/InfoGuns");
    Ref<SetInfoUnitScriptable> hero = Resources::Load<SetInfoUnitScriptable>("Datas/DataInfoUnit/InfoUnit3001");
    ASSERT_TRUE(table && hero && hero->infoUnit.guns);
    // This is a copy, so appending the hero's own guns leaves the loaded table as it was.
    std::vector<InfoGun> guns = table->allInfoGun.arrInfoGuns;
    guns.insert(guns.end(), hero->infoUnit.guns->begin(), hero->infoUnit.guns->end());
    int volleys = 0;
    for (const InfoGun& gun : guns) {
        if (gun.typeGun != TypeManager::ID_GUN_BULLET_DIRECTION) continue;
        ++volleys;
        // The accuracy bounds a draw on both sides of 0, so its size is what matters and the sign
        // is dropped.
        EXPECT_LE(std::fabs(gun.accuracy), 0.2f) << "gun " << gun.id;
        EXPECT_LE(gun.distanceBulletFire, 0.3f) << "gun " << gun.id;
    }
    // The exact count keeps the loop from passing with nothing checked, for example if the guns
    // changed type. Adding a volley gun to either list means raising this number.
    EXPECT_EQ(volleys, 8) << "four guns, in the table and in the hero's own list";
}

// Effects 1 and 2 are a blast with a large camera shake: a unit that fires bullets from a gun would shake the
// field on every shot.
TEST_F(BattleContent, GunShotsOfTheHeroTheRangerTheWagonAndTheSpitterCarryNoBlast) {
    RegisterConfigTypes();
    RegisterUnitTypes();
    for (int id : {3001, 3002, 1001, 2}) {
        Ref<SetInfoUnitScriptable> unit =
            Resources::Load<SetInfoUnitScriptable>("Datas/DataInfoUnit/InfoUnit" + std::to_string(id));
        ASSERT_TRUE(unit && unit->infoUnit.arrInfoAttackUnit) << id;
        for (const InfoAttackUnit& attack : *unit->infoUnit.arrInfoAttackUnit) {
            // Attacks with a gun id below 1 are not fired from a gun and may keep their effect.
            if (attack.idGun < 1) continue;
            EXPECT_EQ(attack.idEffect, 0) << "unit " << id << " gun " << attack.idGun;
        }
    }
}

using BattlePictures = BattlePictureFixture;

TEST_F(BattlePictures, ThePictureRegistryGivesTheFirstBackgroundAndTheExitDoorAndTheMapEffectsLoad) {
    GPAssetsCollection* assets = GPAssetsCollection::instance();
    ASSERT_TRUE(assets);
    // This comes first for a reason: without it, the two comparisons below would also hold if
    // every lookup gave null.
    EXPECT_TRUE(assets->GetTemplateBG(1));
    EXPECT_EQ(assets->GetTemplateBG(9), assets->GetTemplateBG(1)) << "an id past the list takes the first";
    EXPECT_EQ(assets->GetTemplateBG(0), assets->GetTemplateBG(1)) << "so does an id below the list";
    EXPECT_TRUE(assets->GetTemplateDoor(1));
    for (const char* effect :
         {"Templates/Battle/MapEffect1", "Templates/Battle/MapEffect2", "Templates/Battle/MapEffect3"})
        EXPECT_TRUE(Resources::Load<SceneObject>(effect)) << effect;
}

}  // namespace
}  // namespace harrow
