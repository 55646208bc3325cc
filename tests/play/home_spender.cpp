/*
 * Plays a visit to the home screens by pressing their buttons and running frames in between, while
 * OpenWorld and GiveGear change the player's data directly. Run collects first, so that the coin
 * and items are there to use, then equips, merges, equips again and buys one upgrade at a time
 * until a purchase takes no gold. Most steps look the panel or popup up again after waiting,
 * because a press can change what is on screen. The counters grow over the life of the object and
 * are read by Summary.
 */
#include "tests/play/home_spender.h"

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/text/text.h"
#include "engine/scene/scene.h"
#include "game/home/main_menu_panel.h"
#include "game/home/panels/talent_panel.h"
#include "game/home/popups/rewards_popup.h"
#include "game/home/shop/shop_item_view.h"
#include "game/meta/game_data.h"
#include "game/meta/groups/currencies_group.h"
#include "game/meta/groups/equipments_group.h"
#include "game/meta/groups/maps_group.h"
#include "game/meta/groups/talents_group.h"
#include "game/meta/records/definitions.h"

namespace harrow {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Panels slide in and popups fade in over a little less than this.
constexpr float kSettle = 0.8f;
// Bounds on each loop, so that a screen that ignores its button cannot hold the visit forever.
constexpr int kMostSteps = 200;

// Buttons are pressed here by calling Press directly rather than by a tap at a point, so this
// check stands in for what a player could reach: the button must exist, be active and be
// interactable.
bool Pressable(const Ref<Button>& button) {
    const Button* b = button.TryGet();
    return b && b->Owner().ActiveInHierarchy() && b->interactable;
}

// A snapshot of shared pointers, so the items stay valid for the caller even if the inventory
// changes during its loop. Empty places are dropped, which lets callers use each entry without a
// null check.
std::vector<std::shared_ptr<EquipmentItem>> Items(GameData& data) {
    std::vector<std::shared_ptr<EquipmentItem>> items;
    EquipmentInventoryData& inventory = data.EquipmentsGroup().Inventory();
    for (int i = 0; i < inventory.Count(); ++i)
        if (inventory.Item(i)) items.push_back(inventory.Item(i));
    return items;
}

int SlotOf(const EquipmentItem& item) {
    return item.Definition().slot;
}

// The next thing to buy: an equipped item's level or a talent's, whichever costs less coin.
struct Purchase {
    // At most one of `item` and `talent` is set; with neither there is nothing to buy.
    std::shared_ptr<EquipmentItem> item;
    const TalentDefinition* talent = nullptr;
    // Starts at the largest int, so that the first real candidate is cheaper.
    int cost = std::numeric_limits<int>::max();
};

// Compares with a strict less-than and looks at items before talents, so on equal cost the earlier
// one stays: an item at 300 beats a talent at 300. The gold held is not compared with the cost
// here; UpgradeCheapest finds that out from the button and the gold paid.
Purchase Cheapest(GameData& data) {
    Purchase best;
    for (const std::shared_ptr<EquipmentItem>& item : Items(data)) {
        if (!item->IsEquipped() || !item->CanUpgrade()) continue;
        int cost = item->GetCoinRequired();
        if (cost < best.cost) best = {item, nullptr, cost};
    }
    TalentsGroup& talents = data.TalentsGroup();
    for (const TalentDefinition* row : talents.GetTalents()) {
        int level = 0, map = 0, cost = 0;
        if (!row || !talents.CanUnlockOrUpgrade(row->group, level, map, cost)) continue;
        // This price replaces the one filled in by the check above. A negative price must be
        // refused, since -1 would otherwise beat every real cost.
        cost = talents.GetCostNextLevel(row->group);
        if (cost >= 0 && cost < best.cost) best = {nullptr, row, cost};
    }
    return best;
}

// Finds the view by the start of its label, as the data row holds no link to it. The " (" closes
// the name: for a group called Attack, "Attack (3)" matches while "Attack Speed (3)" does not.
TalentView* ViewOf(const TalentPanel& panel, const TalentDefinition& row) {
    const std::string name = row.GroupName() + " (";
    for (const Ref<TalentView>& view : panel.m_TalentViews) {
        TalentView* v = view.TryGet();
        if (v && v->Owner().ActiveInHierarchy() && v->m_TxtName && v->m_TxtName->GetText().rfind(name, 0) == 0)
            return v;
    }
    return nullptr;
}

// As a tap on the tab's button does, so that the tab bar shows the same tab as the pager.
void OpenTab(MainMenuPanel& menu, MainMenuPanel::Tab tab) {
    if (Toggle* toggle = menu.TabToggle(tab)) {
        toggle->SetIsOn(true);
    } else {
        // Without a toggle for the tab, the pager is switched directly.
        menu.SwitchTab(tab, false);
    }
}

}  // namespace

