/*
 * Lets the player pick two weapons from a grid and draws their stats as rows of paired bars. Every
 * change of the pair goes through SetItems, which stores it, binds the two cards, moves the ticks
 * in the grid and fills the rows with the simple comparison; CompareDetails replaces those rows
 * with totals worked out at the items' levels. Cards and rows are pooled, so a rebuild frees the
 * pool before obtaining entries again.
 */
#include "game/home/equipment/compare_equipments_panel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/text/text.h"
#include "engine/scene/scene_object.h"
#include "framework/core/helpers/component_extension.h"
#include "game/meta/builtin_data.h"
#include "game/meta/game_data.h"
#include "game/meta/groups/equipments_group.h"
#include "game/meta/records/definitions.h"
#include "game/meta/records/stats.h"

namespace harrow {
namespace {

constexpr int kWeaponSlot = 1;
constexpr float kSimpleFull = 100.0f;
constexpr float kReloadScale = 10.0f;

// The totals of a weapon at its level, the next (capped at the table's last row) and the rarity's last level.
struct Levels {
    TotalStats now, next, ceiling;
};

// Without an item all three totals stay as constructed. At the last level the next totals equal
// the current ones: level 10 of 10 asks for min(11, 10) = 10.
Levels LevelsOf(const EquipmentItem* item) {
    Levels out;
    if (!item) return out;
    int level = item->Level();
    out.now.AddMods(item->GetMods(level, 0, 0.0f));
    out.next.AddMods(item->GetMods(std::min(level + 1, item->MaxLevel()), 0, 0.0f));
    out.ceiling.AddMods(item->GetMods(item->MaxLevel(), 0, 0.0f));
    return out;
}

// Turns a time into a speed, so that a quicker reload draws a longer bar: a time of 2 gives 5, and
// 0.5 gives 20, the full bar in CompareDetails. A time of zero or less gives 0 instead of dividing
// by it.
float ReloadSpeed(const TotalStats& t) {
    return t.ReloadTimeTotal() > 0.0f ? kReloadScale / t.ReloadTimeTotal() : 0.0f;
}

}  // namespace

void CompareEquipmentsPanel::OnEnable() {
    PanelController::OnEnable();
    RefreshGrid();
}

void CompareEquipmentsPanel::RefreshGrid() {
    GameData* data = GameData::Instance();
    if (!data || !data->Initialized() || m_EquipmentViews.empty() || !m_EquipmentViews[0]) return;
    Transform* parent = m_EquipmentViews[0]->GetTransform().Parent();
    ComponentExtension::Free(m_EquipmentViews);
    EquipmentInventoryData& inventory = data->EquipmentsGroup().Inventory();
    for (int i = 0; i < inventory.Count(); ++i) {
        std::shared_ptr<EquipmentItem> item = inventory.Item(i);
        if (!item || item->Definition().slot != kWeaponSlot) continue;
        EquipmentSlot& card = ComponentExtension::Obtain(m_EquipmentViews, parent);
        card.Owner().SetActive(true);
        card.GetTransform().SetAsLastSibling();
        card.Init(item, [this](EquipmentSlot& c) { OnSelectEquipment(c); });
    }
    // Init has just set each card's tick to whether its item is equipped. MarkGrid must come after
    // it, since in this grid the same tick means chosen for comparison.
    MarkGrid();
}

void CompareEquipmentsPanel::MarkGrid() {
    for (const Ref<EquipmentSlot>& card : m_EquipmentViews) {
        if (!card || !card->Owner().ActiveSelf() || !card->ImgCheck()) continue;
        const std::shared_ptr<EquipmentItem>& item = card->Data();
        card->ImgCheck()->SetActive(item && (item == m_Item1 || item == m_Item2));
    }
}

// The items are taken by value because callers pass m_Item1 and m_Item2 themselves. Both members
// are set before MarkGrid and the power texts, which read them.
void CompareEquipmentsPanel::SetItems(std::shared_ptr<EquipmentItem> item1, std::shared_ptr<EquipmentItem> item2) {
    ComponentExtension::Free(m_ComparedStatViews);
    m_Item1 = std::move(item1);
    m_Item2 = std::move(item2);
    if (m_ItemView1) m_ItemView1->Init(m_Item1, [this](EquipmentSlot& c) { OnSelectItem1_Pressed(c); });
    if (m_ItemView2) m_ItemView2->Init(m_Item2, [this](EquipmentSlot& c) { OnSelectItem2_Pressed(c); });
    MarkGrid();
    if (m_TxtPower1) m_TxtPower1->SetText("Power: " + IntText(m_Item1 ? m_Item1->GetPower() : 0));
    if (m_TxtPower2) m_TxtPower2->SetText("Power: " + IntText(m_Item2 ? m_Item2->GetPower() : 0));
    // CompareSimple only adds rows, so it relies on the row pool having been freed at the top of
    // this method.
    CompareSimple();
}

WeaponComparion CompareEquipmentsPanel::ComparisonRow(const EquipmentItem* item) {
    if (!item) return {};
    const WeaponComparion* row = BuiltinData::Instance().GetWeaponComparion(item->Definition().id);
    return row ? *row : WeaponComparion{};
}

void CompareEquipmentsPanel::CompareSimple() {
    WeaponComparion a = ComparisonRow(m_Item1.get());
    WeaponComparion b = ComparisonRow(m_Item2.get());
    struct Row {
        const char* name;
        int WeaponComparion::*value;
    };
    const Row rows[] = {{"Damage", &WeaponComparion::damage},
                        {"Range", &WeaponComparion::range},
                        {"Fire Rate", &WeaponComparion::fireRate},
                        {"Accurracy", &WeaponComparion::accuracy},
                        {"Reload Speed", &WeaponComparion::reloadSpeed},
                        {"Magazine", &WeaponComparion::magazine}};
    for (const Row& row : rows) {
        // The table holds one value a weapon whatever its level, so current, next and ceiling are
        // the same pair. Without any weapon all values are 0 and no row appears.
        Pair values{static_cast<float>(a.*row.value), static_cast<float>(b.*row.value)};
        ShowBarStat(row.name, kSimpleFull, values, values, values);
    }
}

void CompareEquipmentsPanel::CompareDetails() {
    ComponentExtension::Free(m_ComparedStatViews);
    Levels a = LevelsOf(m_Item1.get());
    Levels b = LevelsOf(m_Item2.get());
    int idA = m_Item1 ? m_Item1->Definition().id : 0;
    int idB = m_Item2 ? m_Item2->Definition().id : 0;
    auto damage = [](const TotalStats& t, int id) { return std::round(t.GetTotalAtkToDisplay(id)); };
    // Calls one stat function for both weapons at each level. The order now, next, ceiling must
    // match ShowBarStat's parameters, as the loop below passes the entries by index.
    auto pair = [&](auto stat) {
        return std::array<Pair, 3>{Pair{stat(a.now, idA), stat(b.now, idB)}, Pair{stat(a.next, idA), stat(b.next, idB)},
                                   Pair{stat(a.ceiling, idA), stat(b.ceiling, idB)}};
    };
    struct Row {
        const char* name;
        float full;
        std::array<Pair, 3> values;
    };
    const Row rows[] = {
        {"Damage", 3000.0f, pair(damage)},
        {"Range", 5.0f, pair([](const TotalStats& t, int) { return t.AttackRangeTotal(); })},
        {"Fire Rate", 25.0f, pair([](const TotalStats& t, int) { return t.FireRateTotal(); })},
        {"Accurracy", 100.0f, pair([](const TotalStats& t, int) { return t.AccuracyTotal(); })},
        {"Reload Speed", 20.0f, pair([](const TotalStats& t, int) { return ReloadSpeed(t); })},
        {"Magazine", 100.0f, pair([](const TotalStats& t, int) { return static_cast<float>(t.MagazineTotal()); })},
    };
    for (const Row& row : rows) ShowBarStat(row.name, row.full, row.values[0], row.values[1], row.values[2]);
}

void CompareEquipmentsPanel::ShowBarStat(const std::string& name, float full, Pair current, Pair next, Pair ceiling) {
    // A stat is dropped when all six values are 0. With 0 against 40 it still appears, so a
    // missing weapon does not hide the other's stats.
    bool empty = current.item1 == 0 && current.item2 == 0 && next.item1 == 0 && next.item2 == 0 && ceiling.item1 == 0 &&
                 ceiling.item2 == 0;
    if (empty || m_ComparedStatViews.empty() || !m_ComparedStatViews[0]) return;
    EquipmentComparedStatView& row =
        ComponentExtension::Obtain(m_ComparedStatViews, m_ComparedStatViews[0]->GetTransform().Parent());
    row.Owner().SetActive(true);
    row.GetTransform().SetAsLastSibling();
    row.SetName(name);
    // The bar takes the ceiling before the next value, the reverse of this method's own parameter
    // order.
    row.SetItem1(full, current.item1, ceiling.item1, next.item1);
    row.SetItem2(full, current.item2, ceiling.item2, next.item2);
}

// An empty first place is filled first. Otherwise a press on a chosen weapon clears its place, and
// another weapon replaces the second: with A and B chosen, C gives A and C, while A leaves the
// first place empty and B in the second.
void CompareEquipmentsPanel::OnSelectEquipment(EquipmentSlot& card) {
    std::shared_ptr<EquipmentItem> item = card.Data();
    if (!m_Item1) {
        SetItems(item, m_Item2);
    } else if (item == m_Item1) {
        SetItems(nullptr, m_Item2);
    } else {
        SetItems(m_Item1, item == m_Item2 ? nullptr : item);
    }
}

void CompareEquipmentsPanel::OnSelectItem1_Pressed(EquipmentSlot&) {
    if (m_Item1) SetItems(nullptr, m_Item2);
}

void CompareEquipmentsPanel::OnSelectItem2_Pressed(EquipmentSlot&) {
    if (m_Item2) SetItems(m_Item1, nullptr);
}

}  // namespace harrow
