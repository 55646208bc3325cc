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

// The player moves the device's clock or zone while the game is minimised for ten minutes or closed for an hour:
// the time away and the stamina refill follow the time that really passed.
TEST_F(Economy, TimeAwayAndStaminaFollowTheRealTimeNotTheDevicesClock) {
    constexpr int64_t kDayMicros = 86400LL * 1000000;
    constexpr int kWest = -11 * 3600, kEast = 14 * 3600;
    const struct {
        const char* name;
        bool closed;
        int64_t wallShiftMicros;
        int zoneBefore, zoneAfter;
    } cases[] = {
        {"clock three days ahead while minimised", false, 3 * kDayMicros, 0, 0},
        {"clock a day back while minimised", false, -kDayMicros, 0, 0},
        {"zone from UTC-11 to UTC+14 while minimised", false, 0, kWest, kEast},
        {"zone from UTC-11 to UTC+14 while closed", true, 0, kWest, kEast},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clock->SetOffset(c.zoneBefore);
        Start().CurrenciesGroup().SetStamina(20);
        Play(8);
        auto change = [&] {
            clock->SetWall(clock->WallMicrosUtc() + c.wallShiftMicros);
            clock->SetOffset(c.zoneAfter);
        };
        const float away = c.closed ? 3600.0f : 600.0f;
        GameData* d = GameData::Instance();
        d->ResetOfflineTime();
        if (c.closed) {
            change();
            d = &Restart(away);
        } else {
            Loop::SetPaused(true);
            clock->Advance(away);
            change();
            Loop::SetPaused(false);
        }
        Play(2);
        d->OfflineTimeGroup().RefreshOfflineSeconds();
        // The server mark is a float with 32 s steps at this size, and the last mark of play lies up to 5 s before
        // the minimise or the quit.
        EXPECT_NEAR(d->OfflineTimeGroup().GetOfflineSeconds(), away, 40.0f);
        EXPECT_EQ(d->CurrenciesGroup().TotalStamina(), c.closed ? 32 : 22);
        d->CurrenciesGroup().SetStamina(50);
        clock->SetWall(clock->WallMicrosUtc() - c.wallShiftMicros);
        Loop::Quit();
        ResetProcess();
    }
}

// The boot mark is saved as a float with seven digits, which past about 115 days of uptime may round to a
// second still ahead: that is the same boot with nothing passed, not a restart that pays the whole uptime.
TEST_F(Economy, ABootMarkRoundedAboveNowIsNoRestart) {
    const struct {
        int64_t uptimeSeconds;  // rounds up when saved
        double awaySeconds;
    } cases[] = {{12345676, 1.0}, {12345676, 3.0}, {123456789, 2.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uptimeSeconds);
        // Play marks the uptime every 5 s: the first mark, 5.25 s in, is the case's.
        clock->SetBoot(c.uptimeSeconds * 1000 - 5250);
        Start();
        Play(6);
        GameData& again = Restart(c.awaySeconds);
        EXPECT_LE(again.OfflineTimeGroup().GetOfflineSeconds(), c.awaySeconds + 1.0);
        EXPECT_TRUE(again.CalcOfflineRewards()->empty());
        Loop::Quit();
        ResetProcess();
    }
}

// At a load the boot clock counts the time away before the server answers; a minimise at once must not count it
// a second time from the server mark of the last run.
TEST_F(Economy, TimeAwayCountsOnceWhenThePlayerMinimisesAtOnce) {
    Start();
    Play(8);
    GameData& again = Restart(3600);
    Play(1);
    Loop::SetPaused(true);
    Loop::SetPaused(false);
    EXPECT_NEAR(again.OfflineTimeGroup().GetOfflineSeconds(), 3600.0f, 8.0f);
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
