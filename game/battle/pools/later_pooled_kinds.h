// A kind that the battle pools and the battle context name but whose behaviour arrives with later work: the
// drag marker. Until then it is a plain component, so that its template can be set on the scene; no battle
// path spawns it yet.
#pragma once

#include "engine/scene/component.h"
#include "game/combat/surfaces/area_kinds.h"
#include "game/units/display/speech_unit.h"
#include "game/units/display/text_help_unit.h"

namespace harrow {

class TargetPosDrag : public Component {};

}  // namespace harrow
