// The bookkeeping of running plans: the per-step advance of a busy brain's plan, the end of the current plan at
// the battle step's apply point, and the reset of the one-forced-end-per-step guard. No state. Owned by the
// unit AI; main thread only.
#pragma once

namespace harrow {

class BrainUnit;
class ControlPlanAI;
struct PlantActionData;

class PlanAiUpdateSystem {
public:
    // A busy brain with a running plan: drops a target key that names no unit (to -1) and advances the plan's
    // stopwatch (a second time in the step, so a plan's clock runs at twice the step).
    void UpdatePlanAI(BrainUnit& brain, ControlPlanAI& controller, int keyDicMainTarget, float deltaTime);
    void UpdateKHActive(ControlPlanAI& controller, float deltaTime);
    // The apply point: the brain goes idle and the running plan is cleared.
    void EndKHHienTai(ControlPlanAI& controller);
    void LateUpdatePlanAI(ControlPlanAI& controller);
    // The game does not call it.
    void UpdateActionActive(PlantActionData& plan, float deltaTime);
    // Battle step 18.4 for one unit: the forced end and the end of the plan, unless the unit is dead; then the
    // requests are cleared.
    void ApplyPlanRequests(ControlPlanAI& controller, bool isDead);
};

}  // namespace harrow
