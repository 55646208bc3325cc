// Riding: the free-mount check with its ride requests, the link of both ends, the four mount actions and who
// gets the stick.
#include <memory>

#include "game/ai/action_ai.h"
#include "game/ai/actions/action_factory.h"
#include "game/ai/actions/mount_actions.h"
#include "game/battle/army/control_group_army.h"
#include "game/config/type_manager.h"
#include "tests/game/battle/unit_battle_scene.h"

namespace harrow {
namespace {

// Puts mounts and allies into a battle, links them and plays the mount actions by hand. A link
// comes either from UpdateCheckLinkMount, which looks for an ally inside a free mount's box, or
// straight from ActiveLinkMount. With the link in place the rider's ride action and the mount's
// waiting action start; later the mount's disobey action and the rider's drop-out action undo the
// ride. Both units hold their own end of the link, so the tests check each side.
class MountsTest : public UnitBattleSceneTest {
protected:
    void SetUp() override {
        UnitBattleSceneTest::SetUp();
        // The battle comes from the base fixture, so this has to follow the base SetUp.
        battle->controlGroupArmy = std::make_unique<ControlGroupArmy>();
    }
    // A free mount at x, listed as the battle lists a mount that nobody rides.
    BaseUnit& FreeMount(float x) {
        BaseUnit& mount = Registered(x, TypeManager::TAG_INDEX_WILD);
        mount.infoUnit.basedata.isMount = true;
        // The box reaches 0.5 to each side of the mount: an ally 0.2 away is inside, one 3 away is
        // outside.
        mount.infoMyself->basedata.widthHalf = 0.5f;
        mount.infoMyself->basedata.heightHalf = 0.5f;
        battle->AddUnitInBattle(mount.keyDicMain, false, TypeManager::TAG_INDEX_WILD, 2001, false, true, false, false);
        mount.baseUnitData.SetShowInBattle(true);
        return mount;
    }
    BaseUnit& Ally(float x) {
        BaseUnit& ally = Registered(x);
        battle->AddUnitInBattle(ally.keyDicMain, false, TypeManager::TAG_INDEX_ALLY, 3001, false, false, false, false);
        ally.baseUnitData.SetShowInBattle(true);
        return ally;
    }
    // Runs one action of the code on the unit: start, then a normal or a forced end.
    static std::unique_ptr<ActionAI> Run(int code, BaseUnit& unit) {
        // Just the start runs here. The caller ends the action through the returned pointer; a
        // caller that drops the pointer leaves the action started but never ended, with its
        // effects on the unit still in place.
        auto action = std::make_unique<ActionAI>();
        action->typeAction = code;
        action->actionActive = MakeActionForCode(code);
        action->actionActive->StartAction(unit.baseUnitData, *action);
        return action;
    }
    static int MountLinks(const BaseUnit& unit) {
        const auto& links = unit.unitAllLinkUnitData.linkUnitDatas;
        // The list pointer may be unset, which counts as no links. Counting, rather than looking
        // for the first match, also shows a link that was added twice.
        if (!links) return 0;
        int n = 0;
        for (const LinkUnitData& link : *links) n += link.typeLink == TypeManager::TYPE_LINK_UNIT_MOUNT ? 1 : 0;
        return n;
    }
};

TEST_F(MountsTest, TheFirstAllyInsideTheBoxRidesAndBothEndsHoldOneLink) {
    BaseUnit& mount = FreeMount(0.0f);
    // Listed first but outside the box, so being first in the battle is not enough.
    Ally(3.0f);
    BaseUnit& first = Ally(0.2f);
    // As near to the mount as the one before, on the other side; the earlier ally gets the ride.
    BaseUnit& second = Ally(-0.2f);
    // One call is enough for an ally in the box to be found and linked, and the request is already
    // cleared when it returns.
    battle->UpdateCheckLinkMount();
    EXPECT_EQ(mount.baseUnitData.keyDicMount, first.keyDicMain);
    EXPECT_EQ(first.baseUnitData.keyDicMount, mount.keyDicMain);
    EXPECT_TRUE(first.baseUnitData.isOnMount);
    // Both ends are linked, but the riding flag belongs to the rider alone.
    EXPECT_FALSE(mount.baseUnitData.isOnMount);
    EXPECT_EQ(MountLinks(mount), 1);
    EXPECT_EQ(MountLinks(first), 1);
    EXPECT_EQ(MountLinks(second), 0);
    EXPECT_FALSE(mount.baseUnitData.requestRideMount);
    EXPECT_TRUE(battle->listUnitMount.empty()) << "a linked mount leaves the free list";
}

TEST_F(MountsTest, ARequestIsDroppedWhenTheRequesterLeavesTheBoxOrTheBattle) {
    BaseUnit& mount = FreeMount(0.0f);
    BaseUnit& walker = Ally(3.0f);
    struct Case {
        int key;
        const char* what;
    };
    const Case cases[] = {{walker.keyDicMain, "stepped out"}, {9999, "no longer registered"}};
    for (const Case& c : cases) {
        // The request is planted by hand, since the walker at 3 is outside the box and would not
        // make one. A dropped request clears both the flag and the key, back to -1.
        mount.baseUnitData.requestRideMount = true;
        mount.baseUnitData.keyDicUnitRequestRideMount = c.key;
        battle->UpdateCheckLinkMount();
        EXPECT_FALSE(mount.baseUnitData.requestRideMount) << c.what;
        EXPECT_EQ(mount.baseUnitData.keyDicUnitRequestRideMount, -1) << c.what;
    }
    // Free again: the next ally to walk in gets it.
    walker.baseUnitData.position = Vector3{0.1f, 0.0f, 0.0f};
    // Neither dropped request took the mount off the free list, so with the walker now at 0.1 this
    // call links the two.
    battle->UpdateCheckLinkMount();
    EXPECT_EQ(mount.baseUnitData.keyDicMount, walker.keyDicMain);
}

TEST_F(MountsTest, RidingHidesTheRiderOnTheSeatAndTheMountTakesItsGroupAndHealth) {
    BaseUnit& mount = FreeMount(1.0f);
    mount.infoUnit.basedata.bonusRideRangeAtk = 0.5f;
    BaseUnit& rider = Ally(1.1f);
    // Set before the actions start, because the mount takes over these values when its waiting
    // action starts.
    rider.unitHpData.maxHp = rider.unitHpData.hp = 250;
    battle->UpdateCheckLinkMount();
    // The link has to exist by now: the actions find the other unit through it. The rider's action
    // starts first, then the mount's.
    auto ride = Run(TypeManager::ACTION_RIDE_ON_MOUNT, rider);
    auto wait = Run(TypeManager::ACTION_WAIT_RIDE_ON_MOUNT, mount);
    // The cast is unchecked and holds only because the action was made from the matching code;
    // change both together.
    auto* rideAction = static_cast<ActionRideOnMount*>(ride->actionActive.get());
    EXPECT_EQ(rideAction->baseUnitMount.TryGet(), &mount);
    EXPECT_FALSE(rider.baseUnitData.isShowInBattle);
    EXPECT_TRUE(mount.baseUnitData.isShowInBattle);
    // The rider stood at 1.1 and is moved to the mount's own x.
    EXPECT_FLOAT_EQ(rider.baseUnitData.position.x, 1.0f);
    EXPECT_FLOAT_EQ(rider.infoUnit.bonusOnMountRangeAtk, 0.5f);
    EXPECT_EQ(mount.infoMyself->basedata.idGroup, TypeManager::TAG_INDEX_ALLY);
    EXPECT_EQ(mount.unitHpData.maxHp, 250);
    EXPECT_EQ(mount.unitHpData.hp, 250);
    // The inverse is stored apart from the maximum, so it has to be renewed whenever the mount
    // takes a new maximum.
    EXPECT_FLOAT_EQ(mount.unitHpData.inverseMaxHP, 1.0f / 250.0f);
}

// Only the player's own rider steers its mount and, after the fall, itself; an ally's mount keeps its brain.
TEST_F(MountsTest, OnlyThePlayersRiderHandsOverTheStick) {
    for (bool isPlayer : {true, false}) {
        BaseUnit& mount = FreeMount(0.0f);
        BaseUnit& rider = Ally(0.0f);
        // Set before the actions start, which is when the stick is handed over; -1 stands for no
        // player unit.
        battle->keyMainDicPlayerControl = isPlayer ? rider.keyDicMain : -1;
        // Links the two by key, with no box check and no request.
        battle->ActiveLinkMount(mount.keyDicMain, rider.keyDicMain);
        Run(TypeManager::ACTION_RIDE_ON_MOUNT, rider);
        Run(TypeManager::ACTION_WAIT_RIDE_ON_MOUNT, mount);
        EXPECT_EQ(bool(mount.motitionData.activeJoystick), isPlayer) << isPlayer;
        EXPECT_EQ(bool(mount.motitionData.activeCameraFollow), isPlayer) << isPlayer;
        // The mount's throw is played to its end before the rider's fall. The returned action
        // lives until the end of the statement, long enough for its EndAction.
        Run(TypeManager::ACTION_DISOBEY_MOUNT, mount)->EndAction(mount.baseUnitData);
        Run(TypeManager::ACTION_DROP_OUT_MOUNT, rider)->EndAction(rider.baseUnitData);
        EXPECT_EQ(bool(rider.motitionData.activeJoystick), isPlayer) << isPlayer;
        EXPECT_FALSE(mount.motitionData.activeJoystick);
        // Both are switched off because the next pass puts a new pair at the same x.
        mount.Owner().SetActive(false);
        rider.Owner().SetActive(false);
    }
}

TEST_F(MountsTest, TheThrowAndTheFallFinishEvenWhenCutOff) {
    // Each action has two ends, the normal EndAction and the forced CuongCheEndAction. Whichever
    // comes, the units must be left in the same state; the difference is the end flag, which the
    // normal end alone sets.
    for (bool forced : {false, true}) {
        BaseUnit& mount = FreeMount(0.0f);
        BaseUnit& rider = Ally(0.0f);
        battle->ActiveLinkMount(mount.keyDicMain, rider.keyDicMain);
        Run(TypeManager::ACTION_RIDE_ON_MOUNT, rider);
        Run(TypeManager::ACTION_WAIT_RIDE_ON_MOUNT, mount);

        auto disobey = Run(TypeManager::ACTION_DISOBEY_MOUNT, mount);
        // The mount's end of the link goes, and the mount is hidden, as soon as the throw starts,
        // before either kind of end.
        EXPECT_EQ(MountLinks(mount), 0);
        EXPECT_FALSE(mount.baseUnitData.isShowInBattle);
        forced ? disobey->CuongCheEndAction(mount.baseUnitData) : disobey->EndAction(mount.baseUnitData);
        EXPECT_EQ(disobey->isEndAction, !forced) << "a forced end sets no end flag";
        EXPECT_FALSE(mount.checkMoveColl.isActive) << forced;
        // The throw does not play the fall itself. It sets this flag on the rider, and the test
        // then starts the drop-out action in its place.
        EXPECT_TRUE(rider.controlPlanAIData.isCuongCheEndKH) << "the rider is told to fall off";

        auto drop = Run(TypeManager::ACTION_DROP_OUT_MOUNT, rider);
        EXPECT_EQ(MountLinks(rider), 0);
        EXPECT_FALSE(rider.baseUnitData.isShowInBattle) << "still falling";
        forced ? drop->CuongCheEndAction(rider.baseUnitData) : drop->EndAction(rider.baseUnitData);
        // Showing the rider again and taking back the range bonus must not hang on a normal end,
        // or a fall cut short would leave a hidden unit or a lasting bonus.
        EXPECT_TRUE(rider.baseUnitData.isShowInBattle) << forced;
        EXPECT_FLOAT_EQ(rider.infoUnit.bonusOnMountRangeAtk, 0.0f);
        mount.Owner().SetActive(false);
        rider.Owner().SetActive(false);
    }
}

TEST_F(MountsTest, AUnitBackFromItsPoolHoldsNoLink) {
    BaseUnit& mount = FreeMount(0.0f);
    BaseUnit& rider = Ally(0.0f);
    battle->ActiveLinkMount(mount.keyDicMain, rider.keyDicMain);
    for (BaseUnit* unit : {&mount, &rider}) {
        // Raised on the unit's hub, as a pool would do, with no throw or fall played before it.
        // Both ends get their own reset, and afterwards neither the list nor the flag may show a
        // link.
        unit->actionUnit->ResetPool.Raise();
        EXPECT_EQ(MountLinks(*unit), 0);
        EXPECT_FALSE(unit->baseUnitData.linkedMount);
        EXPECT_EQ(unit->unitAllLinkUnitData.GetIndexListLinkUnit(TypeManager::TYPE_LINK_UNIT_MOUNT), -1);
    }
}

TEST_F(MountsTest, AnActionOfAUnitWithoutALinkRecordsNoMount) {
    BaseUnit& unit = Ally(0.0f);
    // With no link to follow, the action still starts and records its own unit, but its mount
    // reference stays empty, so code using that reference has to expect null.
    auto drop = Run(TypeManager::ACTION_DROP_OUT_MOUNT, unit);
    auto* action = static_cast<ActionDropOutMount*>(drop->actionActive.get());
    EXPECT_EQ(action->baseUnit.TryGet(), &unit);
    EXPECT_EQ(action->baseUnitMount.TryGet(), nullptr);
}

}  // namespace
}  // namespace harrow
