// The home screens' rules that stand apart from the screen: texts, tables and counters, on the shipped tables.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <utility>

#include "engine/sdk/local/local_social_sdk.h"
#include "engine/sdk/local/local_store_sdk.h"
#include "engine/sdk/services.h"
#include "game/home/equipment/equipment_slot.h"
#include "game/home/equipment/select_equipment_panel.h"
#include "game/home/game_init.h"
#include "game/home/panels/talent_panel.h"
#include "game/home/popups/rewards_popup.h"
#include "game/home/popups/system_panel.h"
#include "game/home/shop/shop_item_view.h"
#include "tests/game/meta/meta_fixture.h"

namespace harrow {
namespace {

// Checks rules that can be called without building a screen: mostly static functions that turn
// numbers or table rows into texts, lists and column counts. Tests that need the player's data
// call Start() first. The start-up test makes its own GameData object, and the rest need neither.
// Several tests walk whole tables, so a new row is covered as soon as it is added, while the
// expected store ids and their count are written out and must be updated by hand.
class HomeRulesTest : public MetaTest {};

TEST_F(HomeRulesTest, OfflineBonusKeepsHalfOfEveryRewardWorthHalving) {
    // The first reward halves from 301 to 150, dropping the fraction, and keeps its rarity of 5.
    // The second halves from 1 to 0 and is left out of the list.
    RewardList granted = {std::make_shared<RewardInfo>(1, 1, 301, 5), std::make_shared<RewardInfo>(1, 5, 1, 1)};
    RewardList bonus = OfflineRewardPopup::HalfBonus(granted);
    ASSERT_EQ(bonus.size(), 1u);
    EXPECT_EQ(bonus[0]->id, 1);
    EXPECT_EQ(bonus[0]->value, 150);
    EXPECT_EQ(bonus[0]->rarity, 5);
}

TEST_F(HomeRulesTest, LockMessagesNameWhatIsMissing) {
    Start();
    // A zero means that this requirement is not missing. Level and map are joined with an
    // ampersand when both are set, and all zeros give an empty text.
    struct Case {
        int level, map, cost;
        std::string text;
    } cases[] = {
        {0, 0, 150, "Not enough coin!"},
        {5, 0, 0, "Require level 5!"},
        {0, 0, 0, ""},
        {0, 2, 0, "Complete Copperjaw Mine!"},
        {4, 2, 0, "Require level 4 & Complete Copperjaw Mine!"},
    };
    for (const Case& c : cases) EXPECT_EQ(TalentView::GetLockMessage(c.level, c.map, c.cost), c.text) << c.text;
}

TEST_F(HomeRulesTest, EmptySlotToastNamesTheSlot) {
    EXPECT_EQ(EquipmentEquippedSlot::EmptySlotMessage(1),
              "You don't equip any weapon.\nLet choose one from below list!");
    EXPECT_EQ(EquipmentEquippedSlot::EmptySlotMessage(7),
              "You don't equip any drone.\nLet choose one from below list!");
    // A number with no slot name gives an empty text instead of a broken sentence.
    EXPECT_EQ(EquipmentEquippedSlot::EmptySlotMessage(9), "");
}

TEST_F(HomeRulesTest, WeaponBarsReadTheLevelTheNextAndTheLastCappedAtTheTablesEnd) {
    GameData& data = Start();
    std::shared_ptr<EquipmentItem> maxed = data.EquipmentsGroup().CreateNewEquipmentItemAndAddToInventory(13, 6, 60);
    ASSERT_TRUE(maxed);
    std::vector<SelectEquipmentPanel::StatRow> rows;
    // At the last level there is no following row to read, so the next value must fall back to the
    // current one instead of running past the table.
    EXPECT_NO_THROW(rows = SelectEquipmentPanel::WeaponStatRows(*maxed));
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].name, "Damage");
    for (const auto& row : rows) {
        EXPECT_EQ(row.next, row.value) << row.name << ": the last level has no next step";
        EXPECT_EQ(row.maximum, row.value) << row.name;
    }
    // Only damage is measured against the item's own last level; the other five bars use the fixed
    // scales listed further down.
    EXPECT_EQ(rows[0].full, rows[0].maximum) << "damage is full at the last level";

