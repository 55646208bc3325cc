/*
 * Maps each action code to a new object of its class, handed over as an ActionBase. The objects
 * start without a unit or target; those arrive with StartAction, so the code alone is enough to
 * choose.
 */
#include "game/ai/actions/action_factory.h"

#include "game/ai/actions/attack_actions.h"
#include "game/ai/actions/life_actions.h"
#include "game/ai/actions/mount_actions.h"
#include "game/ai/actions/movement_actions.h"
#include "game/config/type_manager.h"

namespace harrow {

// The caller owns the result and may delete it through the base pointer, because ActionBase has a
// virtual destructor. Each call makes a separate object, so the fields an action keeps between
// runs are not shared between units.
std::unique_ptr<ActionBase> MakeActionForCode(int typeAction) {
    using TM = TypeManager;
    switch (typeAction) {
        case TM::ACTION_MOVE_FOLLOW_TARGET:
            return std::make_unique<ActionMoveToTarget>();
        case TM::ACTION_ATTACK:
            return std::make_unique<ActionAttackTarget>();
        case TM::ACTION_DUNG_NHIN:
            return std::make_unique<ActionDungNhin>();
        case TM::ACTION_MOVE_MAX_RANGE:
            return std::make_unique<ActionMoveMaxRange>();
        case TM::ACTION_HS:
            return std::make_unique<ActionHS>();
        // Not to be mixed up with ACTION_ACTIVE below: this one charges and releases a skill,
        // while ActionActive serves the sit and drop-oil plans.
        case TM::ACTION_ACTIVE_SKILL:
            return std::make_unique<ActionActiveSkill>();
        case TM::ACTION_DIE:
            return std::make_unique<ActionDie>();
        case TM::ACTION_WAIT_TARGET:
            return std::make_unique<ActionWaitTarget>();
        case TM::ACTION_RELOAD:
            return std::make_unique<ActionReload>();
        case TM::ACTION_BE_HIT:
            return std::make_unique<ActionBeHit>();
        case TM::ACTION_MOVE_TO:
            return std::make_unique<ActionMoveTo>();
        case TM::ACTION_ACTIVE:
            return std::make_unique<ActionActive>();
        case TM::ACTION_FASH_RUN:
            return std::make_unique<ActionFastRun>();
        case TM::ACTION_APPEAR:
            return std::make_unique<ActionAppear>();
        case TM::ACTION_MOVE_AUTO_IDLE:
            return std::make_unique<ActionIdleAutoAtk>();
        case TM::ACTION_MOVE_AUTO_STAND_ATK:
            return std::make_unique<ActionStandAtkAutoAtk>();
        case TM::ACTION_MOVE_AUTO_RUN_ATK:
            return std::make_unique<ActionRunAtkAutoAtk>();
        case TM::ACTION_MOVE_AUTO_RUN:
            return std::make_unique<ActionRunAutoAtk>();
        // Its class differs from that of ACTION_MOVE_MAX_RANGE above, although the two codes read
        // alike.
        case TM::ACTION_MOVE_MAX_RANGE_SKILL:
            return std::make_unique<ActionMoveToTargetRangeSkill>();
        case TM::ACTION_MOVE_TO_DIRECTION:
            return std::make_unique<ActionMoveDirection>();
        case TM::ACTION_CHARGE_BEFORE_ATK:
            return std::make_unique<ActionCharge>();
        case TM::ACTION_RIDE_ON_MOUNT:
            return std::make_unique<ActionRideOnMount>();
        case TM::ACTION_WAIT_RIDE_ON_MOUNT:
            return std::make_unique<ActionWaitRideOnMount>();
        case TM::ACTION_DROP_OUT_MOUNT:
            return std::make_unique<ActionDropOutMount>();
        case TM::ACTION_DISOBEY_MOUNT:
            return std::make_unique<ActionDisobeyMount>();
        default:
            // An ActionAI tests its action object before each call, so a code that lands here
            // still gets its clocks and end mark reset at the start, but carries nothing out. A
            // new action class therefore needs its own case, or its code silently does nothing.
            return nullptr;
    }
}

}  // namespace harrow
