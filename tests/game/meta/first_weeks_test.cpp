// A new player's first days on the shipped tables, with the game closed and started again between sessions:
// whatever was earned, bought or paid for is there after every restart, and nothing is granted or paid twice.
#include <vector>

#include "tests/game/meta/meta_fixture.h"

namespace harrow {
namespace {

// What a restart must give back unchanged (stamina apart, which regenerates).
struct Snapshot {
    std::vector<int> currencies, equipped, talents, items, claimed;
    int level = 0, exp = 0, gemBonus = 0, highest = 0, chestKeys = 0, dropSold = 0, checkins = 0;
    bool operator==(const Snapshot&) const = default;
};

Snapshot Take(GameData& d) {
    Snapshot s;
    for (int id : {1, 2, 5, 6, 7, 8}) s.currencies.push_back(d.CurrenciesGroup().Value(id));
    for (int slot = 1; slot <= 8; slot++) s.equipped.push_back(d.EquipmentsGroup().EquippedId(slot));
    for (int g = 1; g <= 8; g++) s.talents.push_back(d.TalentsGroup().GetLevel(g));
    EquipmentInventoryData& inv = d.EquipmentsGroup().Inventory();
    for (int i = 0; i < inv.Count(); i++) {
        const auto& item = inv.Item(i);
        s.items.insert(s.items.end(), {item->id, item->b, item->r, item->l, static_cast<int>(item->perkIds.size())});
    }
    std::shared_ptr<MapData> map = d.MapsGroup().GetMap(1);
    for (int stage = 1; stage <= map->TotalStages(); stage++) s.claimed.push_back(map->IsClaimed(stage));
    s.level = d.MiscGroup().PlayerLevel();
    s.exp = d.MiscGroup().Exp();
    s.gemBonus = d.MiscGroup().GemBonusPerLevel();
    s.highest = map->HighestStage();
    s.chestKeys = d.ShopItemsGroup().GetChest(IDs::CHEST_NORMAL)->StockNumber();
    s.dropSold = d.ShopItemsGroup().GetShopItem(1)->SoldCount();
    s.checkins = d.MiscGroup().CheckinCount();
    return s;
}

class FirstWeeks : public MetaTest {
protected:
    // Restarts and checks that the saved state came back as it was; the main menu checks in again.
    GameData& RestartKeeping(double awaySeconds) {
        Snapshot before = Take(*data);
        data = &Restart(awaySeconds);
        Snapshot after = Take(*data);
        EXPECT_EQ(after.currencies, before.currencies);
        EXPECT_EQ(after.items, before.items);
        EXPECT_EQ(after.equipped, before.equipped);
        EXPECT_EQ(after.talents, before.talents);
        EXPECT_EQ(after.claimed, before.claimed);
        EXPECT_EQ(after.level, before.level);
        EXPECT_EQ(after.exp, before.exp);
        EXPECT_EQ(after.gemBonus, before.gemBonus);
        EXPECT_EQ(after.highest, before.highest);
        EXPECT_EQ(after.dropSold, before.dropSold);
        data->MiscGroup().Checkin();
        return *data;
    }
    void Loot(int currency, int amount) {
        GeneralAPI::ClaimReward(std::make_shared<RewardInfo>(IDs::REWARD_CURRENCY, currency, amount, 1));
    }
    GameData* data = nullptr;
};

TEST_F(FirstWeeks, APlayersFirstDaysSurviveEveryRestart) {
    data = &Start();
    data->MiscGroup().Checkin();
    EXPECT_EQ(data->CurrenciesGroup().TotalStamina(), 50);
    ASSERT_NE(data->EquipmentsGroup().GetEquipmentItemBySlot(1), nullptr);
    EXPECT_EQ(data->EquipmentsGroup().GetEquipmentItemBySlot(1)->b, Constants::DEFAULT_WEAPON);

    // Day 1, morning: two battles on map 1 for stamina, the first run's experience and two stage rewards.
    ASSERT_TRUE(data->CurrenciesGroup().PayStamina(Constants::BATTLE_COST_STAMINA));
    ASSERT_TRUE(data->CurrenciesGroup().PayStamina(Constants::BATTLE_COST_STAMINA));
    std::shared_ptr<MapData> map = data->MapsGroup().GetMap(1);
    map->SetHighestStage(4);
    GeneralAPI::ClaimReward(std::make_shared<RewardInfo>(IDs::REWARD_EXP, 0, map->expPlay(), 1));
    EXPECT_EQ(data->MiscGroup().PlayerLevel(), 2);
    EXPECT_EQ(data->MiscGroup().GemBonusPerLevel(), Constants::GEM_PER_LEVEL);
    ASSERT_TRUE(map->ClaimStageRewards(2).has_value());
    ASSERT_TRUE(map->ClaimStageRewards(4).has_value());
    EXPECT_FALSE(map->ClaimStageRewards(4).has_value());
    data->MiscGroup().ClaimBonusGems();
    EXPECT_EQ(data->CurrenciesGroup().TotalGem(), Constants::GEM_PER_LEVEL);

    // The first session's free key opens the supply chest; never bought, it gives a weapon.
    std::shared_ptr<ChestData> supply = data->ShopItemsGroup().GetChest(IDs::CHEST_NORMAL);
    ASSERT_EQ(supply->StockNumber(), 1);
    int itemsBefore = data->EquipmentsGroup().Inventory().Count();
    ASSERT_TRUE(supply->Use());
    ASSERT_EQ(data->EquipmentsGroup().Inventory().Count(), itemsBefore + 1);
    std::shared_ptr<EquipmentItem> found = data->EquipmentsGroup().Inventory().Item(itemsBefore);
    EXPECT_EQ(found->Definition().slot, IDs::EQ_SLOT_WEAPON);

    // Ten minutes away: two stamina points come back, and the chest's key is not handed out again.
    Play(2);
    RestartKeeping(600);
    Play(2);
    EXPECT_EQ(data->CurrenciesGroup().TotalStamina(), 42);
    EXPECT_EQ(data->ShopItemsGroup().GetChest(IDs::CHEST_NORMAL)->StockNumber(), 0);

    // Equip the chest's weapon and upgrade it once with the coin and scraps of the morning.
    found = data->EquipmentsGroup().Inventory().GetItemById(found->id);
    found->Equip();
    Loot(IDs::CURRENCY_GOLD, 1000);
    Loot(IDs::MATERIAL_WEAPON, 10);
    int coin = data->CurrenciesGroup().TotalGold();
    ASSERT_TRUE(found->CanUpgrade());
    int cost = found->GetCoinRequired();
    ASSERT_TRUE(found->Upgrade());
    EXPECT_EQ(data->CurrenciesGroup().TotalGold(), coin - cost);
    RestartKeeping(60);
    found = data->EquipmentsGroup().Inventory().GetItemById(found->id);
    EXPECT_EQ(found->l, 2);
    EXPECT_EQ(data->EquipmentsGroup().EquippedId(1), found->id);

    // Three more common revolvers from stage rewards merge the starting one into a Great revolver.
    std::shared_ptr<EquipmentItem> starter = data->EquipmentsGroup().Inventory().Item(0);
    std::vector<std::shared_ptr<EquipmentItem>> materials;
    for (int i = 0; i < 3; i++) {
        GeneralAPI::ClaimReward(std::make_shared<RewardInfo>(IDs::REWARD_EQUIPMENT, IDs::WP_REVOLVER, 1, 1));
        EquipmentInventoryData& inv = data->EquipmentsGroup().Inventory();
        materials.push_back(inv.Item(inv.Count() - 1));
    }
    ASSERT_EQ(starter->r, 1);
    ASSERT_TRUE(starter->Evolve(materials));
    EXPECT_EQ(starter->r, 2);
    EXPECT_FALSE(data->EquipmentsGroup().Inventory().Buzzed(materials[0]->id));
    RestartKeeping(60);
    EXPECT_EQ(data->EquipmentsGroup().Inventory().GetItemById(starter->id)->r, 2);
    EXPECT_EQ(data->EquipmentsGroup().Inventory().GetItemById(materials[0]->id), nullptr);

    // The idle-income talent is bought once and pays 4 coin a minute for five hours away.
    const int idle = 7;
    Loot(IDs::CURRENCY_GOLD, 1000);
    coin = data->CurrenciesGroup().TotalGold();
    int talentCost = data->TalentsGroup().GetCostNextLevel(idle);
    ASSERT_NE(data->TalentsGroup().Upgrade(idle), nullptr);
    EXPECT_EQ(data->CurrenciesGroup().TotalGold(), coin - talentCost);
    Play(8);  // a mark of the time, taken every 5 s of play
    RestartKeeping(5 * 3600);
    EXPECT_NEAR(data->OfflineTimeGroup().GetOfflineSeconds(), 5 * 3600, 40);
    std::shared_ptr<RewardList> offline = data->CalcOfflineRewards();
    ASSERT_FALSE(offline->empty());
    EXPECT_EQ((*offline)[0]->id, IDs::CURRENCY_GOLD);
    EXPECT_NEAR((*offline)[0]->value, 1200, 2);
    coin = data->CurrenciesGroup().TotalGold();
    GeneralAPI::ClaimRewards(*offline);
    data->ResetOfflineTime();
    EXPECT_NEAR(data->CurrenciesGroup().TotalGold(), coin + 1200, 2);
    Play(6);
    RestartKeeping(10);
    EXPECT_TRUE(data->CalcOfflineRewards()->empty());

    // The daily coin drop is free once a day; the Monday crate opens at 10:00.
    std::shared_ptr<ShopItemData> drop = data->ShopItemsGroup().GetShopItem(1);
    std::shared_ptr<ShopItemData> crate = data->ShopItemsGroup().GetShopItem(4);
    EXPECT_TRUE(crate->InSession());  // it is past 14:00 on Monday by now
    ASSERT_TRUE(drop->IsFree());
    coin = data->CurrenciesGroup().TotalGold();
    ASSERT_TRUE(drop->Buy());
    ASSERT_TRUE(drop->Use());
    EXPECT_EQ(data->CurrenciesGroup().TotalGold(), coin + 300);
    EXPECT_FALSE(drop->IsFree());
    RestartKeeping(60);
    EXPECT_FALSE(data->ShopItemsGroup().GetShopItem(1)->IsFree());

    // Tuesday morning: a new day for the shop, a new free key, a new check-in day, a crate no longer on sale.
    int checkins = data->MiscGroup().CheckinCount();
    DateTime now = DateTime::Now();
    double toTuesdayNine = (now.Date().AddDays(1).AddHours(9) - now).TotalSeconds();
    Play(6);
    RestartKeeping(toTuesdayNine);
    Play(2);
    EXPECT_EQ(DateTime::Now().DayOfWeek(), Weekday::Tuesday);
    EXPECT_TRUE(data->ShopItemsGroup().GetShopItem(1)->IsFree());
    EXPECT_FALSE(data->ShopItemsGroup().GetShopItem(4)->InSession());
    EXPECT_EQ(data->ShopItemsGroup().GetChest(IDs::CHEST_NORMAL)->StockNumber(), 1);
    EXPECT_EQ(data->MiscGroup().CheckinCount(), checkins + 1);
    EXPECT_EQ(data->CurrenciesGroup().TotalStamina(), 50);
    RestartKeeping(60);
    EXPECT_EQ(data->ShopItemsGroup().GetChest(IDs::CHEST_NORMAL)->StockNumber(), 1);
    EXPECT_EQ(log.Errors(), "");
}

}  // namespace
}  // namespace harrow
