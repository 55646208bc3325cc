// The unit skill controller on a whole unit: what each skill kind and id fires (result, forced plan end, the
// plan machine's trigger flag), the attack window left behind, what the skill event then does, summons, and
// the per-life skill set.
#include <memory>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/ui/controls/tap_gesture.h"
#include "game/ai/brain_unit.h"
#include "game/ai/conditions/trigger_check_action_ai.h"
#include "game/ai/plans/control_plan_ai.h"
#include "game/battle/count_time_finish.h"
#include "game/battle/stage/element_info_spawn_unit.h"
#include "game/combat/helpers/other_help_unit.h"
#include "game/combat/skills/control_skill_unit.h"
#include "game/combat/skills/touch_area.h"
#include "game/combat/skills/touch_skill_button.h"
#include "game/combat/skills/touch_skill_show_target.h"
#include "game/config/info/info_stage.h"
#include "tests/game/battle/unit_battle_scene.h"

namespace harrow {
namespace {

using TM = TypeManager;
using Flag = bool TriggerCheckActionAI::*;

// Fixture with one enemy unit wired the way the skill code reaches it: an attack table, a plan
// controller behind a brain, and a skill controller. The tests call the controllers directly, so
// state that a running battle would set, such as the skill in use, is often written by hand first.
class SkillControllerTest : public UnitBattleSceneTest {
protected:
    // The order matters. The scene comes up before a unit is registered in it, and the skill
    // controller gets its SetInfo last, once the unit already holds its attack table, brain and
    // plan controller.
    void SetUp() override {
        UnitBattleSceneTest::SetUp();
        timers.Init();
        unit = &Registered(0.0f, TM::TAG_INDEX_ENEMY);
        unit->baseUnitData.facingRight = true;
        InfoAttackUnit record;
        record.sizeColl = {1.0f, 1.0f};
        record.minRangeAttackX = 0.5f;
        record.maxRangeAttackX = 2.5f;
        // A table with this single record. Skill() gives idAttack 1, and the firing test expects
        // maxRangeSkillX to become this record's 2.5, so changing the range here means changing
        // that expectation too.
        unit->infoUnit.basedata.arrInfoAttackUnit = std::make_shared<std::vector<InfoAttackUnit>>(1, record);
        unit->otherHelp = &unit->Owner().AddComponent<OtherHelpUnit>();
        controller = &unit->Owner().AddComponent<ControlPlanAI>();
        BrainUnit& brain = unit->Owner().AddComponent<BrainUnit>();
        // The link runs both ways: the unit points to its brain, and the brain points to the plan
        // controller whose triggers the tests read.
        unit->brainUnit = &brain;
        brain.controlPlanAI = controller;
        skills = &unit->Owner().AddComponent<ControlSkillUnit>();
        unit->controlSkillUnit = skills;
        controller->FistSetup();
        skills->SetInfo(*unit);
    }
    // Undoes SetUp in reverse, so the timers go while the scene they were started in is still
    // there.
    void TearDown() override {
        timers.Destroy();
        UnitBattleSceneTest::TearDown();
    }
    // Builds a skill with only these fields set. The 5 s countDown matters: it is what makes a
    // second use straight after the first answer false. Tests that need an effect strength or unit
    // ids fill them in on the returned copy.
    static InfoSkillUnit Skill(int kind, int id) {
        InfoSkillUnit s;
        s.typeSkill = kind;
        s.idSkill = id;
        s.idAttack = 1;
        s.countDown = 5.0f;
        return s;
    }
    // Replaces the whole skill set. The table-driven tests rely on this to begin each row without
    // the last row's cooldown: the rows of the time-active kind follow one another with no time
    // passing, yet are expected to fire.
    void Give(std::vector<InfoSkillUnit> list) {
        skills->FirstSetup(list);
        skills->SetActiveUpdateAllSkill();
    }
    // Refers to the flags held by the plan controller itself, so a test may overwrite that
    // object's contents between rows and read the new state through the same call.
    TriggerCheckActionAI& Triggers() { return *controller->triggerCheckActionAI; }

