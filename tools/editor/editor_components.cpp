/*
 * Ties each editor panel class to the string under which the engine registers it; a scene that
 * names a panel needs exactly that string, so renaming one means changing both.
 */
#include "tools/editor/editor_components.h"

#include "engine/scene/component.h"
#include "tools/editor/screens/grid/tool_create_findpath_panel.h"
#include "tools/editor/screens/stage/tool_create_stage_map_panel.h"
#include "tools/editor/screens/world/create_world_map_tool_panel.h"

namespace harrow {

void RegisterEditorComponents() {
    RegisterComponent<ToolCreateStageMapPanel>("ToolCreateStageMapPanel");
    RegisterComponent<CreateWorldMapToolPanel>("CreateWorldMapToolPanel");
    RegisterComponent<ToolCreateFindpathPanel>("ToolCreateFindpathPanel");
}

}  // namespace harrow
