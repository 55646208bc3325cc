// A plan running on a whole unit with its shipped plan set: starting makes the brain busy, the step advances
// the plan's clock and drops a target that left, and the apply point ends the plan (unless the unit is dead)
// and always clears the step's requests.
#include "engine/assets/resources.h"
#include "game/ai/brain_unit.h"
#include "game/ai/plans/control_plan_ai.h"
#include "game/ai/plans/plan_ai_update_system.h"
#include "game/ai/plans/plant_action_data.h"
#include "game/combat/helpers/other_help_unit.h"
#include "game/units/unit_layers.h"
#include "tests/game/battle/unit_battle_scene.h"

namespace harrow {
namespace {

// Assembles by hand the parts a planned unit needs, then drives the step and the apply point
// separately, so that a test can look at the state between the two.
class UnitAiExecutionTest : public UnitBattleSceneTest {
protected:
    void SetUp() override {
        UnitBattleSceneTest::SetUp();
        ASSERT_TRUE(Resources::FindRoot(nullptr));
        unit = &Registered();
        unit->idUnit = 2;
        // The attack collider switched on, as during an attack.
        InfoMySelf* attack = UnitLayers::AttackColliderOf(*unit);
        // A fatal failure in SetUp also keeps the test body from running, so the pointers set
        // below are not used half filled.
        ASSERT_NE(attack, nullptr);
        help = &unit->Owner().AddComponent<OtherHelpUnit>();
        help->attackColl = attack->boxColl;
        // Starts switched on so that a test can see whether ending a plan switches it off.
        attack->Owner().SetActive(true);
        controller = &unit->Owner().AddComponent<ControlPlanAI>();
        brain = &unit->Owner().AddComponent<BrainUnit>();
        unit->brainUnit = brain;
        unit->otherHelp = help;
        // Comes last, once the controller, the helper and the unit's links to them are in place.
        brain->SetupInfo();
    }
    // Starts the first plan of the unit's set, the way the planning pass does.
    void StartFirstPlan() {
        // Falls back to the triggered plans when the set holds none for attacking a target.
        const auto& plans = controller->allKHUseData.arrXLAttackTarget.empty()
                                ? controller->allKHUseData.arrPlanTrigger
                                : controller->allKHUseData.arrXLAttackTarget;
        ASSERT_FALSE(plans.empty());
        controller->khActive = plans[0];
        controller->khActive.StartKH(unit->baseUnitData, controller->hasInfoActionActive);
        controller->startActionActive.Raise();
    }

    BaseUnit* unit = nullptr;
    OtherHelpUnit* help = nullptr;
    ControlPlanAI* controller = nullptr;
    BrainUnit* brain = nullptr;
    PlanAiUpdateSystem system;
};

TEST_F(UnitAiExecutionTest, ARunningPlanAdvancesOnlyWhileTheBrainIsBusyAndUnpaused) {
    EXPECT_EQ(brain->stateBrain, BrainUnit::STATE_IDLE);
    // A step with an idle brain and no target (-1); the clock still reads 0 once the plan has
    // started.
    system.UpdatePlanAI(*brain, *controller, -1, 0.25f);
    StartFirstPlan();
    EXPECT_EQ(brain->stateBrain, BrainUnit::STATE_BUSY);
    EXPECT_FLOAT_EQ(controller->khActive.countTimeActiveKH, 0.0f);
    system.UpdatePlanAI(*brain, *controller, -1, 0.25f);
    EXPECT_FLOAT_EQ(controller->khActive.countTimeActiveKH, 0.25f);
    // A time scale of 0 pauses the unit, so the next step leaves the clock at 0.25 instead of
    // taking it to 0.5.
    unit->actionUnit->SetTimeScale.Raise(0.0f);
    system.UpdatePlanAI(*brain, *controller, -1, 0.25f);
    EXPECT_FLOAT_EQ(controller->khActive.countTimeActiveKH, 0.25f);
}

TEST_F(UnitAiExecutionTest, ATargetKeyNamingNoUnitIsDroppedToMinusOne) {
    StartFirstPlan();
    BaseUnit& other = Registered(2.0f);
    unit->baseUnitData.SetTarget(other.keyDicMain);
    system.UpdatePlanAI(*brain, *controller, other.keyDicMain, 0.1f);
    EXPECT_EQ(unit->baseUnitData.keyDicMainTarget, other.keyDicMain);
    // The unit still stores the other unit's valid key, so it is the key handed to the step that
    // decides the drop.
    system.UpdatePlanAI(*brain, *controller, 9999, 0.1f);
    EXPECT_EQ(unit->baseUnitData.keyDicMainTarget, -1);
}

TEST_F(UnitAiExecutionTest, AnEndedPlanEndsAtTheApplyPointUnlessTheUnitIsDead) {
    for (bool dead : {false, true}) {
        StartFirstPlan();
        // Kept because ending the plan resets the kind to 0; it must not be 0 beforehand, or the
        // later comparison would prove nothing.
        const int code = controller->khActive.basedata.typeKH;
        ASSERT_NE(code, 0);
        // Ending is only a request at first: after the next step the flag is still raised and the
        // collider still on. ApplyPlanRequests is what carries it out.
        controller->khActive.EndKH(unit->baseUnitData, unit->infoUnit);
        system.UpdatePlanAI(*brain, *controller, -1, 0.1f);
        EXPECT_TRUE(unit->controlPlanAIData.isEndKHHienTai);
        EXPECT_TRUE(help->attackColl->Owner().ActiveSelf());

        system.ApplyPlanRequests(*controller, dead);
        EXPECT_FALSE(unit->controlPlanAIData.isEndKHHienTai) << "requests are cleared either way";
        if (dead) {
            // For a dead unit the request is thrown away unfulfilled, so the plan stays and the
            // brain remains busy.
            EXPECT_EQ(controller->khActive.basedata.typeKH, code);
            EXPECT_EQ(brain->stateBrain, BrainUnit::STATE_BUSY);
        } else {
            EXPECT_EQ(controller->khActive.basedata.typeKH, 0);
            EXPECT_EQ(brain->stateBrain, BrainUnit::STATE_IDLE);
            EXPECT_FALSE(help->attackColl->Owner().ActiveSelf());
        }
        // The living round has switched the collider off, and the dead round expects to find it
        // on.
        help->attackColl->Owner().SetActive(true);
    }
}

}  // namespace
}  // namespace harrow
