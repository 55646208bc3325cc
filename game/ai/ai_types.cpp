/*
 * Registers the AI components under the names given here, and the loader for the plan assets.
 */
#include "game/ai/ai_types.h"

#include "engine/assets/data_asset.h"
#include "engine/scene/component.h"
#include "game/ai/brain_unit.h"
#include "game/ai/pathfinding/pathfinding_grid_setup.h"
#include "game/ai/pathfinding/pathfinding_visual.h"
#include "game/ai/plans/control_plan_ai.h"

namespace harrow {

void RegisterAiTypes() {
    RegisterComponent<BrainUnit>("BrainUnit");
    RegisterComponent<ControlPlanAI>("ControlPlanAI");
    RegisterComponent<PathfindingGridSetup>("PathfindingGridSetup");
    RegisterComponent<PathfindingVisual>("PathfindingVisual");
    // A loader for this type may already be present; the check leaves that one in place.
    if (!Resources::HasLoader(typeid(SetInfoPlanUnitScriptable))) RegisterDataAsset<SetInfoPlanUnitScriptable>();
}

}  // namespace harrow
