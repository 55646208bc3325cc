#include "tools/editor/editor_components.h"

#include "engine/scene/component.h"
#include "tools/editor/screens/path_grid_editor_screen.h"
#include "tools/editor/screens/stage_editor_screen.h"
#include "tools/editor/screens/world_editor_screen.h"

namespace harrow {

void RegisterEditorComponents() {
    RegisterComponent<StageEditorScreen>("StageEditorScreen");
    RegisterComponent<WorldEditorScreen>("WorldEditorScreen");
    RegisterComponent<PathGridEditorScreen>("PathGridEditorScreen");
}

}  // namespace harrow