    CountTimeFinish timers;
    BaseUnit* unit = nullptr;
    ControlPlanAI* controller = nullptr;
    ControlSkillUnit* skills = nullptr;
};

// One row of the firing table. The same id can behave differently by kind: IDSKILL_TAUNT answers
// true as a touch skill but false as a pass-attack or time-active one, so a row needs both kind
// and id.
struct FiringCase {
    int kind;
    int id;
    bool result;
    // Expected isCuongCheEndKH after the check. It is independent of the result: IDSKILL_ATTACK
    // ends the plan as a pass-attack skill but not as a time-active one, and answers true in both.
    bool forcedEnd;
    // The trigger that must be up afterwards. A null flag skips the check; it does not assert that
    // every trigger stayed down.
    Flag flag;
};

TEST_F(SkillControllerTest, EachKindAndIdFiresWithItsResultPlanEndAndTrigger) {
    const FiringCase cases[] = {
        {TM::SKILL_TYPE_PASS_ATTACK, TM::IDSKILL_ATTACK_SKILL_TU_TAT, true, false,
         &TriggerCheckActionAI::activeSkillTuTat},
        {TM::SKILL_TYPE_PASS_ATTACK, TM::IDSKILL_ATTACK, true, true, &TriggerCheckActionAI::attackSkillTrigger},
        {TM::SKILL_TYPE_PASS_ATTACK, TM::IDSKILL_TAUNT, false, false, nullptr},
        {TM::SKILL_TYPE_PASS_BE_ATTACK, TM::IDSKILL_DONT_BE_HIT, true, false, nullptr},
        {TM::SKILL_TYPE_PASS_BE_ATTACK, TM::IDSKILL_IMM_EXPLOSION, true, true,
         &TriggerCheckActionAI::immExplosionTrigger},
        {TM::SKILL_TYPE_PASS_BE_ATTACK, TM::IDSKILL_EVADE_MELEE, true, true, &TriggerCheckActionAI::evadeTrigger},
        {TM::SKILL_TYPE_PASS_BE_ATTACK, TM::IDSKILL_SUMMON_NEAR, true, true, &TriggerCheckActionAI::activeSkillTuTat},
        {TM::SKILL_TYPE_PASS_BE_ATTACK, TM::IDSKILL_BLINK_TARGET_BACK, true, true,
         &TriggerCheckActionAI::blinkTargetBackTrigger},
        // Fires, yet answers false: the hit that fired it still lands.
        {TM::SKILL_TYPE_PASS_BE_ATTACK, TM::IDSKILL_IMMUTE_DMG, false, false, nullptr},
        {TM::SKILL_TYPE_PASS_BE_ATTACK, TM::IDSKILL_HS, false, false, nullptr},
        {TM::SKILL_TYPE_TOUCH_SKILL, TM::IDSKILL_TOUCH_REGEN_HP, true, true, &TriggerCheckActionAI::activeSkillTuTat},
        {TM::SKILL_TYPE_TOUCH_SKILL, TM::IDSKILL_TAUNT, true, true, &TriggerCheckActionAI::activeSkillTuTat},
        {TM::SKILL_TYPE_TOUCH_SKILL, TM::IDSKILL_DROP_BOOM, true, true, &TriggerCheckActionAI::activeSkillTuTat},
        {TM::SKILL_TYPE_TOUCH_SKILL, TM::IDSKILL_BUFF, true, true, &TriggerCheckActionAI::activeSkillTuTat},
        {TM::SKILL_TYPE_TOUCH_SKILL, TM::IDSKILL_MULTI_ARROW_TARGET, true, true,
         &TriggerCheckActionAI::activeSkillTuTat},
        {TM::SKILL_TYPE_TOUCH_SKILL, TM::IDSKILL_ACTIVE_ATTACK_TU_TAT, true, true,
         &TriggerCheckActionAI::activeSkillTuTat},
        {TM::SKILL_TYPE_TOUCH_SKILL, TM::IDSKILL_ACTIVE_DROP_ITEM, true, true, &TriggerCheckActionAI::activeSkillTuTat},
        // Any other touch id still ends the plan and starts the touch cooldown, but answers false.
        {TM::SKILL_TYPE_TOUCH_SKILL, TM::IDSKILL_DIE_EXPLOSION, false, true, &TriggerCheckActionAI::activeSkillTuTat},
        {TM::SKILL_TYPE_DIE_SKILL, TM::IDSKILL_HS, true, true, &TriggerCheckActionAI::hsTrigger},
        {TM::SKILL_TYPE_DIE_SKILL, TM::IDSKILL_DIE_EXPLOSION, true, true, &TriggerCheckActionAI::activeSkillTuTat},
        {TM::SKILL_TYPE_DIE_SKILL, TM::IDSKILL_SUMMON_NEAR, true, true, &TriggerCheckActionAI::activeSkillTuTat},
        {TM::SKILL_TYPE_DIE_SKILL, TM::IDSKILL_BUFF, false, false, nullptr},
        {TM::SKILL_TYPE_IN_RANGE, TM::IDSKILL_SELF_EXPLOSION, true, false, nullptr},
        {TM::SKILL_TYPE_IN_RANGE, TM::IDSKILL_ATTACK, false, false, nullptr},
        {TM::SKILL_TYPE_TIME_ACTIVE, TM::IDSKILL_ATTACK, true, false, &TriggerCheckActionAI::attackSkillTrigger},
        {TM::SKILL_TYPE_TIME_ACTIVE, TM::IDSKILL_SUMMON_NEAR, true, true, &TriggerCheckActionAI::activeSkillTuTat},
        {TM::SKILL_TYPE_TIME_ACTIVE, TM::IDSKILL_DROP_BOX, true, true, &TriggerCheckActionAI::activeSkillTuTat},
        {TM::SKILL_TYPE_TIME_ACTIVE, TM::IDSKILL_JUMP_TO_RANGER, true, true, &TriggerCheckActionAI::attackSkillTrigger},
        {TM::SKILL_TYPE_TIME_ACTIVE, TM::IDSKILL_FIRST_ATTACK, true, true, &TriggerCheckActionAI::firstAttackTrigger},
        {TM::SKILL_TYPE_TIME_ACTIVE, TM::IDSKILL_BUFF_HEAL_AREA, true, false, nullptr},
        {TM::SKILL_TYPE_TIME_ACTIVE, TM::IDSKILL_TAUNT, false, false, nullptr},
    };
    for (const FiringCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " id " << c.id);
        // Each row starts from a new set, cleared plan data and lowered triggers. Many rows share
        // activeSkillTuTat, so a flag left up by one row would let the next pass without having
        // raised anything.
        Give({Skill(c.kind, c.id)});
        unit->controlPlanAIData.ResetPool();
        *controller->triggerCheckActionAI = TriggerCheckActionAI{};
        // A value that cannot be the right answer. The only skill sits at index 0, so finding 0
        // afterwards shows that this check wrote it, also in the rows that answer false.
        unit->baseUnitData.indexSkillUse = -1;
        unit->baseUnitData.SetShowInBattle(true);
        EXPECT_EQ(skills->CheckSKillActive(unit->controlPlanAIData, c.kind, 0, 0), c.result);
        EXPECT_EQ(unit->controlPlanAIData.isCuongCheEndKH, c.forcedEnd);
        // The flag is a pointer to member, read from the live trigger object with the .* operator.
        if (c.flag) {
            EXPECT_TRUE(Triggers().*c.flag);
        }
        // Whatever fired, the skill found is the skill in use, with its attack's window.
        EXPECT_EQ(unit->baseUnitData.indexSkillUse, 0);
        EXPECT_FLOAT_EQ(unit->baseUnitData.maxRangeSkillX, 2.5f);
    }
}

// Only a time-active skill is in the set, so every kind in the loop finds nothing to fire. The
// last two checks then use that same skill twice to show the cooldown taking hold.
TEST_F(SkillControllerTest, KindsWithoutAUsableSkillFireNothingAndLeaveTheSkillInUse) {
    Give({Skill(TM::SKILL_TYPE_TIME_ACTIVE, TM::IDSKILL_ATTACK)});
    // Index 7 lies outside a one-skill set, so the search cannot produce it. A check that wrote 0
    // or a reset value on failure would be seen.
    unit->baseUnitData.indexSkillUse = 7;
    for (int kind : {TM::SKILL_TYPE_PASS_ATTACK, TM::SKILL_TYPE_ACTIVE_ATTACK, TM::SKILL_TYPE_TRIGGER, 0, 9}) {
        EXPECT_FALSE(skills->CheckSKillActive(unit->controlPlanAIData, kind, 0, 0));
    }
    EXPECT_EQ(unit->baseUnitData.indexSkillUse, 7);
    // On cooldown after a use: the timer skill is not chosen again.
    EXPECT_TRUE(skills->CheckSKillActive(unit->controlPlanAIData, TM::SKILL_TYPE_TIME_ACTIVE, 0, 0));
    // No timer step lies between the two checks, so the whole 5 s countdown is still ahead.
    EXPECT_FALSE(skills->CheckSKillActive(unit->controlPlanAIData, TM::SKILL_TYPE_TIME_ACTIVE, 0, 0));
}

// One row of the effect table. The two expectations are separate: IDSKILL_TAUNT is reported but
// adds no use, while IDSKILL_TOUCH_REGEN_HP does both.
struct EffectCase {
    int id;
    bool reported;
    int usesAdded;
};

// Runs the second half of a skill's life, the event that applies its effect, without the check
// that would have chosen it. All rows share one kind and differ by id alone.
TEST_F(SkillControllerTest, TheSkillEventAppliesTheEffectByIdAndReportsListedIds) {
    unit->unitHpData.maxHp = 100;
    // Half health tells the two readings of a heal apart: 0.2 of the maximum gives 50 + 20 = 70,
    // while 0.2 of the current health would give 60.
    unit->unitHpData.hp = 50;
    const EffectCase cases[] = {
        {TM::IDSKILL_TOUCH_REGEN_HP, true, 1},
        {TM::IDSKILL_DIE_EXPLOSION, true, 1},
        {TM::IDSKILL_TAUNT, true, 0},
        {TM::IDSKILL_ATTACK, true, 0},
        {TM::IDSKILL_ACTIVE_ATTACK_TU_TAT, true, 0},
        {TM::IDSKILL_SUMMON_NEAR, true, 0},
        {TM::IDSKILL_DROP_BOX, true, 0},
        {TM::IDSKILL_WIND_ALL_ENEMY, true, 0},
        {TM::IDSKILL_MULTI_ARROW_TARGET, true, 1},
        {TM::IDSKILL_ACTIVE_DROP_ITEM, true, 1},
        {TM::IDSKILL_ATTACK_SKILL_TU_TAT, true, 0},
        {TM::IDSKILL_BUFF, false, 0},
        {TM::IDSKILL_EVADE_MELEE, false, 0},
    };
    for (const EffectCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "id " << c.id);
        InfoSkillUnit s = Skill(TM::SKILL_TYPE_TIME_ACTIVE, c.id);
        // What this number means depends on the id. For the heal it is a share of maximum health,
        // for a summon it is a count.
        s.value = 0.2f;
        s.idUnit = {1};
        Give({s});
        // No check has run to choose a skill, so the event is told by hand which one is in use.
        unit->baseUnitData.indexSkillUse = 0;
        // The counter belongs to the controller and outlives a row. Starting from 0 lets the
        // expectation below be exactly 1 or 0.
        skills->mCountEventSkill = 0;
        skills->ActiveSkillTrigger(unit->controlPlanAIData);
        EXPECT_EQ(skills->mCountEventSkill, c.reported ? 1 : 0);
        // Compared as a total, not a difference, which holds because Give starts a new set with
        // its use count at zero.
        EXPECT_EQ(skills->allSkillUnitData.arrInfoSkillUnitData[0].countUseSkill, c.usesAdded);
    }
    // The touch heal took a fifth of the maximum.
    EXPECT_EQ(unit->unitHpData.hp, 70);
}

