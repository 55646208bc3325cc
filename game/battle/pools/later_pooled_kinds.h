// Pooled kinds that the battle pools name but whose behaviour arrives with later work: help shouts, attack
// telegraphs, the range display, casings and death debris, speech bubbles, ground surfaces, dropped bombs,
// status effects and skill animations. Until then they are plain components, so that the pools' templates can
// be set on the scene; no battle path spawns them yet.
#pragma once

#include "engine/scene/component.h"

namespace harrow {

class TextHelpUnit : public Component {};
class LineDirecAtk : public Component {};
class RangeAtkCB : public Component {};
class ShowRangeAttack : public Component {};
class BulletShell : public Component {};
class DropItemDie : public Component {};
class SpeechUnit : public Component {};
class BaseArea : public Component {};
class SkillBoomItem : public Component {};
class EffectOnUnit : public Component {};
class AnimUnitSkillBasic : public Component {};

}  // namespace harrow
