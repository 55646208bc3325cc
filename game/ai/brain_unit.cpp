/*
 * Links a unit's idle or busy state to its plan controller. SetupInfo subscribes to the
 * controller's start and end callbacks, which switch stateBrain, and to the hub's time scale.
 * UpdateBrainUnit filters by activity, time scale, mode and race, then raises flags on the unit
 * when its target has been passed; it does not change the target itself. ResetPool puts the brain
 * back to idle at normal speed.
 */
#include "game/ai/brain_unit.h"

#include "engine/scene/read_ahead.h"
#include "engine/scene/scene_object.h"
#include "game/ai/ai_lookup.h"
#include "game/ai/battle_links.h"
#include "game/ai/plans/control_plan_ai.h"
#include "game/config/config.h"
#include "game/config/type_manager.h"
#include "game/units/base_unit.h"
#include "game/units/motion/manager_collision.h"
#include "game/units/motion/motion_unit.h"
#include "game/units/records/action_unit.h"
#include "game/units/records/info_my_self.h"

namespace harrow {

namespace {

// The queue on the unit's body; the body's own creation callback may not have run yet.
void FindDamageQueue(BrainUnit& brain) {
    // Searches only while the reference is empty, so the call from ResetPool can fill in a queue
    // that SetupInfo did not find.
    if (brain.managerCollision) return;
    BaseUnit* unit = brain.baseUnit.TryGet();
    InfoMySelf* body = unit ? unit->infoMyself.TryGet() : nullptr;
    if (body) brain.managerCollision = Ref<ManagerCollision>(body->Owner().GetComponent<ManagerCollision>());
}

}  // namespace

void BrainUnit::OnCreate() {
    motionUnit = Ref<MotionUnit>(GetComponent<MotionUnit>());
    actionUnit = Ref<ActionUnit>(GetComponent<ActionUnit>());
    baseUnit = Ref<BaseUnit>(GetComponent<BaseUnit>());
}

void BrainUnit::SetupInfo() {
    // The unit may set the brain up from its own creation, before the brain's creation callback has run.
    if (!baseUnit) OnCreate();
    FindDamageQueue(*this);
    ControlPlanAI* controller = GetComponent<ControlPlanAI>();
    controlPlanAI = Ref<ControlPlanAI>(controller);
    if (!controller) return;
    // Both callbacks are added before FistSetup and Setup, so a plan that starts during either
    // already reaches the brain.
    controller->cbEndAction.Add(this, &BrainUnit::EndActionActive);
    controller->startActionActive.Add(this, &BrainUnit::StartActionActive);
    controller->FistSetup();
    if (ActionUnit* hub = actionUnit.TryGet()) hub->SetTimeScale.Add(this, &BrainUnit::SetTimeScale);
    controller->Setup();
}

void BrainUnit::EndActionActive() {
    stateBrain = STATE_IDLE;
    if (BaseUnit* unit = baseUnit.TryGet()) HideAttackCollider(*unit);
}

void BrainUnit::ResetPool() {
    stateBrain = STATE_IDLE;
    FindDamageQueue(*this);
    if (ManagerCollision* collision = managerCollision.TryGet()) collision->ResetPool();
    if (ControlPlanAI* controller = controlPlanAI.TryGet()) controller->ResetPool();
    // A unit pooled while paused would otherwise keep a time scale of 0 and go on skipping its
    // step after reuse.
    timeScale = 1.0f;
}

void BrainUnit::UpdateBrainUnit(float /*deltaTime*/) {
    BaseUnit* unit = baseUnit.TryGet();
    if (!unit || !Owner().ActiveInHierarchy() || timeScale <= 0.0f) return;
    if (Config::typeModeInGame != 0 && Config::typeModeInGame != 3) return;
    int race = unit->baseUnitData.myRace;
    if (race == 2 || race == 3 || race == 4 || race == 5) return;
    CheckTargetVuotQua();
}

void BrainUnit::CheckTargetVuotQua() {
    BaseUnit* unit = baseUnit.TryGet();
    if (!unit) return;
    const BaseUnitData& data = unit->baseUnitData;
    // A locked target is kept even once it has been passed.
    if (data.isLockTarget || data.keyDicMainTarget < 1) return;
    BaseUnit* target = FindUnit(data.keyDicMainTarget);
    if (!target) return;
    float myX = data.position.x;
    float targetX = target->baseUnitData.position.x;
    // For an ally a target to the left is passed, for enemies and zombies one to the right: an
    // ally at x 5 has passed a target at 4 but not one at 5. Units with other tags keep their
    // target.
    bool passed = (data.indexTag == TypeManager::TAG_INDEX_ALLY && targetX < myX) ||
                  ((data.indexTag == TypeManager::TAG_INDEX_ENEMY || data.indexTag == TypeManager::TAG_INDEX_ZOMBIE) &&
                   targetX > myX);
    if (!passed) return;
    // Only flags are set; keyDicMainTarget stays as it is, so later steps raise them again until
    // the target changes.
    unit->triggerMethodBaseUnitData.setTargetNull = true;
    unit->triggerMethodBaseUnitData.findTarget = true;
}

void ReadAheadBrains(const std::vector<Ref<BrainUnit>>& brains, int index, int direction) {
    ReadAheadComponents(brains, index, direction, 3);
    // The core of the unit reference is prefetched first, because resolving that reference one
    // place ahead has to read it.
    if (const Ref<BrainUnit>* r = RefAhead(brains, index, direction, kReadAheadOwner)) {
        if (const BrainUnit* brain = r->TryGet()) PrefetchLines(brain->baseUnit.Core().get());
    }
    if (const Ref<BrainUnit>* r = RefAhead(brains, index, direction, 1)) {
        const BrainUnit* brain = r->TryGet();
        if (const BaseUnit* unit = brain ? brain->baseUnit.TryGet() : nullptr) {
            PrefetchLines(unit, 2);
            PrefetchLines(&unit->baseUnitData, 2);
        }
    }
}

}  // namespace harrow