// The count is cut, not rounded, and never falls below one: 3.9 queues 3, and 0.4, which cuts to
// 0, still queues 1.
TEST_F(SkillControllerTest, ASummonQueuesTheTruncatedCountWithTheSummonersTagAndNextGeneration) {
    struct Case {
        float value;
        size_t queued;
    } cases[] = {{0.4f, 1}, {3.9f, 3}};
    for (const Case& c : cases) {
        // The queue belongs to the battle and keeps its entries between rows. Without the clear,
        // the second row would find 1 + 3 = 4.
        battle->listElementInfoSpawnUnit.clear();
        InfoSkillUnit s = Skill(TM::SKILL_TYPE_TIME_ACTIVE, TM::IDSKILL_SUMMON_NEAR);
        s.value = c.value;
        s.idUnit = {1};
        // With this group value the summoned unit is expected to carry the summoner's own tag,
        // here the enemy one.
        s.typeGroup = -1;
        s.maxPos = {1.0f, 1.0f};
        Give({s});
        // The summoner is of generation 2, so what it summons must be queued as generation 3.
        unit->baseUnitData.countClone = 2;
        skills->TriggerSkillSummon(unit->controlPlanAIData, 0);
        // An assertion that stops the test, because front() on an empty queue would be undefined.
        ASSERT_EQ(battle->listElementInfoSpawnUnit.size(), c.queued);
        const ElementInfoSpawnUnit& e = *battle->listElementInfoSpawnUnit.front();
        EXPECT_EQ(e.infoUnit->typeTag, TM::TAG_INDEX_ENEMY);
        EXPECT_EQ(e.countClone, 3);
        EXPECT_FLOAT_EQ(e.posFinal.z, 500.0f);
    }
}

