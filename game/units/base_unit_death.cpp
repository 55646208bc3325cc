// Death and removal: the death bookkeeping, the wind death's flight, vanishing and deletion; healing and
// revive; the help-talk triggers.
#include <algorithm>
#include <string>

#include "engine/math/mathf.h"
#include "engine/scene/transform.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/count_time_finish.h"
#include "game/battle/main_game_play.h"
#include "game/battle/stage/control_stage.h"
#include "game/battle/stage/trigger_event_wave.h"
#include "game/config/config.h"
#include "game/config/type_manager.h"
#include "game/units/base_unit.h"
#include "game/units/display/hp_bar_unit.h"
#include "game/units/motion/update_z.h"
#include "game/units/records/unit_attack_part.h"
#include "game/units/unit_battle.h"

namespace harrow {

namespace {

// A death is booked by HelpDieActive, once per life, and the removal is then requested by a flag
// and carried out by DeleteUnitTrigger. The wind death puts a flight in between: a timer drives
// UpdateMove and ends in DeleteUnit, while a vanishing unit is booked and flagged in one step.
// ActiveHsUnit clears the guards for a new life. Triggers for waves and help talk are tested at
// death and leave their lists once they fire. Timer callbacks hold the unit through a Ref and do
// nothing once it is gone.
constexpr float kWindTilt = 15.0f;
constexpr float kWindRise = 4.0f;
constexpr float kWindFlightEndX = 64.0f;
constexpr float kTalkHelpPeriod = 0.4f;

// Only the unit under control writes to the HP display; for the others this does nothing.
void RefreshHpDisplay(BaseUnit& unit) {
    MainGamePlay* battle = UnitBattle::Context();
    if (battle && battle->keyUnitControl == unit.keyDicMain) battle->UpdateUIInfoHP(unit.unitHpData);
}

void ShowHeal(BaseUnit& unit, int amount) {
    // A heal of nothing (an end-of-stage regeneration of 0) flashes no bar and floats no "0".
    HpBarUnit* bar = amount > 0 ? unit.HpBarForChange() : nullptr;
    if (bar) {
        bar->ChangeBarHp(unit.unitHpData, amount, !unit.baseUnitData.facingRight, false,
                         TypeManager::ATTACK_RACE_REGEN_HEAL);
    }
    RefreshHpDisplay(unit);
}

}  // namespace

void BaseUnit::DieWind() {
    if (UpdateZ* depth = updateZ.TryGet()) depth->isActive = false;
    animCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Vector3 euler = GetTransform().LocalEulerAngles();
    // Tilt and flight share one flag: when it is true the unit leans by -15 degrees and flies
    // towards +64, otherwise by +15 and towards -64.
    GetTransform().SetLocalEulerAngles(Vector3{euler.x, euler.y, isHuongMinhSoVoiAttack ? -kWindTilt : kWindTilt});
    // Booked before the flight moves the unit, so that the item drop is placed where the unit
    // fell.
    HelpDieActive(0.0f);
    actionState = TypeManager::UNIT_STATE_DIE;
    // mEct holds one key only, so a timer still running must be stopped before its key is
    // overwritten below.
    UnitBattle::StopTimer(mEct);
    mKcYFirst = kWindRise;
    // Kept apart because UpdateMove overwrites baseUnitData.position on each call. From x = 10 the
    // distance mKcX becomes 54 for a flight to the right and -74 for one to the left.
    posStart = baseUnitData.position;
    // The flight leaves the field: it ends at x = +64 or -64, away from the side the hit came from.
    mKcX = (isHuongMinhSoVoiAttack ? kWindFlightEndX : -kWindFlightEndX) - posStart.x;
    CountTimeFinish* timers = UnitBattle::Timers();
    if (!timers) return;
    Ref<BaseUnit> self = this;
    mEct = timers->SetInfo(
        mTimeActive,
        [self](int key) {
            if (BaseUnit* unit = self.TryGet()) unit->DeleteUnit(key);
        },
        [self](int key, float rate) {
            if (BaseUnit* unit = self.TryGet()) unit->UpdateMove(key, rate);
        },
        false, 0.0f, 0.0f);
}

// A rate of 1 is the start of the flight and 0 its end. With a start at x = 10, mKcX = 54 and rate
// 0.25, t is 0.75: x is 50.5 and, the curve being linear, y is 3 above the start. An mKcYFirst of
// 0 means no flight was prepared.
void BaseUnit::UpdateMove(int /*key*/, float rate) {
    float t = 1.0f - rate;
    if (mKcYFirst == 0.0f) return;
    mYNow = posStart.y + kWindRise * animCurve.Evaluate(t);
    mXNow = posStart.x + t * mKcX;
    Vector3 p{mXNow, mYNow, baseUnitData.position.z};
    baseUnitData.position = p;
    // The step puts a unit that does not walk back to its old position, so the flight moves the object itself.
    GetTransform().SetPosition(p);
}

void BaseUnit::HelpDieActive(float /*timeDie*/) {
    // A dying unit may also vanish: the kill, the rage and the drop are counted once per death.
    if (isHelpDieDone) return;
    // Set before the steps below, so a wave or talk trigger that leads back here finds the death
    // already booked.
    isHelpDieDone = true;
    StopTalkHelp();
    HideInBattle();
    HideAttackTelegraph(*this);
    trangThaiBeHitData.isDie = true;
    motitionData.ResetValue();
    MainGamePlay* battle = UnitBattle::Context();
    int group = baseUnitData.myRace;
    // Souls give no rage, kill or drop. The other groups add rage, but only enemies and zombies
    // count as kills and may drop items, the base zombie excepted.
    if (battle && group != TypeManager::TAG_INDEX_SOUL) {
        battle->AddRage(infoUnit.basedata.rageGain);
        bool enemy = group == TypeManager::TAG_INDEX_ENEMY || group == TypeManager::TAG_INDEX_ZOMBIE;
        if (enemy && baseUnitData.idUnit != Config::ID_CB_BASE_ZOMBIE) {
            if (ControlStage* stage = battle->controlStage.TryGet()) stage->CheckDropItem(baseUnitData.position);
            battle->AddKillEnemy(infoUnit.idDataUnit, 1);
        }
    }
    CheckTriggerActiveEventWave(TypeManager::TYPE_TRIGGERWAVE_DIE, 1.0f);
    // Runs after StopTalkHelp above, so a call for help set off by the death itself is not cut off
    // at once.
    CheckTriggerTalkHelp(TypeManager::TYPE_TRIGGERWAVE_DIE, 1.0f);
}

// Marks the unit dead at once, which already blocks its touch skill, and leaves the booking to
// DieBienMatLuonActive.
void BaseUnit::DieBienMatLuon() {
    triggerMethodBaseUnitData.dieBienMatLuon = true;
    trangThaiBeHitData.isDie = true;
}

void BaseUnit::DieBienMatLuonActive(int key) {
    HelpDieActive(0.0f);
    triggerMethodBaseUnitData.deleteUnit = true;
    if (key == mEct) mEct = 0;
}

// Only asks for the removal. mEct is cleared just when it still holds this key, so the end of an
// older timer cannot make the unit forget a newer one.
void BaseUnit::DeleteUnit(int key) {
    triggerMethodBaseUnitData.deleteUnit = true;
    if (key == mEct) mEct = 0;
}

void BaseUnit::DeleteUnitTrigger() {
    if (MainGamePlay* battle = UnitBattle::Context()) {
        // The unit leaves the battle's list before the battle checks whether the game is finished.
        battle->RemoveListEnemyInBattle(*this);
        battle->CheckDieUnitToCheckFinishGame(*this);
    }
    isDieAc = true;
}

void BaseUnit::RegenhpByValue(int value) {
    if (infoUnit.healingEffency > 0.0f) {
        // healingEffency is a bonus on top: a value of 50 at 0.25 adds 12.5, cut to 12, and heals
        // 62. The bar is given this full amount even when the cap at maxHp lets less through.
        value += Mathf::TruncateToInt(infoUnit.healingEffency * static_cast<float>(value));
    }
    unitHpData.hp = std::min(unitHpData.maxHp, unitHpData.hp + value);
    ShowHeal(*this, value);
}

// Heals a share of maxHp, without the healing bonus: 150 at a rate of 0.25 gives 37.
void BaseUnit::RegenhpMyself(float rate) {
    int amount = Mathf::TruncateToInt(static_cast<float>(unitHpData.maxHp) * rate);
    unitHpData.hp = std::min(unitHpData.maxHp, unitHpData.hp + amount);
    ShowHeal(*this, amount);
}

// Call after infoUnit.hp has changed; it must be above 0, as the inverse divides by it. A lower
// maximum cuts hp down to it, while a higher one heals nothing: 80 of 100 becomes 80 of 150.
void BaseUnit::RefreshHP() {
    unitHpData.maxHp = infoUnit.hp;
    unitHpData.inverseMaxHP = 1.0f / static_cast<float>(unitHpData.maxHp);
    unitHpData.hp = std::min(unitHpData.hp, unitHpData.maxHp);
    RefreshHpDisplay(*this);
}

void BaseUnit::KillEnemy(int /*keyUnit*/, int /*hpEnemyBase*/) {
    int regen = infoUnit.GetHpRegenHPMySelfByKillEnemy();
    // Goes through RegenhpByValue, so the healing bonus applies to this too.
    if (regen > 0) RegenhpByValue(regen);
}

void BaseUnit::HsUnit() {
    triggerMethodBaseUnitData.SetHsUnit();
}

// Also the battle step's revive request: the next death of the new life is booked again.
void BaseUnit::ActiveHsUnit() {
    unitHpData.hp = unitHpData.maxHp;
    isHpZero = false;
    isHelpDieDone = false;
    UnHideInBattle();
}

namespace {

// Die and start hold for any value; the HP rate holds at or below the trigger's value.
bool TriggerHolds(int triggerType, float triggerValue, int type, float value) {
    if (type != triggerType) return false;
    switch (type) {
        case TypeManager::TYPE_TRIGGERWAVE_DIE:
        case TypeManager::TYPE_TRIGGERWAVE_START:
            return true;
        case TypeManager::TYPE_TRIGGERWAVE_RATE_HP:
            // A trigger value of 0.5 holds at a rate of 0.5 or 0.3, but not at 0.6.
            return value <= triggerValue;
        default:
            return false;
    }
}

}  // namespace

bool BaseUnit::CheckActiveTrigger(int type, float value, DKTriggerWave& trigger) {
    return TriggerHolds(trigger.type, trigger.value, type, value);
}

bool BaseUnit::CheckActiveTrigger(int type, float value, TriggerEventWave& trigger) {
    return TriggerHolds(trigger.type, trigger.value, type, value);
}

bool BaseUnit::CheckTriggerActiveEventWave(int type, float value) {
    if (!isHasTriggerEventWave) return false;
    bool any = false;
    // Starting a wave may reach back into this unit: each entry leaves the list before it fires, and the index is
    // checked again on every turn.
    for (size_t i = listTriggerEventWave.size(); i-- > 0;) {
        if (i >= listTriggerEventWave.size()) continue;
        // The copied pointer keeps the entry alive after it is erased, since ActiveEvent is still
        // called on it.
        std::shared_ptr<TriggerEventWave> trigger = listTriggerEventWave[i];
        // An entry that is no longer active is dropped for good, whatever event is being tested.
        if (!trigger || !trigger->CheckActiveEvent()) {
            listTriggerEventWave.erase(listTriggerEventWave.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!CheckActiveTrigger(type, value, *trigger)) continue;
        listTriggerEventWave.erase(listTriggerEventWave.begin() + static_cast<std::ptrdiff_t>(i));
        trigger->ActiveEvent();
        any = true;
    }
    return any;
}

bool BaseUnit::CheckTriggerTalkHelp(int type, float value) {
    if (!isHasTriggerHelp) return false;
    bool any = false;
    for (size_t i = listDkTalkHelp.size(); i-- > 0;) {
        DKTriggerWave* trigger = listDkTalkHelp[i].get();
        if (!trigger || !CheckActiveTrigger(type, value, *trigger)) continue;
        // If several entries hold at once, each is used up but the talk starts once:
        // ActiveTalkHelp returns while one is running.
        ActiveTalkHelp();
        listDkTalkHelp.erase(listDkTalkHelp.begin() + static_cast<std::ptrdiff_t>(i));
        any = true;
    }
    return any;
}

// Shows the first text at once, then leaves the repeats to a timer. The isTalkHelp guard also
// keeps the subscription to actionStopTalk single, and StopTalkHelp removes it again.
void BaseUnit::ActiveTalkHelp() {
    if (isTalkHelp) return;
    if (MainGamePlay* battle = UnitBattle::Context()) battle->actionStopTalk.Add(this, &BaseUnit::StopTalkHelp);
    isTalkHelp = true;
    TalkHelp(0);
    UnitBattle::StopTimer(ectTalkHelp);
    CountTimeFinish* timers = UnitBattle::Timers();
    if (!timers) return;
    Ref<BaseUnit> self = this;
    ectTalkHelp = timers->SetInfo(
        kTalkHelpPeriod,
        [self](int key) {
            if (BaseUnit* unit = self.TryGet()) unit->TalkHelp(key);
        },
        nullptr, true, kTalkHelpPeriod, kTalkHelpPeriod);
}

// countTalkHelp flips between 0 and 1, so the texts alternate between the right and the left side.
void BaseUnit::TalkHelp(int /*key*/) {
    bool isRight = countTalkHelp == 0;
    countTalkHelp = isRight ? 1 : 0;
    if (ControlPoolsGP* pools = UnitBattle::Pools()) pools->ShowTxtHelp(isRight, baseUnitData.position);
}

void BaseUnit::StopTalkHelp() {
    if (!isTalkHelp) return;
    UnitBattle::StopTimer(ectTalkHelp);
    isTalkHelp = false;
    if (MainGamePlay* battle = UnitBattle::Context()) battle->actionStopTalk.Remove(this, &BaseUnit::StopTalkHelp);
}

}  // namespace harrow
