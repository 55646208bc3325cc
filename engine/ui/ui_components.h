// Makes the UI's components and their named operations known to scene files, and joins the UI to the loop and
// the drawing. Called once by the application's list of types.
#pragma once

namespace harrow {

void RegisterUiComponents();

}  // namespace harrow
