// The economy's sound behaviour where a plain reading would lose or double what the player owns.
#include "engine/storage/preference_store.h"
#include "tests/game/meta/meta_fixture.h"

namespace harrow {
namespace {

using Economy = MetaTest;

TEST_F(Economy, StaminaAboveTheCapIsNotCutWhenTheRunningCountdownEnds) {
    GameData& d = Start();
    CurrenciesGroup& c = d.CurrenciesGroup();
    c.PayStamina(5);  // 45, regenerating
    GeneralAPI::ClaimReward(std::make_shared<RewardInfo>(IDs::REWARD_CURRENCY, IDs::CURRENCY_STAMINA, 20, 1));
    EXPECT_EQ(c.TotalStamina(), 65);
    Play(310);
    EXPECT_EQ(c.TotalStamina(), 65);
    EXPECT_EQ(c.StaminaRegenCountdown(), 0);
    c.AddStamina(10, true);
    EXPECT_EQ(c.TotalStamina(), 65);
}

TEST_F(Economy, StaminaComesBackForTimeAwayAndNotForThePartialInterval) {
    GameData& d = Start();
    d.CurrenciesGroup().SetStamina(20);
    GameData& again = Restart(1300);
    Play(2);
    // A 300 s countdown that ran out 1000 s ago: the point it was counting, then 3 whole intervals.
    EXPECT_EQ(again.CurrenciesGroup().TotalStamina(), 24);
    EXPECT_NEAR(static_cast<double>(again.CurrenciesGroup().StaminaRegenCountdown()), 299.0, 2.0);
}

// Full stamina has no countdown to show after a restart, whether it refilled while the game was closed or a
// reward topped it up past the running countdown.
TEST_F(Economy, FullStaminaShowsNoCountdownAfterARestart) {
    for (bool byReward : {false, true}) {
        SCOPED_TRACE(byReward ? "topped up by a reward" : "refilled while closed");
        GameData& d = Start();
        d.CurrenciesGroup().SetStamina(50);
        ASSERT_TRUE(d.CurrenciesGroup().PayStamina(5));
        if (byReward)
            GeneralAPI::ClaimReward(std::make_shared<RewardInfo>(IDs::REWARD_CURRENCY, IDs::CURRENCY_STAMINA, 5, 1));
        Play(2);
        GameData& again = Restart(byReward ? 0.0 : 8 * 3600.0);
        Play(2);
        EXPECT_EQ(again.CurrenciesGroup().TotalStamina(), 50);
        EXPECT_EQ(again.CurrenciesGroup().StaminaRegenCountdown(), 0);
        Loop::Quit();
        ResetProcess();
    }
}

TEST_F(Economy, APriceIsTestedAsItIsChargedAndAFailedPaymentSellsNothing) {
    GameData& d = Start();
    // The monday crate costs 30 gems: 29 cannot buy it, 30 buys it once.
    Play(3600);  // 10:00 on Monday, inside the crate's window
    std::shared_ptr<ShopItemData> crate = d.ShopItemsGroup().GetShopItem(4);
    ASSERT_TRUE(crate->InSession());
    d.CurrenciesGroup().SetGem(29);
    EXPECT_FALSE(crate->CanPay());
    EXPECT_FALSE(crate->Buy());
    EXPECT_EQ(crate->StockNumber(), 0);
    d.CurrenciesGroup().SetGem(30);
    EXPECT_TRUE(crate->Buy());
    EXPECT_EQ(d.CurrenciesGroup().TotalGem(), 0);
    EXPECT_EQ(crate->StockNumber(), 1);
    // A store offer is paid by the store: money is never taken here.
    std::shared_ptr<ShopItemData> gems = d.ShopItemsGroup().GetShopItem(7);
    EXPECT_TRUE(gems->Buy());
    EXPECT_TRUE(gems->Use());
    EXPECT_EQ(d.CurrenciesGroup().TotalGem(), 160);  // the first purchase's doubled value
    EXPECT_TRUE(gems->Buy());
    EXPECT_TRUE(gems->Use());
    EXPECT_EQ(d.CurrenciesGroup().TotalGem(), 240);
}

TEST_F(Economy, AMarkEqualToNowCountsNoTimeAway) {
    GameData& d = Start();
    Play(8);
    d.OfflineTimeGroup().RefreshOfflineSeconds();
    float before = d.OfflineTimeGroup().GetOfflineSeconds();
    Loop::SetPaused(true);
    Loop::SetPaused(false);
    EXPECT_FLOAT_EQ(d.OfflineTimeGroup().GetOfflineSeconds(), before);
}

TEST_F(Economy, OfflineRewardsAreNotFrozenEmptyAtTheFirstLook) {
    GameData& d = Start();
    Play(8);
    d.CurrenciesGroup().AddGold(10000);
    ASSERT_NE(d.TalentsGroup().Upgrade(7), nullptr);  // 4 coin a minute while away
    EXPECT_TRUE(d.CalcOfflineRewards()->empty());
    Play(8);
    GameData& again = Restart(3600);
    std::shared_ptr<RewardList> rewards = again.CalcOfflineRewards();
    ASSERT_FALSE(rewards->empty());
    EXPECT_EQ(again.CalcOfflineRewards(), rewards);  // the same list until claimed
    EXPECT_NEAR((*rewards)[0]->value, 240, 2);
}

TEST_F(Economy, UnreadableOrShortStoredListsLoadAsEmptySlotsAndLevels) {
    Start();
    Loop::Quit();
    ResetProcess();
    // Saved by an older game: two talent groups only, and a weapon slot naming an item that is gone.
    Preferences::Get().SetString(
        "main", R"J([{"k":"3.1","v":"[2,1]"},{"k":"5.1.0","v":"[{\"b\":14,\"id\":3,\"r\":1,\"l\":4,\"q\":1}]"},)J"
                R"J({"k":"5.1.1","v":"3"},{"k":"5.2","v":"[9,0]"}])J");
    Preferences::Get().Save();
    GameData& d = Start();
    EXPECT_EQ(d.TalentsGroup().GetLevel(1), 2);
    EXPECT_EQ(d.TalentsGroup().GetLevel(8), 0);
    d.CurrenciesGroup().AddGold(10000);
    EXPECT_NE(d.TalentsGroup().Upgrade(8), nullptr);
    EXPECT_EQ(d.TalentsGroup().GetLevel(8), 1);
    EXPECT_EQ(d.EquipmentsGroup().EquipmentEquippedIds().Count(), EquipmentsGroup::SLOT_ENTRIES);
    EXPECT_EQ(d.EquipmentsGroup().EquippedId(1), 3);  // the held rifle, not a new revolver
    EXPECT_EQ(d.EquipmentsGroup().Inventory().Count(), 1);
    EXPECT_NO_THROW(d.HeroesGroup().GetCurHeroStats());
}

}  // namespace
}  // namespace harrow