bool OpenWorld(int world, std::string& error) {
    GameData* data = GameData::Instance();
    if (!data || !data->Initialized()) {
        error = "open-world needs the player's data, and none is loaded";
        return false;
    }
    // Checked before anything is written, so an unknown world leaves the profile as it was.
    if (!data->MapsGroup().GetMap(world)) {
        error = Format("open-world: there is no world {0}", world);
        return false;
    }
    // For world 3, maps 1 and 2 are set to their last stage and map 3 itself is not touched; for
    // world 1 the loop does nothing.
    for (int id = 1; id < world; ++id)
        if (std::shared_ptr<MapData> map = data->MapsGroup().GetMap(id)) map->SetHighestStage(map->TotalStages());
    GameData::SaveUnforced();
    return true;
}

bool GiveGear(int row, int rarity, int level, bool equip, std::string& error) {
    GameData* data = GameData::Instance();
    if (!data || !data->Initialized()) {
        error = "give-gear needs the player's data, and none is loaded";
        return false;
    }
    // Refused before the call below, because creating the item also puts it in the inventory.
    if (rarity < 1 || rarity > 6) {
        error = Format("give-gear: rarity {0} is not one of 1 to 6", rarity);
        return false;
    }
    std::shared_ptr<EquipmentItem> item =
        data->EquipmentsGroup().CreateNewEquipmentItemAndAddToInventory(row, rarity, level);
    if (!item) {
        error = Format("give-gear: the equipment table has no row {0}", row);
        return false;
    }
    if (equip) data->EquipmentsGroup().Equip(item);
    // Saved after the optional equip, so that one save covers both changes.
    GameData::SaveUnforced();
    return true;
}

// Any positive time runs at least one frame; zero runs none.
void HomeSpender::Wait(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) frame_();
}

// Searches the scene again on each round, since a press can close one popup and bring up another.
// It stops when no popup has a pressable confirm button or draws left.
void HomeSpender::ClaimPopups() {
    // Offline earnings, level gifts and what a claim paid wait on their "CLAIM"; a chest's draws come one by
    // one, each on a tap of the card, and only the last shows "CLAIM".
    for (int i = 0; i < kMostSteps; ++i) {
        RewardsPopup* open = nullptr;
        for (RewardsPopup* popup : Scenes::Active().FindComponents<RewardsPopup>()) {
            // Null for a plain rewards popup, which then counts only through its confirm button.
            auto* draws = dynamic_cast<RewardOneByOnePopup*>(popup);
            if (Pressable(popup->m_BtnConfirm) || (draws && draws->RewardsLeft() > 0)) open = popup;
        }
        if (!open) break;
        if (Pressable(open->m_BtnConfirm)) {
            open->m_BtnConfirm->Press();
        } else {
            open->BtnBack_Pressed();
        }
        // Counts presses rather than popups, so a chest whose draws are tapped through one by one
        // adds several.
        ++claims_;
        Wait(kSettle);
    }
}

void HomeSpender::ClaimStageRewards() {
    MainMenuPanel* menu = MainMenuPanel::Instance();
    if (!menu) return;
    menu->ShowStageRewardsPanel();
    Wait(kSettle);
    for (int i = 0; i < kMostSteps; ++i) {
        StageRewardsPanel* panel = menu->GetStageRewardsPanel();
        StageRewardView* row = panel ? panel->GetClaimableStageRewardView() : nullptr;
        if (!row || !row->BtnClaim()) break;
        row->BtnClaim()->Press();
        ++claims_;
        Wait(kSettle);
        // The popup a claim brings up is cleared before the next row is looked for.
        ClaimPopups();
    }
    // The back key is pressed only while the panel is still open; otherwise it would go to the
    // screen behind.
    if (StageRewardsPanel* panel = menu->GetStageRewardsPanel(); panel && panel->Owner().ActiveInHierarchy()) {
        back_();
        Wait(kSettle);
    }
}

