// The plan controller on every unit object: the plan definitions of the unit's id (shared with every unit of
// that id), the unit's own run-time plan records and weights, its trigger flags, the running plan and the
// table of its action objects. The brain and the planning batch drive it. Owned by the unit AI; main thread
// only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/ai/action_ai.h"
#include "game/ai/conditions/trigger_check_action_ai.h"
#include "game/ai/plans/plan_action.h"
#include "game/ai/plans/plant_action_data.h"

namespace harrow {

class BaseUnit;
class ControlSkillUnit;

// Read by condition 21: true from the first set-up, false after a pool reset.
class ActiveDKAction {
public:
    void ResetPool() { idleActive = false; }

    bool idleActive = false;
};

class ControlPlanAI : public Component {
public:
    // Makes the idle record and the trigger flags; once, when the brain is set up.
    void FistSetup();
    // Loads the plan asset of the unit's id, marks which plans need a target, copies the plans into the
    // unit's records and builds the action table.
    void Setup();
    void SetupActionAI();
    // Marks each plan's isNeedTarget from its code and appends its action codes not yet listed.
    void CheckSetTypeActionUse(const SharedArray<PlanAction>& plans, std::vector<int>& actionCodes);
    // The game does not call it.
    void SetInfoPlan(PlanAction& plan);
    // Subscribes the end and start callbacks for as long as `owner` lives. The game does not call it: the brain
    // subscribes its own methods.
    void SetupStart(const Object* owner, std::function<void()> end, std::function<void()> start);
    void ResetTileListKH(std::vector<PlantActionData>& plans);
    void ResetTileGetPlanAll();
    // The weight rule after a plan of code typeKH ended.
    void ThayDoiTiLeKhiEndAction(std::vector<PlantActionData>& plans, int typeKH);
    void EndKHPlanActive();
    // The game does not call it. Kind 1 is arrXLUnknow, 3 arrXLAttackTarget.
    void EndActionCheckTilePlan(int kind);
    void ResetPool();
    // Cuts the running plan off when the target changes, unless the plan survives a target change.
    void ChangeTargetKH(int keyDicMainTarget, bool isTargetDie);
    // The forced end at the apply point; at most once between two plan late updates.
    void CuongCheEndKH();

    // True exactly for the plan codes that need a target (1, 2, 6, 14, 21, 25, 32).
    static bool IsNeedTarget(int typeKH);

    Ref<BaseUnit> baseUnit;
    // May be absent.
    Ref<ControlSkillUnit> controlSkillUnit;
    std::shared_ptr<ActiveDKAction> activeDKAction;
    std::shared_ptr<TriggerCheckActionAI> triggerCheckActionAI;
    // The running plan; basedata.typeKH 0 means none.
    PlantActionData khActive;
    // Raised when the running plan is finished and when a plan starts; the brain subscribes.
    Event<> cbEndAction;
    Event<> startActionActive;
    std::string strDataActionUse = "Datas/DataPlanAIUnit/PlanAIUnit";
    // The asset's arrays, not copies.
    AllPlanUse allKHUse;
    AllPlanUseData allKHUseData;
    std::shared_ptr<ActionAITable> hasInfoActionActive;
    bool isActionXLVatCanBt = false;
    bool isEndCuongCheKH = false;
    int lengthXl = 0;
};

}  // namespace harrow
