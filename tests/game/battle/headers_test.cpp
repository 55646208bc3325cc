// The shared battle headers compile on their own, and their small resets and defaults do what the headers say.
#include <gtest/gtest.h>

#include <type_traits>

#include "game/ai/action_ai.h"
#include "game/ai/action_base.h"
#include "game/ai/brain_unit.h"
#include "game/ai/conditions/condition_action.h"
#include "game/ai/conditions/trigger_check_action_ai.h"
#include "game/ai/plans/control_plan_ai.h"
#include "game/ai/plans/control_plan_ai_data.h"
#include "game/ai/plans/plan_action.h"
#include "game/ai/plans/plant_action_data.h"
#include "game/battle/battle_main_game.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/count_time_finish.h"
#include "game/battle/data_unit_find_near.h"
#include "game/battle/info_unit_to_find_target.h"
#include "game/battle/main_game_play.h"
#include "game/combat/hits/damage_into_unit.h"
#include "game/combat/hits/dmg_into_unit_data.h"
#include "game/combat/info_skill_unit.h"
#include "game/units/base_unit.h"
#include "game/units/motion/check_move_coll.h"
#include "game/units/motion/manager_collision.h"
#include "game/units/motion/motion_unit.h"
#include "game/units/motion/motition_data.h"
#include "game/units/records/action_unit.h"
#include "game/units/records/base_unit_data.h"
#include "game/units/records/find_target_data.h"
#include "game/units/records/info_area_join_data.h"
#include "game/units/records/info_my_self.h"
#include "game/units/records/info_unit.h"
#include "game/units/records/info_unit_data.h"
#include "game/units/records/link_unit_data.h"
#include "game/units/records/trigger_method_base_unit_data.h"
#include "game/units/records/unit_hp_data.h"

