// The unit's own per-step tick, dropping and losing its target, the three battle power-ups and the ally fear.
#include <algorithm>

#include "engine/scene/transform.h"
#include "game/battle/count_time_finish.h"
#include "game/battle/main_game_play.h"
#include "game/combat/hits/effect_on_unit.h"
#include "game/config/config.h"
#include "game/config/type_manager.h"
#include "game/units/base_unit.h"
#include "game/units/damage/system_dam_per_s.h"
#include "game/units/display/hp_bar_unit.h"
#include "game/units/records/info_my_self.h"
#include "game/units/unit_battle.h"

namespace harrow {

namespace {

// The bar's clock runs three times as fast as the unit's. With timeHide at its default of 2.0, a
// bar left alone hides after about 0.67 seconds of step time.
constexpr float kHpBarTimeScale = 3.0f;
// Left edge of the span where a walking-in zombie counts as joined; the right edge is a setting.
constexpr float kJoinBattleLeft = -60.0f;
// Target-finding limits in boss mode and once the stage is finished.
constexpr float kOpenFindTargetLimit = 60.0f;
// A factor whose neutral value is 1, which EndPWDMG writes back.
constexpr float kPowerDamageRate = 1.15f;
// Unlike the damage rate this is a share with a neutral value of 0, which EndPWProtect writes
// back.
constexpr float kProtectShare = 0.15f;

// A one-shot power-up timer of the unit; its completion receives the timer's key.
int StartPowerUpTimer(BaseUnit& unit, float seconds, void (BaseUnit::*onEnd)(int)) {
    // A key of 0 stands for no timer; the end methods write the same value once their timer is
    // done.
    CountTimeFinish* timers = UnitBattle::Timers();
    if (!timers) return 0;
    Ref<BaseUnit> self = &unit;
    return timers->SetInfo(
        seconds,
        [self, onEnd](int key) {
            // The timer holds a reference that can come up empty, so a unit that is gone before
            // the time runs out is simply skipped.
            if (BaseUnit* u = self.TryGet()) (u->*onEnd)(key);
        },
        nullptr, false, 0.0f, 0.0f);
}

bool IsAlly(const BaseUnit& unit) {
    return unit.baseUnitData.myRace == TypeManager::TAG_INDEX_ALLY;
}

}  // namespace

void BaseUnit::UpdateMe(ControlPlanAIData& /*controlPlanAIData*/, float deltaTime) {
    UpdateTouchSkill();
    UpdateCountDownTouchSkill(deltaTime);
    // Time without a target grows only while there is none, and stops at the cap instead of
    // counting on.
    if (baseUnitData.isNotHasTarget) {
        baseUnitData.countTimeNotHasTarget =
            std::min(baseUnitData.countTimeNotHasTarget + deltaTime, BaseUnitData::kMaxTimeNotHasTarget);
    }
    UpdateCountTimeDelay(deltaTime);
    unitAllLinkUnitData.UpdateMe(deltaTime);
    // The flag spares units with a hidden bar the lookup on every step. It drops in the first step
    // that finds the bar hidden or gone, and only HpBarForChange here raises it again.
    if (hpBarMayBeShown) {
        HpBarUnit* bar = hpbar.TryGet();
        if (bar) bar->UpdateMe(deltaTime * kHpBarTimeScale);
        hpBarMayBeShown = bar && bar->IsShown();
    }
}

// Code that is about to show or change the bar must get it through this method. While the flag is
// false UpdateMe does not step the bar, so a bar shown by another way would not count down to
// hiding.
HpBarUnit* BaseUnit::HpBarForChange() {
    hpBarMayBeShown = true;
    return hpbar.TryGet();
}

// The flag falls one step after the wait has run out, not in the same step. A wait of 0.25 with
// steps of 0.1 goes to 0.15, 0.05 and -0.05, and the fourth step clears the flag, so the wait can
// rest slightly below zero.
void BaseUnit::UpdateCountTimeDelay(float deltaTime) {
    if (!infoUnit.updateTimeSpeedAttack) return;
    if (infoUnit.timeWaitAttack > 0.0f) {
        infoUnit.timeWaitAttack -= deltaTime;
    } else {
        infoUnit.updateTimeSpeedAttack = false;
    }
}

void BaseUnit::UpdateMeSystemDPS(float deltaTime) {
    UpdateSystemDPS(deltaTime);
}

void BaseUnit::UpdateSystemDPS(float deltaTime) {
    systemDPS.UpdateSystem(deltaTime);
}

// Joining happens once: after mMoveJoinBattle is set, walking out of the span again changes
// nothing here. Both edges count as inside.
void BaseUnit::UpdateMoveJoinBattle() {
    if (!infoUnit.basedata.isZombie || mMoveJoinBattle) return;
    const float x = GetTransform().Position().x;
    if (x < kJoinBattleLeft || x > Config::xRightJoinBattle) return;
    mMoveJoinBattle = true;
    motitionData.UnActiveMoveJoinBattle();
}

// Raises the unit's lost-target event once its whole body has left the span where targets may be
// found. Allies are tested only at the left edge and enemies and zombies only at the right; a unit
// of another group is never outside.
void BaseUnit::UpdateKnockBackFindTarget() {
    const bool open =
        Config::typeModeInGame == Config::TYPE_MODE_BOSS || Config::stageGamePlay == Config::STAGE_GAMEPLAY_FINISH;
    const float left = open ? -kOpenFindTargetLimit : Config::xMinFindTarget;
    const float right = open ? kOpenFindTargetLimit : Config::xMaxFindTarget;
    const InfoMySelf* body = infoMyself.TryGet();
    const float halfWidth = body ? body->basedata.widthHalf : 0.0f;
    const float x = GetTransform().Position().x;
    const int group = baseUnitData.myRace;
    bool outside = false;
    // The edge nearest the field decides. With the limit at -60 and a half width of 0.5, an ally
    // at -60.4 reaches to -59.9 and still counts as inside, while at -60.6 it reaches only to
    // -60.1 and is outside.
    if (group == TypeManager::TAG_INDEX_ALLY) outside = x + halfWidth < left;
    if (group == TypeManager::TAG_INDEX_ENEMY || group == TypeManager::TAG_INDEX_ZOMBIE) {
        outside = x - halfWidth > right;
    }
    // A ClearTarget handler on this event takes itself off the same event while it is being
    // raised.
    if (outside && !actionRvMyTarget.Empty()) actionRvMyTarget.Raise();
}

void BaseUnit::ClearTarget() {
    ClearTargetActive();
}

void BaseUnit::ClearTargetActive() {
    // Leave the old target's callback and look list first: once the key is -1 nobody could, and the old target
    // leaving later would make this unit drop an unrelated target.
    int old = baseUnitData.keyDicMainTarget;
    // Keys of 0 or less mean no target, so the battle is asked only for a positive key. A target
    // that can no longer be found is passed over and the unit's own fields are still reset.
    MainGamePlay* battle = UnitBattle::Context();
    if (BaseUnit* target = old > 0 && battle ? battle->GetUnitDic(old) : nullptr) {
        target->actionRvMyTarget.Remove(this, &BaseUnit::ClearTarget);
        if (InfoMySelf* body = target->infoMyself.TryGet()) {
            body->RemoveIndexLook(infoUnit.basedata.rangeAttackX <= 0.0f, keyDicMain);
        }
    }
    baseUnitData.isActiveAIFire = true;
    triggerMethodBaseUnitData.setTargetNull = true;
    baseUnitData.keyDicMainTarget = -1;
    baseUnitData.isNotHasTarget = true;
    // A dead unit gets its target fields cleared but neither ends a plan nor asks for a new
    // target.
    if (trangThaiBeHitData.isDie) return;
    // The guard decides only whether the running plan is cut short; the search for a new target is
    // requested either way.
    if (UnitBattle::PlanMayEnd(*this, UnitBattle::PlanGuard::ClearTarget)) UnitBattle::ForcePlanEnd(*this);
    triggerMethodBaseUnitData.findTarget = true;
}

void BaseUnit::ClearLockTarget() {
    baseUnitData.isLockTarget = false;
}

void BaseUnit::SetDirectLookPosition(Vector2 directionLook) {
    baseUnitData.directionLookAt = directionLook;
}

void BaseUnit::SetPosStartSkill(Vector3 pPosStartSkill) {
    posStartSkill = pPosStartSkill;
}

void BaseUnit::BuffSpeedUp() {
    if (!IsAlly(*this)) return;
    isPWSpeed = true;
    motitionData.AddMovePWSpeed(infoUnit.moveSpeed * 0.1f * ratePWSpeed);
    // Taking the power-up again restarts its full time. The old timer has to stop first, because
    // EndPWSpeed removes the bonus whatever key it receives and would cut the renewed one short.
    UnitBattle::StopTimer(ectPWSpeed);
    ectPWSpeed = StartPowerUpTimer(*this, timePWSpeed, &BaseUnit::EndPWSpeed);
}

void BaseUnit::BuffDMG() {
    if (!IsAlly(*this)) return;
    infoUnit.ratePWDMG = kPowerDamageRate;
    isPWDMG = true;
    UnitBattle::StopTimer(ectPWDMG);
    ectPWDMG = StartPowerUpTimer(*this, timePWDMG, &BaseUnit::EndPWDMG);
}

void BaseUnit::BuffProtect() {
    if (!IsAlly(*this)) return;
    infoUnit.ratePWResDMG = kProtectShare;
    isPWProtect = true;
    UnitBattle::StopTimer(ectPWProtect);
    ectPWProtect = StartPowerUpTimer(*this, timePWProtect, &BaseUnit::EndPWProtect);
}

void BaseUnit::EndPWSpeed(int key) {
    // The comparison protects only the stored key, so that a newer timer's key is not wiped; the
    // lines after it run for any key.
    if (key == ectPWSpeed) ectPWSpeed = 0;
    isPWSpeed = false;
    motitionData.RemovePWSpeed();
    RemoveEffectPW(Config::PW_SPEED);
}

void BaseUnit::EndPWDMG(int key) {
    if (key == ectPWDMG) ectPWDMG = 0;
    infoUnit.ratePWDMG = 1.0f;
    isPWDMG = false;
    RemoveEffectPW(Config::PW_POWER);
}

void BaseUnit::EndPWProtect(int key) {
    if (key == ectPWProtect) ectPWProtect = 0;
    infoUnit.ratePWResDMG = 0.0f;
    isPWProtect = false;
    RemoveEffectPW(Config::PW_PROTECT);
}

void BaseUnit::AddEffectPW(EffectPWBuff& icon) {
    listEffectPW.push_back(Ref<EffectPWBuff>(&icon));
    SetPosListEffect();
}

// Removes the first icon with this id and leaves later ones with the same id in place. The loop
// must stop after the erase, which invalidates the iterator.
void BaseUnit::RemoveEffectPW(int idPW) {
    for (auto it = listEffectPW.begin(); it != listEffectPW.end(); ++it) {
        EffectPWBuff* icon = it->TryGet();
        if (!icon || icon->idPW != idPW) continue;
        icon->Hide();
        listEffectPW.erase(it);
        break;
    }
    SetPosListEffect();
}

void BaseUnit::RemoveAllEffectPW() {
    for (Ref<EffectPWBuff>& ref : listEffectPW) {
        if (EffectPWBuff* icon = ref.TryGet()) icon->Hide();
    }
    listEffectPW.clear();
}

// A row of icons centred over the unit, wIconPW apart.
void BaseUnit::SetPosListEffect() {
    const float w = wIconPW;
    const float n = static_cast<float>(listEffectPW.size());
    for (size_t i = 0; i < listEffectPW.size(); ++i) {
        EffectPWBuff* icon = listEffectPW[i].TryGet();
        if (!icon) continue;
        // The row's middle falls on x = 0. With icons 0.5 apart, three of them stand at -0.5, 0
        // and 0.5, and two at -0.25 and 0.25.
        float x = w * 0.5f - w * n * 0.5f + w * static_cast<float>(i);
        icon->GetTransform().SetLocalPosition(Vector3{x, posPWEffect.y, 0.0f});
    }
}

// Acts only on a change, so it can be called repeatedly with the same value. Switching fear on
// just stores the flag here, while switching it off also takes the fear icon away.
void BaseUnit::CheckActiveFear(bool pIsFear) {
    if (pIsFear == isFear) return;
    isFear = pIsFear;
    if (!isFear) RemoveEffectPW(EffectPWBuff::kIdFear);
}

}  // namespace harrow
