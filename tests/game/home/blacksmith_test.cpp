// The merge panel on the player's real inventory: which grid cards can be picked as the choice changes.
#include <gtest/gtest.h>

#include "engine/ui/layout/rectangle.h"
#include "game/home/equipment/blacksmith_panel.h"
#include "tests/game/meta/meta_fixture.h"

namespace harrow {
namespace {

// Builds a blacksmith panel in code on top of the game data from MetaTest. Tests press the cards
// through the panel's own handlers and then look at which grid cards are dimmed.
class BlacksmithTest : public MetaTest {
protected:
    SceneObject& Make(const std::string& name, Transform* parent) {
        return CreateObjectWith(name, std::make_unique<Rectangle>(), parent);
    }
    EquipmentSlot& Card(const std::string& name, Transform* parent) {
        return Make(name, parent).AddComponent<EquipmentSlot>();
    }
    // A panel with its four choice cards and a grid whose first card is the template.
    BlacksmithPanel& Panel() {
        SceneObject& root = Make("Blacksmith", nullptr);
        // Kept inactive while the fields are filled, so that the panel isn't activated with its
        // card pointers still null. Activation and one frame of zero length follow once everything
        // is wired.
        root.SetActive(false);
        BlacksmithPanel& panel = root.AddComponent<BlacksmithPanel>();
        panel.m_MainItemView = &Card("Main", &root.GetTransform());
        panel.m_ItemView1 = &Card("Material1", &root.GetTransform());
        panel.m_ItemView2 = &Card("Material2", &root.GetTransform());
        panel.m_ItemView3 = &Card("Material3", &root.GetTransform());
        SceneObject& grid = Make("Grid", &root.GetTransform());
        panel.m_AllItemViews = {Ref<EquipmentSlot>(&Card("Card", &grid.GetTransform()))};
        root.SetActive(true);
        Loop::RunFrame(0.0f);
        return panel;
    }
    // Looks the card up by item id on every call. A rebuild puts items on other cards, so a card
    // pointer kept from before a press may show a different item.
    EquipmentSlot* GridCardOf(BlacksmithPanel& panel, const std::shared_ptr<EquipmentItem>& item) {
        return panel.GetItemFromGrid(item->Id());
    }
};

TEST_F(BlacksmithTest, ReturningAMaterialKeepsTheChoiceDimmedAfterTheGridIsRebuilt) {
    GameData& data = Start();
    EquipmentsGroup& gear = data.EquipmentsGroup();
    std::vector<std::shared_ptr<EquipmentItem>> helmets;
    // An evolution takes four items, one main and three materials. The helmets can fill all four
    // places, while the armor below serves as the item of another type.
    for (int i = 0; i < 4; ++i) helmets.push_back(gear.CreateNewEquipmentItemAndAddToInventory(1, 1, 1 + i));
    std::shared_ptr<EquipmentItem> armor = gear.CreateNewEquipmentItemAndAddToInventory(3, 1, 1);
    BlacksmithPanel& panel = Panel();

    // The first pick becomes the main item, and the next two fill the material cards in order:
    // helmet 1 goes to the first, helmet 2 to the second.
    panel.OnGridItemSelected(*GridCardOf(panel, helmets[0]));
    panel.OnGridItemSelected(*GridCardOf(panel, helmets[1]));
    panel.OnGridItemSelected(*GridCardOf(panel, helmets[2]));
    EXPECT_TRUE(GridCardOf(panel, armor)->Hidden()) << "another scrap type cannot be a material";
    panel.m_ItemView1->BtnSelect_Pressed();  // the first material card: its item goes back

    // The grid was rebuilt in a new order: the main item and the chosen material stay dimmed.
    EXPECT_TRUE(GridCardOf(panel, helmets[0])->Hidden());
    EXPECT_TRUE(GridCardOf(panel, helmets[2])->Hidden());
    // The returned helmet is free again, so it is the one helmet among these three that can be
    // picked.
    EXPECT_FALSE(GridCardOf(panel, helmets[1])->Hidden());
    EXPECT_TRUE(GridCardOf(panel, armor)->Hidden());
    // Pressing the main item's grid card again must leave the emptied first material card empty.
    panel.OnGridItemSelected(*GridCardOf(panel, helmets[0]));
    EXPECT_FALSE(panel.m_ItemView1->Data()) << "the main item cannot be its own material";

    // These two take the places still open. With helmet 0 as main and helmet 2 still chosen, the
    // set of four is complete.
    panel.OnGridItemSelected(*GridCardOf(panel, helmets[1]));
    panel.OnGridItemSelected(*GridCardOf(panel, helmets[3]));
    ASSERT_TRUE(panel.Check());
    // Counted before the evolution, which uses up the three materials and keeps the main item,
    // raised from rarity 1 to 2.
    int held = gear.Inventory().Count();
    panel.BtnEvolve_Pressed();
    EXPECT_EQ(helmets[0]->Rarity(), 2);
    EXPECT_EQ(gear.Inventory().Count(), held - 3);
}

TEST_F(BlacksmithTest, EvolvingWithoutFourItemsChangesNothing) {
    GameData& data = Start();
    std::shared_ptr<EquipmentItem> helmet = data.EquipmentsGroup().CreateNewEquipmentItemAndAddToInventory(1, 1, 1);
    BlacksmithPanel& panel = Panel();
    // Only the main place is filled, so Check must refuse, and the button has to leave the rarity
    // at 1 even though it can be pressed.
    panel.OnGridItemSelected(*GridCardOf(panel, helmet));
    EXPECT_FALSE(panel.Check());
    panel.BtnEvolve_Pressed();
    EXPECT_EQ(helmet->Rarity(), 1);
}

}  // namespace
}  // namespace harrow
