// The motion part's commands: each raises its hub event and sets the movement record's flags and targets.
#include "game/units/motion/motion_unit.h"

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/ai/brain_unit.h"
#include "game/ai/plans/control_plan_ai.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/count_time_finish.h"
#include "game/battle/main_game_play.h"
#include "game/config/config.h"
#include "game/units/base_unit.h"
#include "game/units/motion/motion_links.h"
#include "game/units/records/action_unit.h"

namespace harrow {

namespace {

constexpr float kBurstMinSeconds = 0.2f;
constexpr float kBurstMaxSeconds = 0.3f;
constexpr float kExplosionSeconds = 3.0f;
constexpr float kBurstSpreadX = 2.0f;
// Negative, so the bursts spread downwards from the unit's position.
constexpr float kBurstDropY = -5.0f;

void StopTimer(int& key) {
    if (key != 0) {
        if (CountTimeFinish* timers = CountTimeFinish::instance()) timers->Stop(key);
    }
    key = 0;
}

// A one-shot battle timer that calls back only while the motion part lives; 0 without a timer service.
int StartTimer(MotionUnit& self, float seconds, void (MotionUnit::*method)(int)) {
    CountTimeFinish* timers = CountTimeFinish::instance();
    if (!timers) return 0;
    Ref<MotionUnit> handle(self);
    // The callback passes on the key of the timer that fired, which lets the method tell whether
    // its own field still holds that timer.
    auto onComplete = [handle, method](int key) {
        if (MotionUnit* m = handle.TryGet()) (m->*method)(key);
    };
    return timers->SetInfo(seconds, onComplete, nullptr, false, 0.0f, 0.0f);
}

}  // namespace

void MotionUnit::OnCreate() {
    baseUnit = GetComponent<BaseUnit>();
    actionUnit = GetComponent<ActionUnit>();
    listForeActive.clear();
    // From here on, raising the hub's AddMoreMove event lands in AddMoveMore, so a sender needs
    // only the hub to push the unit.
    if (ActionUnit* hub = actionUnit.TryGet()) hub->AddMoreMove.Add(this, &MotionUnit::AddMoveMore);
}

void MotionUnit::ResetPool() {
    IdleActive();
    isActiveTimeScale = false;
    listForeActive.clear();
}

// Movement is switched off before the event goes out, so idle listeners already see a unit at
// rest.
void MotionUnit::IdleActive() {
    StopMove();
    if (ActionUnit* hub = actionUnit.TryGet()) hub->IdleAction.Raise();
}

// Here the event goes first: run listeners are called before the movement flag is set.
void MotionUnit::ActiveMove() {
    if (ActionUnit* hub = actionUnit.TryGet()) hub->RunAction.Raise();
    if (BaseUnit* unit = baseUnit.TryGet()) unit->motitionData.SetActiveMoveTo(true);
}

// Clears the movement flag and also ends path following, unlike ActiveStopToActiveAction, which
// leaves the path alone.
void MotionUnit::StopMove() {
    BaseUnit* unit = baseUnit.TryGet();
    if (!unit) return;
    unit->motitionData.SetActiveMoveTo(false);
    motion_links::StopPathFollowing(*unit);
}

void MotionUnit::ActiveStopToActiveAction() {
    if (ActionUnit* hub = actionUnit.TryGet()) hub->stopToActiveAction.Raise();
    if (BaseUnit* unit = baseUnit.TryGet()) unit->motitionData.SetActiveMoveTo(false);
}

void MotionUnit::AttackActive(int idAttack, Ref<Transform> trTarget, Vector3 posTarget) {
    BaseUnit* unit = baseUnit.TryGet();
    if (!unit) return;
    MotitionData& motion = unit->motitionData;
    // Direction and target are stored before AttackAction is raised, so a listener that reads the
    // movement record finds the values of this attack. The current facing is passed to
    // GetDirection along with the two positions.
    motion.directionAttack =
        Config::GetDirection(unit->baseUnitData.position, posTarget, unit->baseUnitData.facingRight);
    motion.posTargetAttack = posTarget;
    if (ActionUnit* hub = actionUnit.TryGet()) hub->AttackAction.Raise(idAttack, trTarget);
    // An empty table or an index past its end has no record: no telegraph.
    const auto& attacks = unit->infoUnit.basedata.arrInfoAttackUnit;
    // The order matters: the table is tested before its size is read, and a negative index is
    // turned away before the cast to size_t would make it huge.
    if (!attacks || idAttack < 0 || idAttack >= static_cast<int>(attacks->size())) return;
    const InfoAttackUnit record = (*attacks)[static_cast<size_t>(idAttack)];
    if (record.posHelpActiveAttack == 1) unit->ActiveHelpAttack(record, motion.directionAttack);
}

// Uses attack index 0, shows no telegraph and leaves directionAttack at its last value.
void MotionUnit::AutoAttackActive(Ref<Transform> trTarget, Vector3 posTarget) {
    if (ActionUnit* hub = actionUnit.TryGet()) hub->AttackAction.Raise(0, trTarget);
    if (BaseUnit* unit = baseUnit.TryGet()) unit->motitionData.posTargetAttack = posTarget;
}

void MotionUnit::SkillAction(InfoSkillUnitData& infoSkill) {
    BaseUnit* unit = baseUnit.TryGet();
    ActionUnit* hub = actionUnit.TryGet();
    if (unit && hub) hub->SkillAction.Raise(infoSkill, *unit);
}

void MotionUnit::DieActive(float timeDie) {
    if (ActionUnit* hub = actionUnit.TryGet()) hub->DieAction.Raise(timeDie);
    BaseUnit* unit = baseUnit.TryGet();
    // DieAction goes out for any unit with a hub; this one id also gets the chain of explosions.
    if (unit && unit->baseUnitData.idUnit == Config::ID_CB_BASE_ZOMBIE) DieActive1002();
}

void MotionUnit::FaceDieActive(float timeDie) {
    if (ActionUnit* hub = actionUnit.TryGet()) hub->FaceDieAction.Raise(timeDie);
}

void MotionUnit::ReloadActive() {
    ActionUnit* hub = actionUnit.TryGet();
    // The hub may be missing, and an event without listeners is skipped; the hit, appear and
    // charge commands follow the same pattern.
    if (hub && !hub->ReloadAction.Empty()) hub->ReloadAction.Raise();
}

void MotionUnit::BeHitActive() {
    ActionUnit* hub = actionUnit.TryGet();
    if (hub && !hub->BeHitAction.Empty()) hub->BeHitAction.Raise();
}

void MotionUnit::AppearActive() {
    ActionUnit* hub = actionUnit.TryGet();
    if (hub && !hub->AppearAction.Empty()) hub->AppearAction.Raise();
}

void MotionUnit::ChargeActive() {
    ActionUnit* hub = actionUnit.TryGet();
    if (hub && !hub->ChargeAction.Empty()) hub->ChargeAction.Raise();
}

// Appends to the list instead of replacing an entry, so a new push leaves those already listed
// untouched. A zero distance adds no entry.
void MotionUnit::ActiveKnockBack(Vector2 pDirectionKnockback, float distanceKnockBack, float timeKnockBack) {
    if (distanceKnockBack == 0.0f) return;
    ForeActiveData fore;
    fore.directionFore = pDirectionKnockback;
    fore.distanceOn1s = distanceKnockBack;
    fore.timeActiveFore = timeKnockBack;
    listForeActive.push_back(fore);
}

void MotionUnit::AddMoveMore(Vector2 pDirectionMove, float speedMoveMore, float timeMoveMore) {
    ForeActiveData fore;
    fore.directionFore = pDirectionMove;
    // The speed goes into the field that ActiveKnockBack fills with its distance, so both kinds of
    // push share one list and one meaning of the field.
    fore.distanceOn1s = speedMoveMore;
    fore.timeActiveFore = timeMoveMore;
    listForeActive.push_back(fore);
}

void MotionUnit::ActiveSetTimeScale(float timeScale, float pTimeActiveScale) {
    if (ActionUnit* hub = actionUnit.TryGet()) hub->SetTimeScale.Raise(timeScale);
    // Both the full time and the counter take the new value, so a second call restarts the effect
    // with its own duration instead of adding to the first.
    timeActiveScale = countTimeActiveScale = pTimeActiveScale;
    isActiveTimeScale = true;
}

void MotionUnit::RemoveActiveTimeScale() {
    if (ActionUnit* hub = actionUnit.TryGet()) hub->SetTimeScale.Raise(1.0f);
    isActiveTimeScale = false;
}

namespace {

// Walks from the unit through its brain to its plan and gives null as soon as a link is missing.
// The plan keeps ownership, so the pointer is meant for immediate use and not for storing.
TriggerCheckActionAI* TriggersOf(const Ref<BaseUnit>& baseUnit) {
    BaseUnit* unit = baseUnit.TryGet();
    BrainUnit* brain = unit ? unit->brainUnit.TryGet() : nullptr;
    ControlPlanAI* plan = brain ? brain->controlPlanAI.TryGet() : nullptr;
    return plan ? plan->triggerCheckActionAI.get() : nullptr;
}

}  // namespace

// The AI trigger is set only when the unit has a plan, while the stun time and flag are set in any
// case. A second stun overwrites the remaining time, even with a shorter one.
void MotionUnit::ActiveSetStun(float pTimeActiveStun) {
    if (TriggerCheckActionAI* triggers = TriggersOf(baseUnit)) triggers->stunTrigger = true;
    timeActiveStun = countTimeActiveStun = pTimeActiveStun;
    isActiveStun = true;
}

// Clears both marks of the stun; leaving the trigger set would keep telling the AI that the unit
// is stunned.
void MotionUnit::RemoveActiveStun() {
    if (TriggerCheckActionAI* triggers = TriggersOf(baseUnit)) triggers->stunTrigger = false;
    isActiveStun = false;
}

// Two timers work together: eCd fires the next burst and eCtSkill ends the chain after 3 seconds.
// With gaps of 0.2 to 0.3 seconds that makes roughly 10 to 15 bursts. Stopping both first makes a
// repeated call restart the chain instead of running two.
void MotionUnit::DieActive1002() {
    StopTimer(eCd);
    eCd = StartTimer(*this, Random::Range(kBurstMinSeconds, kBurstMaxSeconds), &MotionUnit::ExplosionDie);
    StopTimer(eCtSkill);
    eCtSkill = StartTimer(*this, kExplosionSeconds, &MotionUnit::CompleteExplosion1002);
}

void MotionUnit::ExplosionDie(int key) {
    ActionUnit* hub = actionUnit.TryGet();
    if (hub && !hub->HitAction.Empty()) hub->HitAction.Raise(0.0f);
    // The timer that has just fired is spent, so its key is dropped here and the stop further down
    // does not act on it.
    if (eCd == key) eCd = 0;
    const Vector3 at = GetTransform().Position();
    // A unit at (10, 4) gets its burst at an x between 8 and 12 and a y between -1 and 4.
    const float x = at.x + Random::Range(-kBurstSpreadX, kBurstSpreadX);
    const float y = at.y + Random::Range(0.0f, kBurstDropY);
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    ControlPoolsGP* pools = battle ? battle->controlPoolsGP.TryGet() : nullptr;
    // Without pools there is no explosion to see, but the shake and the next burst still follow.
    if (pools) pools->CreateExplosionVehicle(Vector3{x, y, at.z});
    motion_links::ShakeCameraNormal();
    // eCd is nonzero here only if it holds a timer other than the one that fired; stopping that
    // one keeps a single chain.
    StopTimer(eCd);
    eCd = StartTimer(*this, Random::Range(kBurstMinSeconds, kBurstMaxSeconds), &MotionUnit::ExplosionDie);
}

void MotionUnit::CompleteExplosion1002(int key) {
    // Each burst starts the next, so stopping the pending one is what ends the chain.
    StopTimer(eCd);
    if (eCtSkill == key) eCtSkill = 0;
}

}  // namespace harrow
