// Being hit: what one resolved hit does to the unit (knock-back, effects, the health bar, the reaction and the
// interruption of its plan, help triggers) and, when health reaches zero, the choice of death.
#include <string>

#include "engine/core/random.h"
#include "engine/scene/transform.h"
#include "game/ai/plans/control_plan_ai.h"
#include "game/battle/main_game_play.h"
#include "game/combat/helpers/other_help_unit.h"
#include "game/combat/hits/dmg_into_unit_data.h"
#include "game/combat/skills/control_skill_unit.h"
#include "game/config/config.h"
#include "game/config/type_manager.h"
#include "game/units/base_unit.h"
#include "game/units/damage/system_dam_per_s.h"
#include "game/units/display/hp_bar_unit.h"
#include "game/units/motion/control_height_unit.h"
#include "game/units/motion/motion_unit.h"
#include "game/units/records/action_unit.h"
#include "game/units/unit_battle.h"

namespace harrow {

namespace {

// A total resist of 100 or more cancels a push outright in ApplyKnockBack.
constexpr int kResistFull = 100;
constexpr float kLiftCeiling = 2.0f;

// Hit resolution hands on the all-zero records of dropped packets too; they are no hit at all.
bool IsUnfilled(const DmgIntoUnitData& dmg) {
    // All three must be zero: a hit that does no damage but names its source still runs through
    // BeHitActive.
    return dmg.idUnit == 0 && dmg.keyDicDmg == 0 && dmg.damageNhan == 0;
}

bool IsBase(int idUnit) {
    return idUnit == Config::ID_CB_BASE_ALLY || idUnit == Config::ID_CB_BASE_ZOMBIE;
}

// 1 - resist x scale for a resist of 1 to 99, else 1: a negative resist never amplifies.
float ResistFactor(int resist, float scale) {
    // A resist of 40 gives 0.6 at the knock-back scale of 0.01 and 0.8 at the lift scale of 0.005.
    // From 100 up the factor is 1 again, so a caller that wants full immunity has to test for it
    // first.
    return resist >= 1 && resist <= 99 ? 1.0f - static_cast<float>(resist) * scale : 1.0f;
}

void RefreshHpDisplay(BaseUnit& unit) {
    MainGamePlay* battle = UnitBattle::Context();
    // Many units are hit in a battle, but the HP panel follows just the one whose key is
    // keyUnitControl.
    if (battle && battle->keyUnitControl == unit.keyDicMain) battle->UpdateUIInfoHP(unit.unitHpData);
}

void ShowHitOnBar(BaseUnit& unit, const DmgIntoUnitData& dmg) {
    if (HpBarUnit* bar = unit.HpBarForChange()) {
        // The direction flag is true for a push to the right and also for a hit with no sideways
        // push, since an x of 0 is not below 0.
        bar->ChangeBarHp(unit.unitHpData, dmg.damageNhan, !(dmg.directionKnockBack.x < 0.0f), dmg.isCrit,
                         dmg.raceAttack);
    }
}

int KnockBackResist(const BaseUnit& unit) {
    int resist = unit.infoUnit.knockBackResist;
    // Outside the attack state the unit's own resist stands alone; during an attack, a resist of
    // 30 with an attack rate of 50 gives 80.
    if (unit.actionState != TypeManager::UNIT_STATE_ATTACK) return resist;
    int index = unit.infoUnit.GetIndexInfoAttackUnit(unit.baseUnitData.indexAttackUse);
    const auto& attacks = unit.infoUnit.basedata.arrInfoAttackUnit;
    // An attack index outside the list (-1 for none) has no record and adds nothing.
    if (index < 0 || !attacks || index >= static_cast<int>(attacks->size())) return resist;
    // A zero or negative rate is ignored, so an attack in use can raise the resist but not lower
    // it.
    int added = (*attacks)[static_cast<size_t>(index)].rateResKnockBack;
    return added > 0 ? resist + added : resist;
}

void ApplyKnockBack(BaseUnit& unit, const DmgIntoUnitData& dmg) {
    if (dmg.distanceKnockBack <= 0.0f || unit.baseUnitData.typeVatThe == TypeManager::VATTHE_BARRIER_MISSION) return;
    int resist = KnockBackResist(unit);
    // The test for full resist must come before ResistFactor, which returns 1 for 100 and would
    // let the whole push through.
    if (resist >= kResistFull || dmg.distanceKnockBack == 0.0f || dmg.timeKnockBack == 0.0f) return;
    Vector2 direction = dmg.directionKnockBack;
    // A hit without a direction is pushed along the line from its start point to the unit, with
    // the unit's facing passed along as well.
    if (direction.x == 0.0f && direction.y == 0.0f) {
        direction = Config::GetDirection(dmg.posStart, unit.baseUnitData.position, unit.baseUnitData.facingRight);
    }
    if (MotionUnit* motion = unit.motionUnit.TryGet()) {
        // Resist shortens the distance and leaves the time alone: a push of 2 against a resist of
        // 25 covers 1.5 in the same time, so it is also slower.
        motion->ActiveKnockBack(direction, dmg.distanceKnockBack * ResistFactor(resist, 0.01f), dmg.timeKnockBack);
    }
}

// Lifted off the ground by the hit; a barrier never is, nor a unit already 2 or more above the ground.
void ApplyLift(BaseUnit& unit, const DmgIntoUnitData& dmg) {
    const bool barrier = unit.baseUnitData.typeVatThe == TypeManager::VATTHE_BARRIER_MISSION;
    if (dmg.distanceForeHeight <= 0.0f || barrier || unit.baseUnitData.heightGravity >= kLiftCeiling) return;
    OtherHelpUnit* attack = unit.otherHelp.TryGet();
    ControlHeightUnit* height = attack ? attack->controlHeightUnit.get() : nullptr;
    if (!height) return;
    // The resist of the knock-back step: the attack in use adds its own only to a hit that pushes.
    const int resist = dmg.distanceKnockBack > 0.0f ? KnockBackResist(unit) : unit.infoUnit.knockBackResist;
    const float start = unit.baseUnitData.heightGravity;
    // The lift starts from the present height, so a unit already in the air does not snap to the
    // ground first. Resist counts half as much as for a push: 60 takes a lift of 2 down to 1.4.
    height->SetInfo(start, 0.0f, dmg.distanceForeHeight * ResistFactor(resist, 0.005f), dmg.timeForeHeight);
}

// Also runs for hits on a unit whose death has already been handled. The hit is taken by value, so
// nothing done to it here reaches the later steps of BeHitActive.
void ReactToSurvivingHit(BaseUnit& unit, ControlPlanAIData& planData, DmgIntoUnitData dmg) {
    ShowHitOnBar(unit, dmg);
    int race = dmg.raceAttack;
    // A unit in the middle of a skill, or one being healed, gets no hit reaction and keeps its
    // plan; the bar and the battle's own notice still happen.
    if (unit.actionState != TypeManager::UNIT_STATE_ACTIVE_SKILL && race != TypeManager::ATTACK_RACE_REGEN_HEAL) {
        ActionUnit* hub = unit.actionUnit.TryGet();
        if (hub && !hub->HitAction.Empty()) hub->HitAction.Raise(unit.tileMauCon);
        // These three races can break the plan even of a unit whose isBeHit is off, though
        // PlanMayEnd still has to agree.
        bool shocking = race == TypeManager::ATTACK_RACE_LIGHTING || race == TypeManager::ATTACK_RACE_THUNDER ||
                        race == TypeManager::ATTACK_RACE_STUN;
        if (UnitBattle::PlanMayEnd(unit, UnitBattle::PlanGuard::BeHit) &&
            (unit.infoUnit.basedata.isBeHit || shocking)) {
            planData.SetCuongCheEndKH(true, unit.idUnit, unit.keyDicMain, unit);
            if (TriggerCheckActionAI* triggers = UnitBattle::TriggersOf(unit)) triggers->beHitTrigger = true;
        }
    }
    if (MainGamePlay* battle = UnitBattle::Context()) battle->ActiveUnitBeHit(unit, dmg);
}

// The death variants of a unit body; false for a ridden mount, which throws its rider instead of dying.
bool ChooseDeath(BaseUnit& unit, ControlPlanAIData& planData, DmgIntoUnitData& dmg) {
    MainGamePlay* battle = UnitBattle::Context();
    // Both ends of a ride have linkedMount set; isOnMount is true for the rider alone, so this
    // branch takes the mount and lets a rider go on to die.
    if (unit.baseUnitData.linkedMount && !unit.baseUnitData.isOnMount) {
        planData.SetCuongCheEndKH(true, unit.idUnit, unit.keyDicMain, unit);
        if (TriggerCheckActionAI* triggers = UnitBattle::TriggersOf(unit)) triggers->disobeyTrigger = true;
        // The caller stops on false, which leaves isHpZero and dieTrigger unset for the mount.
        return false;
    }
    // A kind that matches no branch below raises nothing here, yet still returns true and gets the
    // common ending in OnKillingHit.
    int kind = unit.infoUnit.GetTypeDieNormal();
    ActionUnit* hub = unit.actionUnit.TryGet();
    if (kind == TypeManager::TYPE_DIE_NORMAL_STAND) {
        if (battle) battle->ActiveUnitBeHitToDie(unit, dmg);
    } else if (kind == TypeManager::TYPE_DIE_EXPLOSION_BROKEN) {
        if (OtherHelpUnit* attack = unit.otherHelp.TryGet()) attack->ActiveDieExolotion();
        if (hub && !hub->DieBienMatLuon.Empty()) hub->DieBienMatLuon.Raise();
    } else if (kind == TypeManager::TYPE_DIE_PUSH_SMALL || kind == TypeManager::TYPE_DIE_PUSH_LARGE) {
        bool small = kind == TypeManager::TYPE_DIE_PUSH_SMALL;
        // ApplyKnockBack may have started a push for this same hit, so forces are cleared before
        // the death push is raised.
        if (MotionUnit* motion = unit.motionUnit.TryGet()) motion->ClearForeOnUnit();
        // The random factor spreads the speed over 2.1 to 3.3 for a small push and 4.2 to 6.6 for
        // a large one, which also lasts twice as long.
        float speed = (small ? 3.0f : 6.0f) * Random::Range(0.7f, 1.1f);
        if (hub) hub->AddMoreMove.Raise(dmg.directionKnockBack, speed, small ? 0.4f : 0.8f);
        if (battle) battle->ActiveUnitBeHitToDie(unit, dmg);
    }
    return true;
}

// The first hit of this life that takes health to zero; false when a ridden mount throws its rider instead.
bool OnKillingHit(BaseUnit& unit, ControlPlanAIData& planData, DmgIntoUnitData& dmg) {
    MainGamePlay* battle = UnitBattle::Context();
    // The killer may no longer be in the battle, and one that is dead itself gains no health from
    // the kill.
    if (BaseUnit* killer = battle ? battle->GetUnitDic(dmg.keyDicDmg) : nullptr) {
        int regen = killer->infoUnit.GetHpRegenHPMySelfByKillEnemy();
        if (!killer->trangThaiBeHitData.isDie && regen > 0) killer->RegenhpByValue(regen);
    }
    // Set before the bar is drawn, so a hit that took health below zero shows as exactly 0.
    unit.unitHpData.hp = 0;
    // An earlier freeze may still hold the time scale at 0; it is lifted before the death begins.
    if (MotionUnit* motion = unit.motionUnit.TryGet()) motion->RemoveActiveTimeScale();
    ShowHitOnBar(unit, dmg);
    ControlSkillUnit* skills = unit.controlSkillUnit.TryGet();
    // When a death skill starts, it replaces the normal death: the unit is not taken out of the
    // battle's list here and gets no dieTrigger. Setting isHpZero keeps later hits from starting
    // the death again.
    if (skills && skills->CheckSKillActive(planData, TypeManager::SKILL_TYPE_DIE_SKILL, 0, 0)) {
        unit.isHpZero = true;
        return true;
    }
    if (battle) {
        // The list loses this unit before the finish check runs.
        battle->RemoveListEnemyInBattle(unit);
        battle->CheckDieUnitToCheckFinishGame(unit);
    }
    // A wind kill goes past ChooseDeath, so even a ridden mount dies from it and does not throw
    // its rider.
    if (dmg.raceAttack == TypeManager::ATTACK_RACE_WIND) {
        planData.SetCuongCheEndKH(true, unit.idUnit, unit.keyDicMain, unit);
        unit.DieWind();
    } else if (unit.baseUnitData.typeVatThe == TypeManager::VATTHE_UNIT && !ChooseDeath(unit, planData, dmg)) {
        return false;
    }
    unit.baseUnitData.directionVangItemDie = dmg.directionKnockBack;
    planData.SetCuongCheEndKH(true, unit.idUnit, unit.keyDicMain, unit);
    if (TriggerCheckActionAI* triggers = UnitBattle::TriggersOf(unit)) triggers->dieTrigger = true;
    // From here on BeHitActive sends further hits to ReactToSurvivingHit, so the kill reward and
    // the removal are not repeated.
    unit.isHpZero = true;
    return true;
}

}  // namespace

// Expects unitHpData.hp to have the damage taken off already: damageNhan is shown and passed on
// here but not subtracted. The order matters, since the health share is worked out before the
// triggers and reactions that read it, and the status effects come after the death choice.
void BaseUnit::BeHitActive(ControlPlanAIData& planData, const DmgIntoUnitData& dmgIn) {
    if (IsUnfilled(dmgIn)) return;
    // Once the stage is finished, a base ignores hits, so its health can no longer set off
    // triggers or a death.
    if (Config::stageGamePlay == Config::STAGE_GAMEPLAY_FINISH && IsBase(idUnit)) return;
    DmgIntoUnitData dmg = dmgIn;
    posStartHit = dmg.posStart;
    // True when the hit started to the left of the unit; at an equal x it is false.
    isHuongMinhSoVoiAttack = dmg.posStart.x < baseUnitData.position.x;
    // The share of health left: 30 of 120 gives 0.25. Both rate triggers below and HitAction use
    // this value.
    tileMauCon = unitHpData.inverseMaxHP * static_cast<float>(unitHpData.hp);
    RefreshHpDisplay(*this);
    CheckTriggerActiveEventWave(TypeManager::TYPE_TRIGGERWAVE_RATE_HP, tileMauCon);
    CheckTriggerTalkHelp(TypeManager::TYPE_TRIGGERWAVE_RATE_HP, tileMauCon);
    ApplyKnockBack(*this, dmg);
    ApplyLift(*this, dmg);
    CheckEffectHit(dmg);
    // Zero health alone does not mean a new death; with isHpZero already set, the hit counts as
    // one more on a dying unit.
    if (unitHpData.hp > 0 || isHpZero) {
        ReactToSurvivingHit(*this, planData, dmg);
    } else if (!OnKillingHit(*this, planData, dmg)) {
        // A mount that throws its rider takes no status effect and no damage over time from this
        // hit.
        return;
    }
    CheckAddEffectBeAttack(dmg.typeAttack, dmg.raceAttack, dmg.timeActiveEffect);
    if (unitHpData.hp <= 0) {
        // The killing hit may itself be a freeze, which CheckAddEffectBeAttack has just applied,
        // so the time scale goes back to 1 after that call and not before it.
        if (ActionUnit* hub = actionUnit.TryGet()) hub->SetTimeScale.Raise(1.0f);
    }
    if (dmg.indexAttackDPS > 0) systemDPS.SetInfoDMG(*this, dmg.infoAttackDPS, dmg.keyDicDmg);
}

void BaseUnit::CheckEffectHit(const DmgIntoUnitData& dmg) {
    MainGamePlay* battle = UnitBattle::Context();
    if (!battle) return;
    Vector3 pos = baseUnitData.position;
    // The effect sits at the unit's own position. Its side flag is true when the unit stands right
    // of the start point or level with it.
    battle->CreateEffect(dmg.keyDicDmg, dmg.idUnit, !dmg.isSkill, dmg.idAttackOfUnit, true, pos,
                         pos.x >= dmg.posStart.x, 0);
}

void BaseUnit::CheckAddEffectBeAttack(int /*typeAttack*/, int raceAttack, float timeEffect) {
    ActionUnit* hub = actionUnit.TryGet();
    MotionUnit* motion = motionUnit.TryGet();
    // This guards the visuals alone: stun and freeze still act on the motion part when nobody
    // listens for effects.
    bool showable = hub && !hub->ActiveEffectOnUnit.Empty();
    // Effects ride with the lifted image; a unit without an attack part carries them on its own transform.
    OtherHelpUnit* attack = otherHelp.TryGet();
    Ref<Transform> parent = attack && attack->trHeightUnit ? attack->trHeightUnit : trMySelf;
    auto show = [&](int type, float time, Vector2 anchor) {
        if (showable) hub->ActiveEffectOnUnit.Raise(parent, type, time, anchor);
    };
    bool stunImmune = infoUnit.basedata.isNotBeStun;
    switch (raceAttack) {
        case TypeManager::ATTACK_RACE_FIRE:
            show(TypeManager::TYPE_EFFECT_BURN_FIRE, timeEffect, posEffectBurnFire);
            break;
        case TypeManager::ATTACK_RACE_POISON:
            show(TypeManager::TYPE_EFFECT_POISION, timeEffect, posEffectPoision);
            break;
        case TypeManager::ATTACK_RACE_LIGHTING:
            // Immunity blocks the stun and its effect, while the thunder flash below shows for a
            // fixed 0.3 s either way.
            if (!stunImmune) {
                if (motion) motion->ActiveSetStun(timeEffect);
                show(TypeManager::TYPE_EFFECT_STUN, timeEffect, posEffectBeStun);
            }
            show(TypeManager::TYPE_EFFECT_THUNDER, 0.3f, posEffectBeThunder);
            break;
        case TypeManager::ATTACK_RACE_FREEZE:
            // A time scale of 0 stops the unit for the length of the effect; stun immunity does
            // not protect against it.
            if (motion) motion->ActiveSetTimeScale(0.0f, timeEffect);
            show(TypeManager::TYPE_EFFECT_FREEZE, timeEffect, posEffectBeFreeze);
            break;
        case TypeManager::ATTACK_RACE_STUN:
            if (stunImmune) break;
            if (motion) motion->ActiveSetStun(timeEffect);
            show(TypeManager::TYPE_EFFECT_STUN, timeEffect, posEffectBeStun);
            break;
        case TypeManager::ATTACK_RACE_REGEN_HEAL:
            // Healing shows for a fixed 2 s and ignores timeEffect.
            show(TypeManager::TYPE_EFFECT_REGEN_HP, 2.0f, posEffectRegenHp);
            break;
        default:
            break;
    }
}

}  // namespace harrow
