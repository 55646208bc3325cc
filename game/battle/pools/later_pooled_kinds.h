// Kinds that the battle pools and the battle context name but whose behaviour arrives with later work: ground
// surfaces, skill animations and the drag marker. Until then they are plain components, so that their templates
// can be set on the scene; no battle path spawns them yet.
#pragma once

#include "engine/scene/component.h"
#include "game/units/display/speech_unit.h"
#include "game/units/display/text_help_unit.h"

namespace harrow {

class BaseArea : public Component {};
class AnimUnitSkillBasic : public Component {};
class TargetPosDrag : public Component {};

}  // namespace harrow
