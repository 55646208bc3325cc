// The enemy content as a wave spawns it: the unit template, the rig skin it draws in, the clips its driver names,
// its definition and plan, and its row in the enemy table. A skin with a missing piece draws a headless zombie, a
// skill the plan cannot start or whose clip the rig lacks never strikes, a summon of a unit with no template
// spawns nothing, a telegraph on an attack that does not charge is never drawn, a boss must warn before it
// strikes, and a hit box lifted off the ground or a flyer the hero does not look for cannot be shot.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_components.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/skeleton/skeleton_animator.h"
#include "engine/assets/object_file.h"
#include "engine/assets/resources.h"
#include "engine/physics/collider.h"
#include "engine/render/device/graphics.h"
#include "engine/render/device/render_device.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/core/helpers/json_helper.h"
#include "game/ai/ai_types.h"
#include "game/ai/plans/plan_action.h"
#include "game/config/config_assets.h"
#include "game/config/info/info_stage.h"
#include "game/config/info/info_world_stage.h"
#include "game/meta/meta_ids.h"
#include "game/meta/records/definitions.h"
#include "game/presentation/anim/spine_unit.h"
#include "game/presentation/presentation_components.h"
#include "game/units/base_unit.h"
#include "game/units/records/info_unit.h"
#include "game/units/unit_types.h"
#include "tests/game/battle/content/unit_content_fixture.h"

