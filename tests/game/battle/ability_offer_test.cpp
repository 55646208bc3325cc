// Ability offers of the world run: the tables, caps, exclusion groups and the pick bookkeeping.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/random.h"
#include "game/battle/world/world_control_stage.h"

namespace harrow {
namespace {

// Abilities 1..5: 1, 2, 3 share group 1; 4 may be taken twice; 5 is capped by value 30 over attribute 7.
const char* kAbilities = R"([
 {"Attributes":[{"id":1,"value":1}],"id":1,"type":0,"name":"A","description":""},
 {"Attributes":[{"id":2,"value":1}],"id":2,"type":0,"name":"B","description":""},
 {"Attributes":[{"id":3,"value":1}],"id":3,"type":0,"name":"C","description":""},
 {"Attributes":[{"id":4,"value":1}],"id":4,"type":0,"name":"D","description":""},
 {"Attributes":[{"id":7,"value":10}],"id":5,"type":0,"name":"E","description":""},
 {"Attributes":[{"id":9,"value":0.2}],"id":12,"type":0,"name":"Medkit","description":""}])";
// The arrays are parallel columns: position i in each describes the ability at position i of the
// id list. Position 3 is ability 4 with a count cap of 2, position 4 is ability 5 with a value cap
// of 30, and a cap of 0 means no cap. The second row repeats id 1 with a single ability, so a test
// can tell which of the two rows was used.
const char* kWorlds = R"([
 {"id":1,"SkillAbilitiesId":[1,2,3,4,5,12],"SkillAbilitiesMaxAmount":[0,0,0,2,0,0],
  "SkillAbilitiesMaxValue":[0,0,0,0,30,0],"randomRatio":[10,10,10,10,10,10],
  "indexGroupAbilities":[1,1,1,0,0,0],"randomRatioGroup":[1,1,1,0,0,0],
  "randomRatioArmoryLeft":[1,1,1,1,1,1],"randomRatioArmoryRight":[1,1,1,1,1,1],
  "rewardTypesBox":[1],"rewardIdsBox":[1],"rewardValuesBox":[50],"randomRatioBox":[1]},
 {"id":1,"SkillAbilitiesId":[4],"SkillAbilitiesMaxAmount":[0],"SkillAbilitiesMaxValue":[0],"randomRatio":[1],
  "indexGroupAbilities":[0],"randomRatioGroup":[0],"randomRatioArmoryLeft":[1],"randomRatioArmoryRight":[1],
  "rewardTypesBox":[],"rewardIdsBox":[],"rewardValuesBox":[],"randomRatioBox":[]}])";

class AbilityOffers : public ::testing::Test {
protected:
    // The state under test is static and outlives a test, so the tables and the saved run are
    // replaced each time. World 1 is chosen last because that step needs both tables and already
    // rolls the first offer into the saved run.
    void SetUp() override {
        WorldControlStage::worldInfoGameplay = std::make_unique<WorldInfoGameplay>();
        WorldControlStage::worldInfoGameplay->ReadAbilitiesSkill(kAbilities);
        WorldControlStage::worldInfoGameplay->ReadWorldInfoGameplay(kWorlds);
        WorldControlStage::inited = true;
        WorldControlStage::dataPlayerInWorldSave = DataPlayerInWorldSave{};
        WorldControlStage::InitAbilitySkillWorldCurrent(1);
    }
    // The per-ability totals are rebuilt from the picks before drawing, because the tests write
    // the pick list directly and the caps are judged from those totals. Three abilities are asked
    // for.
    static std::vector<int> Offer() {
        WorldControlStage::SetInfoDicValueTypeAbilitiesSkill();
        return WorldControlStage::RandomAbilitySkillWorld(3, 1);
    }
    // Returns the live saved run by reference, so a change made through it affects the next offer.
    static DataPlayerInWorldSave& Run() { return WorldControlStage::dataPlayerInWorldSave; }
};

TEST_F(AbilityOffers, TheFirstRowOfAWorldIsUsedAndTheRunStartsWithAnOffer) {
    ASSERT_TRUE(WorldControlStage::worldInfoGameplayCurrent);
    // The first row lists six abilities and the second just one, so a size of 6 shows that the
    // first was taken.
    EXPECT_EQ(WorldControlStage::worldInfoGameplayCurrent->SkillAbilitiesId.size(), 6u);
    EXPECT_TRUE(Run().isActivePickAbilitiesSkill);
    EXPECT_EQ(Run().listIdAbilitiesRdPick.size(), 3u);
}

TEST_F(AbilityOffers, AnOfferNeverHoldsTwoAbilitiesOfOneGroupNorTheSameAbilityTwice) {
    for (int seed = 0; seed < 100; ++seed) {
        Random::InitState(seed);
        std::vector<int> offer = Offer();
        ASSERT_EQ(offer.size(), 3u);
        // Ids 1 to 3 are the members of group 1. At most one of them may appear, and with 4, 5 and
        // 12 beside it there are four candidates, enough to fill three places for every seed.
        int grouped = static_cast<int>(std::count_if(offer.begin(), offer.end(), [](int id) { return id <= 3; }));
        EXPECT_LE(grouped, 1);
        EXPECT_EQ(std::set<int>(offer.begin(), offer.end()).size(), 3u);
    }
}