void HomeSpender::OpenChestsByKey() {
    MainMenuPanel* menu = MainMenuPanel::Instance();
    if (!menu) return;
    OpenTab(*menu, MainMenuPanel::Tab::Shop);
    Wait(kSettle);
    for (int i = 0; i < kMostSteps; ++i) {
        ChestView* keyed = nullptr;
        // The search does not stop at a match, so the last chest found with a pressable key button
        // is opened. One chest is opened per round, and its rewards are cleared before the next.
        for (ChestView* chest : Scenes::Active().FindComponents<ChestView>())
            if (Pressable(chest->m_BtnOpenByKey)) keyed = chest;
        if (!keyed) break;
        keyed->m_BtnOpenByKey->Press();
        ++chests_;
        Wait(kSettle);
        ClaimPopups();
    }
}

void HomeSpender::EquipStrongest() {
    GameData* data = GameData::Instance();
    MainMenuPanel* menu = MainMenuPanel::Instance();
    if (!data || !menu) return;
    OpenTab(*menu, MainMenuPanel::Tab::Equipment);
    Wait(kSettle);
    // Per slot the strongest item; on a tie the one worn stays.
    std::map<int, std::shared_ptr<EquipmentItem>> strongest;
    for (const std::shared_ptr<EquipmentItem>& item : Items(*data)) {
        // Indexing the map creates an empty entry for a new slot, and the test below fills it at
        // once, so no entry is null in the second loop.
        std::shared_ptr<EquipmentItem>& best = strongest[SlotOf(*item)];
        // Pairs compare power first and the worn flag second: (120, worn) beats (120, not worn),
        // but (121, not worn) beats both.
        auto key = [](const EquipmentItem& e) { return std::pair{e.GetPower(), e.IsEquipped()}; };
        if (!best || key(*item) > key(*best)) best = item;
    }
    for (const auto& [slot, item] : strongest) {
        if (item->IsEquipped()) continue;
        menu->ShowSelectEquipmentPanel(item);
        Wait(kSettle);
        SelectEquipmentPanel* panel = menu->m_SelectEquipmentPanel.TryGet();
        if (panel && Pressable(panel->m_BtnEquip)) {
            panel->m_BtnEquip->Press();
            ++equips_;
        } else {
            // When the item cannot be equipped, the panel opened for it is closed again, so that
            // it does not stay in the way of the next slot.
            back_();
        }
        Wait(kSettle);
    }
}

void HomeSpender::Merge() {
    GameData* data = GameData::Instance();
    MainMenuPanel* menu = MainMenuPanel::Instance();
    if (!data || !menu) return;
    // One merge per round, with the inventory read again each time, because a merge changes which
    // items exist and what can still be merged.
    for (int step = 0; step < kMostSteps; ++step) {
        // The equipped item of a mergeable group first, else its strongest: it keeps its level and grows a rarity.
        EquipmentInventoryData& inventory = data->EquipmentsGroup().Inventory();
        std::shared_ptr<EquipmentItem> main;
        for (const std::shared_ptr<EquipmentItem>& item : Items(*data)) {
            if (!item->CanEvolve() || !inventory.CanEvolve(*item)) continue;
            // The reverse order of the key in EquipStrongest: a worn item of power 80 is chosen
            // before an unworn one of power 120.
            auto key = [](const EquipmentItem& e) { return std::pair{e.IsEquipped(), e.GetPower()}; };
            if (!main || key(*item) > key(*main)) main = item;
        }
        if (!main) return;
        menu->ShowBlacksmithPanel();
        Wait(kSettle);
        BlacksmithPanel* smith = menu->m_BlacksmithPanel.TryGet();
        EquipmentSlot* card = smith ? smith->GetItemFromGrid(main->Id()) : nullptr;
        if (!card) return;
        // The main item has to be selected before the cards are filtered, since the filter below
        // depends on which cards the panel still shows after that choice.
        smith->OnGridItemSelected(*card);
        // The weakest fitting cards are given up.
        std::vector<EquipmentSlot*> fits;
        for (const Ref<EquipmentSlot>& c : smith->m_AllItemViews) {
            EquipmentSlot* s = c.TryGet();
            if (s && s->Owner().ActiveSelf() && !s->Hidden() && s->Data() && s->Data() != main) fits.push_back(s);
        }
        std::sort(fits.begin(), fits.end(),
                  [](EquipmentSlot* a, EquipmentSlot* b) { return a->Data()->GetPower() < b->Data()->GetPower(); });
        // All fitting cards are offered in rising power, for example 40, 75, 110, so the smith
        // meets the weakest first. Check then tells whether the merge is complete.
        for (EquipmentSlot* s : fits) smith->OnGridItemSelected(*s);
        // Ends the merging instead of going to the next round, which would pick the same main item
        // from the same inventory.
        if (!smith->Check()) {
            back_();
            Wait(kSettle);
            return;
        }
        smith->m_BtnEvole->Press();
        ++merges_;
        Wait(kSettle);
        back_();
        Wait(kSettle);
    }
}

