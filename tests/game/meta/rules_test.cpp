// Rules of the saved groups that the screens and the battle rely on: stats, rewards, chests, sessions, levels,
// check-in days and stage rewards.
#include "tests/game/meta/meta_fixture.h"

namespace harrow {
namespace {

using Rules = MetaTest;

TEST_F(Rules, StatsSumModsRoundHalvesToEvenAndMultiplyTheWeaponsAttack) {
    TotalStats s;
    s.magazine = 30;
    // Both are ties: 30 at 25 percent is 7.5 and goes up to 8, 30 at 15 percent is 4.5 and goes
    // down to 4.
    for (auto [inc, bonus] : std::vector<std::pair<float, int>>{{25.0f, 8}, {15.0f, 4}}) {
        s.magazineInc = inc;
        EXPECT_EQ(s.MagazineBonus(), bonus) << inc;
    }
    s.pellet = 5;
    s.pelletInc = 50;
    EXPECT_EQ(s.PeleetBonus(), 2);
    LogCapture errors;
    Mod outlaw(IDs::MOD_OUTLAW, std::vector<float>{20, 3});
    s.AddMod(outlaw, false, true);
    s.AddMod(Mod(IDs::MOD_OUTLAW, std::vector<float>{30, 4}), false, true);
    // theOutlaw keeps the last values added, the mods table the sums 20 + 30 and 3 + 4. The
    // caller's mod must stay as it was, so the sum may not be written into its vector.
    EXPECT_EQ(s.theOutlaw, (std::vector<float>{30, 4}));
    EXPECT_EQ(s.mods[IDs::MOD_OUTLAW], (std::vector<float>{50, 7}));
    EXPECT_EQ(outlaw.values, (std::vector<float>{20, 3}));
    EXPECT_NE(errors.Errors().find("should not be stackable"), std::string::npos);
    EXPECT_FALSE(s.AddMod(Mod(IDs::MOD_ATK_INC_LAST_BULLET, 5), false, true));

    HeroStats hero;
    hero.AddMod(Mod(IDs::MOD_ATK, 10), false, true);
    hero.AddMods({Mod(IDs::MOD_ATK, 100), Mod(TotalStats::MOD_ATK_MULTIPLIER_FROM_WEAPON, 1.5f)});
    // Flat attack adds up first, 10 + 100 = 110, and the weapon's multiplier then gives 110 * 1.5
    // = 165.
    EXPECT_FLOAT_EQ(hero.atkBase, 110);
    EXPECT_FLOAT_EQ(hero.GetTotalAtkToDisplay(IDs::WP_REVOLVER), 165);
}

TEST_F(Rules, TheHeroStatsAddTheHeroTalentsAndEquippedItems) {
    GameData& d = Start();
    HeroStats stats = d.HeroesGroup().GetCurHeroStats();
    // Hero 1: attack 10; the level-1 common revolver: power 60 at multiplier 1.
    EXPECT_FLOAT_EQ(stats.atkBase, 70);
    EXPECT_FLOAT_EQ(stats.atkMultiplierFromWeapon, 1.0f);
    EXPECT_EQ(stats.magazine, 6);
    d.CurrenciesGroup().AddGold(1000);
    ASSERT_NE(d.TalentsGroup().Upgrade(1), nullptr);  // vitality: 40 health
    // The stats are fetched again because the copy above dates from before the upgrade; 500 plus
    // the talent's 40 makes 540.
    EXPECT_FLOAT_EQ(d.HeroesGroup().GetCurHeroStats().maximumHPBase, 540);
}

TEST_F(Rules, RewardsConvertOfflineTimeAndIgnoreTheStaminaCap) {
    Start();
    // An hour of type 7 pays 120 for id 1, still lists a reward worth 0 for id 5, and lists none
    // for id 2.
    const std::vector<std::tuple<int, int, int, int, int>> cases = {// type, id, value -> granted count, granted value
                                                                    {7, 1, 3600, 1, 120},
                                                                    {7, 5, 3600, 1, 0},
                                                                    {7, 2, 3600, 0, 0},
                                                                    {1, 3, 20, 1, 20},
                                                                    {9, 1, 5, 0, 0}};
    for (auto [type, id, value, count, granted] : cases) {
        RewardList claimed = GeneralAPI::ClaimReward(std::make_shared<RewardInfo>(type, id, value, 1));
        // An assert, so that a wrong count stops the test before claimed[0] reads an empty list.
        ASSERT_EQ(claimed.size(), static_cast<size_t>(count)) << type << "/" << id;
        if (count) {
            EXPECT_EQ(claimed[0]->value, granted) << type << "/" << id;
        }
    }
    EXPECT_EQ(GameData::Instance()->CurrenciesGroup().TotalStamina(), 70);
    EXPECT_EQ(RewardInfo(1, 1, 100, 1).rarity, 5);
    EXPECT_EQ(RewardInfo(1, 5, 100, 1).rarity, 1);
    // Id 0 leaves the pick to the claim, which writes the chosen id back into this shared object,
    // where the test reads it.
    auto random = std::make_shared<RewardInfo>(IDs::REWARD_EQUIPMENT, 0, 1, 4);
    ASSERT_EQ(GeneralAPI::ClaimReward(random).size(), 1u);
    EXPECT_GT(random->id, 0);
}

TEST_F(Rules, TheTenPackDrawsOnThePremiumChestsPityCounter) {
    GameData& d = Start();
    std::shared_ptr<ChestData> premium = d.ShopItemsGroup().GetChest(2), pack = d.ShopItemsGroup().GetChest(3);
    int notified = 0;
    // The listener sits on the premium chest although the pack is the one used: its ten draws must
    // arrive as one call, not ten.
    premium->onClaimed.Add([&](const RewardList&) { notified++; });
    int before = d.EquipmentsGroup().Inventory().Count();
    ASSERT_TRUE(pack->Use(true));
    EXPECT_EQ(d.EquipmentsGroup().Inventory().Count(), before + 10);
    EXPECT_EQ(notified, 1);
    // Ten draws with a guarantee at 10 cannot all miss: the counter was reset at least once.
    EXPECT_LT(premium->GuaranteedCount(), 10);
    EXPECT_EQ(pack->GuaranteedCount(), 0);
}

TEST_F(Rules, SaleWindowsFollowTheDaysOfTheirGroup) {
    GameData& d = Start();  // Monday 09:00
    std::shared_ptr<ShopItemData> crate = d.ShopItemsGroup().GetShopItem(4), warp = d.ShopItemsGroup().GetShopItem(5),
                                  weekend = d.ShopItemsGroup().GetShopItem(6);
    EXPECT_EQ(crate->GetSecondsTillEndSession(), 0);
    // Counted from today's midnight: seven days, less the 9 hours gone, plus the start at 36000
    // seconds (10:00), which makes 608400.
    EXPECT_EQ(crate->GetSecondsTillNextSession(), 7 * 86400.0 - 9 * 3600.0 + 36000.0);
    Play(2 * 3600);  // 11:00
    // 11 hours left at 11:00 puts the crate's close at 22:00; the warp offer's 13 run to midnight.
    EXPECT_EQ(crate->GetSecondsTillEndSession(), 11 * 3600);
    EXPECT_EQ(warp->GetSecondsTillEndSession(), 13 * 3600);
    EXPECT_EQ(weekend->GetSecondsTillEndSession(), 0);
    EXPECT_FALSE(weekend->CanBuy());
}

TEST_F(Rules, TheNextSessionIsTheNextDayOfTheGroupPlusTheStartTime) {
    GameData& d = Start();  // Monday 09:00
    std::shared_ptr<ShopItemData> offer = d.ShopItemsGroup().GetShopItem(4);
    // A reference into the shared table, so the loop's writes reach the offer without loading it
    // again.
    ShopItemDefinition& row = BuiltinData::Instance().shopItems[3];
    ASSERT_EQ(row.id, 4);
    constexpr double kDay = 86400.0, kToMidnight = 15 * 3600.0;
    // Days are counted from the coming midnight, 15 hours away. Group 2 lands on next Monday at
    // 01:00, 518400 + 54000 + 3600 = 576000 seconds; group 4 on Wednesday, group 9 on Saturday at
    // 00:01. Group 12 gives the start time alone, and group -1 or a duration of 0 gives 0.
    const std::vector<std::tuple<int, int, int, double>> cases = {// group, start, duration -> seconds
                                                                  {0, 0, 3600, kToMidnight},
                                                                  {2, 3600, 3600, 6 * kDay + kToMidnight + 3600},
                                                                  {4, 0, 3600, kDay + kToMidnight},
                                                                  {8, 0, 3600, 6 * kDay + kToMidnight},
                                                                  {9, 60, 3600, 4 * kDay + kToMidnight + 60},
                                                                  {12, 3600, 3600, 3600},
                                                                  {-1, 0, 3600, 0},
                                                                  {12, 3600, 0, 0}};
    for (auto [group, start, duration, seconds] : cases) {
        row.sessionGroup = group;
        row.sessionStartTime = start;
        row.sessionDuration = duration;
        EXPECT_EQ(offer->GetSecondsTillNextSession(), seconds) << group << " from " << start;
    }
}

TEST_F(Rules, LevelsClimbTheTableAndStopAtTheLast) {
    GameData& d = Start();
    MiscGroup& misc = d.MiscGroup();
    misc.AddExp(150);  // the first row needs 100, the second 120
    EXPECT_EQ(misc.PlayerLevel(), 2);
    // Of the 150, 100 pay for level 2 and 50 carry over into the row of 120, which leaves 70 to
    // go.
    EXPECT_FLOAT_EQ(misc.GetNextLevelProgress(), 50.0f / 120.0f);
    EXPECT_EQ(misc.GetExpRequiredToLevelUp(), 70);
    misc.AddExp(1000000);
    EXPECT_EQ(misc.PlayerLevel(), MiscGroup::MaxLevel());
    int exp = misc.Exp();
    misc.AddExp(100);
    // At the last level further experience is dropped rather than stored.
    EXPECT_EQ(misc.Exp(), exp);
    EXPECT_EQ(misc.GemBonusPerLevel(), Constants::GEM_PER_LEVEL * (MiscGroup::MaxLevel() - 1));
}

TEST_F(Rules, ADayEndedWhileAwayStartsOneNewDayOnTheSameTimeOfDay) {
    GameData& d = Start();
    d.MiscGroup().Checkin();
    EXPECT_EQ(d.MiscGroup().CheckinCount(), 1);
    GameData& again = Restart(86400 + 5 * 3600);
    again.MiscGroup().Checkin();
    Play(2);
    EXPECT_EQ(again.MiscGroup().CheckinCount(), 2);
    // 29 hours have passed since the first day began: one whole day and 5 hours of the next, which
    // leaves 19. The 3 seconds of tolerance cover the 2 that were played.
    EXPECT_NEAR(static_cast<double>(again.MiscGroup().RemainingTimeOfDay()), 19 * 3600.0, 3.0);
}

TEST_F(Rules, StageRewardsAreClaimedOnceAndTheNextOneSkipsAClaimedStage) {
    GameData& d = Start();
    std::shared_ptr<MapData> map = d.MapsGroup().GetMap(1);
    map->SetHighestStage(4);
    EXPECT_TRUE(map->HasClaimableStageReward());  // stage 2 lies below the highest stage
    ASSERT_EQ(map->GetNextStageReward()->stage, 6);
    ASSERT_TRUE(map->ClaimStageRewards(4).has_value());
    EXPECT_EQ(map->GetNextStageReward()->stage, 6);
    // Stage 4 is refused because it is already claimed, stage 6 because the highest stage is still
    // 4.
    EXPECT_FALSE(map->ClaimStageRewards(4).has_value());
    EXPECT_FALSE(map->ClaimStageRewards(6).has_value());
    map->SetHighestStage(map->TotalStages());
    EXPECT_TRUE(d.MapsGroup().GetMap(2)->Unlocked());
    EXPECT_EQ(d.MapsGroup().GetMapHightMap()->Id(), 2);
}

}  // namespace
}  // namespace harrow