    std::shared_ptr<EquipmentItem> fresh = data.EquipmentsGroup().CreateNewEquipmentItemAndAddToInventory(13, 1, 5);
    rows = SelectEquipmentPanel::WeaponStatRows(*fresh);
    const auto& damage = rows[0];
    EXPECT_LT(damage.value, damage.next);
    EXPECT_LT(damage.next, damage.maximum);
    EXPECT_EQ(damage.full, damage.maximum);
    // The leading 0 only fills the place of damage, which the loop skips by starting at 1.
    const float fulls[] = {0, 5, 25, 100, 20, 100};
    for (size_t i = 1; i < rows.size(); ++i) EXPECT_EQ(rows[i].full, fulls[i]) << rows[i].name;
}

TEST_F(HomeRulesTest, StatLinesShowWholeNumbers) {
    ModDefinition hp{1, "Max HP {0}", true};
    // Exact halves go to the even neighbour: 208.5 gives 208, but 209.5 gives 210. A plus sign
    // appears only when the rounded number is above zero, so 0.4 reads as a bare 0, and a negative
    // value brings its own sign.
    const std::pair<float, std::string> cases[] = {{208.6f, "> Max HP +209"}, {208.5f, "> Max HP +208"},
                                                   {209.5f, "> Max HP +210"}, {0.4f, "> Max HP 0"},
                                                   {-2.0f, "> Max HP -2"},    {60.0f, "> Max HP +60"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(hp.Line({value}), text) << value;

    GameData& data = Start();
    // Matches a digit, a point and a digit, so a full stop at the end of a sentence does not count
    // as a fraction.
    std::regex fraction("[0-9]\\.[0-9]");
    for (const EquipmentDefinition& row : BuiltinData::Instance().equipments) {
        for (int rarity = 1; rarity <= 6; rarity++) {
            // This first item is made only to ask how many levels the rarity allows; the loop
            // replaces it at every level.
            auto item = data.EquipmentsGroup().CreateNewEquipmentItem(row.id, rarity, 1);
            for (int level = 1; level <= item->MaxLevel(); level++) {
                item = data.EquipmentsGroup().CreateNewEquipmentItem(row.id, rarity, level);
                std::string lines = SelectEquipmentPanel::ModLines(*item);
                EXPECT_FALSE(std::regex_search(lines, fraction))
                    << row.name << " rarity " << rarity << " level " << level << ":\n"
                    << lines;
            }
        }
    }
    for (const WeaponPerkDefinition& perk : BuiltinData::Instance().weaponPerks) {
        for (const std::string& line : perk.GetModsInfo())
            EXPECT_FALSE(std::regex_search(line, fraction)) << "perk " << perk.id << ": " << line;
        // A perk's value is written as it stands; one below a half would read as nothing.
        for (const Mod& mod : perk.GetMods())
            for (float v : mod.values) EXPECT_TRUE(v == 0.0f || std::fabs(v) >= 1.0f) << "perk " << perk.id;
    }
}

TEST_F(HomeRulesTest, StoreProductsAreTheShopsThenTheChestsStoreIds) {
    Start();
    std::vector<std::string> ids;
    for (const ProductListing& p : GameInit::StoreProducts()) ids.push_back(p.id);
    // Comparing vectors checks the order as well as the contents: the three gem packs first, the
    // starter pack last.
    std::vector<std::string> expected = {"harrowline.gems.small", "harrowline.gems.medium", "harrowline.gems.large",
                                         "harrowline.pack.starter"};
    EXPECT_EQ(ids, expected);
}

// The stand-in store's confirmation must name what the card sold and ask the price the card showed.
TEST_F(HomeRulesTest, TheStoresConfirmationShowsEachOffersOwnTitleAndCardPrice) {
    Start();
    // With this answer mode a purchase stays open as a prompt until a button is pressed, which
    // gives the test time to read it.
    LocalStoreSdk store({.answer = StoreAnswer::Player});
    store.Initialize(GameInit::StoreProducts(), {});
    store.Step();
    int checked = 0;
    for (const ShopItemDefinition& row : BuiltinData::Instance().shopItems) {
        // Rows without a store id have no product to ask the store for.
        if (row.sku.empty()) continue;
        SCOPED_TRACE(row.sku);
        ASSERT_TRUE(store.Purchase(row.sku, {}));
        std::optional<PurchasePrompt> prompt = store.Prompt();
        ASSERT_TRUE(prompt.has_value());
        EXPECT_EQ(prompt->title, row.name);
        EXPECT_EQ(prompt->priceText, row.CostText());
        // The open prompt is closed and the store stepped before the next row, so each purchase
        // starts with no earlier one pending.
        store.PressCancel();
        store.Step();
        ++checked;
    }
    // Guards against the loop passing because it skipped everything; four matches the number of
    // ids in the product list test.
    EXPECT_EQ(checked, 4);
    // The loop compares the prompt with the table it came from. This row is checked against
    // written texts as well, so a wrong table entry for it also shows up.
    ASSERT_TRUE(store.Purchase("harrowline.gems.medium", {}));
    EXPECT_EQ(store.Prompt()->title, "Chest of Gems");
    EXPECT_EQ(store.Prompt()->priceText, "$4.99");
}

TEST_F(HomeRulesTest, StartUpStartsTheSocialServiceSoAppEventsAreKept) {
    auto social = std::make_shared<LocalSocialSdk>();
    // The service must be in place before Init runs, since that is what should start it. The test
    // keeps its own pointer to ask afterwards.
    Services::SetSocial(social);
    CreateObject("GameData").AddComponent<GameData>();
    GameInit& init = CreateObject("GameInit").AddComponent<GameInit>();
    init.Init();
    Loop::RunFrame(0.0f);
    EXPECT_TRUE(social->IsInitialized());
}

TEST_F(HomeRulesTest, FrameCounterReportsOnceASecondHasGathered) {
    SceneObject& holder = CreateObject("Fps");
    FPS& fps = holder.AddComponent<FPS>();
    // 59 frames of 1/60 second add up to about 0.983 seconds, just short of a report. The next
    // 0.02 brings the sum to about 1.003 with 60 frames counted.
    for (int i = 0; i < 59; ++i) fps.CountFrame(1.0f / 60.0f);
    EXPECT_FALSE(fps.updated);
    fps.CountFrame(0.02f);
    EXPECT_TRUE(fps.updated);
    EXPECT_EQ(fps.fps, 60);
    // The flag lasts for a single call: the next frame begins a new second and clears it.
    fps.CountFrame(0.016f);
    EXPECT_FALSE(fps.updated);
}

TEST_F(HomeRulesTest, CrashMessageIsLockedAndOffersQuitAndMail) {
    LogEntry entry;
    entry.type = LogType::Exception;
    entry.message = "boom";
    entry.trace = "Shop::Buy";
    MessagesPopup::Message m = SystemPanel::CrashMessage(entry);
    EXPECT_EQ(m.title, "FATAL ERROR");
    EXPECT_EQ(m.content, "LOG ENTRY: boom\nShop::Buy");
    // Quit and mail are the only ways on: there is no "no" action, the popup is locked and it
    // cannot be ignored.
    EXPECT_TRUE(m.yesAction && m.additionalAction);
    EXPECT_FALSE(m.noAction);
    EXPECT_EQ(m.yesActionLabel, "QUIT");
    EXPECT_EQ(m.additionalActionLabel, "EMAIL US");
    EXPECT_TRUE(m.lockPopup);
    EXPECT_FALSE(m.allowIgnore);
}

TEST_F(HomeRulesTest, OfferEventNamesAreLowerCaseWithUnderscores) {
    EXPECT_EQ(ShopItemView::EventName("Daily Coin Drop"), "daily_coin_drop");
    EXPECT_EQ(ShopItemView::EventName("Armory Chest x10"), "armory_chest_x10");
}

// Eight 430 x 330 cards: four columns on a wide screen, three on a 4:3 one (three rows fit), four when even two
// rows do not fit.
TEST_F(HomeRulesTest, TalentCardsTakeMoreRowsWhereTheScreenIsTaller) {
    // The answer is the fewest columns whose rows still fit the height. With gaps of 20, two rows
    // need 680 and three need 1030, so a height of 684 takes four columns and 1044 takes three. At
    // 400 nothing fits, and the width decides: four cards need 1780 of 1800. In the 1000 wide
    // area, two columns make four rows, 1380 high.
    struct Case {
        Vector2 area;
        int columns;
    } cases[] = {{{1800, 684}, 4}, {{1800, 1044}, 3}, {{1800, 400}, 4}, {{1000, 2000}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area.y);
        EXPECT_EQ(TalentPanel::FittingColumns(8, c.area, {430, 330}, {20, 20}), c.columns);
    }
}

}  // namespace
}  // namespace harrow
