// The unit's side of summons, clones and skill objects: size and stat scaling, waiting to appear, the effect
// key-events of its animation, and turning into a skill object.
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/random.h"
#include "engine/math/random_circle.h"
#include "engine/scene/routine.h"
#include "engine/scene/transform.h"
#include "framework/core/debug.h"
#include "game/ai/plans/control_plan_ai.h"
#include "game/battle/count_time_finish.h"
#include "game/battle/main_game_play.h"
#include "game/combat/helpers/other_help_unit.h"
#include "game/config/config.h"
#include "game/config/type_manager.h"
#include "game/units/base_unit.h"
#include "game/units/motion/control_height_unit.h"
#include "game/units/motion/motion_unit.h"
#include "game/units/motion/update_z.h"
#include "game/units/records/action_unit.h"
#include "game/units/records/info_my_self.h"
#include "game/units/unit_battle.h"

namespace harrow {

namespace {

// Changes a unit that already exists into something else: a clone with scaled size and stats, a
// summon that waits hidden until it appears, or a skill object that flies and then vanishes.
// Scaling writes to infoUnit first and then refreshes the copies in the health and motion records.
// The change into a skill object waits for the end of the set-up, redirects the unit's plan
// through triggers, and leaves its end to the timer in mEct.
constexpr float kCloneSizeRate = 0.7f;
constexpr float kSummonJumpRise = 0.5f;
constexpr float kItemTipEndAngle = -60.0f;
constexpr float kItemTipPeakAngle = 60.0f;

// Makes the same choice as the end of the set-up, speedFirst before the first spawn is over and
// moveSpeed after it. Keep the two in step, or a rescaled unit would move at the wrong speed for
// the phase.
void SetMoveSpeedLikeSetUp(BaseUnit& unit) {
    MainGamePlay* battle = UnitBattle::Context();
    bool afterFirstSpawn = !battle || battle->isFirstSpawmUnitPlayer;
    unit.motitionData.moveSpeed =
        (afterFirstSpawn ? unit.infoUnit.moveSpeed : unit.infoUnit.basedata.speedFirst) * 0.1f;
}

}  // namespace

// The scale is set on the stats, the body and the picture together, so that what is seen and what
// is hit stay the same size. The picture's scale is replaced, not multiplied: 1.2 set twice is
// still 1.2.
void BaseUnit::SetScaleSizeUnit(float scale) {
    infoUnit.SetSizeUnit(scale);
    if (InfoMySelf* body = infoMyself.TryGet()) body->SetScaleSize(scale);
    OtherHelpUnit* attack = otherHelp.TryGet();
    if (Transform* picture = attack ? attack->trAnimUnit.TryGet() : nullptr)
        picture->SetLocalScale({scale, scale, 1.0f});
}

// Current health is set to the new maximum too, so a wounded unit comes out of this call at full
// health.
void BaseUnit::SetScaleStatUnit(float rateHp, float rateAtk, float rateSpeed, float rateSpeedAtk) {
    infoUnit.SetScaleStatUnit(rateHp, rateAtk, rateSpeed, rateSpeedAtk);
    // A scaled-down clone keeps at least 1 hp: 0 would be a live unit with an infinite inverse and a NaN bar.
    if (infoUnit.hp < 1) infoUnit.hp = 1;
    unitHpData.maxHp = unitHpData.hp = infoUnit.hp;
    unitHpData.inverseMaxHP = 1.0f / static_cast<float>(unitHpData.maxHp);
    // The motion record holds its own copy of the speed, which would otherwise keep the value from
    // before the scaling.
    SetMoveSpeedLikeSetUp(*this);
    if (idUnit == Config::ID_CB_UNIT_WILD_BULL) {
        Debug::Log("motitionData.moveSpeed: " + FloatG7(motitionData.moveSpeed));
    }
}

void BaseUnit::SetCountClone(int countClone, float scaleStat, float sizeUnitMainSummon) {
    SetCountCloneActive(countClone, scaleStat, sizeUnitMainSummon);
}

// Stats shrink with each generation, size does not. With scaleStat 0.5 and countClone 2, health
// and attack are scaled by 0.25, while a summoner of size 1.5 gives a clone of 1.05 whatever the
// count. A count of 0 leaves the stats at a factor of 1. Both speeds keep their rate of 1.
void BaseUnit::SetCountCloneActive(int countClone, float scaleStat, float sizeUnitMainSummon) {
    baseUnitData.SetCountClone(countClone);
    SetScaleSizeUnit(kCloneSizeRate * sizeUnitMainSummon);
    float s = std::pow(scaleStat, static_cast<float>(countClone));
    SetScaleStatUnit(s, s, 1.0f, 1.0f);
}

// Tells the plan that the unit is waiting to appear and takes it out of the battle meanwhile. A
// unit without triggers is only hidden.
void BaseUnit::ActiveWaitAppear() {
    if (TriggerCheckActionAI* triggers = UnitBattle::TriggersOf(*this)) triggers->appearTrigger = true;
    HideInBattle();
}

// The same random time, 0.2 to 0.6, goes to the height arc and to the extra move, so the jump and
// the shift to a random nearby point belong together.
void BaseUnit::AppearSummonUnitJumpActive() {
    ActiveWaitAppear();
    float t = Random::Range(0.2f, 0.6f);
    OtherHelpUnit* attack = otherHelp.TryGet();
    if (ControlHeightUnit* height = attack ? attack->controlHeightUnit.get() : nullptr) {
        height->SetInfo(baseUnitData.heightGravity, 0.0f, kSummonJumpRise, t);
    }
    if (ActionUnit* hub = actionUnit.TryGet()) hub->AddMoreMove.Raise(RandomCircle::Inside(), -3.0f, t);
}

// Position and facing are read when the animation event fires, so the effect starts where the unit
// is at that moment.
void BaseUnit::ActiveEffectOnUnit(int CountEventEffect, bool isAttack, int idAttackOrSkill) {
    if (MainGamePlay* battle = UnitBattle::Context()) {
        battle->CreateEffect(keyDicMain, idUnit, isAttack, idAttackOrSkill, false, baseUnitData.position,
                             baseUnitData.facingRight, CountEventEffect);
    }
}

namespace {

// The skill object's image offset by the dropped item; the flying items 20, 21 and 26 start lifted.
struct SkillItemPlacement {
    Vector3 localPosition;
    float liftStart;
    // Rise of the flight's height arc above its start; 0 for an item that does not fly.
    float liftRise = 0.0f;
};

// Items not listed get no offset and no lift. Only 20, 21 and 26 have a liftStart above zero, and
// that is what makes the caller change the height and start the arc.
SkillItemPlacement PlacementOf(int idItemDrop) {
    switch (idItemDrop) {
        case 8:
            return {{0.0f, -1.0f, -0.05f}, 0.0f};
        case 14:
        case 17:
        case 18:
        case 23:
        case 25:
            return {{0.0f, 1.0f, -0.05f}, 0.0f};
        case 19:
            return {{0.0f, 0.8f, -0.05f}, 0.0f};
        case 20:
        case 21:
            return {{}, 2.5f, 4.5f};
        case 22:
            return {{0.0f, 0.0f, -0.05f}, 0.0f};
        case 26:
            return {{}, 2.0f, 4.0f};
        case 27:
            return {{0.0f, 1.5f, -0.05f}, 0.0f};
        case 28:
            return {{1.0f, 0.0f, -0.05f}, 0.0f};
        default:
            return {{}, 0.0f};
    }
}

// The battle pools supply no skill animation, so the object plays none and deals no damage of its own; it still
// vanishes when its time ends, as the animation would have made it, and at once when it has no time.
void ScheduleSkillObjectEnd(BaseUnit& unit, float timeMoveItem) {
    // An older timer in mEct has to stop first, as its key is about to be replaced and could not
    // be stopped afterwards.
    UnitBattle::StopTimer(unit.mEct);
    ActionUnit* hub = unit.actionUnit.TryGet();
    CountTimeFinish* timers = UnitBattle::Timers();
    if (timeMoveItem <= 0.0f || !timers) {
        if (hub) hub->DieBienMatLuon.Raise();
        return;
    }
    // The timer holds a Ref, not the bare pointer, because the unit may be gone when the time is
    // up.
    Ref<BaseUnit> self(&unit);
    unit.mEct = timers->SetInfo(
        timeMoveItem,
        [self](int key) {
            BaseUnit* u = self.TryGet();
            if (!u) return;
            // The field is cleared only if it still names this timer, so the key of a newer one is
            // not lost.
            if (key == u->mEct) u->mEct = 0;
            if (ActionUnit* h = u->actionUnit.TryGet()) h->DieBienMatLuon.Raise();
        },
        nullptr, false, 0.0f, 0.0f);
}

// Checks once per frame and gives up when the unit is gone. The parameters are taken by value
// since the routine outlives the call that started it.
Routine AfterSetUp(Ref<BaseUnit> unit, std::function<void(BaseUnit&)> operation) {
    while (unit && !unit->isSetInfoEnd) co_await NextFrame{};
    if (BaseUnit* u = unit.TryGet()) operation(*u);
}

}  // namespace

void BaseUnit::SetInfoUnitChangeToSkill(bool isUpdateZ, int idGroup, bool isRight, Vector3 posTarget, int idItemDrop,
                                        int typeItemMove, float timeMoveItem, float sppedMoveItem,
                                        const DamageIntoUnit& infoDamage, const InfoAttackUnit& infoAttack,
                                        float timeActiveDMG) {
    if (isSetInfoEnd) {
        SetInfoUnitChangeToSkillActive(isUpdateZ, idGroup, isRight, posTarget, idItemDrop, typeItemMove, timeMoveItem,
                                       sppedMoveItem, infoDamage, infoAttack, timeActiveDMG);
        return;
    }
    // The capture copies the damage and attack records, whose references may be dead by the time
    // the set-up ends.
    StartRoutine(AfterSetUp(Ref<BaseUnit>(this), [=](BaseUnit& u) {
        u.SetInfoUnitChangeToSkillActive(isUpdateZ, idGroup, isRight, posTarget, idItemDrop, typeItemMove, timeMoveItem,
                                         sppedMoveItem, infoDamage, infoAttack, timeActiveDMG);
    }));
}

// Redirects the unit by its move type, then sets speed, picture, flight, group and facing, and
// last its end. A move type other than the three handled leaves the running plan alone.
void BaseUnit::SetInfoUnitChangeToSkillActive(bool isUpdateZ, int idGroup, bool isRight, Vector3 posTarget,
                                              int idItemDrop, int typeItemMove, float timeMoveItem, float sppedMoveItem,
                                              const DamageIntoUnit& infoDamage, const InfoAttackUnit& infoAttack,
                                              float /*timeActiveDMG*/) {
    OtherHelpUnit* attack = otherHelp.TryGet();
    if (attack) attack->SetInfoDmgUnitSkill(infoDamage, infoAttack);
    infoUnit.moveSpeed = sppedMoveItem;
    TriggerCheckActionAI* triggers = UnitBattle::TriggersOf(*this);
    MotionUnit* motion = motionUnit.TryGet();
    Vector3 p = baseUnitData.position;
    if (typeItemMove == TypeManager::TYPE_ITEM_MOVE_TO_FOLLOW_LOCK_TARGET) {
        UnitBattle::ForcePlanEnd(*this);
        if (triggers) triggers->moveFollowTargetTrigger = true;
    } else if (typeItemMove == TypeManager::TYPE_ITEM_MOVE_TO_TARGET) {
        // With a target 3 right and 4 up, the distance is 5; in 2 seconds that makes 5 * 10 / 2 =
        // 25, which becomes a motion speed of 2.5. Without a time, the given speed stays.
        float dx = posTarget.x - p.x;
        float dy = posTarget.y - p.y;
        // Arrives in timeMoveItem seconds; speeds are ten times world units per second.
        if (timeMoveItem > 0.0f) infoUnit.moveSpeed = std::sqrt(dx * dx + dy * dy) * 10.0f / timeMoveItem;
        // The old plan is ended before the new destination and trigger are set, so that ending it
        // cannot undo them.
        UnitBattle::ForcePlanEnd(*this);
        if (motion) motion->SetPositionMove(posTarget.x, posTarget.y);
        if (triggers) triggers->moveToTrigger = true;
    } else if (typeItemMove == TypeManager::TYPE_ITEM_MOVE_DIRECTION_TO_TARGET) {
        UnitBattle::ForcePlanEnd(*this);
        // Only the target's x is used; keeping the unit's own y makes the move purely horizontal.
        if (motion) motion->SetPositionMove(posTarget.x, p.y);
        if (triggers) triggers->moveToDirection = true;
    }
    // Has to follow the branches above, since a move to a target may have replaced the given
    // speed.
    motitionData.moveSpeed = 0.1f * infoUnit.moveSpeed;
    SkillItemPlacement placement = PlacementOf(idItemDrop);
    posLocalImg = placement.localPosition;
    baseUnitData.angleUnitRender = 0.0f;
    if (placement.liftStart > 0.0f) baseUnitData.heightGravity = placement.liftStart;
    if (placement.liftRise > 0.0f && attack) {
        // Thrown items fly in an arc to the ground while they tip over.
        if (ControlHeightUnit* height = attack->controlHeightUnit.get()) {
            // The arc lasts as long as the object does, so it reaches height 0 when the end timer
            // is due.
            height->SetInfo(placement.liftStart, 0.0f, placement.liftRise, timeMoveItem);
        }
        if (ControlAngleUnit* angle = attack->controlAngleUnit.get()) {
            angle->SetInfo(baseUnitData.angleUnitRender, kItemTipEndAngle, kItemTipPeakAngle, timeMoveItem);
        }
    }
    baseUnitData.SetIsChangeAtkGroup(idGroup);
    if (baseUnitData.facingRight != isRight && motion) motion->TrFlip();
    if (UpdateZ* depth = updateZ.TryGet()) depth->isActive = isUpdateZ;
    // Last, because an object without time raises its vanishing event right here.
    ScheduleSkillObjectEnd(*this, timeMoveItem);
}

}  // namespace harrow
