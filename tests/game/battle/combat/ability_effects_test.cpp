// The abilities of the shipped table, each picked alone by the hero: what it changes in the numbers the fight
// reads (shots, bounces, pierces, damage, fire rate, crits, health, heals). Every further pick a world offers
// makes the hero stronger, and the armory's pick takes effect at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include "game/battle/world/world_control_stage.h"
#include "game/combat/guns/bullet_controller.h"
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

    // What the hero gets from his picks, each as the fight reads it.
    struct Gains {
        float crowdDamagePerSecond = 0.0f;
        float maxHp = 0.0f;
        float stageHeal = 0.0f;
        float killHeal = 0.0f;
    };
    Gains GainsOf(const std::vector<int>& picks) {
        const InfoUnitData s = With(picks);
        const float crit = 1.0f + static_cast<float>(s.tileCrit) / 100.0f * (s.rateBonusCritDmg - 1.0f);
        // Each extra shot's draw adds a bullet to the shot at its chance; every bullet carries the shot's factor.
        const float bullets = 1.0f + static_cast<float>(s.bonusExtraShot * s.rateExtraShot) / 100.0f;
        return {static_cast<float>(s.atkRange) * bullets * CrowdShare(s) * crit / s.atkSpeedRange,
                static_cast<float>(s.hp), static_cast<float>(s.GetHpRegenEndStage()),
                static_cast<float>(s.GetHpRegenHPMySelfByKillEnemy())};
    }
    // The damage one bullet deals to a crowd of four standing close in a line, as shares of a plain hit: a real
    // bullet bounces or pierces from one to the next while it may.
    float CrowdShare(const InfoUnitData& s) {
        constexpr int kCrowd = 4;
        BulletController& bullet = CreateObject("bullet").AddComponent<BulletController>();
        bullet.basedata.countJumpBullet = s.bonusBounce;
        bullet.basedata.rateDmgBounce = s.rateDmgBounce;
        bullet.basedata.amountXuyen = s.bonusPiercing;
        bullet.basedata.rateBaseDmgPiercing = s.rateBaseDmgPiercing;
        bullet.basedata.rateDmgPiercing = s.rateDmgPiercing;
        bullet.basedata.rateDmgExtraShot = s.rateDmgExtraShot;
        float share = 0.0f;
        for (int hit = 0; hit < kCrowd; ++hit) {
            share += bullet.GetRateDmgBonusBullet();
            if (bullet.basedata.countJumpBullet >= 1) {
                bullet.ActiveJump(hit + 2, {1, 0}, 0);
            } else if (bullet.basedata.amountXuyen >= 1) {
                bullet.ActiveXuyen(hit + 1);
            } else {
                break;
            }
        }
        return share;
    }
    // How often a world lets the ability be taken: its count cap, else enough picks to reach its value cap, else
    // three.
    static int PicksAllowed(const WorldInfoGameplayDefinition& row, size_t at,
                            const AbilitiesSkillDefinition& ability) {
        if (row.SkillAbilitiesMaxAmount[at] > 0) return row.SkillAbilitiesMaxAmount[at];
        float value = ability.Attributes.front().value;
        if (row.SkillAbilitiesMaxValue[at] > 0.0f && value > 0.0f)
            return static_cast<int>(std::ceil(row.SkillAbilitiesMaxValue[at] / value - 1e-4f));
        return 3;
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
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.effect(none)) << "ability " << c.id << " without its pick";
        EXPECT_TRUE(c.effect(With({c.id}))) << "ability " << c.id;
    }
}

// The instant heal is measured at its pick.
TEST_F(AbilityEffects, EveryPickOfAnOfferedAbilityMakesTheHeroStronger) {
    constexpr int kInstantHeal = 12;
    constexpr float kSlack = 1e-4f;
    for (int world = 1; world <= 4; ++world) {
        const WorldInfoGameplayDefinition* row = WorldControlStage::worldInfoGameplay->GetWorldInfoGameplay(world);
        ASSERT_TRUE(row) << world;
        for (size_t at = 0; at < row->SkillAbilitiesId.size(); ++at) {
            const int id = row->SkillAbilitiesId[at];
            if (id == kInstantHeal) continue;
            const AbilitiesSkillDefinition* ability = WorldControlStage::worldInfoGameplay->GetAbilitySkill(id);
            ASSERT_TRUE(ability && !ability->Attributes.empty()) << id;
            std::vector<int> picks;
            Gains before = GainsOf(picks);
            for (int pick = 1; pick <= PicksAllowed(*row, at, *ability); ++pick) {
                picks.push_back(id);
                const Gains after = GainsOf(picks);
                const std::string where =
                    "world " + std::to_string(world) + ", " + ability->name + ", pick " + std::to_string(pick);
                const std::pair<float, float> parts[] = {{before.crowdDamagePerSecond, after.crowdDamagePerSecond},
                                                         {before.maxHp, after.maxHp},
                                                         {before.stageHeal, after.stageHeal},
                                                         {before.killHeal, after.killHeal}};
                bool gained = false;
                for (const auto& [was, is] : parts) {
                    EXPECT_GE(is, was - kSlack) << where << " takes something away";
                    gained = gained || is > was + kSlack;
                }
                EXPECT_TRUE(gained) << where << " gives the fight nothing";
                before = after;
            }
        }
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
