#include "game/home/equipment/select_equipment_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "framework/core/component_extension.h"
#include "game/home/equipment/equipment_panel.h"
#include "game/home/main_menu_panel.h"
#include "game/meta/builtin_data.h"
#include "game/meta/definitions.h"
#include "game/meta/equipments_group.h"
#include "game/meta/game_data.h"
#include "game/meta/general_assets.h"
#include "game/meta/stats.h"

namespace harrow {
namespace {

constexpr int kWeaponSlot = 1;
constexpr int kGoldRarity = 5;
constexpr float kReloadScale = 10.0f;

TotalStats TotalsAt(const EquipmentItem& item, int level) {
    TotalStats totals;
    totals.AddMods(item.GetMods(level, 0, 0.0f));
    return totals;
}

float ReloadSpeed(const TotalStats& t) {
    return t.ReloadTimeTotal() > 0.0f ? kReloadScale / t.ReloadTimeTotal() : 0.0f;
}

std::string Number(float v) {
    return FloatG7(std::round(v * 10.0f) / 10.0f);
}

EquipmentPanel* Screen() {
    MainMenuPanel* menu = MainMenuPanel::Instance();
    return menu ? menu->EquipmentScreen() : nullptr;
}

}  // namespace

void SelectEquipmentPanel::Start() {
    if (m_BtnUpgrade) {
        m_BtnUpgrade->reportGreyedPresses = true;
        m_BtnUpgrade->clicked.Add(this, &SelectEquipmentPanel::BtnUpgrade_Pressed);
        m_BtnUpgrade->greyedPressed.Add(this, &SelectEquipmentPanel::OnUpgradeRefused);
    }
    if (m_BtnEquip) m_BtnEquip->clicked.Add(this, &SelectEquipmentPanel::BtnEquip_Pressed);
    if (m_BtnPrev) m_BtnPrev->clicked.Add(this, &SelectEquipmentPanel::BtnPrev_Pressed);
    if (m_BtnNext) m_BtnNext->clicked.Add(this, &SelectEquipmentPanel::BtnNext_Pressed);
}

void SelectEquipmentPanel::OnDisable() {
    PanelController::OnDisable();
    Follow(nullptr);
}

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

std::string SelectEquipmentPanel::WeaponStatLines(const EquipmentItem& item) {
    int level = item.Level();
    // The table ends at the rarity's last level: the next level is capped there.
    int next = std::min(level + 1, item.MaxLevel());
    TotalStats now = TotalsAt(item, level);
    TotalStats then = TotalsAt(item, next);
    int weaponId = item.Definition().id;
    struct Row {
        const char* name;
        float a, b;
    };
    const Row rows[] = {
        {"Damage", std::round(now.GetTotalAtkToDisplay(weaponId)), std::round(then.GetTotalAtkToDisplay(weaponId))},
        {"Range", now.AttackRangeTotal(), then.AttackRangeTotal()},
        {"Fire Rate", now.FireRateTotal(), then.FireRateTotal()},
        {"Accurracy", now.AccuracyTotal(), then.AccuracyTotal()},
        {"Reload Speed", ReloadSpeed(now), ReloadSpeed(then)},
        {"Magazine", static_cast<float>(now.MagazineTotal()), static_cast<float>(then.MagazineTotal())},
    };
    std::string out;
    for (const Row& row : rows) {
        if (row.a == 0.0f && row.b == 0.0f) continue;
        if (!out.empty()) out += "\n";
        out += std::string(row.name) + ": " + Number(row.a);
        if (row.b != row.a) out += "  >  " + Number(row.b);
    }
    return out;
}

std::string SelectEquipmentPanel::ModLines(const EquipmentItem& item) {
    std::string out;
    for (const Mod& mod : item.GetMods(0, 0, 0.0f)) {
        const ModDefinition* def = BuiltinData::Instance().GetMod(mod.id);
        if (!def) continue;
        std::vector<std::string> values;
        for (float v : mod.values) values.push_back((def->addSign && v > 0.0f ? "+" : "") + FloatG7(v));
        std::string line = def->description;
        for (size_t i = 0; i < values.size(); ++i) {
            std::string hole = "{" + IntText(static_cast<int64_t>(i)) + "}";
            for (size_t at = line.find(hole); at != std::string::npos; at = line.find(hole, at + values[i].size()))
                line.replace(at, hole.size(), values[i]);
        }
        if (!out.empty()) out += "\n";
        out += "> " + line;
    }
    return out;
}

void SelectEquipmentPanel::Init(std::shared_ptr<EquipmentItem> item) {
    GameData* data = GameData::Instance();
    if (!item || !data) return;
    data->EquipmentsGroup().Inventory().RemoveBuzzId(item->Id());
    Follow(item);
    const EquipmentDefinition& def = item->Definition();
    GeneralAssets& assets = GeneralAssets::Instance();
    int rarity = item->Rarity();
    Color light = rarity >= 0 && rarity < static_cast<int>(assets.rarityLightColors.size())
                      ? assets.rarityLightColors[static_cast<size_t>(rarity)]
                      : Color::White();
    if (m_TxtName) m_TxtName->SetText(def.name);
    if (m_TxtDescription) m_TxtDescription->SetText(def.description);
    if (m_ImgIcon) m_ImgIcon->SetSprite(item->GetIcon().TryGet());
    if (m_ImgFrame) m_ImgFrame->SetSprite(assets.raritySlots.GetAsset(rarity - 1).TryGet());
    if (m_TxtLevel) m_TxtLevel->SetText(Format("Lv.{0}/{1}", item->Level(), item->MaxLevel()));
    if (m_TxtRarity) {
        m_TxtRarity->SetText(item->GetRarityName());
        m_TxtRarity->SetColor(light);
    }
    if (m_TxtPower) m_TxtPower->SetText("Power: " + IntText(item->GetPower()));
    if (m_TxtStats) m_TxtStats->SetText(def.slot == kWeaponSlot ? WeaponStatLines(*item) : ModLines(*item));
    if (m_BtnUpgrade) m_BtnUpgrade->SetInteractable(item->CanUpgrade());
    if (m_BtnEquip) {
        bool equipped = item->IsEquipped();
        m_BtnEquip->Owner().SetActive(!(equipped && def.slot == kWeaponSlot));
        if (Text* label = m_BtnEquip->Owner().GetComponentInChildren<Text>())
            label->SetText(equipped ? "Unequip" : "Equip");
    }
    ShowCosts();
    EquipmentPanel* screen = Screen();
    if (m_BtnNext) m_BtnNext->Owner().SetActive(screen && screen->GetNextEquipmentItem(*item));
    if (m_BtnPrev) m_BtnPrev->Owner().SetActive(screen && screen->GetPrevEquipmentItem(*item));
}

void SelectEquipmentPanel::ShowCosts() {
    if (m_MaterialViews.empty() || !m_MaterialViews[0]) return;
    Transform* parent = m_MaterialViews[0]->GetTransform().Parent();
    ComponentExtension::Free(m_MaterialViews);
    if (m_ItemData->Maxed()) return;
    GeneralAssets& assets = GeneralAssets::Instance();
    ItemView& gold = ComponentExtension::Obtain(m_MaterialViews, parent);
    gold.Init(assets.currencyIcons.GetAsset(0).TryGet(), m_ItemData->GetCoinRequired(), kGoldRarity);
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
    Back();
}

void SelectEquipmentPanel::BtnPrev_Pressed() {
    EquipmentPanel* screen = Screen();
    if (!screen || !m_ItemData) return;
    if (std::shared_ptr<EquipmentItem> prev = screen->GetPrevEquipmentItem(*m_ItemData)) Init(prev);
}

void SelectEquipmentPanel::BtnNext_Pressed() {
    EquipmentPanel* screen = Screen();
    if (!screen || !m_ItemData) return;
    if (std::shared_ptr<EquipmentItem> next = screen->GetNextEquipmentItem(*m_ItemData)) Init(next);
}

}  // namespace harrow
