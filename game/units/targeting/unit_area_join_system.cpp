/*
 * Runs timers for the fire, thunder and medkit areas acting on a unit and turns each elapsed
 * period into a queued record and an effect event. UpdateCheckJoinArea hands the question of which
 * areas apply to SurfaceJoin; the update methods then read the trigger flags and timers in the
 * unit's InfoAreaJoinData. Health is not changed here directly.
 */
#include "game/units/targeting/unit_area_join_system.h"

#include "game/battle/main_game_play.h"
#include "game/combat/helpers/other_help_unit.h"
#include "game/combat/hits/damage_into_unit.h"
#include "game/combat/surfaces/surface_join.h"
#include "game/config/type_manager.h"
#include "game/units/base_unit.h"
#include "game/units/records/action_unit.h"
#include "game/units/records/info_area_join_data.h"
#include "game/units/records/info_my_self.h"

namespace harrow {

namespace {

// At most one tick per step; the remainder carries over.
bool Ticks(float& count, float period, float deltaTime) {
    // With a period of 0.5, a count of 0.4 and a step of 0.2, the count reaches 0.6, ticks and
    // keeps 0.1. A step of 1.2 from zero ticks once and leaves 0.7, so the next step ticks again.
    count += deltaTime;
    if (count < period) return false;
    count -= period;
    return true;
}

void Queue(BaseUnit& unit, const InfoAttackUnit& attack) {
    InfoMySelf* body = unit.infoMyself.TryGet();
    // A unit without this part takes no record, though its timer has already been reduced.
    if (!body) return;
    body->AddDmgIntoVT(DmgUnitHelper::GetDmgIntoUnit(-1, TypeManager::HIT_ATTACK_ALL, TypeManager::VATTHE_AREA_SURFACE,
                                                     attack, Vector2{}, unit.baseUnitData.position));
}

void ShowEffect(BaseUnit& unit, int typeEffect, float period, Vector2 offset) {
    ActionUnit* hub = unit.actionUnit.TryGet();
    // Nothing is built when nobody listens. A unit lacking otherHelp still raises the event, with
    // an empty transform.
    if (!hub || hub->ActiveEffectOnUnit.Empty()) return;
    OtherHelpUnit* attack = unit.otherHelp.TryGet();
    hub->ActiveEffectOnUnit.Raise(attack ? attack->trHeightUnit : Ref<Transform>(), typeEffect, period, offset);
}

bool IsDead(const BaseUnit& unit) {
    return unit.trangThaiBeHitData.isDie;
}

}  // namespace

// The check itself is the surfaces' own, which a fire that becomes active also runs for the allies.
void UnitAreaJoinSystem::UpdateCheckJoinArea(int keyBaseUnit) {
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    if (!battle) return;
    length = static_cast<int>(battle->listSurface.size());
    SurfaceJoin::CheckJoinArea(*battle, keyBaseUnit);
}

void UnitAreaJoinSystem::UpdateAllSurFace(BaseUnit& baseUnit, InfoAreaJoinData& infoAreaJoinData, float deltaTime) {
    // Tested once for all three surfaces; a dead unit's timers stand still.
    if (IsDead(baseUnit)) return;
    UpdateSurfaceFire(baseUnit, infoAreaJoinData, deltaTime);
    UpdateSurfaceThunder(baseUnit, infoAreaJoinData, deltaTime);
    UpdateSurfaceMedkit(baseUnit, infoAreaJoinData, deltaTime);
}

void UnitAreaJoinSystem::UpdateSurfaceFire(BaseUnit& baseUnit, InfoAreaJoinData& d, float deltaTime) {
    // The flag is tested first, so the timer advances only while the fire applies, and time left
    // over from before is kept for the next entry.
    if (!d.isTriggerSurfaceFire || !Ticks(d.countTimePerDamFire, d.timePerDamFire, deltaTime)) return;
    ShowEffect(baseUnit, TypeManager::TYPE_EFFECT_BURN_FIRE, d.timePerDamFire, baseUnit.posEffectBurnFire);
    Queue(baseUnit, d.infoDamFirearea);
}

void UnitAreaJoinSystem::UpdateSurfaceThunder(BaseUnit& baseUnit, InfoAreaJoinData& d, float deltaTime) {
    if (!d.isTriggerSurfaceThunder || !Ticks(d.countTimePerDamThunder, d.timePerDamThunder, deltaTime)) return;
    Queue(baseUnit, d.infoAttackThunder);
    ShowEffect(baseUnit, TypeManager::TYPE_EFFECT_THUNDER, d.timePerDamThunder, baseUnit.posEffectBeThunder);
}

void UnitAreaJoinSystem::UpdateSurfaceMedkit(BaseUnit& baseUnit, InfoAreaJoinData& d, float deltaTime) {
    if (!d.isTriggerSurfaceMedkit || !Ticks(d.countTimePerDamMedkit, d.timePerDamMedkit, deltaTime)) return;
    // Healing takes the same route as damage; what sets it apart is the attack record passed
    // along.
    Queue(baseUnit, d.infoAttackMedkit);
    ShowEffect(baseUnit, TypeManager::TYPE_EFFECT_REGEN_HP, d.timePerDamMedkit, baseUnit.posEffectRegenHp);
}

}  // namespace harrow