namespace harrow {
namespace {

// Records that the jobs copy bytewise must stay plain values.
static_assert(std::is_trivially_copyable_v<BaseUnitData>);
// These checks run at compile time: giving one of the records a string, a vector or a shared
// pointer member stops the build here.
static_assert(std::is_trivially_copyable_v<MotitionData>);
static_assert(std::is_trivially_copyable_v<ForeActiveData>);
static_assert(std::is_trivially_copyable_v<TimeCountFinishData>);
static_assert(std::is_trivially_copyable_v<ResultsCountTimeFinish>);
static_assert(std::is_trivially_copyable_v<DataUnitFindNear>);
static_assert(std::is_trivially_copyable_v<InfoUnitToFindTarget>);
static_assert(std::is_trivially_copyable_v<CheckMoveColl>);
static_assert(std::is_trivially_copyable_v<FindTargetData>);

// Fills a record with values away from the reset ones, so the reset test can tell a cleared field
// from one that was never touched.
BaseUnitData LiveRecord() {
    BaseUnitData d;
    d.idUnit = 7;
    d.typeVatThe = 1;
    d.keyDicMain = 12;
    d.myRace = d.indexTag = 3;
    d.facingRight = true;
    d.isLockTarget = true;
    d.isActiveAIFire = true;
    d.typeAttackBeHitNow = 2;
    d.raceAttackBeHitNow = 9;
    d.facingRightMount = true;
    d.isActiveMovePathfinding = true;
    d.girdPosNow = {4, 5};
    d.girdPosTargetNow = {6, 7};
    d.position = {1.0f, 2.0f, 502.0f};
    d.positionOld = {1.0f, 2.0f, 502.0f};
    d.keyDicMainTarget = 30;
    d.indexAttackUse = 2;
    d.endAttackActive = true;
    d.isShowInBattle = true;
    d.requestRideMount = true;
    d.countTimeNotHasTarget = 5.0f;
    d.typeGoalUnit = 4;
    return d;
}

// The first group of checks is what must survive a reset, the lock, the fire flag and the facing
// included; code that reuses a record has to set those itself if it wants them changed.
TEST(BattleHeaders, UnitResetClearsTheLifeButKeepsIdentityGroupAndGrid) {
    BaseUnitData d = LiveRecord();
    d.ResetValue();
    EXPECT_EQ(d.idUnit, 7);
    EXPECT_EQ(d.keyDicMain, 12);
    EXPECT_EQ(d.myRace, 3);
    EXPECT_TRUE(d.facingRight);
    EXPECT_TRUE(d.isLockTarget);
    EXPECT_TRUE(d.isActiveAIFire);
    EXPECT_EQ(d.typeAttackBeHitNow, 2);
    EXPECT_TRUE(d.facingRightMount);
    EXPECT_TRUE(d.isActiveMovePathfinding);
    EXPECT_EQ(d.girdPosTargetNow, (Vector2Int{6, 7}));

    // Keys and indices go back to -1, not 0, as their mark for none.
    EXPECT_EQ(d.keyDicMainTarget, -1);
    EXPECT_EQ(d.indexAttackUse, -1);
    EXPECT_EQ(d.keyDicMount, -1);
    EXPECT_EQ(d.idGroupAtkChange, -1);
    EXPECT_EQ(d.position.z, 0.0f);
    EXPECT_FALSE(d.endAttackActive);
    EXPECT_FALSE(d.isShowInBattle);
    EXPECT_FALSE(d.requestRideMount);
    // This flag is worded the other way round, so its cleared state is true. The goal type below
    // likewise returns to 1, not 0.
    EXPECT_TRUE(d.isNotHasTarget);
    EXPECT_EQ(d.countTimeNotHasTarget, 0.0f);
    EXPECT_EQ(d.typeGoalUnit, 1);
}

// The key is stored as given, even 0 or -1, but only a key above 0 lowers the no-target flag and
// zeroes the time without a target. With key 0 the 3.0 s already counted stays, so setting no
// target again does not restart the wait.
TEST(BattleHeaders, OnlyAPositiveTargetKeyCountsAsATarget) {
    struct Case {
        int key;
        bool hasTarget;
    };
    for (Case c : {Case{5, true}, Case{1, true}, Case{0, false}, Case{-1, false}}) {
        BaseUnitData d;
        d.countTimeNotHasTarget = 3.0f;
        d.SetTarget(c.key);
        EXPECT_EQ(d.keyDicMainTarget, c.key);
        EXPECT_EQ(static_cast<bool>(d.isNotHasTarget), !c.hasTarget) << c.key;
        EXPECT_EQ(d.countTimeNotHasTarget, c.hasTarget ? 0.0f : 3.0f) << c.key;
    }
}

// The requests are raised first, so the reset has something to lower. The key must go back to -1
// with them, or the 9 would outlast the request that brought it.
TEST(BattleHeaders, StepRequestsResetToNoneWithNoTargetKey) {
    TriggerMethodBaseUnitData t;
    EXPECT_EQ(t.keyDicMainTarget, -1);
    t.SetTarget(9);
    t.SetHsUnit();
    t.SetClearTarget();
    t.triggerUpdatePos();
    t.deleteUnit = t.findTarget = true;
    EXPECT_TRUE(t.setTargetNow);
    t.ResetValue();
    EXPECT_FALSE(t.setTargetNow || t.isHsUnit || t.isClearTarget || t.isTriggerUpdatePos || t.deleteUnit ||
                 t.findTarget);
    EXPECT_EQ(t.keyDicMainTarget, -1);
}

// The tile factor returns to 1.0, its neutral value, while the extra speed returns to 0. The
// unit's own speed and the last joystick direction are kept, so after a reset a stale direction
// can still be there with the move flag down.
TEST(BattleHeaders, MovementResetRestoresNormalGroundAndKeepsTheRest) {
    MotitionData m;
    m.moveSpeed = 2.5f;
    m.directionJoystick = {1.0f, 0.0f};
    m.tileSpeedChange = 0.4f;
    m.pWSpeed = 1.0f;
    m.SetActiveMoveTo(true);
    m.ActiveCameraFollow();
    m.ResetValue();
    EXPECT_EQ(m.tileSpeedChange, 1.0f);
    EXPECT_EQ(m.pWSpeed, 0.0f);
    EXPECT_FALSE(m.isActiveMoveTo);
    EXPECT_FALSE(m.joystickTouchDown);
    EXPECT_FALSE(m.activeCameraFollow);
    EXPECT_EQ(m.moveSpeed, 2.5f);
    EXPECT_EQ(m.directionJoystick.x, 1.0f);
}

TEST(BattleHeaders, ANewDamagePacketIsAllZeroAndBodyHalvesFollowTheSize) {
    DamageIntoUnit p = DamageIntoUnit::defauntData();
    EXPECT_EQ(p.hesoMoreDam, 0.0f);
    EXPECT_EQ(p.infoAttackDPS.baseData.indexAttackDPS, 0);
    EXPECT_FALSE(p.isCrit);

    InfoVatTheData body;
    // The last three arguments are width, height and depth, so a height of 2.0 gives a half of
    // 1.0.
    body.SetInfo(3, 1, 2, true, 1, 1.0f, 2.0f, 0.5f);
    EXPECT_TRUE(body.defauntBase);
    EXPECT_EQ(body.heightHalf, 1.0f);
    // A change of size must recompute the halves: 1.2 wide gives 0.6 and 0.6 deep gives 0.3, where
    // stale ones would still read 0.5 and 0.25.
    body.SetChangeSize(1.2f, 2.4f, 0.6f);
    EXPECT_EQ(body.widthHalf, 0.6f);
    EXPECT_EQ(body.zObjectHalf, 0.3f);
}

TEST(BattleHeaders, OnlyGroundFireAndForFliersWaterCanBeEntered) {
    struct Case {
        int typeMove, node;
        bool canMove;
    };
    // Move type 1 enters nodes 1 and 3 but not 4, which type 2 may enter. Node 2 is refused to
    // both, and so are the values 0 and -1, so a node with no usable type blocks movement.
    for (Case c : {Case{1, 1, true}, Case{1, 3, true}, Case{1, 4, false}, Case{2, 4, true}, Case{2, 2, false},
                   Case{1, 2, false}, Case{2, 0, false}, Case{1, -1, false}}) {
        EXPECT_EQ(BattleMainGame::CheckCanMove(c.typeMove, c.node), c.canMove) << c.typeMove << " on " << c.node;
    }
}

TEST(BattleHeaders, LinksAreFoundByTypeAndTheLastOfATypeIsRemoved) {
    UnitAllLinkUnitData links;
    // The lookup must work on a fresh object, before any link has been added.
    EXPECT_EQ(links.GetIndexListLinkUnit(2), -1);
    links.AddLinkUnit(2, 2, 10.0f, 5);
    links.AddLinkUnit(1, 1, 3.0f, 6);
    links.AddLinkUnit(2, 3, 10.0f, 7);
    // Two links have type 2, at places 0 and 2, and the lookup gives the first.
    EXPECT_EQ(links.GetIndexListLinkUnit(2), 0);
    links.UpdateMe(0.25f);
    EXPECT_EQ((*links.linkUnitDatas)[1].countTimeLink, 0.25f);
    // Removal takes the last link of the type, key 7, not the one the lookup returned. Keys 5 and
    // 6 stay in their order, so the places of links before the removed one still hold.
    links.RemoveLinkUnit(2);
    ASSERT_EQ(links.linkUnitDatas->size(), 2u);
    EXPECT_EQ((*links.linkUnitDatas)[0].keyDicUnitLink, 5);
    EXPECT_EQ((*links.linkUnitDatas)[1].keyDicUnitLink, 6);
}

TEST(BattleHeaders, TriggerResetLowersEveryFlag) {
    TriggerCheckActionAI t;
    t.hsTrigger = t.disobeyTrigger = t.waitOffFireTrigger = t.stunTrigger = true;
    t.ResetPool();
    EXPECT_FALSE(t.hsTrigger || t.disobeyTrigger || t.waitOffFireTrigger || t.stunTrigger);
}

TEST(BattleHeaders, ACopiedConditionListOwnsItsConditionsButPlanCopiesShareTheirs) {
    ListConditionAction list;
    list.dkActions = std::make_shared<std::vector<ConditionAction>>(1);
    // Copying the list must copy the vector behind its shared pointer; a plain pointer copy would
    // let the change to the copy below show in the original.
    ListConditionAction copy = list;
    (*copy.dkActions)[0].timeEnd = 4.0f;
    EXPECT_EQ((*list.dkActions)[0].timeEnd, 0.0f);

    PlanAction plan;
    plan.tileGetKH = 10;
    plan.dkKh = std::make_shared<std::vector<ListConditionAction>>(1, list);
    PlantActionData state(plan);
    EXPECT_EQ(state.tileGetKHNow, 10);
    // This compares pointers, not contents: the state and the plan hold the same vector, so a
    // change made through one is seen by the other.
    EXPECT_EQ(state.basedata.dkKh, plan.dkKh);
    // The reset drops the state's hold on the conditions and leaves the plan's own pointer alone.
    state.ResetPool();
    EXPECT_EQ(state.basedata.typeKH, 0);
    EXPECT_EQ(state.basedata.dkKh, nullptr);
}

// With a first cooldown of 2.0 the skill starts blocked with 2.0 on its counter. With 0 or -1 it
// is ready at once, and the counter reads 0, so a negative setting never reaches it. The use count
// and the active flag are cleared in all three cases.
TEST(BattleHeaders, SkillResetStartsTheFirstCooldownOnlyWhenPositive) {
    for (float first : {2.0f, 0.0f, -1.0f}) {
        InfoSkillUnit def;
        def.firstCountDown = first;
        InfoSkillUnitData skill(def);
        skill.countUseSkill = 3;
        skill.isActive = true;
        skill.ResetPool();
        EXPECT_EQ(skill.countUseSkill, 0);
        EXPECT_FALSE(skill.isActive);
        EXPECT_EQ(skill.canActive, first <= 0.0f) << first;
        EXPECT_EQ(skill.countTimeCdUse, first > 0.0f ? first : 0.0f) << first;
    }
}

}  // namespace
}  // namespace harrow
