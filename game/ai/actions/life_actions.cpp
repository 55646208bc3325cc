/*
 * Runs the actions around a unit's life: appearing, being hit, dying, playing dead and reviving, a
 * skill raised on its own, and a wait on a target. Starts usually draw a duration and raise one
 * animation or skill through the motion part; updates compare the stopwatch with that duration and
 * call EndAction. The lasting effects, removing or reviving the unit, sit in EndAction, so they
 * depend on the action ending that way.
 */
#include "game/ai/actions/life_actions.h"

#include "engine/core/random.h"
#include "game/ai/action_ai.h"
#include "game/ai/actions/action_helpers.h"
#include "game/ai/battle_links.h"
#include "game/combat/info_skill_unit.h"
#include "game/units/base_unit.h"
#include "game/units/motion/motion_unit.h"

namespace harrow {

void ActionAppear::StartAction(BaseUnitData& baseUnitData, ActionAI& /*actionAI*/) {
    if (MotionUnit* motion = MotionOf(UnitOf(baseUnitData))) motion->AppearActive();
}
void ActionAppear::EndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) {
    ActionBase::EndAction(baseUnitData, actionAI);
}
void ActionAppear::CuongCheEndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) {
    ActionBase::EndAction(baseUnitData, actionAI);
}

void ActionBeHit::StartAction(BaseUnitData& baseUnitData, ActionAI& actionAI) {
    // Both bounds 0 make the reaction unlimited, and then UpdateAction never ends it.
    TimedEnd::Start(actionAI, timeDungNhin, isLimit);
    if (MotionUnit* motion = MotionOf(UnitOf(baseUnitData))) motion->BeHitActive();
}
void ActionBeHit::UpdateAction(BaseUnitData& baseUnitData, ActionAI& actionAI, float deltaTime) {
    if (TimedEnd::Tick(actionAI, timeDungNhin, isLimit, deltaTime)) EndAction(baseUnitData, actionAI);
}

void ActionDie::StartAction(BaseUnitData& baseUnitData, ActionAI& actionAI) {
    // Drawn directly instead of through TimedEnd::Start, so bounds of 0 give a duration of 0 and
    // not an unlimited action. The motion part gets the same value that the update counts to.
    timeDie = Random::Range(actionAI.infoActionAI.minIndex, actionAI.infoActionAI.maxIndex);
    if (MotionUnit* motion = MotionOf(UnitOf(baseUnitData))) motion->DieActive(timeDie);
}
void ActionDie::UpdateAction(BaseUnitData& baseUnitData, ActionAI& actionAI, float deltaTime) {
    if (TimedEnd::Tick(actionAI, timeDie, true, deltaTime)) EndAction(baseUnitData, actionAI);
}
void ActionDie::EndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) {
    ActionBase::EndAction(baseUnitData, actionAI);
    // Removal comes last, after the base end has used the unit's record; nothing here may touch
    // the unit after it.
    if (BaseUnit* unit = UnitOf(baseUnitData)) unit->DeleteUnit(-1);
}

void ActionHS::StartAction(BaseUnitData& baseUnitData, ActionAI& actionAI) {
    countStage = 0;
    timeDie = Random::Range(actionAI.infoActionAI.minIndex, actionAI.infoActionAI.maxIndex);
    BaseUnit* unit = UnitOf(baseUnitData);
    InfoSkillUnitData* skill = unit ? CurrentSkill(*unit) : nullptr;
    // The skill's active time is kept now for the second stage. Without a skill it is 0, so the
    // revival ends in the update after the one that began it.
    timeHS = skill ? skill->basedata.timeActive : 0.0f;
    if (MotionUnit* motion = MotionOf(unit)) motion->FaceDieActive(timeDie);
}

void ActionHS::UpdateAction(BaseUnitData& baseUnitData, ActionAI& actionAI, float deltaTime) {
    // A true result also resets the stopwatch, so each stage counts from zero. With a drawn 2 and
    // a skill time of 1.5, the skill is raised once the stopwatch reaches 2, timeDie becomes 1.5,
    // and the action ends when the stopwatch reaches 1.5 again.
    if (!TimedEnd::Tick(actionAI, timeDie, true, deltaTime)) return;
    if (countStage != 0) {
        EndAction(baseUnitData, actionAI);
        return;
    }
    timeDie = timeHS;
    BaseUnit* unit = UnitOf(baseUnitData);
    InfoSkillUnitData* skill = unit ? CurrentSkill(*unit) : nullptr;
    MotionUnit* motion = MotionOf(unit);
    if (skill && motion) motion->SkillAction(*skill);
    countStage = 1;
}

void ActionHS::EndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) {
    // The unit is revived before the base end closes the action.
    if (BaseUnit* unit = UnitOf(baseUnitData)) unit->HsUnit();
    ActionBase::EndAction(baseUnitData, actionAI);
}

void ActionRegenHp::StartAction(BaseUnitData& baseUnitData, ActionAI& /*actionAI*/) {
    BaseUnit* unit = UnitOf(baseUnitData);
    InfoSkillUnitData* skill = unit ? CurrentSkill(*unit) : nullptr;
    MotionUnit* motion = MotionOf(unit);
    if (skill && motion) motion->SkillAction(*skill);
}

void ActionNhanNha::StartAction(BaseUnitData& /*baseUnitData*/, ActionAI& actionAI) {
    timeDungNhin = Random::Range(actionAI.infoActionAI.minIndex, actionAI.infoActionAI.maxIndex);
    firstAction = false;
}
void ActionNhanNha::UpdateAction(BaseUnitData& baseUnitData, ActionAI& actionAI, float /*deltaTime*/) {
    // The time alone is not enough: with no target held the action goes on past its duration, and
    // ends in the first update that finds both. The isEndAction test keeps it from ending twice.
    if (!actionAI.isEndAction && baseUnitData.keyDicMainTarget > 0 && actionAI.countTimeActive >= timeDungNhin) {
        EndAction(baseUnitData, actionAI);
    }
}

}  // namespace harrow
