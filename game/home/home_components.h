// Registers the component types of the home screens (and the player's data and ads helper that the home scene
// holds) under the names that scene files use.
#pragma once

namespace harrow {

void RegisterHomeComponents();

}  // namespace harrow
