/*
 * Finds the parts of the running battle that units ask for, following one link at a time from a
 * singleton or the unit's brain and giving null as soon as a link is missing. PlanMayEnd builds on
 * PlanOf to read the guard flags of the active plan and its action, while ForcePlanEnd ends the
 * plan without that test. No result is cached, so each call sees the battle as it stands.
 */
#include "game/units/unit_battle.h"

#include "game/ai/brain_unit.h"
#include "game/ai/plans/control_plan_ai.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/count_time_finish.h"
#include "game/battle/main_game_play.h"
#include "game/units/base_unit.h"

namespace harrow::UnitBattle {

MainGamePlay* Context() {
    return MainGamePlay::Instance.TryGet();
}

ControlPoolsGP* Pools() {
    MainGamePlay* battle = Context();
    return battle ? battle->controlPoolsGP.TryGet() : nullptr;
}

CountTimeFinish* Timers() {
    return CountTimeFinish::instance();
}

// Key 0 means no timer. The key is zeroed even when the timers are gone, so a second call does
// nothing.
void StopTimer(int& key) {
    if (key != 0) {
        if (CountTimeFinish* timers = Timers()) timers->Stop(key);
    }
    key = 0;
}

ControlPlanAI* PlanOf(const BaseUnit& unit) {
    BrainUnit* brain = unit.brainUnit.TryGet();
    return brain ? brain->controlPlanAI.TryGet() : nullptr;
}

TriggerCheckActionAI* TriggersOf(const BaseUnit& unit) {
    ControlPlanAI* plan = PlanOf(unit);
    return plan ? plan->triggerCheckActionAI.get() : nullptr;
}

namespace {

bool Marked(const PlanAction& plan, PlanGuard guard) {
    switch (guard) {
        case PlanGuard::BeHit:
            return plan.notEndByBeHit;
        case PlanGuard::ClearTarget:
            return plan.notEndByClearTarget;
        // AreaFireWaitHide lands here, as would a guard added later without its own case.
        default:
            return plan.notEndByAreaFireWaitHide;
    }
}

bool Marked(const InfoActionAI& action, PlanGuard guard) {
    switch (guard) {
        case PlanGuard::BeHit:
            return action.notEndByBeHit;
        case PlanGuard::ClearTarget:
            return action.notEndByClearTarget;
        default:
            return action.notEndByAreaFireWaitHide;
    }
}

}  // namespace

// Example: a plan flagged for both BeHit and ClearTarget has no action yet. BeHit gives false
// because the plan's flag is enough; ClearTarget gives true because the flags are not read without
// an action.
bool PlanMayEnd(const BaseUnit& unit, PlanGuard guard) {
    ControlPlanAI* plan = PlanOf(unit);
    if (!plan) return true;
    const PlantActionData& active = plan->khActive;
    bool planActive = active.basedata.typeKH != 0;
    const ActionAI* action = active.actionActive.get();
    if (guard == PlanGuard::BeHit) {
        // No plan at all may always be interrupted; otherwise neither the plan nor its action may object.
        if (!planActive) return true;
        return !Marked(active.basedata, guard) && !(action && Marked(action->infoActionAI, guard));
    }
    // The other two keep the plan only while a plan and its action are both running.
    if (!planActive || !action) return true;
    return !Marked(active.basedata, guard) && !Marked(action->infoActionAI, guard);
}

void ForcePlanEnd(BaseUnit& unit) {
    unit.controlPlanAIData.SetCuongCheEndKH(true, unit.idUnit, unit.keyDicMain, unit);
}

}  // namespace harrow::UnitBattle
