/*
 * Moves a thrown item from its start to its end point and sets it off there, striking what lies in
 * a box around it. SetInfo stores the throw and starts a timer whose ticks go to UpdateMove and
 * whose end goes to ActionComp. There idItemDrop picks a handler that strikes, shows an effect and
 * hides the item; arrows strike only after a delay. The strikes all end in Explode, which reads
 * the attacker data stored by SetInfo, so SetInfo has to come first. mEct holds the id of the
 * running flight timer, 0 when there is none.
 */
#include "game/combat/skills/item_boom_skill.h"

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/count_time_finish.h"
#include "game/battle/main_game_play.h"
#include "game/combat/hits/damage_into_unit.h"
#include "game/config/type_manager.h"
#include "game/presentation/camera_shake.h"
#include "game/units/records/info_my_self.h"

namespace harrow {

namespace {

using TM = TypeManager;

// A flat throw takes a quarter of the arched throw's time.
constexpr float kFlatThrowShare = 0.25f;
constexpr float kBoomEffectDrop = 0.25f;

// Null when there is no battle or it has no pools, so callers test the result; the item then
// strikes and hides without an effect.
ControlPoolsGP* Pools() {
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    return battle ? battle->controlPoolsGP.TryGet() : nullptr;
}

}  // namespace

// Both masks are 0 until this runs, so a blast before Start would cast with an empty mask.
void ItemBoomSkill::Start() {
    layerAreaUnit = kLayerAreaUnit;
    layerAttackBoxU22 = kLayerAttackBoxU22;
}

// Clears the id even when the timer service is gone, so a second call does nothing.
void ItemBoomSkill::StopFlight() {
    if (mEct > 0 && CountTimeFinish::instance()) CountTimeFinish::instance()->Stop(mEct);
    mEct = 0;
}

void ItemBoomSkill::SetInfo(int pKeyDicUnitDMG, const InfoUnitData& pInfoUnitDMG, int pTypeVatTheDMG, int pIdItemDrop,
                            Vector3 pPosStart, float pXEnd, float pYEnd, const InfoAttackUnit& pInfoAttack,
                            bool /*isRight*/, float kcYMax) {
    xEnd = pXEnd;
    yEnd = pYEnd;
    keyDicUnitDMG = pKeyDicUnitDMG;
    infoUnitDMG = pInfoUnitDMG;
    typeVatTheDMG = pTypeVatTheDMG;
    // An item thrown again while still in flight drops its old timer first; otherwise two timers
    // would move it and it would go off twice.
    StopFlight();
    float flight = kcYMax != 0.0f ? mTimeActive : mTimeActive * kFlatThrowShare;
    if (CountTimeFinish* timers = CountTimeFinish::instance()) {
        // The callbacks hold a reference that they test on each call, so a tick that arrives after
        // the item is destroyed does nothing. They read fields filled in further down, which
        // relies on the service not calling back from inside its own SetInfo.
        Ref<ItemBoomSkill> self(this);
        mEct = timers->SetInfo(
            flight,
            [self](int key) {
                if (ItemBoomSkill* p = self.TryGet()) p->ActionComp(key);
            },
            [self](int key, float rate) {
                if (ItemBoomSkill* p = self.TryGet()) p->UpdateMove(key, rate);
            },
            false, 0.0f, 0.0f);
    }
    idItemDrop = pIdItemDrop;
    infoAttack = pInfoAttack;
    // Signed height from the top of the arc to the end point. With a start at 2, a rise of 3 and
    // an end at 1 this is 1 - 5 = -4, the drop applied in the second half of the flight.
    mKcy = pYEnd - (pPosStart.y + kcYMax);
    mKcYFirst = kcYMax;
    mKcX = pXEnd - pPosStart.x;
    posStart = pPosStart;
}

void ItemBoomSkill::UpdateMove(int /*pKeyDicCt*/, float rate) {
    float p = 1.0f - rate;
    float c = animCurve.Evaluate(p);
    float y = 0.0f;
    if (mKcYFirst == 0.0f) {
        y = posStart.y + mKcy * (1.0f - c);
    } else if (rate >= 0.5f) {
        // An arched throw takes its rise from the first half and its drop from the second. The
        // halves meet at the top only if the curve is 1 at its middle, and the item starts and
        // lands on its points only if the curve is 0 at both ends.
        y = posStart.y + mKcYFirst * c;
    } else {
        y = posStart.y + mKcYFirst + mKcy * (1.0f - c);
    }
    // x advances evenly with time, whatever the curve: from 2 to 6 with a rate of 0.25 left, p is
    // 0.75 and x is 5.
    float x = posStart.x + p * mKcX;
    mYNow = y;
    mXNow = x;
    float z = GetTransform().Position().z;
    GetTransform().SetPosition({x, y, z});
}

void ItemBoomSkill::ActionComp(int pKeyDicCt) {
    // The finished timer is forgotten here so that the StopFlight inside Hide does not try to stop
    // it again. Another key leaves mEct alone, as it belongs to a different flight.
    if (pKeyDicCt == mEct) mEct = 0;
    Vector3 p = GetTransform().Position();
    // Depth by height, as for units.
    GetTransform().SetPosition({p.x, p.y, p.y + 500.0f});
    switch (idItemDrop) {
        case TM::ID_ITEM_DROP_BOOM_U14:
            CompBoomU14();
            break;
        case TM::ID_ITEM_DROP_BOX_U22:
            CompBoxU22();
            break;
        case TM::ID_ITEM_DROP_CHAI_THUOC_U47:
            CompChaiU47();
            break;
        case TM::ID_ITEM_DROP_BOOM_U48:
            CompBoomU48();
            break;
        case TM::ID_ITEM_DROP_ARROW:
            CompArrowU41();
            break;
        default:
            Log::Message("Active Complete Chua co item drop nay : " + std::to_string(idItemDrop));
            break;
    }
}

// The order matters in this and the sibling handlers: the strike and the effect both read the
// item's position, so Hide, which gives the item up, comes last.
void ItemBoomSkill::CompBoomU14() {
    ActiveAllExplosion(infoAttack);
    Vector3 p = GetTransform().Position();
    if (ControlPoolsGP* pools = Pools()) pools->ShowExplosion1({p.x, p.y - kBoomEffectDrop, p.z});
    Hide();
}

void ItemBoomSkill::CompBoxU22() {
    ActiveAllExplosion(infoAttack);
    if (ControlPoolsGP* pools = Pools()) pools->ShowExplosionBox(GetTransform().Position());
    Hide();
}

void ItemBoomSkill::CompChaiU47() {
    ActiveAllExplosion(infoAttack);
    if (ControlPoolsGP* pools = Pools()) pools->ShowPoisonExplosion(GetTransform().Position());
    Hide();
}

void ItemBoomSkill::CompBoomU48() {
    ActiveAllExplosion(infoAttack);
    if (ControlPoolsGP* pools = Pools()) pools->ShowExplosion1(GetTransform().Position());
    Hide();
}

// The effect shows at once at the throw's end point, while the damage waits in DMGArrowU41. The
// item therefore stays active through the delay, and a second landing restarts the wait instead of
// adding another strike.
void ItemBoomSkill::CompArrowU41() {
    if (ControlPoolsGP* pools = Pools()) pools->ShowArrowSkillU41({xEnd, yEnd, GetTransform().Position().z});
    if (arrowRoutine > 0) StopRoutine(arrowRoutine);
    arrowRoutine = StartRoutine(DMGArrowU41());
}

Routine ItemBoomSkill::DMGArrowU41() {
    co_await Seconds{kArrowDelay};
    // Cleared before the strike, so that CompArrowU41 never tries to stop a routine that has
    // already run its course.
    arrowRoutine = 0;
    ActiveAllExplosion(infoAttack);
    Hide();
}

void ItemBoomSkill::ActiveAllExplosion(const InfoAttackUnit& pInfoAttack) {
    switch (idItemDrop) {
        case TM::ID_ITEM_DROP_BOOM_U14:
            ActiveCheckGroundBoomU14(pInfoAttack);
            break;
        case TM::ID_ITEM_DROP_BOX_U22:
            ActiveCheckGroundBoxU22(pInfoAttack);
            break;
        case TM::ID_ITEM_DROP_CHAI_THUOC_U47:
            ActiveCheckGroundChaiU47(pInfoAttack);
            break;
        case TM::ID_ITEM_DROP_BOOM_U48:
            ActiveCheckGroundBoomU48(pInfoAttack);
            break;
        case TM::ID_ITEM_DROP_ARROW:
            ActiveCheckArrowU41(pInfoAttack);
            break;
        default:
            Log::Message("Active explosion Chua co item drop nay : " + std::to_string(idItemDrop));
            break;
    }
}

// The one kind cast with the wider mask, which includes the barrier layer; Explode then leaves
// mission barriers out by their type, so other bodies on that layer can still be hit.
void ItemBoomSkill::ActiveCheckGroundBoomU14(const InfoAttackUnit& a) {
    Explode(layerAreaUnit, true, true, a);
}
void ItemBoomSkill::ActiveCheckGroundBoxU22(const InfoAttackUnit& a) {
    Explode(layerAttackBoxU22, false, true, a);
}
void ItemBoomSkill::ActiveCheckGroundChaiU47(const InfoAttackUnit& a) {
    Explode(layerAttackBoxU22, false, true, a);
}
void ItemBoomSkill::ActiveCheckGroundBoomU48(const InfoAttackUnit& a) {
    Explode(layerAttackBoxU22, false, true, a);
}
void ItemBoomSkill::ActiveCheckArrowU41(const InfoAttackUnit& a) {
    Explode(layerAttackBoxU22, false, false, a);
}

void ItemBoomSkill::Explode(int mask, bool skipBarriers, bool shake, const InfoAttackUnit& a) {
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    // The shake comes before the hit test, so a blast that strikes nothing still shakes the
    // camera.
    if (shake && battle && battle->cameraShake) battle->cameraShake->ShakeCameraLarge();
    Vector3 p = GetTransform().Position();
    std::vector<BoxCollider*> hits = Physics::OverlapBoxAll({p.x, p.y}, a.sizeColl, 0.0f, mask);
    if (hits.empty()) return;
    // One packet is built for the whole blast and queued on each body, so all of them receive the
    // same attacker stats and the same blast point.
    DamageIntoUnit packet = DmgUnitHelper::GetDmgIntoUnit(keyDicUnitDMG, TM::HIT_ATTACK_ALL, infoUnitDMG,
                                                          TM::VATTHE_EXPLOSION, a, Vector2{}, p, false);
    int queued = 0;
    for (BoxCollider* hit : hits) {
        if (&hit->Owner() == &Owner()) continue;
        InfoMySelf* body = hit->Owner().GetComponent<InfoMySelf>();
        if (!body) continue;
        if (skipBarriers && body->basedata.typeVatThe == TM::VATTHE_BARRIER_MISSION) continue;
        body->AddDmgIntoVT(packet);
        queued += 1;
        // The limit counts bodies that were given damage, not colliders found. With a limit of 2
        // and four hits, the first without an InfoMySelf, the second and third get the packet and
        // the fourth is left out. Zero or less means no limit.
        if (a.indexTargetGetDam > 0 && queued >= a.indexTargetGetDam) break;
    }
}

// The pools keep no copies of thrown items, so the item hides itself once it has gone off.
void ItemBoomSkill::Hide() {
    // Needed when the item is hidden in mid-flight: a timer left running would go on moving it and
    // set it off later.
    StopFlight();
    if (ControlPoolsGP* pools = Pools()) pools->Release(*this);
    Owner().SetActive(false);
}

}  // namespace harrow
