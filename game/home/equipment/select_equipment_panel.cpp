/*
 * Shows one inventory item and repaints the whole panel through Init, whether the item was just
 * opened, upgraded, stepped to or reported a change of level or rarity. Init must call Follow
 * first, since ShowCosts and the button handlers read the followed item and not an argument. Stat
 * rows, perks and costs are drawn from pools whose first entry also gives the parent to place them
 * under. Each pool is freed before it is filled again, so nothing of the previous item stays in
 * use.
 */
#include "game/home/equipment/select_equipment_panel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/text/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/rectangle.h"
#include "framework/core/helpers/component_extension.h"
#include "game/home/equipment/equipment_panel.h"
#include "game/home/main_menu_panel.h"
#include "game/meta/builtin_data.h"
#include "game/meta/game_data.h"
#include "game/meta/groups/equipments_group.h"
#include "game/meta/records/definitions.h"
#include "game/meta/records/stats.h"
#include "game/meta/services/general_assets.h"

namespace harrow {
namespace {

constexpr int kWeaponSlot = 1;
constexpr int kGoldRarity = 5;
// Reload speed is this divided by the reload time, so a shorter reload makes a longer bar: a time
// of 2 gives 5, and 0.5 gives 20, a full bar.
constexpr float kReloadScale = 10.0f;
// The full values of the weapon bars; damage is full at the rarity's last level.
constexpr float kRangeFull = 5.0f;
constexpr float kFireRateFull = 25.0f;
constexpr float kAccuracyFull = 100.0f;
constexpr float kReloadFull = 20.0f;
constexpr float kMagazineFull = 100.0f;
const Vector2 kPerkBubbleSize{300.0f, 100.0f};

// Starts from new totals on each call, so the mods of one level never add to those of another.
TotalStats TotalsAt(const EquipmentItem& item, int level) {
    TotalStats totals;
    totals.AddMods(item.GetMods(level, 0, 0.0f));
    return totals;
}

// A reload time of 0 or less gives speed 0 instead of a division by zero. If that holds at all
// three levels, ShowBarStat drops the row.
float ReloadSpeed(const TotalStats& t) {
    return t.ReloadTimeTotal() > 0.0f ? kReloadScale / t.ReloadTimeTotal() : 0.0f;
}

// Null while there is no main menu. Callers then hide the next and previous buttons or ignore the
// press.
EquipmentPanel* Screen() {
    MainMenuPanel* menu = MainMenuPanel::Instance();
    return menu ? menu->EquipmentScreen() : nullptr;
}

}  // namespace

void SelectEquipmentPanel::Start() {
    if (m_BtnUpgrade) {
        // Lets a press on the greyed button reach OnUpgradeRefused, so the player is told why
        // nothing happens.
        m_BtnUpgrade->reportGreyedPresses = true;
        m_BtnUpgrade->clicked.Add(this, &SelectEquipmentPanel::BtnUpgrade_Pressed);
        m_BtnUpgrade->greyedPressed.Add(this, &SelectEquipmentPanel::OnUpgradeRefused);
    }
    if (m_BtnEquip) m_BtnEquip->clicked.Add(this, &SelectEquipmentPanel::BtnEquip_Pressed);
    if (m_BtnPrev) m_BtnPrev->clicked.Add(this, &SelectEquipmentPanel::BtnPrev_Pressed);
    if (m_BtnNext) m_BtnNext->clicked.Add(this, &SelectEquipmentPanel::BtnNext_Pressed);
    if (m_BtnCompare) m_BtnCompare->clicked.Add(this, &SelectEquipmentPanel::BtnCompare_Pressed);
}

void SelectEquipmentPanel::OnDisable() {
    PanelController::OnDisable();
    // The item is shared and can outlive the panel's showing, so its events are unhooked here. The
    // panel holds no item afterwards, and Init must run again before its buttons act on one.
    Follow(nullptr);
}

// Unhooks the old item before hooking the new one. Reinit passes the same item again, and without
// the removal each repaint would add another pair of handlers. The item is taken by value, so it
// stays alive while m_ItemData is replaced.
void SelectEquipmentPanel::Follow(std::shared_ptr<EquipmentItem> item) {
    if (m_ItemData) {
        m_ItemData->onLevelChanged.RemoveAll(this);
        m_ItemData->onRarityChanged.RemoveAll(this);
    }
    m_ItemData = std::move(item);
    if (!m_ItemData) return;
    m_ItemData->onLevelChanged.Add(this, &SelectEquipmentPanel::Reinit);
    m_ItemData->onRarityChanged.Add(this, &SelectEquipmentPanel::Reinit);
}

std::vector<SelectEquipmentPanel::StatRow> SelectEquipmentPanel::WeaponStatRows(const EquipmentItem& item) {
    int level = item.Level();
    // The upgrade table ends at the rarity's last level: the next level is capped there.
    TotalStats now = TotalsAt(item, level);
    // At level 9 of 10 this reads level 10; at level 10 it reads 10 again, so next equals now and
    // the bar promises no gain.
    TotalStats next = TotalsAt(item, std::min(level + 1, item.MaxLevel()));
    TotalStats last = TotalsAt(item, item.MaxLevel());
    int weaponId = item.Definition().id;
    // Rounded here because damage(last) is also the full value of the damage row: ceiling and full
    // are then the same number and the ceiling layer fills the bar exactly.
    auto damage = [weaponId](const TotalStats& t) { return std::round(t.GetTotalAtkToDisplay(weaponId)); };
    // Applies one stat function to all three totals, in StatRow's field order: now, next, last.
    auto row = [&](const char* name, float full, auto stat) {
        return StatRow{name, full, stat(now), stat(next), stat(last)};
    };
    std::vector<StatRow> rows = {
        row("Damage", damage(last), damage),
        row("Range", kRangeFull, [](const TotalStats& t) { return t.AttackRangeTotal(); }),
        row("Fire Rate", kFireRateFull, [](const TotalStats& t) { return t.FireRateTotal(); }),
        row("Accurracy", kAccuracyFull, [](const TotalStats& t) { return t.AccuracyTotal(); }),
        row("Reload Speed", kReloadFull, ReloadSpeed),
        row("Magazine", kMagazineFull, [](const TotalStats& t) { return static_cast<float>(t.MagazineTotal()); }),
    };
    return rows;
}

bool SelectEquipmentPanel::ShowBarStat(const std::string& name, float full, float current, float next, float maximum) {
    if (current == 0.0f && next == 0.0f && maximum == 0.0f) return false;
    // Without a first entry there is no parent to put a row under, so nothing is shown.
    if (m_EquipmentStatViews.empty() || !m_EquipmentStatViews[0]) return false;
    EquipmentStatView& view =
        ComponentExtension::Obtain(m_EquipmentStatViews, m_EquipmentStatViews[0]->GetTransform().Parent());
    // The order changes here: this method takes next before maximum, while the bar takes the
    // ceiling before next. Swapping them would exchange two layers.
    view.Init(name, full, current, maximum, next);
    // A view taken from the pool may sit anywhere among its siblings; moving it last keeps the
    // rows in the order of the calls.
    view.GetTransform().SetAsLastSibling();
    view.Owner().SetActive(true);
    return true;
}

// Tells how many of totalSteps are reached when each step costs more than the one before: step k
// costs minStep + k * d, with d chosen so that all steps add up to max - min. For 0 to 100 in 4
// steps with minStep 10, d is 6 and the steps cost 16, 22, 28 and 34. totalSteps must be above 0.
int SelectEquipmentPanel::CalcStepBar(float current, float max, float min, int totalSteps, float minStep) {
    float n = static_cast<float>(totalSteps);
    float d = (max - min - n * minStep) * 2.0f / ((n + 1.0f) * n);
    float step = 0.0f;
    if (d <= 0.0f) {
        // The minimum steps alone fill the range, so all steps cost minStep: with max 30, min 0, 4
        // steps and minStep 10, a current of 25 gives 2.5, shown as 3.
        step = (current - min) / minStep;
    } else {
        // Solves x * minStep + d * x * (x + 1) / 2 = current - min for x, taking the positive
        // root. In the example above, a current of 50 gives about 2.46.
        float s = 2.0f * minStep / d + 1.0f;
        step = (std::sqrt(s * s + 8.0f * (current - min) / d) - s) / 2.0f;
    }
    if (step < 0.0f) return 0;
    if (step > n) return totalSteps;
    // A step begun counts as a whole one, so 2.46 becomes 3.
    return static_cast<int>(std::ceil(step));
}

// The fraction moves in whole steps: 3 of 4 gives 0.75.
float SelectEquipmentPanel::CalcPercentBar(float current, float max, float min, int totalSteps, float minStep) {
    return static_cast<float>(CalcStepBar(current, max, min, totalSteps, minStep)) / static_cast<float>(totalSteps);
}

std::string SelectEquipmentPanel::ModLines(const EquipmentItem& item) {
    std::string out;
    for (const Mod& mod : item.GetMods(0, 0, 0.0f)) {
        const ModDefinition* def = BuiltinData::Instance().GetMod(mod.id);
        if (!def) continue;
        // The break goes in front of a line once there is text, so a mod with no definition leaves
        // no blank line.
        if (!out.empty()) out += "\n";
        out += def->Line(mod.values);
    }
    return out;
}

// With no item or no player data the panel keeps what it showed.
void SelectEquipmentPanel::Init(std::shared_ptr<EquipmentItem> item) {
    GameData* data = GameData::Instance();
    if (!item || !data) return;
    data->EquipmentsGroup().Inventory().RemoveBuzzId(item->Id());
    Follow(item);
    ShowHeader(*item);
    ShowStats(*item);
    ShowButtons(*item);
    ShowCosts();
    ShowPerks(*item);
}

// The picture, the texts and the power; the name, level and rarity read in the rarity's colour.
void SelectEquipmentPanel::ShowHeader(const EquipmentItem& item) {
    const EquipmentDefinition& def = item.Definition();
    GeneralAssets& assets = GeneralAssets::Instance();
    int rarity = item.Rarity();
    // Colours are indexed by the rarity itself, the frames below by rarity - 1. A rarity outside
    // the colour list reads white.
    Color light = rarity >= 0 && rarity < static_cast<int>(assets.rarityLightColors.size())
                      ? assets.rarityLightColors[static_cast<size_t>(rarity)]
                      : Color::White();
    if (m_TxtDescription) m_TxtDescription->SetText(def.description);
    if (m_ImgIcon) m_ImgIcon->SetSprite(item.GetIcon().TryGet());
    if (m_ImgFrame) m_ImgFrame->SetSprite(assets.raritySlots.GetAsset(rarity - 1).TryGet());
    // Raw pointers let a missing text be skipped in the loop.
    const std::pair<Text*, std::string> tinted[] = {
        {m_TxtName.TryGet(), def.name},
        {m_TxtLevel.TryGet(), Format("Lv.{0}/{1}", item.Level(), item.MaxLevel())},
        {m_TxtRarity.TryGet(), item.GetRarityName()},
    };
    for (const auto& [text, value] : tinted) {
        if (!text) continue;
        text->SetText(value);
        text->SetColor(light);
    }
    if (m_TxtPower) m_TxtPower->SetText("Power: " + IntText(item.GetPower()));
}

// An equipped weapon cannot be taken off, only replaced; next and previous show where the screen has another item.
void SelectEquipmentPanel::ShowButtons(const EquipmentItem& item) {
    if (m_BtnUpgrade) m_BtnUpgrade->SetInteractable(item.CanUpgrade());
    if (m_BtnEquip) {
        bool equipped = item.IsEquipped();
        m_BtnEquip->Owner().SetActive(!(equipped && item.Definition().slot == kWeaponSlot));
        if (Text* label = m_BtnEquip->Owner().GetComponentInChildren<Text>())
            label->SetText(equipped ? "Unequip" : "Equip");
    }
    EquipmentPanel* screen = Screen();
    if (m_BtnNext) m_BtnNext->Owner().SetActive(screen && screen->GetNextEquipmentItem(item));
    if (m_BtnPrev) m_BtnPrev->Owner().SetActive(screen && screen->GetPrevEquipmentItem(item));
}

void SelectEquipmentPanel::ShowStats(const EquipmentItem& item) {
    bool weapon = item.Definition().slot == kWeaponSlot;
    if (m_BarStatsContainer) m_BarStatsContainer->SetActive(weapon);
    if (m_TextStatsContainer) m_TextStatsContainer->SetActive(!weapon);
    if (m_BtnCompare) m_BtnCompare->Owner().SetActive(weapon);
    // Freed before the branch, so going from a weapon to other gear leaves no weapon rows in use.
    ComponentExtension::Free(m_EquipmentStatViews);
    if (!weapon) {
        if (m_TxtStats) m_TxtStats->SetText(ModLines(item));
        return;
    }
    for (const StatRow& row : WeaponStatRows(item)) ShowBarStat(row.name, row.full, row.value, row.next, row.maximum);
}

void SelectEquipmentPanel::ShowPerks(const EquipmentItem& item) {
    // Freed before the checks below, so an item without perks also clears the icons of the last
    // one.
    ComponentExtension::Free(m_PerkViews);
    if (m_PerkViews.empty() || !m_PerkViews[0]) return;
    Transform* parent = m_PerkViews[0]->GetTransform().Parent();
    std::optional<std::vector<const WeaponPerkDefinition*>> perks = item.GetPerks();
    if (!perks) return;
    for (const WeaponPerkDefinition* perk : *perks) {
        if (!perk) continue;
        PerkView& view = ComponentExtension::Obtain(m_PerkViews, parent);
        view.Owner().SetActive(true);
        view.GetTransform().SetAsLastSibling();
        // The callback captures no perk: it reads the pressed view's current data, which stays
        // right when the pool reuses the view.
        view.Init(perk, [](PerkView& pressed) {
            MainMenuPanel* menu = MainMenuPanel::Instance();
            if (!menu || !pressed.Data()) return;
            menu->ShowMessageBubble(dynamic_cast<Rectangle*>(&pressed.GetTransform()), pressed.Data()->description,
                                    kPerkBubbleSize, false);
        });
    }
}

void SelectEquipmentPanel::ShowCosts() {
    if (m_MaterialViews.empty() || !m_MaterialViews[0]) return;
    Transform* parent = m_MaterialViews[0]->GetTransform().Parent();
    ComponentExtension::Free(m_MaterialViews);
    // The old costs are already freed, so an item at its last level shows none.
    if (m_ItemData->Maxed()) return;
    GeneralAssets& assets = GeneralAssets::Instance();
    ItemView& gold = ComponentExtension::Obtain(m_MaterialViews, parent);
    gold.Init(assets.currencyIcons.GetAsset(0).TryGet(), m_ItemData->GetCoinRequired(), kGoldRarity);
    // Coins use icon 0 above; material types count from 1, so type 2 takes icon 1.
    ItemView& scrap = ComponentExtension::Obtain(m_MaterialViews, parent);
    scrap.Init(assets.currencyIcons.GetAsset(m_ItemData->GetMaterialType() - 1).TryGet(),
               m_ItemData->GetMaterialsRequired(), 1);
}

void SelectEquipmentPanel::OnUpgradeRefused() {
    if (MainMenuPanel* menu = MainMenuPanel::Instance()) menu->ShowToastMessage("Material shortage!");
}

void SelectEquipmentPanel::BtnUpgrade_Pressed() {
    if (m_ItemData && m_ItemData->Upgrade()) Init(m_ItemData);
}

void SelectEquipmentPanel::BtnEquip_Pressed() {
    if (!m_ItemData) return;
    if (m_ItemData->IsEquipped()) {
        m_ItemData->Unequip();
    } else {
        m_ItemData->Equip();
    }
    // Closes the panel after either choice, so the equip label need not be repainted.
    Back();
}

void SelectEquipmentPanel::BtnPrev_Pressed() {
    EquipmentPanel* screen = Screen();
    if (!screen || !m_ItemData) return;
    // With no neighbour the current item stays.
    if (std::shared_ptr<EquipmentItem> prev = screen->GetPrevEquipmentItem(*m_ItemData)) Init(prev);
}

void SelectEquipmentPanel::BtnNext_Pressed() {
    EquipmentPanel* screen = Screen();
    if (!screen || !m_ItemData) return;
    if (std::shared_ptr<EquipmentItem> next = screen->GetNextEquipmentItem(*m_ItemData)) Init(next);
}

void SelectEquipmentPanel::BtnCompare_Pressed() {
    MainMenuPanel* menu = MainMenuPanel::Instance();
    if (menu && m_ItemData) menu->ShowCompareEquipmentsPanel(m_ItemData);
}

}  // namespace harrow
