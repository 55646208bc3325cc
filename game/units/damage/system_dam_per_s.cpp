/*
 * Runs timed damage on a unit with elements that are reused between effects. SetInfoDMG takes an
 * idle element or makes one, copies the causer's stats into it and puts it on the running list;
 * UpdateSystem then steps it, and each tick hands a newly built packet to the unit's body. An
 * element whose isActive has gone false returns to the idle list when UpdateSystem next reaches
 * it. A caller should therefore not keep the returned reference beyond that run, since the same
 * object may later serve another effect.
 */
#include "game/units/damage/system_dam_per_s.h"

#include "game/battle/main_game_play.h"
#include "game/combat/hits/damage_into_unit.h"
#include "game/config/type_manager.h"
#include "game/units/base_unit.h"
#include "game/units/records/info_my_self.h"
#include "game/units/unit_battle.h"

namespace harrow {

void ElementDamPerS::SetInfo(BaseUnit& pBaseUnit, const InfoAttackUnit& pInfoAttackDMG, int pKeyDicUnitDMG,
                             const InfoUnitData& pInfoUnitDMG, int pTypeVatTheDMG) {
    baseUnit = pBaseUnit;
    infoAttackDMG = pInfoAttackDMG;
    keyDicUnitDMG = pKeyDicUnitDMG;
    infoUnitDMG = pInfoUnitDMG;
    typeVatTheDMG = pTypeVatTheDMG;
    isActive = true;
    timeActive = countTimeActive = infoAttackDMG.timeActiveDPS;
    timeDPS = infoAttackDMG.timeDPS;
    // The first tick has its own delay and later ones follow the period. An active time of 3, a
    // first delay of 0.5 and a period of 1 give ticks at about 0.5, 1.5 and 2.5 seconds.
    countTimeDPS = infoAttackDMG.firstTimeActiveDPS;
}

void ElementDamPerS::UpdateCountTime(float deltaTime) {
    if (!isActive) return;
    countTimeActive -= deltaTime;
    countTimeDPS -= deltaTime;
    // Once per step at most, whatever the period.
    if (countTimeDPS <= 0.0f) {
        // Adding the period instead of setting it keeps the overshoot: a countdown at -0.05 with a
        // period of 1 restarts at 0.95, so late steps do not push the following ticks back.
        countTimeDPS += timeDPS;
        AddDMGForUnit();
    }
    if (countTimeActive <= 0.0f) {
        countTimeActive = 0.0f;
        // Listeners get a last update with a share of 0 before the completion call.
        OnUpdate();
        if (ActionComp) ActionComp();
        isActive = false;
    } else {
        OnUpdate();
    }
}

void ElementDamPerS::AddDMGForUnit() {
    BaseUnit* unit = baseUnit.TryGet();
    InfoMySelf* body = unit ? unit->infoMyself.TryGet() : nullptr;
    if (!body) return;
    Vector3 start = unit->baseUnitData.position;
    DamageIntoUnit packet =
        keyDicUnitDMG != 0
            ? DmgUnitHelper::GetDmgIntoUnit(keyDicUnitDMG, TypeManager::HIT_ATTACK_MYSELF, infoUnitDMG,
                                            TypeManager::VATTHE_DISEASES, infoAttackDMG, Vector2{}, start, false)
            : DmgUnitHelper::GetDmgIntoUnit(0, TypeManager::HIT_ATTACK_MYSELF, TypeManager::VATTHE_DISEASES,
                                            infoAttackDMG, Vector2{}, start);
    body->AddDmgIntoVT(packet);
}

void ElementDamPerS::OnUpdate() {
    if (ActionUpdate) ActionUpdate(timeActive != 0.0f ? countTimeActive / timeActive : 0.0f);
}

void ElementDamPerS::OnComplete() {
    if (ActionComp) ActionComp();
    isActive = false;
}

// The callbacks are dropped so that a reused element cannot call the listeners of its former
// effect.
void ElementDamPerS::Reset() {
    ActionComp = nullptr;
    ActionUpdate = nullptr;
    isActive = false;
}

ElementDamPerS& SystemDamPerS::SetInfoDMG(BaseUnit& baseUnit, const InfoAttackUnit& infoAttackUnit, int keyDicUnitDMG) {
    std::unique_ptr<ElementDamPerS> element;
    if (!listCountTimeUnActive.empty()) {
        element = std::move(listCountTimeUnActive.front());
        listCountTimeUnActive.erase(listCountTimeUnActive.begin());
    } else {
        element = std::make_unique<ElementDamPerS>();
    }
    InfoUnitData causer = InfoUnitData::defaultNew();
    int typeVatThe = 0;
    if (keyDicUnitDMG >= 1) {
        MainGamePlay* battle = UnitBattle::Context();
        BaseUnit* source = battle ? battle->GetUnitDic(keyDicUnitDMG) : nullptr;
        if (source) {
            causer = source->infoUnit;
            typeVatThe = source->baseUnitData.typeVatThe;
        } else {
            keyDicUnitDMG = -1;
        }
    }
    element->SetInfo(baseUnit, infoAttackUnit, keyDicUnitDMG, causer, typeVatThe);
    listCountTime.push_back(std::move(element));
    // The list holds pointers, so this reference survives the list growing.
    return *listCountTime.back();
}

void SystemDamPerS::UpdateSystem(float deltaTime) {
    // Going backwards lets an element be erased without skipping one. An element added during a
    // tick lands behind the current index and takes its first step in the next call.
    for (size_t i = listCountTime.size(); i-- > 0;) {
        listCountTime[i]->UpdateCountTime(deltaTime);
        if (listCountTime[i]->isActive) continue;
        listCountTime[i]->Reset();
        listCountTimeUnActive.push_back(std::move(listCountTime[i]));
        listCountTime.erase(listCountTime.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void SystemDamPerS::StopCountTime(ElementDamPerS* item) {
    // Only marks the element: ActionComp is not called, and the next UpdateSystem does the
    // clean-up.
    if (item && item->isActive) item->isActive = false;
}

void SystemDamPerS::ResetPool() {
    for (size_t i = listCountTime.size(); i-- > 0;) {
        listCountTime[i]->Reset();
        listCountTimeUnActive.push_back(std::move(listCountTime[i]));
    }
    listCountTime.clear();
}

}  // namespace harrow