// The flags are a summary of the set by kind, so callers can skip a search. A pooled controller
// serves several lives, so they must be worked out again for each set and not only raised.
TEST_F(SkillControllerTest, TheRangeAndTouchFlagsFollowEachLifesSkillSet) {
    Give({Skill(TM::SKILL_TYPE_IN_RANGE, TM::IDSKILL_SELF_EXPLOSION), Skill(TM::SKILL_TYPE_TOUCH_SKILL, 2)});
    EXPECT_TRUE(skills->isHasRangeSkill);
    EXPECT_TRUE(skills->isHasTouchSkill);
    // Back from the pool with a set that has neither: both flags drop, so nothing reads an absent list.
    skills->ResetPool();
    Give({Skill(TM::SKILL_TYPE_TIME_ACTIVE, TM::IDSKILL_ATTACK)});
    EXPECT_FALSE(skills->isHasRangeSkill);
    EXPECT_FALSE(skills->isHasTouchSkill);
    // The answer for no skill in range is -1, so a caller must test it before using it as an
    // index.
    EXPECT_EQ(skills->GetSkillInRange(unit->baseUnitData), -1);
}

// The counter covers one check's events. Even a check that finds nothing resets it: the set has no
// die skill, the answer is false, and the 4 still becomes 0.
TEST_F(SkillControllerTest, EveryCheckZeroesTheSkillEventCounter) {
    Give({Skill(TM::SKILL_TYPE_TIME_ACTIVE, TM::IDSKILL_ATTACK)});
    skills->mCountEventSkill = 4;
    EXPECT_FALSE(skills->CheckSKillActive(unit->controlPlanAIData, TM::SKILL_TYPE_DIE_SKILL, 0, 0));
    EXPECT_EQ(skills->mCountEventSkill, 0);
}