TEST_F(AbilityOffers, CountAndValueCapsTakeAbilitiesOutEvenWhenTwoAreCapped) {
    // Ability 4 twice (count cap 2) and ability 5 three times (3 x 10 reaches the value cap 30): both leave,
    // found by id although the lists have already shrunk once.
    Run().listIdAbilitiesSkillPick = {4, 5, 4, 5, 5};
    for (int seed = 0; seed < 50; ++seed) {
        Random::InitState(seed);
        std::vector<int> offer = Offer();
        EXPECT_EQ(std::count(offer.begin(), offer.end(), 4), 0);
        EXPECT_EQ(std::count(offer.begin(), offer.end(), 5), 0);
    }
    // One step below both caps: ability 4 once out of 2, and ability 5 twice for 2 x 10 = 20 out
    // of 30, so neither counts as full.
    Run().listIdAbilitiesSkillPick = {4, 5, 5};
    WorldControlStage::SetInfoDicValueTypeAbilitiesSkill();
    EXPECT_FALSE(WorldControlStage::isMaxValueAbilitySkill(4, 1));
    EXPECT_FALSE(WorldControlStage::isMaxValueAbilitySkill(5, 2));
}

TEST_F(AbilityOffers, AGroupWhoseWeightsAreAllZeroStillOffersItsFirstMember) {
    // Group weights of 0 cannot be drawn by weight: the group keeps its first member rather than none.
    WorldControlStage::worldInfoGameplayCurrent->randomRatioGroup = {0, 0, 0, 0, 0, 0};
    // Both capped abilities are used up, which leaves group 1 and ability 12. The result must be
    // exactly 1 and 12 for every seed, since nothing is left to chance.
    Run().listIdAbilitiesSkillPick = {4, 4, 5, 5, 5};
    for (int seed = 0; seed < 20; ++seed) {
        Random::InitState(seed);
        EXPECT_EQ(Offer(), (std::vector<int>{1, 12}));
    }
}

TEST_F(AbilityOffers, WithFewerCandidatesThanAskedTheOfferHoldsThemAllInTableOrder) {
    // Abilities 4 and 5 are at their caps and group 1 yields a single member, so two candidates
    // remain for the three places asked.
    Run().listIdAbilitiesSkillPick = {4, 4, 5, 5, 5};
    Random::InitState(1);
    std::vector<int> offer = Offer();
    ASSERT_EQ(offer.size(), 2u);
    // Which member of the group appears depends on the draw, but it comes before 12 because the
    // table lists it first.
    EXPECT_LE(offer[0], 3);
    EXPECT_EQ(offer[1], 12);
}

TEST_F(AbilityOffers, TheInstantHealIsNeverKeptAmongThePicks) {
    // Picking 12 closes the offer without being recorded, so just the 4 chosen after it is found
    // in the list.
    WorldControlStage::PickedAbilitySkill(12);
    WorldControlStage::PickedAbilitySkill(4);
    EXPECT_EQ(Run().listIdAbilitiesSkillPick, (std::vector<int>{4}));
    EXPECT_FALSE(Run().isActivePickAbilitiesSkill);
    EXPECT_TRUE(Run().listIdAbilitiesRdPick.empty());
    // The armory pick stores this stage number in the run, which is the 2 checked below.
    WorldControlStage::indexStageInWorld = 2;
    Run().ActivePickAbilitiesSkillArmory({12, 1});
    // Two abilities are taken at once: 12 is left out again and 1 is added behind the earlier 4.
    WorldControlStage::PickedAbilitySkillArmory({12, 1});
    EXPECT_EQ(Run().listIdAbilitiesSkillPick, (std::vector<int>{4, 1}));
    EXPECT_EQ(Run().stageVuaNhanSkillArmory, 2);
    EXPECT_FALSE(Run().isActivePickAbilitiesSkillArmory);
}

TEST_F(AbilityOffers, AWorldWithoutARowOffersNothingAndABrokenTableReadsEmpty) {
    // World 9 has no row. SetUp already rolled an offer for world 1, so the empty list shows that
    // the old offer was cleared along with the current world.
    WorldControlStage::InitAbilitySkillWorldCurrent(9);
    EXPECT_FALSE(WorldControlStage::worldInfoGameplayCurrent);
    EXPECT_TRUE(Run().listIdAbilitiesRdPick.empty());
    WorldInfoGameplay broken;
    // Text that does not parse leaves the list empty, and the call returns normally.
    broken.ReadWorldInfoGameplay("{not json");
    EXPECT_TRUE(broken.listWorldInfoGameplayDefinition.empty());
}

}  // namespace
}  // namespace harrow
