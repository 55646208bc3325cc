// The unit's side of ground surfaces that does not need the surface areas themselves: leaving each kind, the
// walking-sound ticks, and waiting at burning ground.
#include "game/ai/plans/control_plan_ai.h"
#include "game/config/type_manager.h"
#include "game/units/base_unit.h"
#include "game/units/unit_battle.h"

namespace harrow {

void BaseUnit::RSEffectSurface() {
    listSurfaceAreaActive.clear();
}

void BaseUnit::CheckDeActiveSurfaceArea() {
    CheckRemoveSurfaceOil();
    CheckRemoveSurfaceWater();
    CheckRemoveSurfaceFire();
    CheckRemoveSurfaceIce();
    CheckRemoveSurfaceThunder();
    CheckRemoveSurfaceMedkit();
}

void BaseUnit::CheckRemoveSurfaceOil() {
    InfoAreaJoinData& d = infoAreaJoinData;
    if (d.isTriggerSurfaceOil && !d.isTriggerSurfaceOilNew) {
        motitionData.tileSpeedChange = 1.0f;
        UnitBattle::StopTimer(ectSoundWalkOil);
    }
    d.isTriggerSurfaceOil = d.isTriggerSurfaceOilNew;
}

void BaseUnit::CheckRemoveSurfaceWater() {
    InfoAreaJoinData& d = infoAreaJoinData;
    if (d.isTriggerSurfaceWater && !d.isTriggerSurfaceWaterNew) UnitBattle::StopTimer(ectSoundWalkWater);
    d.isTriggerSurfaceWater = d.isTriggerSurfaceWaterNew;
}

void BaseUnit::CheckRemoveSurfaceFire() {
    infoAreaJoinData.isTriggerSurfaceFire = infoAreaJoinData.isTriggerSurfaceFireNew;
}

void BaseUnit::CheckRemoveSurfaceIce() {
    InfoAreaJoinData& d = infoAreaJoinData;
    // Leaving ice restores the attack wait exactly, whatever it was before.
    if (d.isTriggerSurfaceIce && !d.isTriggerSurfaceIceNew) infoUnit.rateSpeedAttack = 1.0f;
    d.isTriggerSurfaceIce = d.isTriggerSurfaceIceNew;
}

void BaseUnit::CheckRemoveSurfaceThunder() {
    infoAreaJoinData.isTriggerSurfaceThunder = infoAreaJoinData.isTriggerSurfaceThunderNew;
}

void BaseUnit::CheckRemoveSurfaceMedkit() {
    infoAreaJoinData.isTriggerSurfaceMedkit = infoAreaJoinData.isTriggerSurfaceMedkitNew;
}

void BaseUnit::PlaySoundWalkOil(int /*key*/) {}

void BaseUnit::PlaySoundWalkWater(int /*key*/) {}

void BaseUnit::CheckTriggerOnAllAreaFire(ControlPlanAIData& /*controlPlanAIData*/) {
    // The attack query for attack 0 answers 0 or -1, never 1 or more, so no ally ever starts waiting at fire;
    // the test is kept so that the rule reads as designed.
    if (!baseUnitData.isActiveAIFire || baseUnitData.myRace != TypeManager::TAG_INDEX_ALLY) return;
    if (baseUnitData.keyDicMainTarget <= 0 || infoUnit.GetIndexInfoAttackUnit(0) < 1) return;
}

void BaseUnit::AreaFireWaitHide() {
    triggerMethodBaseUnitData.areaFireWaitHide = true;
}

void BaseUnit::AreaFireWaitHideTrigger(ControlPlanAIData& controlPlanAIData) {
    if (TriggerCheckActionAI* triggers = UnitBattle::TriggersOf(*this)) triggers->waitOffFireTrigger = false;
    waitAreaFire = nullptr;
    if (UnitBattle::PlanMayEnd(*this, UnitBattle::PlanGuard::AreaFireWaitHide)) {
        controlPlanAIData.SetCuongCheEndKH(true, idUnit, keyDicMain, *this);
    }
    CheckTriggerOnAllAreaFire(controlPlanAIData);
}

void BaseUnit::OffActiveAIFire() {
    baseUnitData.isActiveAIFire = false;
    if (!waitAreaFire) return;
    if (TriggerCheckActionAI* triggers = UnitBattle::TriggersOf(*this)) triggers->waitOffFireTrigger = false;
    waitAreaFire = nullptr;
}

}  // namespace harrow
