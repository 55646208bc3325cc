/*
 * Carries out a skill, with an optional charge and telegraph before it. StartAction either
 * releases the skill at once or starts the charge, and UpdateAction then counts the charge and the
 * telegraph delay down separately. The charge and help settings come from the attack entry that
 * the skill names through its idAttack.
 */
#include "game/ai/action_ai.h"
#include "game/ai/actions/action_helpers.h"
#include "game/ai/actions/attack_actions.h"
#include "game/ai/battle_links.h"
#include "game/combat/info_skill_unit.h"
#include "game/config/config.h"
#include "game/units/base_unit.h"
#include "game/units/motion/motion_unit.h"

namespace harrow {

namespace {

constexpr int kHelpAtChargeStart = 2;

// Follows the target only while the unit's target key still matches it; otherwise the last known
// position stays as the aim.
void RefreshTarget(BaseUnit& unit, BaseUnit* target) {
    int key = unit.baseUnitData.keyDicMainTarget;
    if (target && key > 0 && key == target->keyDicMain) {
        unit.baseUnitData.positionTargetAttack = target->baseUnitData.position;
    }
}

}  // namespace

void ActionActiveSkill::StartAction(BaseUnitData& baseUnitData, ActionAI& /*actionAI*/) {
    ResetValue();
    BaseUnit* unit = UnitOf(baseUnitData);
    BaseUnit* target = TargetOf(baseUnitData);
    baseUnit = Ref<BaseUnit>(unit);
    baseUnitTarget = Ref<BaseUnit>(target);
    if (!unit) return;
    if (target) baseUnitData.positionTargetAttack = target->baseUnitData.position;
    // Aimed from the start, so that a delayed telegraph never sends the skill to a stale point.
    posTarget = baseUnitData.positionTargetAttack;
    InfoSkillUnitData* skill = CurrentSkill(*unit);
    const auto& attacks = unit->infoUnit.basedata.arrInfoAttackUnit;
    int idAttack = skill ? skill->basedata.idAttack : 0;
    // idAttack counts from 1, so with three attacks 1 to 3 are valid. Without a valid entry there
    // is no charge and the skill is released at once.
    if (idAttack > 0 && attacks && idAttack <= static_cast<int>(attacks->size())) {
        infoAtk = (*attacks)[static_cast<size_t>(idAttack - 1)];
        if (infoAtk.timeCharge > 0.0f) {
            ActiveCharge(infoAtk.timeCharge);
            if (MotionUnit* motion = MotionOf(unit)) motion->ChargeActive();
            if (infoAtk.posHelpActiveAttack == kHelpAtChargeStart) {
                if (infoAtk.delayHelpActive > 0.0f) {
                    ActiveDelayHelp(infoAtk.delayHelpActive);
                } else {
                    unit->ActiveHelpAttack(infoAtk, unit->motitionData.directionAttack);
                }
            }
            // The skill must not be released yet: UpdateAction does it when the charge is over.
            return;
        }
    }
    SetSkillActive(*unit);
}

void ActionActiveSkill::SetSkillActive(BaseUnit& unit) {
    InfoSkillUnitData* skill = CurrentSkill(unit);
    MotionUnit* motion = MotionOf(&unit);
    if (skill && motion) motion->SkillAction(*skill);
}

void ActionActiveSkill::UpdateAction(BaseUnitData& baseUnitData, ActionAI& /*actionAI*/, float deltaTime) {
    BaseUnit* unit = baseUnit.TryGet();
    // The object may by now be gone or carry another key, and this action must not steer a
    // different unit.
    if (!unit || unit->keyDicMain != baseUnitData.keyDicMain) return;
    RefreshTarget(*unit, baseUnitTarget.TryGet());
    if (isCharge) {
        // The release comes in the update after the time has run out: a charge of 0.5 with steps
        // of 0.25 counts down in two updates and releases in the third.
        if (timeCharge > 0.0f) {
            timeCharge -= deltaTime;
        } else {
            isCharge = false;
            // With a telegraph delay the skill goes to the point the telegraph fixed, or to the
            // starting point if it has not appeared yet; without a delay it goes to the target's
            // latest position.
            FacePoint(unit, infoAtk.delayHelpActive > 0.0f ? posTarget : unit->baseUnitData.positionTargetAttack);
            SetSkillActive(*unit);
        }
    }
    if (isDelayActiveHelp) ActiveHelpActiveDelay(*unit);
    // The flag is tested again because the call above clears it when the telegraph appears.
    if (isDelayActiveHelp) timeDelayActiveHelp -= deltaTime;
}

void ActionActiveSkill::ActiveHelpActiveDelay(BaseUnit& unit) {
    if (timeDelayActiveHelp > 0.0f) return;
    isDelayActiveHelp = false;
    // Fixed here so that a later release goes where the telegraph pointed, even if the target has
    // moved on.
    posTarget = unit.baseUnitData.positionTargetAttack;
    FacePoint(&unit, posTarget);
    unit.ActiveHelpAttack(infoAtk,
                          Config::GetDirection(unit.baseUnitData.position, posTarget, unit.baseUnitData.facingRight));
}

void ActionActiveSkill::EndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) {
    ActionBase::EndAction(baseUnitData, actionAI);
}

// A forced end also marks the action ended and runs its end codes, unlike the empty base version.
void ActionActiveSkill::CuongCheEndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) {
    ActionBase::EndAction(baseUnitData, actionAI);
}

}  // namespace harrow
