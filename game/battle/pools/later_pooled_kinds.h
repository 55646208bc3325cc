// The kinds that the battle pools and the battle context name beside the effects: surfaces, speech bubbles,
// help shouts and the drag marker.
#pragma once

#include "game/combat/surfaces/area_kinds.h"
#include "game/presentation/target_pos_drag.h"
#include "game/units/display/speech_unit.h"
#include "game/units/display/text_help_unit.h"
