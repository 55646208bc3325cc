// The action class of each action code; the plan controller makes one object per code its plans use.
#pragma once

#include <memory>

#include "game/ai/action_base.h"

namespace harrow {

// None for codes without an action class: 0, 5 and unknown codes.
std::unique_ptr<ActionBase> MakeActionForCode(int typeAction);

}  // namespace harrow
