// The battle's integer vocabulary: unit states, actions, plans, condition kinds, attack types, skills,
// surfaces, doors, abilities and the rest, as plain numbers with fixed values. Designer data (AI plans, unit and
// gun definitions, stage files) stores these numbers, so no value may ever be renumbered; the gaps are part of
// the vocabulary. Owned by the battle configuration; read everywhere in the battle, its jobs and the editor.
//
// Each family is one list X(name, value); TypeManager declares them as constants and All() lists them, family
// by family in declaration order, for the editor's choosers and the debug texts.
#pragma once

#include <span>

namespace harrow {

// clang-format off
#define HARROW_TM_XL_PLAN(X)          \
    X(XL_PLAN_UNKNOW, 1)              \
    X(XL_PLAN_BARRIER, 2)             \
    X(XL_PLAN_ATTACK_TARGET, 3)       \
    X(XL_PLAN_TRIGGER, 4)             \
    X(XL_PLAN_TRIGGER_AUTO_ATTACK, 5)

// The numbers are consecutive ids, not bit flags: GROUND | WALL is 1 | 2 = 3, which is FIRE. A set
// of several kinds needs one bit per id, for example 1 << 3 for FIRE. No name has the value 0.
#define HARROW_TM_NODE_FINDPATH(X) \
    X(NODE_FINDPATH_GROUND, 1)     \
    X(NODE_FINDPATH_WALL, 2)       \
    X(NODE_FINDPATH_FIRE, 3)       \
    X(NODE_FINDPATH_WATER, 4)

// Counting starts at 1, so a field left at 0 is neither GROUND nor FLY. A test that asks only for
// FLY sends 0 and GROUND down the same branch.
#define HARROW_TM_TYPE_UNIT_MOVE(X) \
    X(TYPE_UNIT_MOVE_GROUND, 1)     \
    X(TYPE_UNIT_MOVE_FLY, 2)

// NONE is 1 in this family, not 0 as in ACTION_NONE or LEVELHIT_NONE. A bare truth test on the
// mode is therefore true for NONE as well, so compare with the constant by name.
#define HARROW_TM_MODE_CONTROL_UNIT(X)      \
    X(MODE_CONTROL_UNIT_NONE, 1)            \
    X(MODE_CONTROL_UNIT_AUTO_ATTACK, 2)     \
    X(MODE_CONTROL_UNIT_NOT_AUTO_ATTACK, 3)

// ALLY and ENEMY are numbered the other way round from the HIT_ family: tag 1 is ALLY, but
// HIT_ATTACK_ENEMY is 1 and HIT_ATTACK_ALLY is 2. ZOMBIE is 3 in both, while SOUL is 5 here and 7
// there. Converting between the two needs an explicit mapping, not a copy of the number.
#define HARROW_TM_TAG_INDEX(X) \
    X(TAG_INDEX_ALLY, 1)       \
    X(TAG_INDEX_ENEMY, 2)      \
    X(TAG_INDEX_ZOMBIE, 3)     \
    X(TAG_INDEX_WILD, 4)       \
    X(TAG_INDEX_SOUL, 5)

// Values run from 0 to 7 without a gap, and IDLE is 0, so a zeroed state reads as idle. DIE (3)
// and FACE_DIE (4) are distinct values; a comparison with one does not match the other.
#define HARROW_TM_UNIT_STATE(X)   \
    X(UNIT_STATE_IDLE, 0)         \
    X(UNIT_STATE_RUN, 1)          \
    X(UNIT_STATE_ATTACK, 2)       \
    X(UNIT_STATE_DIE, 3)          \
    X(UNIT_STATE_FACE_DIE, 4)     \
    X(UNIT_STATE_ACTIVE_SKILL, 5) \
    X(UNIT_STATE_APPEAR, 6)       \
    X(UNIT_STATE_DISOBEY, 7)

// NONE is 1, so "has a link" must be asked as a comparison with NONE or MOUNT; a test against 0
// would count NONE as a link.
#define HARROW_TM_TYPE_LINK_UNIT(X) \
    X(TYPE_LINK_UNIT_NONE, 1)       \
    X(TYPE_LINK_UNIT_MOUNT, 2)

// MOUNT is 2 here and in TYPE_LINK_UNIT_, but the families differ otherwise: 3 is ON_MOUNT here
// and has no name there. The placeholder UNKNOW is 1, not 0.
#define HARROW_TM_TYPE_LINK_POS(X) \
    X(TYPE_LINK_POS_UNKNOW, 1)     \
    X(TYPE_LINK_POS_MOUNT, 2)      \
    X(TYPE_LINK_POS_ON_MOUNT, 3)

// The values jump from 4 to 8, leaving 5, 6 and 7 without a name. A table indexed by value needs
// 11 slots (0 to 10) for these 8 names, and a loop over the numbers must cope with the three
// holes. UNKNOW is spelled in mixed case in this family only, and code must use that spelling.
#define HARROW_TM_VATTHE(X)      \
    X(VATTHE_Unknow, 0)          \
    X(VATTHE_UNIT, 1)            \
    X(VATTHE_BARRIER_MISSION, 2) \
    X(VATTHE_BULLET, 3)          \
    X(VATTHE_SOUL, 4)            \
    X(VATTHE_EXPLOSION, 8)       \
    X(VATTHE_AREA_SURFACE, 9)    \
    X(VATTHE_DISEASES, 10)

// NONE is 0, so a zeroed field means no help, and the other values count up from it without a gap.
#define HARROW_TM_HELP_ACTIVE_ATTACK(X) \
    X(HELP_ACTIVE_ATTACK_NONE, 0)       \
    X(HELP_ACTIVE_ATTACK_DIRECTION, 1)  \
    X(HELP_ACTIVE_ATTACK_AREA, 2)

// Unlike HELP_ACTIVE_ATTACK_, this family has no entry for "none" and no value 0. The same number
// also differs in meaning: 2 is CHARGE here and AREA there.
#define HARROW_TM_TYPE_POS_HELP_ATTACK(X) \
    X(TYPE_POS_HELP_ATTACK_ATTACK, 1)     \
    X(TYPE_POS_HELP_ATTACK_CHARGE, 2)

// Values 0 to 7 are single choices and cannot be combined: ENEMY | ALLY is 1 | 2 = 3, which is
// ZOMBIE. Covering everybody has its own value, ALL (4). ENEMY comes before ALLY, the reverse of
// the TAG_INDEX_ order.
#define HARROW_TM_HIT(X)    \
    X(HIT_UNKNOW, 0)        \
    X(HIT_ATTACK_ENEMY, 1)  \
    X(HIT_ATTACK_ALLY, 2)   \
    X(HIT_ATTACK_ZOMBIE, 3) \
    X(HIT_ATTACK_ALL, 4)    \
    X(HIT_ATTACK_AREA, 5)   \
    X(HIT_ATTACK_MYSELF, 6) \
    X(HIT_ATTACK_SOUL, 7)

// The levels rise with their numbers, NONE 0, NORMAL 1, STRONG 2, so an ordered comparison such as
// "at least NORMAL" works. That holds only while the values keep this order.
#define HARROW_TM_LEVELHIT(X) \
    X(LEVELHIT_NONE, 0)       \
    X(LEVELHIT_NORMAL, 1)     \
    X(LEVELHIT_STRONG, 2)

// Value 41 has no name, so position and value part there. Up to RAGE_OUT (40) an entry's
// zero-based position equals its value; from then on it is one less, so TARGET_NOT_NULL has the
// value 43 but position 42. A chooser must store the entry's value, not its row. Opposites have no
// fixed distance either: KC_TARGET_IN_X is 7 and its OUT is 9, RANGE_ATTACK_IN_X is 14 and its OUT
// is 15, TARGET_NULL is 20 and TARGET_NOT_NULL is 43. A negated condition has to be looked up by
// name.
#define HARROW_TM_DKACTION(X)                         \
    X(DKACTION_NONE, 0)                               \
    X(DKACTION_KC_TARGET_IN, 1)                       \
    X(DKACTION_KC_TARGET_OUT, 2)                      \
    X(DKACTION_XAC_SUAT, 3)                           \
    X(DKACTION_COUNT_TIME, 4)                         \
    X(DKACTION_RANGE_ATTACK_IN, 5)                    \
    X(DKACTION_RANGE_ATTACK_OUT, 6)                   \
    X(DKACTION_KC_TARGET_IN_X, 7)                     \
    X(DKACTION_KC_TARGET_IN_Y, 8)                     \
    X(DKACTION_KC_TARGET_OUT_X, 9)                    \
    X(DKACTION_KC_TARGET_OUT_Y, 10)                   \
    X(DKACTION_OTHER_TARGET_IN, 11)                   \
    X(DKACTION_SWITCH_TARGET_IN, 12)                  \
    X(DKACTION_SWITCH_TARGET_IN_X, 13)                \
    X(DKACTION_RANGE_ATTACK_IN_X, 14)                 \
    X(DKACTION_RANGE_ATTACK_OUT_X, 15)                \
    X(DKACTION_RANGE_ATTACK_IN_Y, 16)                 \
    X(DKACTION_RANGE_ATTACK_OUT_Y, 17)                \
    X(DKACTION_SWITCH_TARGET_IN_RANGE_ATTACK_X, 18)   \
    X(DKACTION_SWITCH_TARGET_IN_RANGE_ATTACK_XY, 19)  \
    X(DKACTION_TARGET_NULL, 20)                       \
    X(DKACTION_ACTIVE_IDLE, 21)                       \
    X(DKACTION_COUNT_TIME_RANDOM, 22)                 \
    X(DKACTION_SWITCH_TARGET_END_KH_IN_X, 23)         \
    X(DKACTION_ID_SKILL, 24)                          \
    X(DKACTION_FIRST_UNIT_PLAYER, 25)                 \
    X(DKACTION_HAVE_TARGET_CAN_ATTACK, 26)            \
    X(DKACTION_UNIT_IN_RANGE_ATTACK_XY, 27)           \
    X(DKACTION_UNIT_OUT_RANGE_ATTACK_XY, 28)          \
    X(DKACTION_UNIT_IN_RANGE_ATTACK_XY_IDATTACK, 29)  \
    X(DKACTION_UNIT_OUT_RANGE_ATTACK_XY_IDATTACK, 30) \
    X(DKACTION_TARGET_IS_BARRIER, 31)                 \
    X(DKACTION_TARGET_IS_NOT_BARRIER, 32)             \
    X(DKACTION_ACTIVE_TRIGGER_DELAY_ATTACK, 33)       \
    X(DKACTION_END_ACTIVE_SKILL, 34)                  \
    X(DKACTION_SWITCH_TARGET_IN_RANGE_XY, 35)         \
    X(DKACTION_COUNT_USE_SKILL, 36)                   \
    X(DKACTION_TYPE_ATTACK, 37)                       \
    X(DKACTION_NOT_STUN, 38)                          \
    X(DKACTION_OUT_MAP, 39)                           \
    X(DKACTION_RAGE_OUT, 40)                          \
    X(DKACTION_SWITCH_TARGET_RANGER_IN_RANGE_X, 42)   \
    X(DKACTION_TARGET_NOT_NULL, 43)                   \
    X(DKACTION_CD_ATTACK_SPEED_DONE, 44)              \
    X(DKACTION_CD_ATTACK_SPEED_NOT_DONE, 45)          \
    X(DKACTION_IS_JUST_ACTIVE_ATTACK_IN_ANIM, 46)     \
    X(DKACTION_IS_WILL_CRIT_ATTACK, 47)               \
    X(DKACTION_NOT_IS_WILL_CRIT_ATTACK, 48)           \
    X(DKACTION_COMPLETE_MOVE_TO, 49)                  \
    X(DKACTION_IN_MAX_RANGE_ATTACK, 50)               \
    X(DKACTION_JOYSTICK_ACTIVE, 51)                   \
    X(DKACTION_JOYSTICK_NOT_ACTIVE, 52)               \
    X(DKACTION_MOVE_DIRECTION_NOT_ZERO, 53)           \
    X(DKACTION_MOVE_DIRECTION_ZERO, 54)               \
    X(DKACTION_NOT_ENEMY_IN_KC_AUTO_XY, 55)           \
    X(DKACTION_SWITCH_ENEMY_IN_KC_AUTO_XY, 56)        \
    X(DKACTION_END_ACTIVE_ATTACK, 57)                 \
    X(DKACTION_RANGE_SKILL_IN_X, 58)                  \
    X(DKACTION_RANGE_SKILL_IN_Y, 59)                  \
    X(DKACTION_RANGE_SKILL_OUT_X, 60)                 \
    X(DKACTION_RANGE_SKILL_OUT_Y, 61)                 \
    X(DKACTION_GREATER_COUNTCLONE, 62)                \
    X(DKACTION_LESS_COUNTCLONE, 63)                   \
    X(DKACTION_EQUALS_COUNTCLONE, 64)                 \
    X(DKACTION_END_ACTIVE_APPEAR, 65)                 \
    X(DKACTION_INDEX_SKILL, 66)                       \
    X(DKACTION_END_ACTIVE_CHARGE, 67)                 \
    X(DKACTION_SWITCH_TARGET_END_KH_BY_GOAL_UNIT, 68) \
    X(DKACTION_GREATER_RANK, 69)                      \
    X(DKACTION_DONT_ACTIVE_RELOAD_BULLET, 70)         \
    X(DKACTION_ACTIVE_RELOAD_BULLET, 71)

// The first two numbers match TYPE_PERSONALITY_UNIT_ (NORMAL 1, DEFENSE 2), but 3 is
// DEFENSE_SKIP_PASS_X here and ATTACK there. Goal and personality must stay in separate fields and
// not be assigned to each other.
#define HARROW_TM_TYPE_GOAL_UNIT(X)          \
    X(TYPE_GOAL_UNIT_NORMAL, 1)              \
    X(TYPE_GOAL_UNIT_DEFENSE, 2)             \
    X(TYPE_GOAL_UNIT_DEFENSE_SKIP_PASS_X, 3) \
    X(TYPE_GOAL_UNIT_ATTACK_VEHICLE, 4)      \
    X(TYPE_GOAL_UNIT_ATTACK_ENEMY_NEAR, 5)

// ATTACK is 3 here, while the goal family has no plain ATTACK at all, only the two variants 4 and
// 5. A personality therefore cannot be turned into a goal by its number.
#define HARROW_TM_TYPE_PERSONALITY_UNIT(X) \
    X(TYPE_PERSONALITY_UNIT_NORMAL, 1)     \
    X(TYPE_PERSONALITY_UNIT_DEFENSE, 2)    \
    X(TYPE_PERSONALITY_UNIT_ATTACK, 3)

// Values 4, 7, 13 and 14 have no name, so the 27 entries reach up to 30 and a table indexed by
// value needs 31 slots. A switch needs a default branch for stored numbers that fall into a hole.
// NONE is 0, which makes a zeroed field "no action".
#define HARROW_TM_ACTION(X)            \
    X(ACTION_NONE, 0)                  \
    X(ACTION_MOVE_FOLLOW_TARGET, 1)    \
    X(ACTION_ATTACK, 2)                \
    X(ACTION_DUNG_NHIN, 3)             \
    X(ACTION_LAN, 5)                   \
    X(ACTION_MOVE_MAX_RANGE, 6)        \
    X(ACTION_HS, 8)                    \
    X(ACTION_DIE, 9)                   \
    X(ACTION_WAIT_TARGET, 10)          \
    X(ACTION_RELOAD, 11)               \
    X(ACTION_ACTIVE_SKILL, 12)         \
    X(ACTION_BE_HIT, 15)               \
    X(ACTION_MOVE_TO, 16)              \
    X(ACTION_ACTIVE, 17)               \
    X(ACTION_FASH_RUN, 18)             \
    X(ACTION_APPEAR, 19)               \
    X(ACTION_MOVE_AUTO_IDLE, 20)       \
    X(ACTION_MOVE_AUTO_STAND_ATK, 21)  \
    X(ACTION_MOVE_AUTO_RUN_ATK, 22)    \
    X(ACTION_MOVE_AUTO_RUN, 23)        \
    X(ACTION_RIDE_ON_MOUNT, 24)        \
    X(ACTION_WAIT_RIDE_ON_MOUNT, 25)   \
    X(ACTION_DROP_OUT_MOUNT, 26)       \
    X(ACTION_DISOBEY_MOUNT, 27)        \
    X(ACTION_MOVE_MAX_RANGE_SKILL, 28) \
    X(ACTION_MOVE_TO_DIRECTION, 29)    \
    X(ACTION_CHARGE_BEFORE_ATK, 30)

// Many numbers match the ACTION_ family: ATTACK is 2, LAN is 5, DIE is 9 and MOVE_TO is 16 in
// both. The match is not a rule: 17 is SIT here and ACTION_ACTIVE there, and APPEAR is 29 here but
// 19 there. Since both are plain ints, the compiler accepts one in place of the other, so a mix-up
// shows only for some values. The holes are 7, 12, 20, 22, 27, 31 and 36, which leaves 40 names up
// to 46.
#define HARROW_TM_KEHOACH(X)                 \
    X(KEHOACH_NONE, 0)                       \
    X(KEHOACH_MOVE_FOLLOW, 1)                \
    X(KEHOACH_ATTACK, 2)                     \
    X(KEHOACH_DUNG_NHIN, 3)                  \
    X(KEHOACH_MOVE_FORWARD, 4)               \
    X(KEHOACH_LAN, 5)                        \
    X(KEHOACH_MOVE_MAX_RANGE, 6)             \
    X(KEHOACH_HS, 8)                         \
    X(KEHOACH_DIE, 9)                        \
    X(KEHOACH_WAIT_TARGET, 10)               \
    X(KEHOACH_RELOAD, 11)                    \
    X(KEHOACH_DIE_EXPLOSION, 13)             \
    X(KEHOACH_CRIT_ATTACK, 14)               \
    X(KEHOACH_BE_HIT, 15)                    \
    X(KEHOACH_MOVE_TO, 16)                   \
    X(KEHOACH_SIT, 17)                       \
    X(KEHOACH_DROP_OIL, 18)                  \
    X(KEHOACH_WAIT_THING, 19)                \
    X(KEHOACH_CRIT_ATTACK_RANGE, 21)         \
    X(KEHOACH_IMM_EXPLOSION, 23)             \
    X(KEHOACH_EVADE_MELEE, 24)               \
    X(KEHOACH_ACTIVE_SKILL_ATTACK, 25)       \
    X(KEHOACH_BE_STUN, 26)                   \
    X(KEHOACH_FASH_RUN_FIRST_POINT, 28)      \
    X(KEHOACH_APPEAR, 29)                    \
    X(KEHOACH_SUMMON_NEAR, 30)               \
    X(KEHOACH_DUNG_CHO_FIRE, 32)             \
    X(KEHOACH_JUMP_TO_RANGER, 33)            \
    X(KEHOACH_ALLY_MOVE_FINISH, 34)          \
    X(KEHOACH_BLINK_TARGET_BACK, 35)         \
    X(KEHOACH_ACTIVE_SKILL_TU_TAT, 37)       \
    X(KEHOACH_AUTO_IDLE, 38)                 \
    X(KEHOACH_AUTO_STAND_ATTACK, 39)         \
    X(KEHOACH_AUTO_RUN_ATTACK, 40)           \
    X(KEHOACH_AUTO_RUN, 41)                  \
    X(KEHOACH_ACTIVE_RIDE_ON_MOUNT, 42)      \
    X(KEHOACH_ACTIVE_WAIT_RIDE_ON_MOUNT, 43) \
    X(KEHOACH_ACTIVE_DROP_OUT_MOUNT, 44)     \
    X(KEHOACH_ACTIVE_DISOBEY_MOUNT, 45)      \
    X(KEHOACH_MOVE_TO_DIRECTION, 46)

// Related kinds are not neighbours: the EXPLOTION entries are 3, 7 and 9, and the MELEE entries
// are 1 and 4. A test for a whole group must name each member; a range such as 3 to 7 would also
// take in MELEE_KNOCKBACK, MYSELF and AREA.
#define HARROW_TM_ATTACK_TYPE(X)       \
    X(ATTACK_TYPE_MELEE, 1)            \
    X(ATTACK_TYPE_RANGE, 2)            \
    X(ATTACK_TYPE_EXPLOTION, 3)        \
    X(ATTACK_TYPE_MELEE_KNOCKBACK, 4)  \
    X(ATTACK_TYPE_MYSELF, 5)           \
    X(ATTACK_TYPE_AREA, 6)             \
    X(ATTACK_TYPE_EXPLOTION_ALL, 7)    \
    X(ATTACK_TYPE_ELEMENT, 8)          \
    X(ATTACK_TYPE_EXPLOTION_DELETE, 9)

// NORMAL is 0, so a zeroed race is an ordinary attack. The numbers do not carry over to surfaces
// or effects: FIRE is 1 here, 2 in ID_AREA_SURFACE_ and 3 (BURN_FIRE) in TYPE_EFFECT_. The two
// CRIT entries are apart, at 3 and 11, so a check for either has to name both.
#define HARROW_TM_ATTACK_RACE(X)         \
    X(ATTACK_RACE_NORMAL, 0)             \
    X(ATTACK_RACE_FIRE, 1)               \
    X(ATTACK_RACE_POISON, 2)             \
    X(ATTACK_RACE_CRIT_NORMAL, 3)        \
    X(ATTACK_RACE_OIL, 4)                \
    X(ATTACK_RACE_WATER, 5)              \
    X(ATTACK_RACE_ICE, 6)                \
    X(ATTACK_RACE_SMOKE, 7)              \
    X(ATTACK_RACE_LIGHTING, 8)           \
    X(ATTACK_RACE_THUNDER, 9)            \
    X(ATTACK_RACE_FREEZE, 10)            \
    X(ATTACK_RACE_CRIT_NORMAL_RANGE, 11) \
    X(ATTACK_RACE_WIND, 12)              \
    X(ATTACK_RACE_STUN, 13)              \
    X(ATTACK_RACE_REGEN_HEAL, 14)

// This is a separate numbering from IDSKILL_, although both are ints about skills: 5 is DIE_SKILL
// here and DONT_BE_HIT there. Values are 1 to 8, and 0 has no name.
#define HARROW_TM_SKILL_TYPE(X)     \
    X(SKILL_TYPE_PASS_ATTACK, 1)    \
    X(SKILL_TYPE_PASS_BE_ATTACK, 2) \
    X(SKILL_TYPE_ACTIVE_ATTACK, 3)  \
    X(SKILL_TYPE_TOUCH_SKILL, 4)    \
    X(SKILL_TYPE_DIE_SKILL, 5)      \
    X(SKILL_TYPE_IN_RANGE, 6)       \
    X(SKILL_TYPE_TIME_ACTIVE, 7)    \
    X(SKILL_TYPE_TRIGGER, 8)

// The names do not share one prefix, so membership comes from the family label "ID_GUN_" and not
// from the start of the name: ID_TYPE_GUN_U8 and ID_CHAI_THUOC belong here too. Declaration order
// is not numeric order either, because 24 stands between 19 and 20; a binary search by value over
// this family would miss entries. Values 11 to 16 have no name, so 18 names reach up to 24.
#define HARROW_TM_ID_GUN(X)        \
    X(ID_GUN_SHOOTGUN, 1)          \
    X(ID_TYPE_GUN_U8, 2)           \
    X(ID_GUN_ONE_BULLET, 3)        \
    X(ID_GUN_SNIPER, 4)            \
    X(ID_GUN_PISTOL, 5)            \
    X(ID_GUN_ARROW, 6)             \
    X(ID_CHAI_THUOC, 7)            \
    X(ID_GUN_ROCKET, 8)            \
    X(ID_GUN_BULLET_DIRECTION, 9)  \
    X(ID_GUN_EXPLOSION, 10)        \
    X(ID_TYPE_GUN_BASIC, 17)       \
    X(ID_TYPE_GUN_REVOLVER, 18)    \
    X(ID_TYPE_GUN_RIFLE, 19)       \
    X(ID_TYPE_GUN_SHOTGUN_MEO, 24) \
    X(ID_TYPE_GUN_U14, 20)         \
    X(ID_TYPE_U13_SKILL_1, 21)     \
    X(ID_TYPE_GUN_U3, 22)          \
    X(ID_TYPE_GUN_U32, 23)

// Ids run from 1 to 28 without a gap. Skills that also appear as a KEHOACH_ entry have another
// number there: JUMP_TO_RANGER is 17 here and 33 there, SUMMON_NEAR is 13 here and 30 there. Going
// from skill to plan needs a mapping by name.
#define HARROW_TM_IDSKILL(X)            \
    X(IDSKILL_HS, 1)                    \
    X(IDSKILL_TOUCH_REGEN_HP, 2)        \
    X(IDSKILL_DIE_EXPLOSION, 3)         \
    X(IDSKILL_ATTACK_ARENA, 4)          \
    X(IDSKILL_DONT_BE_HIT, 5)           \
    X(IDSKILL_TAUNT, 6)                 \
    X(IDSKILL_DROP_BOOM, 7)             \
    X(IDSKILL_IMM_EXPLOSION, 8)         \
    X(IDSKILL_EVADE_MELEE, 9)           \
    X(IDSKILL_ATTACK, 10)               \
    X(IDSKILL_BUFF, 11)                 \
    X(IDSKILL_SELF_EXPLOSION, 12)       \
    X(IDSKILL_SUMMON_NEAR, 13)          \
    X(IDSKILL_DROP_BOX, 14)             \
    X(IDSKILL_DIE_DROP_BOX, 15)         \
    X(IDSKILL_WIND_ALL_ENEMY, 16)       \
    X(IDSKILL_JUMP_TO_RANGER, 17)       \
    X(IDSKILL_FIRST_ATTACK, 18)         \
    X(IDSKILL_BUFF_HEAL_AREA, 19)       \
    X(IDSKILL_BUFF_HEAL_MYSELF, 20)     \
    X(IDSKILL_DIE_TRANSFORMATION, 21)   \
    X(IDSKILL_DMG_AOE, 22)              \
    X(IDSKILL_BLINK_TARGET_BACK, 23)    \
    X(IDSKILL_MULTI_ARROW_TARGET, 24)   \
    X(IDSKILL_ACTIVE_ATTACK_TU_TAT, 25) \
    X(IDSKILL_ACTIVE_DROP_ITEM, 26)     \
    X(IDSKILL_IMMUTE_DMG, 27)           \
    X(IDSKILL_ATTACK_SKILL_TU_TAT, 28)

// Only 1, 2, 5 and 6 have names. A check that a number lies between 1 and 6 would let 3 and 4
// through, so validity has to be tested against the entries themselves.
#define HARROW_TM_TYPE_ACTIONEND(X)            \
    X(TYPE_ACTIONEND_DELETE_MYSELF, 1)         \
    X(TYPE_ACTIONEND_DELETE_MYSELF_AND_RUN, 2) \
    X(TYPE_ACTIONEND_ADD_IN_BATTLE, 5)         \
    X(TYPE_ACTIONEND_FINDTARGET, 6)

// GROUND is 0, so a zeroed surface is plain ground. From WATER to THUNDER each value is one below
// its ATTACK_RACE_ namesake (WATER 4 against 5, THUNDER 8 against 9), but the shift fails for OIL
// (1 against 4) and FIRE (2 against 1). Do not convert by subtracting one.
#define HARROW_TM_ID_AREA_SURFACE(X) \
    X(ID_AREA_SURFACE_GROUND, 0)     \
    X(ID_AREA_SURFACE_OIL, 1)        \
    X(ID_AREA_SURFACE_FIRE, 2)       \
    X(ID_AREA_SURFACE_SMALL_FIRE, 3) \
    X(ID_AREA_SURFACE_WATER, 4)      \
    X(ID_AREA_SURFACE_ICE, 5)        \
    X(ID_AREA_SURFACE_SMOKE, 6)      \
    X(ID_AREA_SURFACE_LIGHTING, 7)   \
    X(ID_AREA_SURFACE_THUNDER, 8)    \
    X(ID_AREA_SURFACE_MEDKIT, 9)

// The digits at the end of some names are not the value: BOOM_U14 is 1 here, and ID_TYPE_GUN_U14
// is 20 in the gun family. Look ids up by constant and do not build them from the name.
#define HARROW_TM_ID_ITEM_DROP(X)     \
    X(ID_ITEM_DROP_BOOM_U14, 1)       \
    X(ID_ITEM_DROP_BOX_U22, 2)        \
    X(ID_ITEM_DROP_CHAI_THUOC_U47, 3) \
    X(ID_ITEM_DROP_BOOM_U48, 4)       \
    X(ID_ITEM_DROP_ARROW, 5)

// Values start at 6 and run to 30 without a gap, so a compact table can use value - 6 as its
// index: UNIT_2_1 gives 0 and UNIT_9_1 gives 24. The digits in a name do not yield its value.
// Adding one to a _1 entry does not always give _2: UNIT_2_1 + 1 is UNIT_2_2, but UNIT_3_1 + 1 is
// 16, UNIT_3_CRIT.
#define HARROW_TM_ID_ANIM_SKILL_UNIT(X) \
    X(ID_ANIM_SKILL_UNIT_2_1, 6)        \
    X(ID_ANIM_SKILL_UNIT_2_2, 7)        \
    X(ID_ANIM_SKILL_UNIT_12_1, 8)       \
    X(ID_ANIM_SKILL_UNIT_12_2, 9)       \
    X(ID_ANIM_SKILL_UNIT_49_1, 10)      \
    X(ID_ANIM_SKILL_UNIT_49_2, 11)      \
    X(ID_ANIM_SKILL_UNIT_13_1, 12)      \
    X(ID_ANIM_SKILL_UNIT_13_2, 13)      \
    X(ID_ANIM_SKILL_UNIT_13_CRIT, 14)   \
    X(ID_ANIM_SKILL_UNIT_3_1, 15)       \
    X(ID_ANIM_SKILL_UNIT_3_CRIT, 16)    \
    X(ID_ANIM_SKILL_UNIT_1_1, 17)       \
    X(ID_ANIM_SKILL_UNIT_1_2, 18)       \
    X(ID_ANIM_SKILL_UNIT_7_1, 19)       \
    X(ID_ANIM_SKILL_UNIT_27_1, 20)      \
    X(ID_ANIM_SKILL_UNIT_25_1, 21)      \
    X(ID_ANIM_SKILL_UNIT_25_CRIT, 22)   \
    X(ID_ANIM_SKILL_UNIT_8_CRIT, 23)    \
    X(ID_ANIM_SKILL_UNIT_29_2, 24)      \
    X(ID_ANIM_SKILL_UNIT_32_CRIT, 25)   \
    X(ID_ANIM_SKILL_UNIT_32_1, 26)      \
    X(ID_ANIM_SKILL_UNIT_24_1, 27)      \
    X(ID_ANIM_SKILL_UNIT_24_2, 28)      \
    X(ID_ANIM_SKILL_UNIT_1001_1, 29)    \
    X(ID_ANIM_SKILL_UNIT_9_1, 30)

// NOW_TARGET (1) and NOW_TARGET_RANDOM (3) are separated by DIRECTION_TO_TARGET (2), so a range
// check cannot pick out the NOW_TARGET pair. Counting starts at 1.
#define HARROW_TM_TYPE_ITEM_MOVE(X)            \
    X(TYPE_ITEM_MOVE_NOW_TARGET, 1)            \
    X(TYPE_ITEM_MOVE_DIRECTION_TO_TARGET, 2)   \
    X(TYPE_ITEM_MOVE_NOW_TARGET_RANDOM, 3)     \
    X(TYPE_ITEM_MOVE_STAND_MY_FACING, 4)       \
    X(TYPE_ITEM_MOVE_TO_TARGET, 5)             \
    X(TYPE_ITEM_MOVE_TO_FOLLOW_LOCK_TARGET, 6)

// A family may hold a single entry; the list form stays the same, so further values can be added
// without touching the code that expands it. LIGHTING is 1 here, 8 as an attack race and 7 as a
// surface.
#define HARROW_TM_ID_WEATHER(X) \
    X(ID_WEATHER_LIGHTING, 1)

// Effects are numbered apart from the attack races that share their words: THUNDER is 4 here and 9
// there, STUN is 5 here and 13 there. An attack's race cannot be stored directly as an effect
// type.
#define HARROW_TM_TYPE_EFFECT(X) \
    X(TYPE_EFFECT_POISION, 1)    \
    X(TYPE_EFFECT_FREEZE, 2)     \
    X(TYPE_EFFECT_BURN_FIRE, 3)  \
    X(TYPE_EFFECT_THUNDER, 4)    \
    X(TYPE_EFFECT_STUN, 5)       \
    X(TYPE_EFFECT_REGEN_HP, 6)

// There is no entry for "not dying" and no value 0, so a field that may be unset needs its own
// check before it is compared with these.
#define HARROW_TM_TYPE_DIE(X)       \
    X(TYPE_DIE_NORMAL_STAND, 1)     \
    X(TYPE_DIE_EXPLOSION_BROKEN, 2) \
    X(TYPE_DIE_PUSH_SMALL, 3)       \
    X(TYPE_DIE_PUSH_LARGE, 4)

// This choice and TYPE_APPEAR_SUMMON_UNIT_ use the same numbers 1 and 2 for unrelated things: 2 is
// NEW here and JUMP there. Passing the two in swapped order would still compile.
#define HARROW_TM_TYPE_SKILL_SUMMON_UNIT(X) \
    X(TYPE_SKILL_SUMMON_UNIT_CLONE, 1)      \
    X(TYPE_SKILL_SUMMON_UNIT_NEW, 2)

// STAND and JUMP leave 0 unnamed, so data without this setting matches neither one.
#define HARROW_TM_TYPE_APPEAR_SUMMON_UNIT(X) \
    X(TYPE_APPEAR_SUMMON_UNIT_STAND, 1)      \
    X(TYPE_APPEAR_SUMMON_UNIT_JUMP, 2)

// CLEAR_MAP is 4 here, while CLEAR in TYPE_SPAWN_WAVE_ is 2, which in this family is RATE_HP. The
// two wave settings must be read from their own fields.
#define HARROW_TM_TYPE_TRIGGERWAVE(X) \
    X(TYPE_TRIGGERWAVE_DIE, 1)        \
    X(TYPE_TRIGGERWAVE_RATE_HP, 2)    \
    X(TYPE_TRIGGERWAVE_START, 3)      \
    X(TYPE_TRIGGERWAVE_CLEAR_MAP, 4)

// DELAY and CLEAR are exclusive choices; a wave that needs both cannot be written as 1 | 2, since
// 3 has no name.
#define HARROW_TM_TYPE_SPAWN_WAVE(X) \
    X(TYPE_SPAWN_WAVE_DELAY, 1)      \
    X(TYPE_SPAWN_WAVE_CLEAR, 2)

// Values are 1 to 3, so using one as an array index needs a subtraction of one or an unused first
// slot.
#define HARROW_TM_TYPE_SPAWN_POS(X) \
    X(TYPE_SPAWN_POS_SINGLE, 1)     \
    X(TYPE_SPAWN_POS_RANDOM, 2)     \
    X(TYPE_SPAWN_POS_CUSTOM, 3)

// Stage data keeps these numbers, so a new kind of door goes after 5; inserting it between two
// others and shifting the rest would change the doors already stored.
#define HARROW_TM_TYPE_DOOR(X)     \
    X(TYPE_DOOR_PLAYER_SPAWN, 1)   \
    X(TYPE_DOOR_MOVE_TO_STAGE, 2)  \
    X(TYPE_DOOR_COMPLETE_STAGE, 3) \
    X(TYPE_DOOR_OPEN_ARMORY, 4)    \
    X(TYPE_DOOR_OPEN_SHOP, 5)

// Not to be confused with TYPE_EFFECT_: 1 is EXPLOSION_BOOMB here and POISION there. Both are
// ints, so the compiler will not catch a value from the wrong family.
#define HARROW_TM_ID_EFFECT(X)           \
    X(ID_EFFECT_EXPLOSION_BOOMB, 1)      \
    X(ID_EFFECT_SMASH_BOSS1, 2)          \
    X(ID_EFFECT_EXPLOSION_FLY, 3)        \
    X(ID_EFFECT_EXPLOSION_POISON_FLY, 4)

// Strength rises with the number, which allows ordered comparison, but the scale is not that of
// LEVELHIT_: NORMAL is 2 here and 1 there.
#define HARROW_TM_TYPE_SHAKE(X) \
    X(TYPE_SHAKE_SMALL, 1)      \
    X(TYPE_SHAKE_NORMAL, 2)     \
    X(TYPE_SHAKE_LARGE, 3)

// Boosts with two levels take two ids here but one value in TYPE_ABILITIES_SKILL_, so the
// numberings drift apart after 4. ATK_BOOST_LV1 (5) and LV2 (6) both correspond to type 5,
// ATK_SPEED_BOOST 7 and 8 to type 6, and CRIT_BOOST 9 and 10 to type 7. From MAX_HP_BOOST on, the
// id is three above the type: 11 against 8, up to 15 against 12.
#define HARROW_TM_ID_ABILITIES_SKILL(X)          \
    X(ID_ABILITIES_SKILL_EXTRA_SHOT, 1)          \
    X(ID_ABILITIES_SKILL_RICOCHET, 2)            \
    X(ID_ABILITIES_SKILL_BRUST_SHOT, 3)          \
    X(ID_ABILITIES_SKILL_PIERCING, 4)            \
    X(ID_ABILITIES_SKILL_ATK_BOOST_LV1, 5)       \
    X(ID_ABILITIES_SKILL_ATK_BOOST_LV2, 6)       \
    X(ID_ABILITIES_SKILL_ATK_SPEED_BOOST_LV1, 7) \
    X(ID_ABILITIES_SKILL_ATK_SPEED_BOOST_LV2, 8) \
    X(ID_ABILITIES_SKILL_CRIT_BOOST_LV1, 9)      \
    X(ID_ABILITIES_SKILL_CRIT_BOOST_LV2, 10)     \
    X(ID_ABILITIES_SKILL_MAX_HP_BOOST, 11)       \
    X(ID_ABILITIES_SKILL_MEDKIT, 12)             \
    X(ID_ABILITIES_SKILL_HEALING_FACTOR, 13)     \
    X(ID_ABILITIES_SKILL_VAMPIRE, 14)            \
    X(ID_ABILITIES_SKILL_INVINCIBLE_SHIELD, 15)

// Holds one value per ability whatever its level, so two different ids can have the same type. An
// id compared with a type gives the right answer only for 1 to 4 and for ATK_BOOST_LV1; for
// instance 9 is MEDKIT here, but CRIT_BOOST_LV1 as an id.
#define HARROW_TM_TYPE_ABILITIES_SKILL(X)         \
    X(TYPE_ABILITIES_SKILL_EXTRA_SHOT, 1)         \
    X(TYPE_ABILITIES_SKILL_RICOCHET, 2)           \
    X(TYPE_ABILITIES_SKILL_BRUST_SHOT, 3)         \
    X(TYPE_ABILITIES_SKILL_PIERCING, 4)           \
    X(TYPE_ABILITIES_SKILL_ATK_BOOST, 5)          \
    X(TYPE_ABILITIES_SKILL_ATK_SPEED_BOOST, 6)    \
    X(TYPE_ABILITIES_SKILL_CRIT_BOOST, 7)         \
    X(TYPE_ABILITIES_SKILL_MAX_HP_BOOST, 8)       \
    X(TYPE_ABILITIES_SKILL_MEDKIT, 9)             \
    X(TYPE_ABILITIES_SKILL_HEALING_FACTOR, 10)    \
    X(TYPE_ABILITIES_SKILL_VAMPIRE, 11)           \
    X(TYPE_ABILITIES_SKILL_INVINCIBLE_SHIELD, 12)

// The only value is 1, so a field left at 0 is not NORMAL, unlike ATTACK_RACE_, whose NORMAL is 0.
#define HARROW_TM_RACE_ABILITY_SKILL(X) \
    X(RACE_ABILITY_SKILL_NORMAL, 1)

// MELEE and RANGE have the same numbers as in ATTACK_TYPE_, but that family goes on to 9, so an
// attack type above 2 has no counterpart here.
#define HARROW_TM_TYPE_COMBAT(X) \
    X(TYPE_COMBAT_MELEE, 1)      \
    X(TYPE_COMBAT_RANGE, 2)

// NORMAL is 1 and BOSS is 2; a truth test would be true for both, so ask for BOSS by name.
#define HARROW_TM_TYPE_UNIT_IN_BATTLE(X) \
    X(TYPE_UNIT_IN_BATTLE_NORMAL, 1)     \
    X(TYPE_UNIT_IN_BATTLE_BOSS, 2)

// Pairs each family's label with the name of its list macro and hands both to F. The list name is
// passed without parentheses, so it stays unexpanded until F calls it with an X of its choice. A
// new family needs its list above and a line here; without that line its constants are not
// declared. The order of these lines is the declaration order, and the label is typed by hand, so
// it must be kept in step with the list.
#define HARROW_TYPE_MANAGER_FAMILIES(F)                              \
    F("XL_PLAN_", HARROW_TM_XL_PLAN)                                 \
    F("NODE_FINDPATH_", HARROW_TM_NODE_FINDPATH)                     \
    F("TYPE_UNIT_MOVE_", HARROW_TM_TYPE_UNIT_MOVE)                   \
    F("MODE_CONTROL_UNIT_", HARROW_TM_MODE_CONTROL_UNIT)             \
    F("TAG_INDEX_", HARROW_TM_TAG_INDEX)                             \
    F("UNIT_STATE_", HARROW_TM_UNIT_STATE)                           \
    F("TYPE_LINK_UNIT_", HARROW_TM_TYPE_LINK_UNIT)                   \
    F("TYPE_LINK_POS_", HARROW_TM_TYPE_LINK_POS)                     \
    F("VATTHE_", HARROW_TM_VATTHE)                                   \
    F("HELP_ACTIVE_ATTACK_", HARROW_TM_HELP_ACTIVE_ATTACK)           \
    F("TYPE_POS_HELP_ATTACK_", HARROW_TM_TYPE_POS_HELP_ATTACK)       \
    F("HIT_", HARROW_TM_HIT)                                         \
    F("LEVELHIT_", HARROW_TM_LEVELHIT)                               \
    F("DKACTION_", HARROW_TM_DKACTION)                               \
    F("TYPE_GOAL_UNIT_", HARROW_TM_TYPE_GOAL_UNIT)                   \
    F("TYPE_PERSONALITY_UNIT_", HARROW_TM_TYPE_PERSONALITY_UNIT)     \
    F("ACTION_", HARROW_TM_ACTION)                                   \
    F("KEHOACH_", HARROW_TM_KEHOACH)                                 \
    F("ATTACK_TYPE_", HARROW_TM_ATTACK_TYPE)                         \
    F("ATTACK_RACE_", HARROW_TM_ATTACK_RACE)                         \
    F("SKILL_TYPE_", HARROW_TM_SKILL_TYPE)                           \
    F("ID_GUN_", HARROW_TM_ID_GUN)                                   \
    F("IDSKILL_", HARROW_TM_IDSKILL)                                 \
    F("TYPE_ACTIONEND_", HARROW_TM_TYPE_ACTIONEND)                   \
    F("ID_AREA_SURFACE_", HARROW_TM_ID_AREA_SURFACE)                 \
    F("ID_ITEM_DROP_", HARROW_TM_ID_ITEM_DROP)                       \
    F("ID_ANIM_SKILL_UNIT_", HARROW_TM_ID_ANIM_SKILL_UNIT)           \
    F("TYPE_ITEM_MOVE_", HARROW_TM_TYPE_ITEM_MOVE)                   \
    F("ID_WEATHER_", HARROW_TM_ID_WEATHER)                           \
    F("TYPE_EFFECT_", HARROW_TM_TYPE_EFFECT)                         \
    F("TYPE_DIE_", HARROW_TM_TYPE_DIE)                               \
    F("TYPE_SKILL_SUMMON_UNIT_", HARROW_TM_TYPE_SKILL_SUMMON_UNIT)   \
    F("TYPE_APPEAR_SUMMON_UNIT_", HARROW_TM_TYPE_APPEAR_SUMMON_UNIT) \
    F("TYPE_TRIGGERWAVE_", HARROW_TM_TYPE_TRIGGERWAVE)               \
    F("TYPE_SPAWN_WAVE_", HARROW_TM_TYPE_SPAWN_WAVE)                 \
    F("TYPE_SPAWN_POS_", HARROW_TM_TYPE_SPAWN_POS)                   \
    F("TYPE_DOOR_", HARROW_TM_TYPE_DOOR)                             \
    F("ID_EFFECT_", HARROW_TM_ID_EFFECT)                             \
    F("TYPE_SHAKE_", HARROW_TM_TYPE_SHAKE)                           \
    F("ID_ABILITIES_SKILL_", HARROW_TM_ID_ABILITIES_SKILL)           \
    F("TYPE_ABILITIES_SKILL_", HARROW_TM_TYPE_ABILITIES_SKILL)       \
    F("RACE_ABILITY_SKILL_", HARROW_TM_RACE_ABILITY_SKILL)           \
    F("TYPE_COMBAT_", HARROW_TM_TYPE_COMBAT)                         \
    F("TYPE_UNIT_IN_BATTLE_", HARROW_TM_TYPE_UNIT_IN_BATTLE)

// One row of the listing. A number alone does not identify a constant, since 1 occurs in many
// families; family and value together do, because no family uses a value twice.
struct TypeManagerConstant {
    // Label given in the family list. It is not always the start of the name: ID_TYPE_GUN_U8 has
    // the label "ID_GUN_". Compare the text, not the pointer, because equal literals need not
    // share an address.
    const char* family;
    // Meant for display and lookup, whereas stored data holds the number.
    const char* name;
    // Neither consecutive nor sorted in every family, so it must not be used as a position in the
    // listing.
    int value;
};

// All families share this one class scope, so a name must be unique across every list; a second
// use fails to compile. The constants are plain ints usable in case labels, but nothing ties them
// to their family. The deleted constructor leaves access through TypeManager::NAME only.
class TypeManager {
public:
// Turns X(UNIT_STATE_RUN, 1) into static constexpr int UNIT_STATE_RUN = 1; with the semicolon
// supplied here, which is why the lists have no separators.
#define HARROW_TM_DECLARE(name, value) static constexpr int name = value;
// Drops the label, as a declaration needs only name and value, and calls the list with the macro
// above. F("ID_WEATHER_", HARROW_TM_ID_WEATHER) thus ends as one declaration of
// ID_WEATHER_LIGHTING. Both helpers are undefined after use, while the list macros stay defined
// for whoever includes this header.
#define HARROW_TM_DECLARE_FAMILY(family, list) list(HARROW_TM_DECLARE)
    // clang-format on
    HARROW_TYPE_MANAGER_FAMILIES(HARROW_TM_DECLARE_FAMILY)
#undef HARROW_TM_DECLARE_FAMILY
#undef HARROW_TM_DECLARE

    TypeManager() = delete;
    // Every constant with its family prefix ("ID_GUN_" for the gun ids), in declaration order.
    static std::span<const TypeManagerConstant> All();
};

}  // namespace harrow
