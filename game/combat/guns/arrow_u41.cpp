/*
 * Flies an arrow along a timed path and delivers its damage through the target's own record.
 * SetInfo starts a timer whose step callback moves the arrow and whose end callback lands it; the
 * timer key in mEct is nonzero while a flight is running. Each step measures the way to the target
 * afresh, so the arrow follows a moving unit, and once the target is found dead it heads for the
 * last position noted.
 */
#include "game/combat/guns/arrow_u41.h"

#include <cmath>

#include "engine/scene/transform.h"
#include "game/battle/count_time_finish.h"
#include "game/combat/hits/damage_into_unit.h"
#include "game/config/type_manager.h"
#include "game/units/base_unit.h"
#include "game/units/records/info_my_self.h"

namespace harrow {
namespace {

constexpr float kRadToDeg = 57.29578f;
// The arrow's picture points up; its flight direction is turned by this much.
constexpr float kPictureTurn = 90.0f;
constexpr float kStandingDepth = 500.0f;

}  // namespace

bool ArrowU41::TargetLives() const {
    const BaseUnit* target = targetBase.TryGet();
    return target && !target->trangThaiBeHitData.isDie;
}

void ArrowU41::SetInfo(Vector3 pPosStart, const InfoAttackUnit& pInfoAttack, BaseUnit& pMyBase, BaseUnit& pTargetBase,
                       float kcYMax, float pSpeedXBullet) {
    isTargetDie = false;
    speedXBullet = pSpeedXBullet;
    targetBase = &pTargetBase;
    myBase = &pMyBase;
    GetTransform().SetEulerAngles({0.0f, 0.0f, 0.0f});
    // Only the horizontal gap sets the duration: 6 units at speed 12 take 0.5 seconds, whatever
    // the height difference.
    float flight = std::fabs(pTargetBase.baseUnitData.position.x - pPosStart.x) / speedXBullet;
    if (kcYMax == 0.0f) flight = kFlatShotSeconds;
    CountTimeFinish* timers = CountTimeFinish::instance();
    // An arrow fired again in mid-flight drops its old timer first; otherwise two timers would
    // move the same object.
    if (timers && mEct != 0) timers->Stop(mEct);
    mEct = 0;
    if (timers) {
        // The callbacks hold a Ref and look the arrow up on each call, so a timer that outlives
        // the arrow does nothing.
        Ref<ArrowU41> self(this);
        mEct = timers->SetInfo(
            flight,
            [self](int key) {
                if (ArrowU41* p = self.TryGet()) p->ActionComp(key);
            },
            [self](int key, float rate) {
                if (ArrowU41* p = self.TryGet()) p->UpdateMove(key, rate);
            },
            false, 0.0f, 0.0f);
    }
    infoAttack = pInfoAttack;
    mKcYFirst = kcYMax;
    posStart = pPosStart;
    GetTransform().SetPosition(posStart);
    // Has to follow the assignments of posStart and mKcYFirst, because the offsets are measured
    // from them.
    UpdatePosTarget();
}

void ArrowU41::UpdatePosTarget() {
    if (!isTargetDie && TargetLives()) {
        Vector3 target = targetBase->baseUnitData.position;
        mKcX = target.x - posStart.x;
        mKcy = target.y - (posStart.y + mKcYFirst);
        posEndDie = target;
        return;
    }
    // The flag latches until the next SetInfo: a target seen dead once is no longer followed or
    // damaged by this shot.
    isTargetDie = true;
    mKcX = posEndDie.x - posStart.x;
    mKcy = posEndDie.y - (posStart.y + mKcYFirst);
}

void ArrowU41::UpdateMove(int /*pKeyDicCt*/, float rate) {
    UpdatePosTarget();
    // The timer counts down, so a rate of 0.75 means a quarter of the flight is done and x has
    // covered a quarter of mKcX.
    float t = 1.0f - rate;
    float c = animCurve.Evaluate(t);
    float y = mKcYFirst != 0.0f ? posStart.y + mKcYFirst * c : posStart.y + mKcy * (1.0f - c);
    float x = posStart.x + t * mKcX;
    Transform& tr = GetTransform();
    Vector3 before = tr.Position();
    tr.SetPosition({x, y, before.z});
    // The heading comes from the step just made, which is why the old position is read before the
    // new one is set. A step straight to the right gives 0 + 90 = 90 degrees.
    float angle = std::atan2(y - before.y, x - before.x) * kRadToDeg + kPictureTurn;
    tr.SetEulerAngles({0.0f, 0.0f, angle});
    mXNow = x;
    mYNow = y;
}

void ArrowU41::ActionComp(int pKeyDicCt) {
    // With its own key cleared, the Hide below has no timer left to stop.
    if (pKeyDicCt == mEct) mEct = 0;
    Hide();
    Transform& tr = GetTransform();
    Vector3 p = tr.Position();
    // The depth is set before the hit because the damage packet takes the arrow's position.
    tr.SetPosition({p.x, p.y, p.y + kStandingDepth});
    ActiveHitArrow(infoAttack);
    Hide();
}

void ArrowU41::ComArrowU41() {
    // Lands the arrow without waiting for the timer; Hide then stops the flight, so ActionComp
    // does not deliver a second hit.
    ActiveHitArrow(infoAttack);
    Hide();
}

void ArrowU41::ActiveHitArrow(const InfoAttackUnit& pInfoAttack) {
    if (isTargetDie || !TargetLives()) return;
    BaseUnit* shooter = myBase.TryGet();
    InfoMySelf* target = targetBase->infoMyself.TryGet();
    // A shooter that no longer exists costs the shot its damage, but there is no test that the
    // shooter is still alive.
    if (!shooter || !target) return;
    const InfoMySelf* shooterSelf = shooter->infoMyself.TryGet();
    int typeVatThe = shooterSelf ? shooterSelf->basedata.typeVatThe : 0;
    target->AddDmgIntoVT(DmgUnitHelper::GetDmgIntoUnit(shooter->baseUnitData.keyDicMain, TypeManager::HIT_ATTACK_ALL,
                                                       shooter->infoUnit, typeVatThe, pInfoAttack, Vector2{},
                                                       GetTransform().Position(), false));
}

void ArrowU41::Hide() {
    if (mEct == 0) return;
    if (CountTimeFinish* timers = CountTimeFinish::instance()) timers->Stop(mEct);
    mEct = 0;
}

}  // namespace harrow