TEST_F(SkillControllerTest, TheTouchMarkerReplacesItsAreasEventsAndWiresHoldAndFire) {
    TouchArea& start = CreateObject("start").AddComponent<TouchArea>();
    TouchArea& up = CreateObject("up").AddComponent<TouchArea>();
    TouchSkillShowTarget& marker = unit->Owner().AddComponent<TouchSkillShowTarget>();
    marker.touchStart = &start;
    int former = 0;
    // Plays the part of an earlier user of the same area. If SetInfo only added its own listener,
    // this one would still run and former would be 1.
    start.touch->Add([&] { former += 1; });
    marker.SetInfo(*unit);
    // Setting up twice in a row, as happens when a marker is used again, must work with touchUp
    // still null.
    marker.SetInfo(*unit);
    start.touch->Raise();
    EXPECT_EQ(former, 0);
    EXPECT_TRUE(unit->isHoldSkill);
    // Without a fire area only the hold is wired.
    EXPECT_FALSE(unit->triggerMethodBaseUnitData.touchEventSkill);
    marker.touchUp = &up;
    marker.SetInfo(*unit);
    // The two halves hang on different events: the hold on the start area's touch, the request to
    // fire on the fire area's touchNotOverMe.
    up.touchNotOverMe->Raise();
    EXPECT_TRUE(unit->triggerMethodBaseUnitData.touchEventSkill);
}

