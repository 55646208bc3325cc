// Kinds that the battle pools and the battle context name but whose behaviour arrives with later work: help
// shouts, speech bubbles, skill animations and the
// drag marker. Until then they are plain components, so that their templates can be set on the scene; no
// battle path spawns them yet.
#pragma once

#include "engine/scene/component.h"
#include "game/combat/surfaces/area_kinds.h"

namespace harrow {

class TextHelpUnit : public Component {};
class SpeechUnit : public Component {};
class AnimUnitSkillBasic : public Component {};
class TargetPosDrag : public Component {};

}  // namespace harrow
