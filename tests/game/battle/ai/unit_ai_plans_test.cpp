// The plan records of a unit: weights after plans end, trigger flags, the shared random times, the timed end of
// actions and the follow goal - and the shipped plan sets, read as the game reads them.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/data_asset.h"
#include "engine/core/random.h"
#include "game/ai/action_ai.h"
#include "game/ai/actions/action_factory.h"
#include "game/ai/actions/action_helpers.h"
#include "game/ai/actions/movement_actions.h"
#include "game/ai/conditions/trigger_check_action_ai.h"
#include "game/ai/plans/control_plan_ai.h"
#include "game/ai/plans/plant_action_data.h"
#include "game/config/type_manager.h"
#include "game/units/records/base_unit_data.h"

namespace harrow {
namespace {

using TM = TypeManager;

// Builds a plan with just a code, a weight and a decrement. It has no actions and no end
// conditions; tests that need them add them afterwards.
PlanAction Plan(int code, int weight, int decrement) {
    PlanAction plan;
    plan.typeKH = code;
    plan.tileGetKH = weight;
    plan.tileGiamGetKH = decrement;
    return plan;
}

TEST(UnitAiPlans, AnEndedPlanLowersItsWeightAndAnOtherCodeRestoresIt) {
    ControlPlanAI controller;
    std::vector<PlantActionData> plans{PlantActionData(Plan(2, 10, 4)), PlantActionData(Plan(3, 5, 0)),
                                       PlantActionData(Plan(6, 0, 3))};
    // Plan 0 starts at 10 and loses 4 each time its own code ends: 6, then 2. The next step would
    // give -2, so the weight returns to its full 10 rather than stopping at 0, and the cycle
    // starts over with 6.
    const int expected[] = {6, 2, 10};
    for (int weight : expected) {
        controller.ThayDoiTiLeKhiEndAction(plans, 2);
        EXPECT_EQ(plans[0].tileGetKHNow, weight);
    }
    controller.ThayDoiTiLeKhiEndAction(plans, 2);
    EXPECT_EQ(plans[0].tileGetKHNow, 6);
    // Ending code 3 puts plan 0 back to 10, while plan 1, whose decrement is 0, stays at 5.
    controller.ThayDoiTiLeKhiEndAction(plans, 3);
    EXPECT_EQ(plans[0].tileGetKHNow, 10);
    EXPECT_EQ(plans[1].tileGetKHNow, 5);
    // Plan 2 has a base weight of 0. Lowering it by 3 falls below zero and restores the base,
    // which is 0 again, so the plan cannot gain weight this way.
    controller.ThayDoiTiLeKhiEndAction(plans, 6);
    EXPECT_EQ(plans[2].tileGetKHNow, 0);
}

TEST(UnitAiPlans, TwoUnitsOfOneIdShareDefinitionsButNotWeights) {
    AllPlanUse shared;
    // The definitions sit behind a shared pointer, while each AllPlanUseData builds its own
    // running weights from them. Lowering the first unit's weight to 6 must therefore leave the
    // second's at 10.
    shared.arrXLAttackTarget = std::make_shared<std::vector<PlanAction>>(std::vector<PlanAction>{Plan(2, 10, 4)});
    AllPlanUseData first(shared);
    AllPlanUseData second(shared);
    ControlPlanAI controller;
    controller.ThayDoiTiLeKhiEndAction(first.arrXLAttackTarget, 2);
    EXPECT_EQ(first.arrXLAttackTarget[0].tileGetKHNow, 6);
    EXPECT_EQ(second.arrXLAttackTarget[0].tileGetKHNow, 10);
    // A plan set whose lists are null has to give empty lists, not a crash.
    EXPECT_TRUE(AllPlanUseData(AllPlanUse{}).arrPlanTrigger.empty());
}

TEST(UnitAiPlans, OnlyTheTargetPlansNeedATarget) {
    for (int code = 0; code <= 46; ++code) {
        bool needs = code == 1 || code == 2 || code == 6 || code == 14 || code == 21 || code == 25 || code == 32;
        EXPECT_EQ(ControlPlanAI::IsNeedTarget(code), needs) << code;
    }
}

TEST(UnitAiPlans, RaisedFlagsMakeTheirPlansCandidatesAndStartingClearsThem) {
    TriggerCheckActionAI flags;
    std::vector<PlantActionData> plans{
        PlantActionData(Plan(TM::KEHOACH_BE_HIT, 1, 0)), PlantActionData(Plan(TM::KEHOACH_DIE, 1, 0)),
        PlantActionData(Plan(TM::KEHOACH_ACTIVE_SKILL_ATTACK, 1, 0)), PlantActionData(Plan(TM::KEHOACH_RELOAD, 1, 0))};
    // Three flags are raised and the hit flag is not, so plan 0 stays out. The skill-attack plan
    // at index 2 is raised here by the first-attack flag alone.
    flags.dieTrigger = flags.firstAttackTrigger = flags.reloadTrigger = true;
    std::vector<int> raised;
    flags.GetTypeKHTrigger(raised, plans);
    // The results are positions in plans, not plan codes.
    EXPECT_EQ(raised, (std::vector<int>{1, 2, 3}));

    flags.ActiveStartTrigger(TM::KEHOACH_DIE);
    EXPECT_FALSE(flags.dieTrigger);
    // Starting a plan does not lower every flag: the reload flag stays up after its plan starts,
    // unlike the death flag.
    flags.ActiveStartTrigger(TM::KEHOACH_RELOAD);
    EXPECT_TRUE(flags.reloadTrigger);
    // The skill-attack plan clears its flag only while the first-attack flag is down.
    flags.attackSkillTrigger = true;
    // The first-attack flag is still up from the start of the test, so the skill flag has to
    // survive this call.
    flags.ActiveStartTrigger(TM::KEHOACH_ACTIVE_SKILL_ATTACK);
    EXPECT_TRUE(flags.attackSkillTrigger);
    // A stun clears the hit flag and keeps its own.
    flags.stunTrigger = flags.beHitTrigger = true;
    flags.ActiveStartTrigger(TM::KEHOACH_BE_STUN);
    EXPECT_TRUE(flags.stunTrigger);
    EXPECT_FALSE(flags.beHitTrigger);
    flags.ResetPool();
    // The list is emptied first, so whatever it holds afterwards comes from this call.
    raised.clear();
    flags.GetTypeKHTrigger(raised, plans);
    EXPECT_TRUE(raised.empty());
}

TEST(UnitAiPlans, RandomTimesAreDrawnIntoTheSharedLists) {
    ConditionAction random;
    random.typeDk = TM::DKACTION_COUNT_TIME_RANDOM;
    random.kcMin = 2.0f;
    random.kcMax = 3.0f;
    // A condition with a fixed time sits beside the random one, to show that the draw changes
    // nothing but the random kind.
    ConditionAction plain;
    plain.typeDk = TM::DKACTION_COUNT_TIME;
    plain.timeEnd = 9.0f;
    ListConditionAction list;
    list.dkActions = std::make_shared<std::vector<ConditionAction>>(std::vector<ConditionAction>{random, plain});
    PlanAction plan = Plan(TM::KEHOACH_DUNG_NHIN, 1, 0);
    // Storing list in the vector copies its conditions, so the draw below lands in the plan's
    // copy. Copying the plan, in contrast, copies the pointer dkEndKh, and both records reach the
    // same conditions.
    plan.dkEndKh = std::make_shared<std::vector<ListConditionAction>>(std::vector<ListConditionAction>{list});
    PlantActionData first(plan);
    PlantActionData second(plan);
    BaseUnitData data;
    first.StartKH(data, nullptr);  // no actions: logged, and the plan ends at once
    EXPECT_TRUE(first.isEndKeHoach);
    // The time is read through the original plan and not through first, which shows that the draw
    // was written into the shared list.
    const ConditionAction& drawn = (*(*plan.dkEndKh)[0].dkActions)[0];
    EXPECT_GE(drawn.timeEnd, 2.0f);
    EXPECT_LE(drawn.timeEnd, 3.0f);
    // The second unit of the id sees the same time; a copied list owns its conditions.
    EXPECT_EQ((*(*second.basedata.dkEndKh)[0].dkActions)[0].timeEnd, drawn.timeEnd);
    EXPECT_EQ((*(*plan.dkEndKh)[0].dkActions)[1].timeEnd, 9.0f);
    ListConditionAction copy = list;
    (*copy.dkActions)[1].timeEnd = 1.0f;
    EXPECT_EQ((*list.dkActions)[1].timeEnd, 9.0f);
}

TEST(UnitAiPlans, ATimedActionEndsInTheFirstStepThatBeginsPastItsDuration) {
    ActionAI action;
    // Equal bounds leave the random duration one possible value, 1 second.
    action.infoActionAI.minIndex = action.infoActionAI.maxIndex = 1.0f;
    float duration = 0.0f;
    bool limited = false;
    TimedEnd::Start(action, duration, limited);
    // The loop below ends only when Tick returns true, so an action without a limit would run
    // forever; the test stops here in that case.
    ASSERT_TRUE(limited);
    int steps = 0;
    while (!TimedEnd::Tick(action, duration, limited, 0.125f)) ++steps;
    // Eight steps of 0.125 add up to exactly 1.0 and return false; the ninth begins with the
    // duration used up and returns true. The step is a power of two, so no rounding blurs the
    // count.
    EXPECT_EQ(steps, 8);
    EXPECT_EQ(action.countTimeReAction, 0.0f);

    // A drawn duration of 0 means no time limit, not an immediate end: 100 steps, or 12.5 seconds,
    // pass without one.
    action.infoActionAI.minIndex = action.infoActionAI.maxIndex = 0.0f;
    TimedEnd::Start(action, duration, limited);
    EXPECT_FALSE(limited);
    for (int i = 0; i < 100; ++i) EXPECT_FALSE(TimedEnd::Tick(action, duration, limited, 0.125f));
}

TEST(UnitAiPlans, TheFollowGoalStopsAtRangeAndInsideTheDepthBand) {
    struct Case {
        Vector3 me, target;
        float range, depthHalf;
        Vector3 goal;
    };
    // Along x the goal stops at the range on the unit's own side: 10 - 2 = 8 from the left, 10 + 1
    // = 11 from the right. A unit already in range keeps its x. In y the band is 1 ± 0.3, and a
    // unit outside it is sent 0.01 inside the nearer edge, to 0.71 or 1.29; one at 0.8 stays.
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 3.0f}, 2.0f, 0.3f, {8.0f, 0.0f, 3.0f}},
        {{9.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, 2.0f, 0.3f, {9.0f, 0.0f, 0.0f}},
        {{12.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, 1.0f, 0.3f, {11.0f, 0.0f, 0.0f}},
        {{0.0f, 0.0f, 0.0f}, {5.0f, 1.0f, 0.0f}, 1.0f, 0.3f, {4.0f, 0.71f, 0.0f}},
        {{0.0f, 0.8f, 0.0f}, {5.0f, 1.0f, 0.0f}, 1.0f, 0.3f, {4.0f, 0.8f, 0.0f}},
        {{0.0f, 2.0f, 0.0f}, {5.0f, 1.0f, 0.0f}, 1.0f, 0.3f, {4.0f, 1.29f, 0.0f}},
    };
    for (const Case& c : cases) {
        Vector3 goal = GoalNearTarget(c.me, c.target, c.range, c.depthHalf);
        EXPECT_NEAR(goal.x, c.goal.x, 1e-5f);
        EXPECT_NEAR(goal.y, c.goal.y, 1e-5f);
        // The goal's z is the target's, unchanged, so it is compared exactly.
        EXPECT_EQ(goal.z, c.goal.z);
    }
}

// Every shipped plan set loads, every plan has an action, every action has its class, and every mortal unit
// can die.
TEST(UnitAiPlans, TheShippedPlanSetsAreComplete) {
    ASSERT_TRUE(Resources::FindRoot(nullptr));
    // The loader may already be registered in this process, so it is added only when absent.
    if (!Resources::HasLoader(typeid(SetInfoPlanUnitScriptable))) RegisterDataAsset<SetInfoPlanUnitScriptable>();
    for (const char* id : {"1", "2", "3001"}) {
        Ref<SetInfoPlanUnitScriptable> asset =
            Resources::Load<SetInfoPlanUnitScriptable>(std::string("Datas/DataPlanAIUnit/PlanAIUnit") + id);
        ASSERT_TRUE(asset) << id;
        EXPECT_EQ(asset->idUnit, id);
        const AllPlanUse& all = asset->allPlanUse;
        bool canDie = false;
        for (const auto& list : {all.arrXLAttackTarget, all.arrPlanTrigger, all.arrPlanTriggerAutoAttack,
                                 all.arrPlanTriggerAutoAttackMelee}) {
            // A plan set may leave out any of the four lists; a missing one is a null pointer and
            // is skipped.
            if (!list) continue;
            for (const PlanAction& plan : *list) {
                // This has to stop the test, because the first action is read below without
                // another check.
                ASSERT_TRUE(plan.listInfoActionAI && !plan.listInfoActionAI->empty()) << id << " plan " << plan.typeKH;
                for (const InfoActionAI& action : *plan.listInfoActionAI) {
                    EXPECT_TRUE(MakeActionForCode(action.typeAction)) << id << " action " << action.typeAction;
                }
                // A death plan counts only if its first action is the death action. It may sit in
                // any of the four lists, so the result is gathered across them.
                canDie = canDie ||
                         (plan.typeKH == TM::KEHOACH_DIE && (*plan.listInfoActionAI)[0].typeAction == TM::ACTION_DIE);
            }
        }
        EXPECT_TRUE(canDie) << id;
    }
}

}  // namespace
}  // namespace harrow
