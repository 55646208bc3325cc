// The designers' plan definitions: an action of a plan (InfoActionAI), a plan (PlanAction), the six plan
// lists of a unit id (AllPlanUse) and the asset that holds them. Read from "Datas/DataPlanAIUnit/PlanAIUnit" +
// id, cached, and shared by every unit of that id: arrays are std::shared_ptr, null when absent, and copying a
// record shares them. Owned by the unit AI.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "game/ai/conditions/condition_action.h"

namespace harrow {

template <class T>
using SharedArray = std::shared_ptr<std::vector<T>>;

struct InfoActionAI {
    FIELDS(typeAction, indexLayer, TimeEndAction, dkAction, dkEndAction, timeReAction, timeDelayEnd, idAttack, minIndex,
           maxIndex, idStageAnimator, typeActionEnd, notEndByAreaFireWaitHide, notEndByClearTarget, notEndByBeHit)

    // TypeManager ACTION_.
    int typeAction = 0;
    int indexLayer = 0;
    float TimeEndAction = 0.0f;
    // Start and end condition lists, ORed.
    SharedArray<ListConditionAction> dkAction;
    SharedArray<ListConditionAction> dkEndAction;
    float timeReAction = 0.0f;
    float timeDelayEnd = 0.0f;
    // 1-based; 0 or less: none.
    int idAttack = 0;
    // Bounds of a random duration in seconds; both 0: unlimited.
    float minIndex = 0.0f;
    float maxIndex = 0.0f;
    int idStageAnimator = 0;
    // TypeManager TYPE_ACTIONEND_ codes run by the common end, in order.
    SharedArray<int> typeActionEnd;
    bool notEndByAreaFireWaitHide = false;
    bool notEndByClearTarget = false;
    bool notEndByBeHit = false;
};

struct PlanAction {
    FIELDS(typeKH, listInfoActionAI, dkEndKh, dkKh, tileGetKH, tileGiamGetKH, isNeedTarget, idAttack, idSkill,
           notEndByAreaFireWaitHide, notEndByClearTarget, notEndByBeHit)

    static PlanAction defaultNew() { return PlanAction{}; }

    // TypeManager KEHOACH_; 0 means no plan.
    int typeKH = 0;
    // At least one action for a plan that may start.
    SharedArray<InfoActionAI> listInfoActionAI;
    SharedArray<ListConditionAction> dkEndKh;
    SharedArray<ListConditionAction> dkKh;
    // Base weight in a weighted draw, and its drop each time a plan of this code ends.
    int tileGetKH = 0;
    int tileGiamGetKH = 0;
    // Written by the plan set-up from the code, whatever the asset says.
    bool isNeedTarget = false;
    int idAttack = 0;
    int idSkill = 0;
    bool notEndByAreaFireWaitHide = false;
    bool notEndByClearTarget = false;
    bool notEndByBeHit = false;
};

struct AllPlanUse {
    FIELDS(arrXLUnknow, arrXLBarrier, arrXLAttackTarget, arrPlanTrigger, arrPlanTriggerAutoAttack,
           arrPlanTriggerAutoAttackMelee)

    // The game does not call it; the plan assets are read as data assets.
    static AllPlanUse CreateFromJSON(std::string_view path);

    // Loaded and reset, never chosen from.
    SharedArray<PlanAction> arrXLUnknow;
    SharedArray<PlanAction> arrXLBarrier;
    // Drawn by weight while the automatic attack mode is off.
    SharedArray<PlanAction> arrXLAttackTarget;
    // Chosen by raised trigger flags and their priority.
    SharedArray<PlanAction> arrPlanTrigger;
    // Drawn by weight while the automatic attack mode is on: ranged units, then melee units.
    SharedArray<PlanAction> arrPlanTriggerAutoAttack;
    SharedArray<PlanAction> arrPlanTriggerAutoAttackMelee;
};

// The plan asset of one unit id.
class SetInfoPlanUnitScriptable : public Object {
public:
    FIELDS(idUnit, allPlanUse)

    std::string idUnit;
    AllPlanUse allPlanUse;
};

}  // namespace harrow
