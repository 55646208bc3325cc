// The unit's guns: the gun dictionary, magazines and both ways of reloading.
#include <string>

#include "engine/core/log.h"
#include "engine/scene/transform.h"
#include "game/ai/brain_unit.h"
#include "game/ai/conditions/trigger_check_action_ai.h"
#include "game/ai/plans/control_plan_ai.h"
#include "game/battle/count_time_finish.h"
#include "game/battle/main_game_play.h"
#include "game/combat/helpers/other_help_unit.h"
#include "game/units/base_unit.h"

namespace harrow {

namespace {

// A timer callback that outlives nothing: silent once the part is gone.
template <class F>
auto Guarded(OtherHelpUnit* self, F f) {
    return [ref = Ref<OtherHelpUnit>(self), f](auto... args) {
        if (OtherHelpUnit* p = ref.TryGet()) (p->*f)(args...);
    };
}

// A refill starts from an empty magazine: a shot taken in the step the magazine ran dry leaves it below 0, and
// counting from there a full refill would stop one short of the clip and leave the gun marked reloading for good.
int RefillBase(const InfoGun& gun) {
    return gun.indexBullet > 0 ? gun.indexBullet : 0;
}

}  // namespace

InfoGun* OtherHelpUnit::FindGun(int idGun) {
    auto it = dicInfoGun.find(idGun);
    return it == dicInfoGun.end() ? nullptr : &it->second;
}

void OtherHelpUnit::SetupGunForUnit() {
    dicInfoGun.clear();
    if (!baseUnit) return;
    const auto& guns = baseUnit->infoUnit.basedata.guns;
    if (!guns || guns->empty()) return;
    // The first record of an id wins.
    for (const InfoGun& gun : *guns) dicInfoGun.emplace(gun.id, gun);
}

void OtherHelpUnit::AddGun(int idGun) {
    if (dicInfoGun.count(idGun)) return;
    InfoGun gun = MainGamePlay::Instance ? MainGamePlay::Instance->allInfoGuns.GetInfo(idGun) : InfoGun::defaultNew();
    dicInfoGun.emplace(idGun, gun);
}

void OtherHelpUnit::AddIndexBulletIntoGun(int idGun, int indexBullet) {
    InfoGun* gun = FindGun(idGun);
    if (!gun) {
        Log::Error("chua co gun : " + std::to_string(idGun));
        return;
    }
    gun->indexBullet += indexBullet;
}

void OtherHelpUnit::CheckBulletGun(int idGun) {
    InfoGun* gun = FindGun(idGun);
    if (!gun || !baseUnit) return;
    BaseUnit& unit = *baseUnit;
    if (gun->indexBullet <= 0) {
        if (unit.infoUnit.basedata.isAutoReloadBullet) {
            CountTimeFinish* timers = CountTimeFinish::instance();
            if (ecdReload > 0 && timers) timers->Stop(ecdReload);
            ecdReload = 0;
            idGunRanDry = idGun;
            if (timers) {
                ecdReload = timers->SetInfo(gun->timeReload, Guarded(this, &OtherHelpUnit::AutoReloadBulletDone),
                                            Guarded(this, &OtherHelpUnit::UpdateCdBullet), false, 0.0f, 0.0f);
            }
        } else if (unit.brainUnit && unit.brainUnit->controlPlanAI &&
                   unit.brainUnit->controlPlanAI->triggerCheckActionAI) {
            unit.brainUnit->controlPlanAI->triggerCheckActionAI->reloadTrigger = true;
        }
        unit.infoUnit.isActiveReloadBullet = true;
    }
    if (MainGamePlay* battle = MainGamePlay::Instance.TryGet(); battle && unit.keyDicMain == battle->keyUnitControl) {
        battle->UpdateUIInfoGun(gun->indexBullet, unit.infoUnit.bonusRideReducBulletFire);
    }
}

void OtherHelpUnit::UpdateCdBullet(int /*pKeyDic*/, float rateTime) {
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    if (battle && baseUnit && baseUnit->keyDicMain == battle->keyUnitControl) battle->UpdateUIInfoCdReloadGun(rateTime);
}

void OtherHelpUnit::AutoReloadBulletDone(int pKeyDic) {
    if (pKeyDic == ecdReload) ecdReload = 0;
    if (!baseUnit) return;
    BaseUnit& unit = *baseUnit;
    // The gun in use; a unit without one (or no longer carrying it) refills the gun that ran dry.
    int idGun = unit.infoUnit.idGunUse;
    InfoGun* gun = FindGun(idGun);
    if (!gun) {
        idGun = idGunRanDry;
        gun = FindGun(idGun);
    }
    if (!gun) return;
    int count = RefillBase(*gun) + gun->bulletReload;
    if (count >= gun->clipSize) {
        count = gun->clipSize;
        unit.infoUnit.isActiveReloadBullet = false;
    }
    gun->indexBullet = count;
    if (MainGamePlay* battle = MainGamePlay::Instance.TryGet(); battle && unit.keyDicMain == battle->keyUnitControl) {
        battle->UpdateUIInfoGun(count, unit.infoUnit.bonusRideReducBulletFire);
    }
}

void OtherHelpUnit::ReloadAddBullet(int idGun, int indexBullet) {
    InfoGun* gun = FindGun(idGun);
    if (!gun || !baseUnit) {
        Log::Error("chua co gun : " + std::to_string(idGun));
        return;
    }
    BaseUnit& unit = *baseUnit;
    int count = RefillBase(*gun) + indexBullet;
    if (count >= gun->clipSize) {
        count = gun->clipSize;
        unit.infoUnit.isActiveReloadBullet = false;
        if (unit.brainUnit && unit.brainUnit->controlPlanAI && unit.brainUnit->controlPlanAI->triggerCheckActionAI) {
            unit.brainUnit->controlPlanAI->triggerCheckActionAI->reloadTrigger = false;
        }
    }
    gun->indexBullet = count;
}

void OtherHelpUnit::UpdateHeightImgBullet() {
    if (posBullet && baseUnit) heightGunStartModeAuto = posBullet->Position().y - baseUnit->baseUnitData.position.y;
}

}  // namespace harrow
