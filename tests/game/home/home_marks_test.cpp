// What the home screens' marks tell the player (a ready button, an upgrade arrow, a tab's badge, a row not reached
// yet), on small object trees over the player's real data.
#include <gtest/gtest.h>

#include "engine/ui/layout/rectangle.h"
#include "game/home/equipment/equipment_panel.h"
#include "game/home/main_menu_panel.h"
#include "game/home/panels/stage_rewards_panel.h"
#include "game/home/panels/talent_panel.h"
#include "tests/game/meta/meta_fixture.h"

namespace harrow {
namespace {

// Builds bare object trees, attaches the real screen components to them, sets coin, scraps or map
// progress in the player's data, and reads back button states, arrows, badges and grey flags. Each
// test calls Start() first, because the views draw on the GameData it returns. Some marks are read
// after an explicit Init or Refresh. Others are read right after a purchase with no redraw call,
// so those also check that the screen follows the data by itself.
constexpr int kVitality = 1;  // first level 150 coin and no requirement; the second needs player level 4

class HomeMarksTest : public MetaTest {
protected:
    // Gives each object a Rectangle as its transform; a null parent leaves the object without one.
    SceneObject& Make(const std::string& name, Transform* parent = nullptr) {
        return CreateObjectWith(name, std::make_unique<Rectangle>(), parent);
    }
    // Wires up just the upgrade button. The zero-length frame runs before the card is returned, so
    // callers can go straight to Init.
    TalentView& TalentCard() {
        SceneObject& card = Make("Talent");
        TalentView& view = card.AddComponent<TalentView>();
        view.m_BtnUpgrade = &Make("Upgrade", &card.GetTransform()).AddComponent<Button>();
        Loop::RunFrame(0.0f);
        return view;
    }
    EquipmentSlot& ItemCard(const std::string& name, Transform* parent) {
        SceneObject& o = Make(name, parent);
        EquipmentSlot& card = o.AddComponent<EquipmentSlot>();
        card.m_IconCanUpgrade = &Make("CanUpgrade", &o.GetTransform());
        return card;
    }
    // Groups count from 1 and the vector from 0, so group 1 reads element 0. Group 0 would wrap to
    // a huge index.
    static const TalentDefinition& FirstRow(GameData& data, int group) {
        return *data.TalentsGroup().GetTalents()[static_cast<size_t>(group - 1)];
    }
};

TEST_F(HomeMarksTest, ATalentsButtonIsReadyOnlyWhileItsNextLevelCanBeBoughtNow) {
    GameData& data = Start();
    TalentView& card = TalentCard();
    struct Case {
        const char* what;
        int gold;
        int bought;
        bool ready;
    };
    // Rows must go in rising order of bought, since levels are never taken back between cases. The
    // first level costs 150, so 1000 coin is enough and 100 is not.
    const Case cases[] = {
        {"affordable", 1000, 0, true},
        {"short of coin", 100, 0, false},
        {"locked by the player's level", 1000, 1, false},
    };
    for (const Case& c : cases) {
        // Coin is filled up first to pay for the levels the case needs, then set to the case's own
        // amount, so the cost of getting there does not leak into the check.
        data.CurrenciesGroup().SetGold(1000);
        while (data.TalentsGroup().GetLevel(kVitality) < c.bought) ASSERT_TRUE(data.TalentsGroup().Upgrade(kVitality));
        data.CurrenciesGroup().SetGold(c.gold);
        card.Init(FirstRow(data, kVitality));
        EXPECT_EQ(card.m_BtnUpgrade->IsInteractable(), c.ready) << c.what;
    }
}

TEST_F(HomeMarksTest, TheTalentBadgeGoesOutWhenTheLastAffordableLevelIsBought) {
    GameData& data = Start();
    MainMenuPanel& menu = Make("Menu").AddComponent<MainMenuPanel>();
    SceneObject& badge = Make("BuzzTalent");
    menu.m_BuzzTalent = &badge;
    TalentView& card = TalentCard();
    // Exactly the price of the first level, so buying it leaves 0.
    data.CurrenciesGroup().SetGold(150);
    menu.CheckNotifications();
    ASSERT_TRUE(badge.ActiveSelf());

    card.Init(FirstRow(data, kVitality));
    // CheckNotifications is not called again after this, so the badge has to go out as a result of
    // the purchase itself.
    card.BtnUpgrade_Pressed();
    ASSERT_EQ(data.TalentsGroup().GetLevel(kVitality), 1);
    EXPECT_FALSE(badge.ActiveSelf()) << "no coin left for any talent";
}

// An upgrade pays the scraps that another item's upgrade arrow was counting on.
TEST_F(HomeMarksTest, AnUpgradeTakesTheArrowOffEveryCardItLeftUnaffordable) {
    GameData& data = Start();
    EquipmentsGroup& gear = data.EquipmentsGroup();
    std::shared_ptr<EquipmentItem> worn = gear.CreateNewEquipmentItemAndAddToInventory(13, 1, 1);
    std::shared_ptr<EquipmentItem> spare = gear.CreateNewEquipmentItemAndAddToInventory(13, 1, 1);
    gear.Equip(worn);
    data.CurrenciesGroup().SetGold(1000);
    // Both items share id, rarity and level, so this pays for one upgrade of either but not of
    // both. Coin is plentiful, which leaves scraps as the limit.
    data.CurrenciesGroup().SetWeaponMat(worn->GetMaterialsRequired());
    SceneObject& root = Make("Equipment");
    EquipmentPanel& panel = root.AddComponent<EquipmentPanel>();
    panel.m_SlotWeapon = &root.AddComponent<EquipmentEquippedSlot>();
    panel.m_SlotWeapon->m_IconCanUpgrade = &Make("CanUpgrade", &root.GetTransform());
    SceneObject& grid = Make("Grid", &root.GetTransform());
    panel.m_AllItemViews = {Ref<EquipmentSlot>(&ItemCard("Card", &grid.GetTransform()))};
    Loop::RunFrame(0.0f);
    panel.Refresh();
    EquipmentSlot* spareCard = panel.GetItemView(spare->Id());
    ASSERT_TRUE(spareCard);
    ASSERT_TRUE(spareCard->m_IconCanUpgrade->ActiveSelf());

    // Upgrades the item directly, not through the panel, and no Refresh follows: the arrows must
    // react to the change in the data.
    ASSERT_TRUE(worn->Upgrade());
    EXPECT_FALSE(spareCard->m_IconCanUpgrade->ActiveSelf()) << "no weapon scraps left";
    EXPECT_FALSE(panel.m_SlotWeapon->m_IconCanUpgrade->ActiveSelf());
}

// Claimed rows and rows not reached share one background; only the latter show their rewards in grey. One row
// view shows all three in turn, as the recycling list does.
TEST_F(HomeMarksTest, OnlyAStageRewardRowNotReachedYetShowsItsRewardsInGrey) {
    GameData& data = Start();
    std::shared_ptr<MapData> map = data.MapsGroup().GetMap(1);
    // With stage 4 reached and stage 2 claimed, row 6 is not reached, row 2 is claimed and row 4
    // is waiting to be claimed.
    map->SetHighestStage(4);
    ASSERT_TRUE(map->ClaimStageRewards(2));
    SceneObject& rowObject = Make("Row");
    StageRewardView& row = rowObject.AddComponent<StageRewardView>();
    for (const char* name : {"Coin", "Scraps"}) {
        SceneObject& tileObject = Make(name, &rowObject.GetTransform());
        ItemView& tile = tileObject.AddComponent<ItemView>();
        tile.imgBg = &tileObject.AddComponent<Image>();
        tile.imgIcon = &Make("Icon", &tileObject.GetTransform()).AddComponent<Image>();
        row.m_RewardViews.emplace_back(&tile);
    }
    struct Case {
        int stage;
        bool grey;
    };
    // The grey row comes first, so the two after it prove that Init also clears the flag on a
    // reused view.
    for (Case c : {Case{6, true}, Case{2, false}, Case{4, false}}) {
        const StageRewardDefinition* shown = nullptr;
        for (const StageRewardDefinition& r : BuiltinData::Instance().stageRewards)
            if (r.mapId == 1 && r.stage == c.stage) shown = &r;
        ASSERT_TRUE(shown);
        row.Init(shown);
        for (const Ref<ItemView>& view : row.m_RewardViews) {
            // A hidden tile could still carry flags from the row before, so visibility is checked
            // first.
            ASSERT_TRUE(view->Owner().ActiveSelf()) << "two rewards on each of these rows";
            EXPECT_EQ(view->imgBg->grey, c.grey) << "stage " << c.stage;
            EXPECT_EQ(view->imgIcon->grey, c.grey) << "stage " << c.stage;
        }
    }
}

}  // namespace
}  // namespace harrow
