// The brain on every unit object: idle while the unit needs a plan, busy while one runs. It wires the plan
// controller to the unit at creation, follows the unit's time scale (0 or less pauses planning) and drops a
// target the unit has walked past in the lane modes. Owned by the unit AI; main thread only.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace harrow {

class ActionUnit;
class BaseUnit;
class ControlPlanAI;
class ManagerCollision;
class MotionUnit;

class BrainUnit : public Component {
public:
    static constexpr int STATE_IDLE = 0;
    static constexpr int STATE_BUSY = 1;

    // Once, from the unit's creation: binds the plan controller, subscribes to the end and start of plans and
    // to the hub's time scale, and sets the controller up.
    void SetupInfo();
    void SetTimeScale(float value) { timeScale = value; }
    void StartActionActive() { stateBrain = STATE_BUSY; }
    // Idle again; the unit's attack collider object is switched off.
    void EndActionActive();
    void ResetPool();
    // Battle step: in modes 0 and 3, for allies, drops a target the unit has walked past.
    void UpdateBrainUnit(float deltaTime);
    void CheckTargetVuotQua();

    float timeScale = 1.0f;
    int stateBrain = STATE_IDLE;
    Ref<MotionUnit> motionUnit;
    Ref<ActionUnit> actionUnit;
    Ref<BaseUnit> baseUnit;
    Ref<ControlPlanAI> controlPlanAI;
    Ref<ManagerCollision> managerCollision;

protected:
    // Finds the sibling motion part, event hub and unit.
    void OnCreate() override;
};

// Read-ahead for a pass over the brain list (see engine/scene/read_ahead.h), which also starts each unit's core
// and record the last places before the pass reaches it.
void ReadAheadBrains(const std::vector<Ref<BrainUnit>>& brains, int index, int direction);

}  // namespace harrow
