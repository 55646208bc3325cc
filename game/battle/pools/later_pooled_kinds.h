// Kinds that the battle pools and the battle context name but whose behaviour arrives with later work: skill
// animations and the drag marker. Until then they are plain components, so that their templates can be set on
// the scene; no battle path spawns them yet.
#pragma once

#include "engine/scene/component.h"
#include "game/combat/surfaces/area_kinds.h"
#include "game/units/display/speech_unit.h"
#include "game/units/display/text_help_unit.h"

namespace harrow {

class AnimUnitSkillBasic : public Component {};
class TargetPosDrag : public Component {};

}  // namespace harrow
