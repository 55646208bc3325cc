// Registers the level editor's scene components with the engine, so that the StageEditor, WorldEditor and
// PathGridEditor scenes can name them. Called once by the application at start.
#pragma once

namespace harrow {

void RegisterEditorComponents();

}  // namespace harrow
