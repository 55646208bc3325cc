// The per-battle systems and parts of the other battle packages that the battle context owns and calls, in
// one place, and the systems of later work that the context holds without running them yet. Battle core
// only.
#pragma once

#include "engine/scene/scene.h"
#include "game/ai/brain_unit.h"
#include "game/ai/condition_check_system.h"
#include "game/ai/control_plan_ai.h"
#include "game/ai/core_main_game_helper.h"
#include "game/ai/pathfinding/grid.h"
#include "game/ai/pathfinding/grid_node.h"
#include "game/ai/pathfinding/info_pathfinding_unit.h"
#include "game/ai/pathfinding/pathfinding.h"
#include "game/ai/pathfinding/pathfinding_grid_setup.h"
#include "game/ai/plan_ai_update_system.h"
#include "game/combat/bullet_controller.h"
#include "game/combat/bullet_move_system.h"
#include "game/combat/check_be_hit_system.h"
#include "game/combat/other_help_unit.h"
#include "game/combat/skills/control_skill_unit.h"
#include "game/combat/skills/skill_update_unit_system.h"
#include "game/presentation/anim_spine_play.h"
#include "game/presentation/animation_unit_base.h"
#include "game/presentation/camera_shake.h"
#include "game/presentation/joystick.h"
#include "game/units/base_unit.h"
#include "game/units/check_move_coll_system.h"
#include "game/units/damage/system_dam_per_s.h"
#include "game/units/info_my_self.h"
#include "game/units/manager_collision.h"
#include "game/units/motion_unit.h"
#include "game/units/motion_update_system.h"
#include "game/units/spawn/unit_factory.h"
#include "game/units/stats/manager_info_unit.h"
#include "game/units/stats/set_info_into_unit.h"
#include "game/units/system_ko_trung_unit.h"
#include "game/units/unit_find_target_system.h"
#include "game/units/update_z.h"

namespace harrow {

// Unit talk and area joining arrive with speech bubbles and ground surfaces; until then the battle holds no
// instance of them and its step leaves their calls out.
class UnitTalkSystem {};
class UnitAreaJoinSystem {};

}  // namespace harrow