namespace harrow {
namespace {

class EnemyContent : public UnitContentFixture {};

struct Enemy {
    int id;
    int combatType;  // 1 melee, 2 ranged
};

// The walker, spitter, bloater, runner, armoured brute, flyer, caller, acid spitter, the brute boss and the bosses
// of worlds 2 to 4: the powder boss, the bayou hulk and the burning preacher; the crawler and the burning zombie.
constexpr Enemy kEnemies[] = {{1, 1}, {2, 2}, {3, 1},  {4, 1},  {5, 1},  {6, 1},  {7, 2},
                              {8, 1}, {9, 1}, {10, 2}, {23, 1}, {24, 1}, {25, 1}, {26, 1}};

void ExpectSkinDrawsEveryPiece(const Skeleton& rig, const std::string& skin) {
    const SkinData* data = rig.FindSkin(skin);
    ASSERT_TRUE(data) << "no skin " << skin;
    for (size_t slot = 0; slot < rig.Slots().size(); ++slot) {
        const SlotData& s = rig.Slots()[slot];
        const AttachmentData* piece = data->Find(static_cast<int>(slot), s.attachment);
        ASSERT_TRUE(piece) << skin << " lacks " << s.name;
        EXPECT_TRUE(Resources::Exists(piece->spritePath, {".svg", ".png"})) << piece->spritePath;
    }
}

void ExpectDriverClipsExist(const Skeleton& rig, const SpineAnimUnitBasic& driver) {
    for (const std::string& clip : {driver.idle, driver.run, driver.hit, driver.die, driver.die2, driver.attack1}) {
        EXPECT_TRUE(rig.FindClip(clip)) << "clip '" << clip << "'";
    }
    for (const std::string& clip : {driver.attack2, driver.attack3, driver.skill1, driver.skill2, driver.reload}) {
        if (!clip.empty()) {
            EXPECT_TRUE(rig.FindClip(clip)) << "clip '" << clip << "'";
        }
    }
    EXPECT_TRUE(rig.FindEvent(driver.eventNameAttack));
    EXPECT_TRUE(rig.FindEvent(driver.eventNameSkill));
}

bool PlanHas(const SetInfoPlanUnitScriptable& plan, int typeKH) {
    for (const auto* list : {&plan.allPlanUse.arrXLAttackTarget, &plan.allPlanUse.arrPlanTrigger}) {
        if (!*list) continue;
        for (const PlanAction& p : **list) {
            if (p.typeKH == typeKH) return true;
        }
    }
    return false;
}

const InfoAttackUnit* AttackOf(const InfoUnit& unit, int indexAttack) {
    if (!unit.arrInfoAttackUnit) return nullptr;
    const auto& attacks = *unit.arrInfoAttackUnit;
    auto found = std::find_if(attacks.begin(), attacks.end(),
                              [&](const InfoAttackUnit& a) { return a.indexAttack == indexAttack; });
    return found == attacks.end() ? nullptr : &*found;
}

// The clip a skill plays: without it the skill event never comes and the skill never strikes.
const std::string* SkillClip(const SpineAnimUnitBasic& driver, int indexSkill) {
    const std::string* clips[] = {&driver.skill1, &driver.skill2, &driver.skill3};
    return indexSkill >= 1 && indexSkill <= 3 ? clips[indexSkill - 1] : nullptr;
}

// Attack skills start from the active-skill plan, summons from the summoning one, each plays a clip of the rig,
// and a telegraph is only drawn for an attack that charges first.
void ExpectSkillsUsable(const InfoUnit& unit, const SetInfoPlanUnitScriptable& plan, const Skeleton& rig,
                        const SpineAnimUnitBasic& driver) {
    if (!unit.arrInfoSkillUnit) return;
    for (const InfoSkillUnit& skill : *unit.arrInfoSkillUnit) {
        SCOPED_TRACE("skill " + std::to_string(skill.idSkill));
        if (skill.idAttack != 0) {
            const InfoAttackUnit* attack = AttackOf(unit, skill.idAttack);
            ASSERT_TRUE(attack) << "attack " << skill.idAttack;
            if (attack->indexAttackDPS != 0) {
                EXPECT_TRUE(AttackOf(unit, attack->indexAttackDPS)) << "burn or poison " << attack->indexAttackDPS;
            }
            if (attack->typeHelpActiveAttack != 0) {
                EXPECT_GT(attack->timeCharge, 0.0f) << "a telegraph without a charge is never shown";
                EXPECT_EQ(attack->posHelpActiveAttack, 2);
            }
        }
        // The attack, the summons and the death burst each play the skill's clip and wait for its event.
        const bool plays = skill.idSkill == 10 || skill.idSkill == 13 || skill.idSkill == 3;
        if (plays) {
            const std::string* clip = SkillClip(driver, skill.indexSkill);
            ASSERT_TRUE(clip && !clip->empty()) << "skill clip " << skill.indexSkill;
            EXPECT_TRUE(rig.FindClip(*clip)) << "clip '" << *clip << "'";
        }
        if (skill.idSkill == 10) {
            EXPECT_TRUE(PlanHas(plan, 25)) << "the plan never starts the attack skill";
        }
        if (skill.idSkill == 3) {
            EXPECT_TRUE(PlanHas(plan, 37)) << "the plan never starts the death burst";
        }
        if (skill.idSkill == 13) {
            EXPECT_TRUE(PlanHas(plan, 37)) << "the plan never starts the summons";
            for (int called : skill.idUnit)
                EXPECT_TRUE(Resources::Load<SceneObject>("Unit/U" + std::to_string(called))) << "calls " << called;
        }
    }
}

bool HasTelegraphedSkill(const InfoUnit& unit) {
    if (!unit.arrInfoSkillUnit) return false;
    return std::any_of(unit.arrInfoSkillUnit->begin(), unit.arrInfoSkillUnit->end(), [&](const InfoSkillUnit& s) {
        const InfoAttackUnit* attack = s.idAttack != 0 ? AttackOf(unit, s.idAttack) : nullptr;
        return attack && attack->typeHelpActiveAttack != 0 && attack->timeCharge > 0.0f;
    });
}

// Bullets fly at the height of the feet they were aimed at: the box must reach down to the ground.
void ExpectHitBoxFromTheGround(const SceneObject& unit) {
    Transform* body = unit.GetTransform().Find("Body");
    ASSERT_TRUE(body);
    const BoxCollider* box = body->Owner().GetComponent<BoxCollider>();
    ASSERT_TRUE(box);
    EXPECT_LE(box->Offset().y - box->Size().y / 2.0f, 0.0f);
    EXPECT_GE(box->Offset().y + box->Size().y / 2.0f, 1.0f);
}

// Every attack of the unit, and the reach its brain closes to, stay inside the hero's gun reach.
void ExpectWithinReach(int id, float reach) {
    Ref<SetInfoUnitScriptable> definition =
        Resources::Load<SetInfoUnitScriptable>("Datas/DataInfoUnit/InfoUnit" + std::to_string(id));
    ASSERT_TRUE(definition) << "unit " << id;
    const InfoUnit& unit = definition->infoUnit;
    EXPECT_LT(unit.rangeAttackX, reach) << "unit " << id;
    if (!unit.arrInfoAttackUnit) return;
    for (const InfoAttackUnit& attack : *unit.arrInfoAttackUnit)
        EXPECT_LT(attack.maxRangeAttackX, reach) << "unit " << id << " attack " << attack.indexAttack;
}

// A kind drawn on the walker's standing rig at another size is hit where it is drawn: its body box is the
// walker's, scaled as its picture is. The flyer's box reaches down from the air and the crawler's is knee high.
void ExpectBodyBoxFollowsDrawnSize(int id, const SceneObject& unit, const BoxCollider& walker) {
    if (id == 6 || id == 8) return;
    Transform* size = unit.GetTransform().Find("mainHeight/rotate/Size");
    const float scale = size ? size->LocalScale().x : 1.0f;
    const BoxCollider* box = unit.GetTransform().Find("Body")->Owner().GetComponent<BoxCollider>();
    EXPECT_NEAR(box->Size().x, walker.Size().x * scale, 1e-3f) << "drawn at " << scale;
    EXPECT_NEAR(box->Size().y, walker.Size().y * scale, 1e-3f) << "drawn at " << scale;
    EXPECT_NEAR(box->Offset().y, walker.Offset().y * scale, 1e-3f) << "drawn at " << scale;
}

TEST_F(EnemyContent, EveryEnemyLoadsDrawsInItsSkinAndCanUseWhatItsDefinitionGivesIt) {
    auto table = JsonHelper::GetJsonList<EnemyDefinition>(Resources::LoadText("Data/Enemies")->Text());
    ASSERT_TRUE(table);
    Ref<SetInfoUnitScriptable> hero = Resources::Load<SetInfoUnitScriptable>("Datas/DataInfoUnit/InfoUnit3001");
    ASSERT_TRUE(hero);
    Ref<SceneObject> walker = Resources::Load<SceneObject>("Unit/U1");
    ASSERT_TRUE(walker && walker->GetTransform().Find("Body"));
    const BoxCollider* walkerBox = walker->GetTransform().Find("Body")->Owner().GetComponent<BoxCollider>();
    ASSERT_TRUE(walkerBox);
    for (const Enemy& e : kEnemies) {
        const std::string id = std::to_string(e.id);
        SCOPED_TRACE("enemy " + id);
        Ref<SceneObject> unit = Resources::Load<SceneObject>("Unit/U" + id);
        ASSERT_TRUE(unit);
        const BaseUnit* base = unit->GetComponent<BaseUnit>();
        ASSERT_TRUE(base);
        EXPECT_EQ(base->idUnit, e.id);
        const SkeletonAnimator* animator = unit->GetComponentInChildren<SkeletonAnimator>(true);
        const SpineAnimUnitBasic* driver = unit->GetComponentInChildren<SpineAnimUnitBasic>(true);
        ASSERT_TRUE(animator && driver && animator->skeleton);
        EXPECT_EQ(animator->skin, driver->skin);
        ExpectSkinDrawsEveryPiece(*animator->skeleton, driver->skin);
        ExpectDriverClipsExist(*animator->skeleton, *driver);
        ExpectHitBoxFromTheGround(*unit);
        ExpectBodyBoxFollowsDrawnSize(e.id, *unit, *walkerBox);

        Ref<SetInfoUnitScriptable> definition =
            Resources::Load<SetInfoUnitScriptable>("Datas/DataInfoUnit/InfoUnit" + id);
        Ref<SetInfoPlanUnitScriptable> plan =
            Resources::Load<SetInfoPlanUnitScriptable>("Datas/DataPlanAIUnit/PlanAIUnit" + id);
        ASSERT_TRUE(definition && plan);
        EXPECT_EQ(definition->infoUnit.id, e.id);
        EXPECT_EQ(plan->idUnit, id);
        EXPECT_EQ(definition->infoUnit.combatType, e.combatType);
        ExpectSkillsUsable(definition->infoUnit, *plan, *animator->skeleton, *driver);
        if (definition->infoUnit.isFly) {
            EXPECT_GT(hero->infoUnit.rangFindTargetFly, 0.0f) << "the hero never aims at it";
        }

        auto row = std::find_if(table->begin(), table->end(), [&](const EnemyDefinition& r) { return r.id == e.id; });
        ASSERT_NE(row, table->end());
        EXPECT_EQ(row->combatType, e.combatType) << "the table row would turn it into the other kind";
        if (row->enemyType == 2) {
            EXPECT_TRUE(HasTelegraphedSkill(definition->infoUnit)) << "a boss strikes without warning";
        }
    }
}

// A new player meets world 1 with the starting gun: nothing there may shoot from beyond its reach, or the hero is
// worn down by what it cannot answer. Each world ends on a boss unit of its own, not on an ordinary kind flagged so.
TEST_F(EnemyContent, WorldOneStaysInsideTheStartingGunsReachAndEachWorldEndsOnItsOwnBoss) {
    auto enemies = JsonHelper::GetJsonList<EnemyDefinition>(Resources::LoadText("Data/Enemies")->Text());
    auto gear = JsonHelper::GetJsonList<EquipmentDefinition>(Resources::LoadText("Data/Equipments")->Text());
    ASSERT_TRUE(enemies && gear);
    const EquipmentDefinition& gun = gear->at(Constants::DEFAULT_WEAPON - 1);
    const float reach = AttributeParseExtenstion::GetValueOf(gun.Attributes, IDs::MOD_ATTACK_RANGE);
    ASSERT_GT(reach, 0.0f);
    std::map<int, int> worldOfBoss;
    for (int worldId = 1; worldId <= 4; ++worldId) {
        SCOPED_TRACE("world " + std::to_string(worldId));
        auto world = InfoWorldStage::CreateFromJSON("Datas/WorldMap/world" + std::to_string(worldId));
        ASSERT_TRUE(world && !world->listInfoPoolInWorld.empty());
        const int lastGroup = world->listInfoPoolInWorld.back()->idGroupGet;
        for (const auto& group : world->listInfoGroup) {
            for (int stageId : group->listIdStage) {
                auto stage = InfoStage::CreateFromJSON("Datas/Map/stage" + std::to_string(stageId));
                ASSERT_TRUE(stage);
                for (const auto* list : {&stage->waves, &stage->listEventWaves, &stage->listTriggerWaves}) {
                    for (const auto& wave : *list) {
                        for (const auto& entry : wave->listEnemys) {
                            if (worldId == 1) ExpectWithinReach(entry->id, reach);
                            if (group->idGroup != lastGroup || !entry->isBoss) continue;
                            auto row = std::find_if(enemies->begin(), enemies->end(),
                                                    [&](const EnemyDefinition& r) { return r.id == entry->id; });
                            ASSERT_NE(row, enemies->end());
                            EXPECT_EQ(row->enemyType, 2) << "stage " << stageId << " ends on enemy " << entry->id;
                            auto [it, fresh] = worldOfBoss.emplace(entry->id, worldId);
                            EXPECT_TRUE(fresh || it->second == worldId) << "enemy " << entry->id << " ends two worlds";
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(worldOfBoss.size(), 4u);
}

}  // namespace
}  // namespace harrow
