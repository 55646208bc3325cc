/*
 * Starts an action from its definition: the wrapper's own state is made ready first, and the
 * action object is started last, so it already sees the new definition, attack index and cleared
 * clocks.
 */
#include "game/ai/action_ai.h"

#include "game/ai/ai_lookup.h"
#include "game/units/base_unit.h"
#include "game/units/records/info_unit_data.h"

namespace harrow {

namespace {

void DrawRandomTimes(const SharedArray<ListConditionAction>& lists) {
    if (!lists) return;
    for (ListConditionAction& list : *lists) ConditionAction::SetupRandomDKs(list.dkActions.get());
}

}  // namespace

void ActionAI::StartAction(BaseUnitData& baseUnitData, const InfoActionAI& pInfoActionAI) {
    countTimeActive = 0.0f;
    infoActionAI = pInfoActionAI;
    // The wrapper is reused between runs, so the end mark of the last run must go.
    isEndAction = false;
    countTimeReAction = 0.0f;
    infoAttackNow = -1;
    if (infoActionAI.idAttack > 0) {
        if (BaseUnit* unit = FindUnit(baseUnitData.keyDicMain)) {
            // idAttack counts from 1, so 3 asks for index 2; with idAttack 0 or no unit found,
            // infoAttackNow stays -1.
            infoAttackNow = unit->infoUnit.GetIndexInfoAttackUnit(infoActionAI.idAttack - 1);
        }
    }
    DrawRandomTimes(infoActionAI.dkEndAction);
    DrawRandomTimes(infoActionAI.dkAction);
    actionAINow = this;
    if (actionActive) actionActive->StartAction(baseUnitData, *actionAINow);
}

void ActionAI::CheckLoadInfoAttack(const InfoUnitData& infoUnit, const InfoActionAI& pInfoActionAI) {
    infoAttackNow = pInfoActionAI.idAttack <= 0 ? -1 : infoUnit.GetIndexInfoAttackUnit(pInfoActionAI.idAttack - 1);
}

}  // namespace harrow