TEST_F(SkillControllerTest, ATouchSkillFiresFromTheStepRequestAndRaisesTheUnitsSkillEvent) {
    int raised = 0;
    unit->actionUnit->TouchSkillUnit.Add([&] { raised += 1; });
    // Skill 3 ends the plan and starts the cooldown but answers false; the heal answers true.
    struct Case {
        int id;
        int raised;
    } cases[] = {{3, 0}, {TM::IDSKILL_TOUCH_REGEN_HP, 1}};
    for (const Case& c : cases) {
        Give({Skill(TM::SKILL_TYPE_TOUCH_SKILL, c.id)});
        // The listener holds this outer counter by reference, while c.raised is the expected
        // number. A counter declared inside the loop would stay at 0 whatever the unit raised.
        raised = 0;
        // Marks the skill as ready. Both rows expect it lowered again, so it has to be up before
        // each request for that to show a cooldown started.
        unit->isTouchSkill = true;
        unit->TouchEventSkillTrigger(unit->controlPlanAIData);
        EXPECT_EQ(raised, c.raised) << c.id;
        EXPECT_FALSE(unit->isTouchSkill) << "the touch cooldown started";
    }
}

// One button and one icon are passed from unit to unit. Attaching has to wire the new unit and
// also unhook the former one, or a single tap would fire two skills.
TEST_F(SkillControllerTest, TheSkillButtonServesOneUnitAtATimeWithHoldTapAndReadyIcon) {
    TapGesture& button = CreateObject("SkillButton").AddComponent<TapGesture>();
    SceneObject& ready = CreateObject("Ready");
    unit->AttachSkillButton(&button, &ready);
    EXPECT_TRUE(ready.ActiveSelf()) << "a ready skill shows its icon at once";
    button.touchDown->Raise();
    EXPECT_TRUE(unit->isHoldSkill);
    button.touchUp->Raise();
    EXPECT_TRUE(unit->triggerMethodBaseUnitData.touchEventSkill) << "the finger's release asks to fire";
    // No unit step runs here to use up the request, so it is lowered by hand. Otherwise the tap's
    // check would pass on the request left by the release.
    unit->triggerMethodBaseUnitData.touchEventSkill = false;
    button.tapped->Raise();
    EXPECT_TRUE(unit->triggerMethodBaseUnitData.touchEventSkill) << "and so does a tap";

    unit->triggerMethodBaseUnitData.touchEventSkill = false;
    unit->SetCountDownTouchSkill(8.0f);
    BaseUnit& other = Registered(3.0f, TM::TAG_INDEX_ALLY);
    other.AttachSkillButton(&button, &ready);
    // A single tap answers both questions: the former unit must not receive it and the new one
    // must.
    button.tapped->Raise();
    EXPECT_FALSE(unit->triggerMethodBaseUnitData.touchEventSkill) << "the former unit hears nothing more";
    EXPECT_TRUE(other.triggerMethodBaseUnitData.touchEventSkill);
    other.SetCountDownTouchSkill(8.0f);
    EXPECT_FALSE(ready.ActiveSelf()) << "a cooling skill hides the icon";
}

