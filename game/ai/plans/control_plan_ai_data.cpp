/*
 * Stores the forced-end request; the brain, if there is one, turns busy even when the value is
 * false.
 */
#include "game/ai/plans/control_plan_ai_data.h"

#include "game/ai/brain_unit.h"
#include "game/units/base_unit.h"

namespace harrow {

void ControlPlanAIData::SetCuongCheEndKH(bool value, int /*idUnit*/, int /*keyDicMain*/, BaseUnit& unit) {
    isCuongCheEndKH = value;
    if (BrainUnit* brain = unit.brainUnit.TryGet()) brain->stateBrain = BrainUnit::STATE_BUSY;
}

}  // namespace harrow
