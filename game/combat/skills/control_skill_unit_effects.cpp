// What a fired skill does once the unit's skill animation reports its skill event, the summons it queues, and
// the rage buttons of trigger skills.
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/ai/conditions/trigger_check_action_ai.h"
#include "game/ai/plans/control_plan_ai_data.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/main_game_play.h"
#include "game/combat/helpers/other_help_unit.h"
#include "game/combat/skills/control_skill_unit.h"
#include "game/config/config_method.h"
#include "game/config/info/info_stage.h"
#include "game/config/type_manager.h"
#include "game/units/base_unit.h"
#include "game/units/records/action_unit.h"
#include "game/units/records/info_my_self.h"
#include "game/units/unit_battle.h"

namespace harrow {

namespace {

using TM = TypeManager;

// The regeneration marker of a touch heal stays this long, seconds.
constexpr float kRegenMarkerSeconds = 2.0f;
// Summons stand at the lane's depth.
constexpr float kSummonDepth = 500.0f;

// Entry i of a per-item array, or the value passed for the previous item when the array has no such entry.
template <class T>
T ItemValue(const std::vector<T>& values, size_t i, T previous) {
    // The caller feeds each result back in as previous, so a short array repeats its last value:
    // speeds {4, 6} for three items give 4, 6, 6. An empty array leaves the caller's starting
    // value.
    return i < values.size() ? values[i] : previous;
}

}  // namespace

// Acts on the skill that the unit's own data names as in use, so that index has to be set before
// the event arrives. It runs once per reported event: an animation with three events applies the
// effect three times.
void ControlSkillUnit::ActiveSkillTrigger(ControlPlanAIData& controlPlanAIData) {
    if (!baseUnit) return;
    BaseUnit& unit = *baseUnit;
    int indexSkillUse = unit.baseUnitData.indexSkillUse;
    InfoSkillUnitData* found = SkillAt(indexSkillUse);
    if (!found) return;
    InfoSkillUnitData& s = *found;
    // The attack branches below hand on only this position; effects that need the attack's record
    // fetch it through AttackOf, which checks it.
    int attackIndex = unit.infoUnit.GetIndexInfoAttackUnit(s.basedata.idAttack - 1);
    OtherHelpUnit* attack = unit.otherHelp.TryGet();
    switch (s.basedata.idSkill) {
        case TM::IDSKILL_TOUCH_REGEN_HP:
            RegenByTouch(s);
            break;
        case TM::IDSKILL_DIE_EXPLOSION:
            ExplodeOnDeath(s);
            break;
        case TM::IDSKILL_TAUNT:
            if (attack) attack->SkillTauntActive(s);
            break;
        case TM::IDSKILL_ATTACK:
        case TM::IDSKILL_ACTIVE_ATTACK_TU_TAT:
            if (attack) attack->ActiveAttackBySkill(mCountEventSkill, attackIndex);
            break;
        case TM::IDSKILL_SUMMON_NEAR:
            TriggerSkillSummon(controlPlanAIData, indexSkillUse);
            break;
        // No effect of its own, but leaving by break and not by return keeps the event counted and
        // reported to the battle.
        case TM::IDSKILL_DROP_BOX:
            break;
        case TM::IDSKILL_WIND_ALL_ENEMY:
            BlowAllEnemies(s);
            break;
        case TM::IDSKILL_MULTI_ARROW_TARGET:
            s.countUseSkill += 1;
            break;
        case TM::IDSKILL_ACTIVE_DROP_ITEM:
            DropSkillItem(s);
            break;
        case TM::IDSKILL_ATTACK_SKILL_TU_TAT:
            // One skill id covers two behaviours: with items listed it throws them, without any it
            // makes a plain attack.
            if (!s.basedata.typeItem.empty()) {
                DropItems(s, attackIndex);
            } else if (attack) {
                attack->ActiveAttackBySkill(mCountEventSkill, attackIndex);
            }
            break;
        default:
            // An id with no branch above returns here, so its event is neither counted nor
            // reported.
            return;
    }
    // Raised after the effect, so the two receivers see different numbers: on the first event the
    // attack helper gets 0 and the battle gets 1.
    mCountEventSkill += 1;
    if (MainGamePlay* battle = UnitBattle::Context()) {
        battle->ActiveAttackUnit(unit, false, indexSkillUse, mCountEventSkill);
    }
}

// The heal needs nothing but the unit. The marker is shown only when both the hub and the helper
// exist, since the helper supplies the height transform it is raised with.
void ControlSkillUnit::RegenByTouch(InfoSkillUnitData& s) {
    BaseUnit& unit = *baseUnit;
    unit.RegenhpMyself(s.basedata.value);
    OtherHelpUnit* attack = unit.otherHelp.TryGet();
    if (ActionUnit* hub = unit.actionUnit.TryGet(); hub && attack) {
        hub->ActiveEffectOnUnit.Raise(attack->trHeightUnit, TM::TYPE_EFFECT_REGEN_HP, kRegenMarkerSeconds,
                                      unit.posEffectRegenHp);
    }
    s.countUseSkill += 1;
}

// A missing attack record drops the blast and its visual effect only; the event is still raised
// and the use still counted. This is where a death explosion is counted, as FireOnDeath leaves the
// counter alone.
void ControlSkillUnit::ExplodeOnDeath(InfoSkillUnitData& s) {
    BaseUnit& unit = *baseUnit;
    InfoAttackUnit record;
    bool hasRecord = AttackOf(s, record);
    if (OtherHelpUnit* attack = unit.otherHelp.TryGet(); hasRecord && attack) attack->ActiveAllExplosion(record);
    RaiseDieBienMatLuon();
    s.countUseSkill += 1;
    MainGamePlay* battle = UnitBattle::Context();
    if (hasRecord && battle) {
        battle->SpawnEffectAtk(record.idEffect, unit.baseUnitData.position + unit.posLocalImg, true);
    }
}

// Fires the attack as a fan from the unit's position, straight along the side it faces. It takes
// the skill as const and counts no use, unlike the effects around it.
void ControlSkillUnit::BlowAllEnemies(const InfoSkillUnitData& s) {
    BaseUnit& unit = *baseUnit;
    OtherHelpUnit* attack = unit.otherHelp.TryGet();
    InfoAttackUnit record;
    if (!attack || !AttackOf(s, record)) return;
    Vector2 direction = unit.baseUnitData.facingRight ? Vector2{1.0f, 0.0f} : Vector2{-1.0f, 0.0f};
    attack->ActiveFanAttack(InfoAttackUnitData(record, unit.baseUnitData.position, unit.infoUnit.rateDamBonus,
                                               direction, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f));
}

// The use is counted even when there are no pools or no attack record and so nothing drops.
void ControlSkillUnit::DropSkillItem(InfoSkillUnitData& s) {
    BaseUnit& unit = *baseUnit;
    InfoAttackUnit record;
    if (ControlPoolsGP* pools = UnitBattle::Pools(); pools && AttackOf(s, record)) {
        int typeVatThe = unit.infoMyself ? unit.infoMyself->basedata.typeVatThe : 0;
        // Only the first listed item is dropped; further entries are ignored here, and an empty
        // list passes 0.
        int item = s.basedata.typeItem.empty() ? 0 : s.basedata.typeItem.front();
        pools->ActiveDropItem(unit.baseUnitData.keyDicMain, unit.infoUnit, typeVatThe, unit.baseUnitData.position,
                              record, true, item);
    }
    s.countUseSkill += 1;
}

// All items of one call share the same event number and attack index; what differs per item comes
// from the parallel arrays, where idAtkItem is the only one that must have an entry for each item.
void ControlSkillUnit::DropItems(InfoSkillUnitData& s, int attackIndex) {
    OtherHelpUnit* attack = baseUnit ? baseUnit->otherHelp.TryGet() : nullptr;
    if (!attack) return;
    const InfoSkillUnit& d = s.basedata;
    // Declared outside the loop because each item inherits from the one before it; moving them
    // inside would reset the missing entries to 0.
    int typeItemMove = 0;
    float timeMoveItem = 0.0f, speed = 0.0f, delay = 0.0f, kcX = 0.0f, kcY = 0.0f, timeDmg = 0.0f;
    for (size_t i = 0; i < d.typeItem.size(); ++i) {
        // Ends the whole loop, not just this item: with three items and two attack ids, the first
        // two are thrown and one error is logged.
        if (i >= d.idAtkItem.size()) {
            // Every item names its attack; an item without one throws nothing.
            Log::Error("Ko co idAtkItem : " + std::to_string(i));
            return;
        }
        typeItemMove = ItemValue(d.typeItemMove, i, typeItemMove);
        timeMoveItem = ItemValue(d.timeMoveItem, i, timeMoveItem);
        speed = ItemValue(d.sppedMoveItem, i, speed);
        delay = ItemValue(d.delayDropItem, i, delay);
        kcX = ItemValue(d.kcXCompareStart, i, kcX);
        kcY = ItemValue(d.kcYCompareStart, i, kcY);
        timeDmg = ItemValue(d.timeActiveDMG, i, timeDmg);
        attack->ActiveSkillDropItem(d.typeItem[i], d.idAtkItem[i], typeItemMove, timeMoveItem, speed, mCountEventSkill,
                                    attackIndex, delay, kcX, kcY, timeDmg, true);
    }
}

// Queues the summons with the battle, one entry each. A call without skill, unit or battle is
// dropped silently, while a skill with no unit ids is logged.
void ControlSkillUnit::TriggerSkillSummon(ControlPlanAIData& /*controlPlanAIData*/, int indexSkill) {
    InfoSkillUnitData* found = SkillAt(indexSkill);
    MainGamePlay* battle = UnitBattle::Context();
    if (!found || !baseUnit || !battle) return;
    const InfoSkillUnit& s = found->basedata;
    // Must stay ahead of the loop: the random pick below has nothing to index in an empty list.
    if (s.idUnit.empty()) {
        Log::Error("Ko co idUnit summon : " + std::to_string(s.idSkill));
        return;
    }
    BaseUnit& unit = *baseUnit;
    // The fraction is cut off and at least one unit is summoned: 2.9 gives 2, while 0 or a
    // negative value gives 1.
    int n = static_cast<int>(s.value);
    if (n < 1) n = 1;
    Vector3 p = unit.baseUnitData.position;
    for (int i = 0; i < n; ++i) {
        // The offsets are relative to the summoner: at x 10 with minPos.x -2 and maxPos.x 3, the
        // range passed for x is 8 to 13.
        Vector2 point =
            ConfigMethod::GetRandomInBattle(p.x + s.minPos.x, p.x + s.maxPos.x, p.y + s.minPos.y, p.y + s.maxPos.y);
        // Drawn anew for each summon, so one cast can mix unit kinds. The result indexes the list
        // directly, so the upper bound has to be exclusive.
        int id = s.idUnit[static_cast<size_t>(Random::Range(0, static_cast<int>(s.idUnit.size())))];
        auto entry = std::make_shared<InfoEnemyWave>();
        entry->id = id;
        // A typeGroup of -1 puts the summon under the summoner's own tag; other values are taken
        // as the tag itself.
        entry->typeTag = s.typeGroup == -1 ? unit.baseUnitData.indexTag : s.typeGroup;
        entry->level = unit.infoUnit.level;
        // The clone count grows by one per generation: a summoner at 0 queues units at 1, and
        // those would queue theirs at 2.
        battle->AddElementInfoSpawnUnit(entry, p, {point.x, point.y, kSummonDepth}, id, s.typeAppearSummon,
                                        s.typeSkillSummonUnit, unit.baseUnitData.countClone + 1, s.addStatClone,
                                        unit.infoUnit.scaleSize);
    }
}

void ControlSkillUnit::SetActionTriggerSkill() {
    MainGamePlay* battle = UnitBattle::Context();
    // Units without trigger skills stop here and are never added to the battle's rage event.
    if (!battle || !listSkillTriggerRage || listSkillTriggerRage->empty()) return;
    // One listener per unit, however often it is set up or shown again.
    battle->ActionAddRage.Remove(this, &ControlSkillUnit::ActiveSkillCheckRage);
    battle->ActionAddRage.Add(this, &ControlSkillUnit::ActiveSkillCheckRage);
}

// Brings the buttons in line with the new rage: each rage condition of each trigger skill either
// removes its button, adds it or leaves it as it is.
void ControlSkillUnit::ActiveSkillCheckRage(int rage) {
    MainGamePlay* battle = UnitBattle::Context();
    if (!battle || !listSkillTriggerRage) return;
    // Works on a copy, so the loop does not depend on the set's list while it calls into the
    // battle.
    const std::vector<int> positions = *listSkillTriggerRage;
    for (int p : positions) {
        InfoSkillUnitData* skill = SkillAt(p);
        if (!skill) continue;
        // Limits a skill to one new button per call. The break below leaves only the inner loop,
        // so this flag is what skips the remaining condition lists.
        bool shown = false;
        for (const ListConditionAction& list : skill->basedata.listDkActive) {
            if (!list.dkActions || shown) continue;
            for (const ConditionAction& condition : *list.dkActions) {
                if (condition.typeDk != TM::DKACTION_RAGE_OUT) continue;
                // For a rage condition, indexAction holds the price. With a price of 30, rage 29
                // takes the button away and rage 30 shows it.
                int cost = condition.indexAction;
                if (rage < cost) {
                    if (battle->CheckHasSkillInScroll(p)) battle->RemoveBtnSkillUnit(p);
                    continue;
                }
                if (battle->CheckHasSkillInScroll(p)) continue;
                InfoCallBackUnitSkillBtn info{p, cost};
                // The button may be pressed after this component is gone, so the callback holds a
                // Ref and tests it instead of capturing this.
                Ref<ControlSkillUnit> self(this);
                battle->AddBtnSkillUnit(
                    [self](InfoCallBackUnitSkillBtn& pressed) {
                        if (ControlSkillUnit* c = self.TryGet()) c->CheckActiveSkill(pressed);
                    },
                    info);
                shown = true;
                break;
            }
        }
    }
}

// Starts a trigger skill straight from its button, without the kind lookup of CheckSKillActive.
void ControlSkillUnit::CheckActiveSkill(InfoCallBackUnitSkillBtn& infoCallBack) {
    InfoSkillUnitData* skill = SkillAt(infoCallBack.infoSkillIndex);
    if (!skill || !baseUnit) return;
    // Other skills leave before the plan is ended or any rage is spent.
    if (skill->basedata.typeSkill != TM::SKILL_TYPE_TRIGGER ||
        skill->basedata.idSkill != TM::IDSKILL_ATTACK_SKILL_TU_TAT)
        return;
    BaseUnit& unit = *baseUnit;
    // A button press brings no plan data with it, so the unit's own is used.
    ForcePlanEnd(unit.controlPlanAIData);
    if (TriggerCheckActionAI* triggers = UnitBattle::TriggersOf(unit)) triggers->activeSkillTuTat = true;
    skill->ActiveSkill(unit);
    SetFirstTarget(unit.baseUnitData.positionTargetAttack);
    // The price is the one stored when the button was made, not one read again from the skill's
    // conditions.
    if (MainGamePlay* battle = UnitBattle::Context()) battle->AddRage(-infoCallBack.rageCost);
    SetAttackWindow(*skill, infoCallBack.infoSkillIndex);
}

}  // namespace harrow
