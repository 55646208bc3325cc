// The fifteen abilities of the shipped table, each picked alone by the hero: what it changes in the numbers the
// fight reads (shots, bounces, bursts, pierces, damage, fire rate, crits, health, heals, shield). The armory's
// pick takes effect at once.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "game/battle/world/world_control_stage.h"
#include "game/units/stats/set_info_into_unit.h"
#include "game/units/unit_battle_hooks.h"
#include "tests/game/battle/unit_battle_scene.h"

namespace harrow {
namespace {

std::string ShippedTable(const char* name) {
    std::ifstream file(std::string(HARROWLINE_SOURCE_DIR) + "/resources/DataInGame/" + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class AbilityEffects : public UnitBattleSceneTest {
protected:
    void SetUp() override {
        UnitBattleSceneTest::SetUp();
        Config::typeModeInGame = Config::TYPE_MODE_SOLO_CLEAR_MAP;
        WorldControlStage::worldInfoGameplay = std::make_unique<WorldInfoGameplay>();
        WorldControlStage::worldInfoGameplay->ReadAbilitiesSkill(ShippedTable("AbilitiesSkill.json"));
        WorldControlStage::worldInfoGameplay->ReadWorldInfoGameplay(ShippedTable("WorldInfoGameplay.json"));
        WorldControlStage::dataPlayerInWorldSave = DataPlayerInWorldSave{};
        UnitBattleHooks::InstallWorldAbilities();
        hero = &Registered();
        battle->keyUnitControl = hero->keyDicMain;
    }
    // The hero's stats with only this ability picked, derived as at the start of a stage.
    InfoUnitData With(std::vector<int> picks) {
        InfoUnitData stats;
        stats.basedata.hp = 1000;
        stats.atkRangeBase = 100;
        stats.basedata.speedAttackRange = 0.5f;
        stats.basedata.critDmg = 1.5f;
        SetInfoIntoUnit::SetInfoAbilitiesSkill(*hero, stats, picks);
        stats.RefreshInfoPickAbilitiesSkill();
        return stats;
    }

    BaseUnit* hero = nullptr;
};

TEST_F(AbilityEffects, EachAbilityChangesWhatTheFightReads) {
    const InfoUnitData none = With({});
    struct Case {
        int id;
        std::function<bool(const InfoUnitData&)> effect;
    };
    const std::vector<Case> cases = {
        {1, [](const InfoUnitData& s) { return s.bonusExtraShot == 1; }},
        {2, [](const InfoUnitData& s) { return s.bonusBounce == 1; }},
        {3, [](const InfoUnitData& s) { return s.bonusBrustShot == 1; }},
        {4, [](const InfoUnitData& s) { return s.bonusPiercing == 1; }},
        {5, [](const InfoUnitData& s) { return s.atkRange == 110; }},
        {6, [](const InfoUnitData& s) { return s.atkRange == 120; }},
        {7, [&](const InfoUnitData& s) { return s.atkSpeedRange < none.atkSpeedRange; }},
        {8, [&](const InfoUnitData& s) { return s.atkSpeedRange < With({7}).atkSpeedRange; }},
        {9, [](const InfoUnitData& s) { return s.tileCrit == 5 && s.bonusCritDmgBoost > 0.0f; }},
        {10, [](const InfoUnitData& s) { return s.tileCrit == 10 && s.bonusCritDmgBoost > 0.1f; }},
        {11, [](const InfoUnitData& s) { return s.hp == 1150; }},
        {13, [](const InfoUnitData& s) { return s.GetHpRegenEndStage() == 100; }},
        {14, [](const InfoUnitData& s) { return s.GetHpRegenKillEnemy(500) == 10; }},
        {15, [](const InfoUnitData& s) { return s.bonusTimeInvincibleShieldBoost > 0.0f; }},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.effect(none)) << "ability " << c.id << " without its pick";
        EXPECT_TRUE(c.effect(With({c.id}))) << "ability " << c.id;
    }
}

TEST_F(AbilityEffects, TheMedkitHealsAtThePickAndIsNotKept) {
    hero->unitHpData.maxHp = 1000;
    hero->unitHpData.hp = 200;
    hero->unitHpData.inverseMaxHP = 0.001f;
    WorldControlStage::PickedAbilitySkill(12);
    EXPECT_EQ(hero->unitHpData.hp, 500) << "30% of the maximum";
    EXPECT_TRUE(WorldControlStage::dataPlayerInWorldSave.listIdAbilitiesSkillPick.empty());
}

TEST_F(AbilityEffects, TheArmorysAttackPickWorksAtOnceNotAtTheNextStage) {
    hero->infoUnit.atkRangeBase = 100;
    hero->infoUnit.basedata.hp = 1000;
    hero->infoUnit.RefreshInfoPickAbilitiesSkill();
    ASSERT_EQ(hero->infoUnit.atkRange, 100);
    WorldControlStage::dataPlayerInWorldSave.listIdAbilitiesSkillPick = {6, 11};
    battle->ActiveCompletePickSkillArmory();
    EXPECT_EQ(hero->infoUnit.atkRange, 120);
    EXPECT_EQ(hero->infoUnit.hp, 1150);
}

}  // namespace
}  // namespace harrow