// The display's button changes hands while a finger holds it (the hero mounts, or the button is hidden): the unit
// left gives up its hold and its marker and hears neither the release nor the tap that ends the press, and the
// unit taken on does not fire on a release of a press it never saw; it serves the next press.
TEST_F(SkillControllerTest, TheDisplaysButtonHandedOverDuringAHoldFiresForNobody) {
    SceneObject& display = CreateObject("Display");
    TapGesture& button = CreateObject("SkillButton", &display.GetTransform()).AddComponent<TapGesture>();
    TouchSkillButton& serving = display.AddComponent<TouchSkillButton>();
    serving.gesture = &button;
    BaseUnit& other = Registered(3.0f, TM::TAG_INDEX_ALLY);
    // The fixture gave a skill controller only to its own unit, and the loop below writes through
    // this pointer for both.
    other.controlSkillUnit = &other.Owner().AddComponent<ControlSkillUnit>();
    for (BaseUnit* u : {unit, &other}) {
        // Neither unit is given a skill set through Give here, so having a touch skill and having
        // it ready are both stated by hand.
        u->controlSkillUnit->isHasTouchSkill = true;
        u->isTouchSkill = true;
        u->targetHold = &CreateObject("Hold").GetTransform();
        // The marker starts hidden, so seeing it active after the press shows that the hold
        // brought it up.
        u->targetHold->Owner().SetActive(false);
    }
    auto fired = [](BaseUnit& u) { return u.triggerMethodBaseUnitData.touchEventSkill; };
    struct Case {
        const char* name;
        BaseUnit* next;  // the unit shown after the hand-over; none hides the button
    };
    const Case cases[] = {{"to another unit", &other}, {"to nobody", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The display picks its unit by this key when frames run, not at the assignment, so frames
        // pass before the finger goes down. The hand-over below works the same way, with 0
        // standing for no unit.
        battle->keyUnitControl = unit->keyDicMain;
        Frames(2);
        button.OnPointerDown(PointerEvent{});
        ASSERT_TRUE(unit->isHoldSkill);
        ASSERT_TRUE(unit->targetHold->Owner().ActiveSelf());
        battle->keyUnitControl = c.next ? c.next->keyDicMain : 0;
        Frames(1);
        EXPECT_FALSE(unit->isHoldSkill) << "the hold ended with the hand-over";
        EXPECT_FALSE(unit->targetHold->Owner().ActiveSelf()) << "and its marker went away";
        if (c.next) {
            // Release and tap can each ask to fire, as the test above shows, so both are sent and
            // both must be ignored after the hand-over.
            button.OnPointerUp(PointerEvent{});
            button.OnPointerClick(PointerEvent{});
        }
        Frames(1);
        EXPECT_FALSE(fired(*unit)) << "the unit left hears nothing";
        EXPECT_FALSE(fired(other)) << "the release of a press it never saw";
        if (!c.next) continue;
        button.OnPointerDown(PointerEvent{});
        EXPECT_TRUE(other.isHoldSkill) << "the next press is the new unit's";
        button.OnPointerUp(PointerEvent{});
        EXPECT_TRUE(fired(other));
        EXPECT_FALSE(fired(*unit));
        // The next row uses the same two units. A request or hold left on the second one would
        // make its checks fail there.
        other.triggerMethodBaseUnitData.touchEventSkill = false;
        other.ReleaseHoldSkill();
    }
}

}  // namespace
}  // namespace harrow
