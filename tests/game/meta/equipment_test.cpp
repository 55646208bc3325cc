// Items: perks by rarity, drones sharing two slots, upgrades paid once and capped, merges that refuse bad
// materials, and the equipment screen's sort.
#include "tests/game/meta/meta_fixture.h"

namespace harrow {
namespace {

// Each test runs on a freshly started game, whose inventory already holds one item: the level-1
// revolver equipped in slot 1. Tests add further items by table row and rarity, act on them
// through the item or its group, then read slots, counts and balances back. Counts and sort
// positions therefore include that first revolver.
class Equipment : public MetaTest {
protected:
    // The base SetUp must run first: it installs the clock, resource root and preference file that
    // Start loads the game from.
    void SetUp() override {
        MetaTest::SetUp();
        data = &Start();
    }
    EquipmentsGroup& Group() { return data->EquipmentsGroup(); }
    std::shared_ptr<EquipmentItem> Add(int row, int rarity, int level = 1) {
        return Group().CreateNewEquipmentItemAndAddToInventory(row, rarity, level);
    }
    GameData* data = nullptr;
};

TEST_F(Equipment, WeaponsGainPerksOfDistinctGroupsAsTheirRarityRises) {
    for (auto [rarity, perks] : std::vector<std::pair<int, size_t>>{{2, 0}, {3, 1}, {5, 2}}) {
        std::shared_ptr<EquipmentItem> gun = Add(IDs::WP_SHOTGUN, rarity);
        // An assertion, not an expectation, so that a wrong count ends the test before perkIds is
        // indexed below.
        ASSERT_EQ(gun->perkIds.size(), perks) << "rarity " << rarity;
        if (perks == 2) {
            EXPECT_NE(BuiltinData::Instance().GetPerk(gun->perkIds[0]).group,
                      BuiltinData::Instance().GetPerk(gun->perkIds[1]).group);
        }
    }
    std::shared_ptr<EquipmentItem> main = Add(IDs::WP_REVOLVER, 3);
    // Merging three rarity-3 weapons into a rarity-3 main raises it to 4, where it gains a second
    // perk beside the one it already had.
    std::vector<std::shared_ptr<EquipmentItem>> materials = {Add(13, 3), Add(13, 3), Add(13, 3)};
    ASSERT_TRUE(main->Evolve(materials));
    ASSERT_EQ(main->perkIds.size(), 2u);
    const BuiltinData& tables = BuiltinData::Instance();
    EXPECT_NE(tables.GetPerk(main->perkIds[0]).group, tables.GetPerk(main->perkIds[1]).group);
    // Row 1 is a helmet: even at rarity 5, where a shotgun has two perks, it gets none.
    EXPECT_EQ(Add(1, 5)->perkIds.size(), 0u);
}

TEST_F(Equipment, MergesRefuseWhatTheyCannotConsume) {
    std::shared_ptr<EquipmentItem> main = Add(13, 1);
    std::shared_ptr<EquipmentItem> a = Add(13, 1), b = Add(14, 1), c = Add(15, 1), helmet = Add(1, 1),
                                   great = Add(13, 2);
    // Each set breaks one rule. Materials need not share the main item's row, only its slot: a, b
    // and c are rows 13, 14 and 15 and merge below.
    const std::vector<std::pair<const char*, std::vector<std::shared_ptr<EquipmentItem>>>> refused = {
        {"two materials", {a, b}},
        {"the same item twice", {a, a, b}},
        {"another material", {a, b, helmet}},
        {"another rarity", {a, b, great}},
        {"the main item itself", {a, b, main}}};
    for (const auto& [why, materials] : refused) {
        EXPECT_FALSE(main->Evolve(materials)) << why;
        EXPECT_EQ(main->r, 1) << why;
    }
    c->Equip();  // equipped items are never consumed
    EXPECT_FALSE(main->Evolve({a, b, c}));
    // Equipping c put it in slot 1 in place of the revolver; emptying the slot makes c consumable
    // again.
    Group().Unequip(1);
    // The starting revolver plus the six added here: no refused merge consumed anything. The
    // accepted one then takes three, leaving 4.
    EXPECT_EQ(Group().Inventory().Count(), 7);
    EXPECT_TRUE(Group().Inventory().CanEvolve(*main));
    ASSERT_TRUE(main->Evolve({a, b, c}));
    EXPECT_EQ(Group().Inventory().Count(), 4);
    for (const auto& gone : {a, b, c}) EXPECT_FALSE(Group().Inventory().Buzzed(gone->id));
    // Rarity 6 is the top, so even three matching materials are refused.
    std::shared_ptr<EquipmentItem> relic = Add(13, 6);
    EXPECT_FALSE(relic->Evolve({Add(13, 6), Add(13, 6), Add(13, 6)}));
    EXPECT_EQ(relic->r, 6);
}

TEST_F(Equipment, UpgradesPayOnceStopAtTheCapAndRefundCoinWhenScrapsFallShort) {
    std::shared_ptr<EquipmentItem> gun = Group().GetEquipmentItemBySlot(1);
    CurrenciesGroup& c = data->CurrenciesGroup();
    c.AddGold(100000);
    EXPECT_FALSE(gun->Upgrade());  // no weapon scraps
    EXPECT_EQ(c.TotalGold(), 100000);
    c.AddWeaponMat(100000);
    // Coin and scraps are now plentiful, so only the level cap can cause this refusal.
    gun->l = gun->MaxLevel();
    EXPECT_FALSE(gun->CanUpgrade());
    EXPECT_FALSE(gun->Upgrade());
    EXPECT_EQ(c.TotalGold(), 100000);
    gun->l = 1;
    // Read while the item is still at level 1, the level this upgrade is charged for.
    int cost = gun->GetCoinRequired();
    ASSERT_TRUE(gun->Upgrade());
    EXPECT_EQ(gun->l, 2);
    EXPECT_EQ(c.TotalGold(), 100000 - cost);
}

TEST_F(Equipment, DronesShareTwoSlotsAndUnequipOnlyTheirOwn) {
    std::shared_ptr<EquipmentItem> a = Add(9, 1), b = Add(10, 1), c = Add(11, 1);
    a->Equip();
    b->Equip();
    EXPECT_EQ(Group().EquippedId(6), a->id);
    EXPECT_EQ(Group().EquippedId(7), b->id);
    // With slots 6 and 7 both taken, a third drone replaces the one in slot 6.
    c->Equip();
    EXPECT_EQ(Group().EquippedId(6), c->id);
    EXPECT_FALSE(a->IsEquipped());
    b->Unequip();
    EXPECT_EQ(Group().EquippedId(7), 0);
    EXPECT_EQ(Group().EquippedId(6), c->id);
}

TEST_F(Equipment, SortingByLevelPutsEquippedItemsFirst) {
    // By level alone the order would be 9, 2, 1, with the unequipped rifle first.
    std::shared_ptr<EquipmentItem> high = Add(14, 1, 9), low = Add(3, 2, 2);
    low->Equip();
    Group().Inventory().Sort(InvSort::Level);
    // Both equipped items (the level-2 vest, then the level-1 revolver) before the level-9 rifle.
    EXPECT_EQ(Group().Inventory().Item(0), low);
    EXPECT_EQ(Group().Inventory().Item(1), Group().GetEquipmentItemBySlot(1));
    EXPECT_EQ(Group().Inventory().Item(2), high);
}

}  // namespace
}  // namespace harrow