// Makes one purchase and returns true only if gold was really paid, which is what keeps the loop
// in Run going.
bool HomeSpender::UpgradeCheapest() {
    GameData* data = GameData::Instance();
    MainMenuPanel* menu = MainMenuPanel::Instance();
    if (!data || !menu) return false;
    Purchase next = Cheapest(*data);
    // Read before the press, so that the difference afterwards is the true price: 1000 before and
    // 850 after gives 150.
    int gold = data->CurrenciesGroup().TotalGold();
    if (next.item) {
        OpenTab(*menu, MainMenuPanel::Tab::Equipment);
        menu->ShowSelectEquipmentPanel(next.item);
        Wait(kSettle);
        SelectEquipmentPanel* panel = menu->m_SelectEquipmentPanel.TryGet();
        bool pressed = panel && Pressable(panel->m_BtnUpgrade);
        if (pressed) panel->m_BtnUpgrade->Press();
        // Closes the item's panel whether or not the upgrade was pressed.
        back_();
        Wait(kSettle);
        upgrades_ += pressed ? 1 : 0;
    } else if (next.talent) {
        OpenTab(*menu, MainMenuPanel::Tab::Talent);
        Wait(kSettle);
        TalentPanel* panel = menu->TalentScreen();
        TalentView* view = panel ? ViewOf(*panel, *next.talent) : nullptr;
        if (!view || !Pressable(view->m_BtnUpgrade)) return false;
        view->m_BtnUpgrade->Press();
        Wait(kSettle);
        ++talents_;
    } else {
        return false;
    }
    int paid = gold - data->CurrenciesGroup().TotalGold();
    spent_ += paid;
    // A button that could not be pressed leaves the gold unchanged, so the result is false and the
    // buying ends.
    return paid > 0;
}

bool HomeSpender::Run(std::string& error) {
    if (!MainMenuPanel::Instance() || !GameData::Instance()) {
        error = "spend is for the home screens, and none are open";
        return false;
    }
    Wait(kSettle);
    ClaimPopups();
    ClaimStageRewards();
    OpenChestsByKey();
    EquipStrongest();
    Merge();
    // Merging can change the power of items and use some up, so the strongest of a slot may be
    // another one now.
    EquipStrongest();
    // The condition does the buying; the bound allows at most 200 purchases in a visit.
    for (int i = 0; i < kMostSteps && UpgradeCheapest(); ++i) {
    }
    ClaimPopups();
    if (MainMenuPanel* menu = MainMenuPanel::Instance()) OpenTab(*menu, MainMenuPanel::Tab::Campain);
    Wait(kSettle);
    // The result says only that the home screens were there; a visit that found nothing to claim
    // or buy succeeds too.
    return true;
}

std::string HomeSpender::Summary() const {
    GameData* data = GameData::Instance();
    if (!data) return "spend: no player data";
    // Only worn items count towards the power.
    int power = 0;
    for (const std::shared_ptr<EquipmentItem>& item : Items(*data))
        if (item->IsEquipped()) power += item->GetPower();
    // The gold, gems, power and open map are read now, not remembered from the visit, so call this
    // after Run. Without an open map, 0 is printed.
    std::shared_ptr<MapData> open = data->MapsGroup().GetMapHightMap();
    return Format("spend: claims {0} chests {1} equips {2} merges {3} upgrades {4} talents {5} coin {6}; ", claims_,
                  chests_, equips_, merges_, upgrades_, talents_, spent_) +
           Format("gold {0} gems {1} power {2} open {3}", data->CurrenciesGroup().TotalGold(),
                  data->CurrenciesGroup().TotalGem(), power, open ? open->GetDefinition().id : 0);
}

}  // namespace harrow
