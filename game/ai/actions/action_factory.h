// The action class of each action code; the plan controller makes one object per code its plans use.
#pragma once

#include <memory>

#include "game/ai/action_base.h"

namespace harrow {

// None for codes without an action class here: 0, 5, unknown codes and the mount actions (24 to 27).
std::unique_ptr<ActionBase> MakeActionForCode(int typeAction);

}  // namespace harrow
