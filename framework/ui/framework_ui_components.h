// Makes the framework's UI components (panels, messages, lists, pagers, effects, audio) and their named
// operations known to scene files. Called once by the application's list of types.
#pragma once

namespace harrow {

void RegisterFrameworkUiComponents();

}  // namespace harrow
