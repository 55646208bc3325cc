// The pooled kinds of the other battle packages that the battle pools take out and give back.
#pragma once

#include "game/battle/pools/later_pooled_kinds.h"
#include "game/combat/bullet_controller.h"
#include "game/presentation/anim_play.h"
#include "game/presentation/anim_spine_effect_play.h"
#include "game/presentation/effect_anim_play.h"
#include "game/presentation/gun_object.h"
#include "game/presentation/text_lost_hp.h"
#include "game/units/effect_pw_buff.h"
