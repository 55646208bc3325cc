// The running form of one action code of a unit: the action's definition as started, its clocks and the
// action object that carries it out. One per action code a unit's plans use, made by the plan controller's
// set-up and kept in its action table; a running plan points at the entry of its current action. Owned by the
// unit AI; main thread only.
#pragma once

#include <map>
#include <memory>

#include "game/ai/action_base.h"
#include "game/ai/plans/plan_action.h"

namespace harrow {

struct InfoUnitData;

class ActionAI {
public:
    // Resets the clocks, copies the definition, resolves the attack index, draws the random times of the end
    // and then the start conditions, and starts the action object.
    void StartAction(BaseUnitData& baseUnitData, const InfoActionAI& pInfoActionAI);
    // Sets infoAttackNow from the given stats; the game does not call it.
    void CheckLoadInfoAttack(const InfoUnitData& infoUnit, const InfoActionAI& pInfoActionAI);

    // The action object receives this wrapper itself.
    void EndAction(BaseUnitData& baseUnitData) {
        if (actionActive) actionActive->EndAction(baseUnitData, Now());
    }
    void CuongCheEndAction(BaseUnitData& baseUnitData) {
        if (actionActive) actionActive->CuongCheEndAction(baseUnitData, Now());
    }

    // TypeManager ACTION_.
    int typeAction = 0;
    InfoActionAI infoActionAI;
    // None for codes without an action class (0, 5 and unknown codes).
    std::unique_ptr<ActionBase> actionActive;
    // The action's own stopwatch, seconds.
    float countTimeReAction = 0.0f;
    bool isEndAction = false;
    // Seconds the action has run, advanced by the planning batch.
    float countTimeActive = 0.0f;
    // Index in the unit's attack table; -1 none.
    int infoAttackNow = -1;
    // This wrapper, as handed to its action object; set by StartAction. Not owned.
    ActionAI* actionAINow = nullptr;

private:
    // Before the first start there is no handed wrapper yet: the action still gets this one.
    ActionAI& Now() { return actionAINow ? *actionAINow : *this; }
};

// Action code -> the unit's action of that code.
using ActionAITable = std::map<int, std::shared_ptr<ActionAI>>;

}  // namespace harrow
