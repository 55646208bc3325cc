// The pooled kinds of the other battle packages that the battle pools take out and give back.
#pragma once

#include "game/battle/pools/bullet_shell.h"
#include "game/battle/pools/later_pooled_kinds.h"
#include "game/combat/guns/bullet_controller.h"
#include "game/combat/guns/gun_object.h"
#include "game/combat/guns/line_direc_atk.h"
#include "game/combat/hits/effect_on_unit.h"
#include "game/combat/skills/item_boom_skill.h"
#include "game/combat/skills/skill_boom_item.h"
#include "game/presentation/anim/anim_spine_play.h"
#include "game/presentation/anim/effect_anim_play.h"
#include "game/presentation/debris/drop_item_die.h"
#include "game/presentation/skill_anim/anim_unit_skill_basic.h"
#include "game/presentation/text_lost_hp.h"
