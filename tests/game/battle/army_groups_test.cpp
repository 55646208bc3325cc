// The faction registry: lists by role and movement, alliances, and the target candidates of a group.
#include <gtest/gtest.h>

#include "game/battle/army/control_group_army.h"
#include "game/config/type_manager.h"

namespace harrow {
namespace {

// Checks ControlGroupArmy through the lists it hands back. Each test starts with an empty army,
// and unit ids are filed under a group with two flags, flying first and base second. Whole vectors
// are compared, so the order of the ids counts as well as their presence. Alliances are recorded
// between groups and decide whose units the target search may offer.
constexpr int kAlly = TypeManager::TAG_INDEX_ALLY;
constexpr int kEnemy = TypeManager::TAG_INDEX_ENEMY;
constexpr int kZombie = TypeManager::TAG_INDEX_ZOMBIE;
constexpr int kWild = TypeManager::TAG_INDEX_WILD;
constexpr int kSoul = TypeManager::TAG_INDEX_SOUL;

TEST(ArmyGroups, UnitsAreListedByRoleAndMovementAndLeaveByTheSameFlags) {
    ControlGroupArmy army;
    army.AddUnitIntoBattle(kZombie, 5, false, false);
    army.AddUnitIntoBattle(kZombie, 6, true, false);
    army.AddUnitIntoBattle(kZombie, 7, false, true);
    EXPECT_EQ(army.GetListAll(kZombie), (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(army.GetListUnit(kZombie), (std::vector<int>{5, 6}));
    EXPECT_EQ(army.GetListBase(kZombie), (std::vector<int>{7}));
    // The two splits are independent of each other: base 7 does not fly, so it stands in the
    // ground list as well as in the base list.
    EXPECT_EQ(army.GetListUnitGround(kZombie), (std::vector<int>{5, 7}));
    EXPECT_EQ(army.GetListUnitFly(kZombie), (std::vector<int>{6}));
    army.RemoveUnitIntoBattle(kZombie, 6, true, false);
    EXPECT_EQ(army.GetListAll(kZombie), (std::vector<int>{5, 7}));
    EXPECT_TRUE(army.GetListUnitFly(kZombie).empty());
    EXPECT_TRUE(army.GetListAll(kEnemy).empty());
}

TEST(ArmyGroups, CandidatesSkipOwnAlliedAndSoulGroupsAndFollowTheFlyingRange) {
    ControlGroupArmy army;
    army.AddGroupAlly(kAlly, kWild);
    army.AddUnitIntoBattle(kAlly, 1, false, true);
    army.AddUnitIntoBattle(kZombie, 2, false, false);
    army.AddUnitIntoBattle(kZombie, 3, true, false);
    army.AddUnitIntoBattle(kZombie, 4, false, true);
    army.AddUnitIntoBattle(kWild, 8, false, false);
    army.AddUnitIntoBattle(kSoul, 9, false, false);
    std::vector<int> ground;
    army.GetListFindTargetUnit(ground, kAlly, 0.0f);
    // The ground list holds the base too, so the base comes twice.
    EXPECT_EQ(ground, (std::vector<int>{2, 4, 4}));
    std::vector<int> withFliers;
    // A flying range above 0 lets flier 3 in, and the base is then listed once.
    army.GetListFindTargetUnit(withFliers, kAlly, 1.0f);
    EXPECT_EQ(withFliers, (std::vector<int>{2, 3, 4}));
    std::vector<int> ofZombies;
    // Seen from the zombies, both allied groups are targets. Base 1 comes twice again, wild unit 8
    // once, and soul unit 9 not at all.
    army.GetListFindTargetUnit(ofZombies, kZombie, 0.0f);
    EXPECT_EQ(ofZombies, (std::vector<int>{1, 1, 8}));
}

TEST(ArmyGroups, AnAllianceAddedTwiceLeavesTheJobListAtOnceButTheAllyListsOneAtATime) {
    ControlGroupArmy army;
    army.AddGroupAlly(kAlly, kWild);
    army.AddGroupAlly(kAlly, kWild);
    army.AddGroupAlly(kZombie, kWild);
    // Each call adds two entries, even for a pair that is already allied: 3 x 2 = 6. One removal
    // then drops all four entries of the repeated pair.
    EXPECT_EQ(army.listAllAlly.size(), 6u);
    army.RemoveGroupAlly(kAlly, kWild);
    ASSERT_EQ(army.listAllAlly.size(), 2u);
    for (const Vector2Int& pair : army.listAllAlly) EXPECT_TRUE(pair.x == kZombie || pair.y == kZombie);
    EXPECT_TRUE(army.GetInfoGroupArmy(kAlly).CheckAlly(kWild));
    // The ally list held the wild group twice, so only this second removal ends the alliance.
    army.RemoveGroupAlly(kAlly, kWild);
    EXPECT_FALSE(army.GetInfoGroupArmy(kAlly).CheckAlly(kWild));
}

TEST(ArmyGroups, RemovingWhatIsNotThereChangesNothing) {
    ControlGroupArmy army;
    army.RemoveUnitIntoBattle(kEnemy, 3, false, false);
    army.AddUnitIntoBattle(kEnemy, 3, false, false);
    army.RemoveUnitIntoBattle(kEnemy, 4, false, false);
    EXPECT_EQ(army.GetListAll(kEnemy), (std::vector<int>{3}));
}

}  // namespace
}  // namespace harrow
