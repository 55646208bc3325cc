/*
 * Lets the player choose one main item and three materials from a grid of the inventory, then
 * evolves the main item. The selection lives in the cards themselves: the first pick fills the
 * main card, later picks the first empty material card. Whenever a selection is undone or used up,
 * the cards are changed first and the grid is rebuilt after, because the rebuild reads them to
 * decide which items remain selectable.
 */
#include "game/home/equipment/blacksmith_panel.h"

#include "engine/scene/scene_object.h"
#include "framework/core/helpers/component_extension.h"
#include "game/home/equipment/equipment_panel.h"
#include "game/home/main_menu_panel.h"
#include "game/meta/game_data.h"
#include "game/meta/groups/equipments_group.h"

namespace harrow {
namespace {

constexpr int kMaterialCount = 3;

}  // namespace

void BlacksmithPanel::Start() {
    if (m_BtnEvole) m_BtnEvole->clicked.Add(this, &BlacksmithPanel::BtnEvolve_Pressed);
}

// Gives null both for an index outside 0 to 2 and for a card that is not set, so callers need a
// single check.
EquipmentSlot* BlacksmithPanel::Material(int index) const {
    const Ref<EquipmentSlot>* cards[] = {&m_ItemView1, &m_ItemView2, &m_ItemView3};
    return index >= 0 && index < kMaterialCount ? cards[index]->TryGet() : nullptr;
}

// Sets item and click handler together, so a card emptied with a null item still reports presses
// for its own index.
void BlacksmithPanel::BindMaterial(int index, std::shared_ptr<EquipmentItem> item) {
    using Pressed = void (BlacksmithPanel::*)();
    static constexpr Pressed kPressed[kMaterialCount] = {&BlacksmithPanel::OnItemView1Pressed,
                                                         &BlacksmithPanel::OnItemView2Pressed,
                                                         &BlacksmithPanel::OnItemView3Pressed};
    if (EquipmentSlot* card = Material(index))
        card->Init(std::move(item), [this, index](EquipmentSlot&) { (this->*kPressed[index])(); });
}

void BlacksmithPanel::EmptyCards() {
    if (m_MainItemView) m_MainItemView->Init(nullptr, [this](EquipmentSlot&) { OnMainItemPressed(); });
    for (int i = 0; i < kMaterialCount; ++i) BindMaterial(i, nullptr);
}

void BlacksmithPanel::OnEnable() {
    EmptyCards();
    RefreshGrid();
}

// Compares addresses, so two separate items with equal stats are not taken for each other.
bool BlacksmithPanel::Chosen(const EquipmentItem& item) const {
    for (int i = 0; i < kMaterialCount; ++i)
        if (EquipmentSlot* card = Material(i))
            if (card->Data().get() == &item) return true;
    return false;
}

void BlacksmithPanel::RefreshGrid() {
    GameData* data = GameData::Instance();
    if (!data || !data->Initialized() || m_AllItemViews.empty() || !m_AllItemViews[0]) return;
    // The parent is read before the cards are freed; the first card also shows where the new ones
    // belong.
    Transform* parent = m_AllItemViews[0]->GetTransform().Parent();
    ComponentExtension::Free(m_AllItemViews);
    EquipmentInventoryData& inventory = data->EquipmentsGroup().Inventory();
    // Walking backwards while moving cards to either end puts evolvable items first in inventory
    // order and the rest behind them in reverse. With items 0 to 3, of which 1 and 3 can evolve,
    // the result is 1, 3, 2, 0.
    for (int i = inventory.Count() - 1; i >= 0; --i) {
        std::shared_ptr<EquipmentItem> item = inventory.Item(i);
        EquipmentSlot& card = ComponentExtension::Obtain(m_AllItemViews, parent);
        card.Owner().SetActive(true);
        card.Init(item, [this](EquipmentSlot& c) { OnGridItemSelected(c); });
        card.Show();
        if (inventory.CanEvolve(*item)) {
            card.GetTransform().SetAsFirstSibling();
            card.ShowCanEvovel();
        } else {
            card.GetTransform().SetAsLastSibling();
            card.HideCanEvovel();
        }
    }
    // The grid was rebuilt: which cards can be picked is worked out again, so a chosen or unfit item stays dimmed.
    HighlightItems();
}

void BlacksmithPanel::HighlightItems() {
    const EquipmentItem* main = m_MainItemView ? m_MainItemView->Data().get() : nullptr;
    int type = main ? main->GetMaterialType() : 0;
    int rarity = main ? main->Rarity() : 0;
    // The reverse walk matters once a main item is set: each fitting card moves to the front, so
    // the fitting ones end up there in list order.
    for (auto it = m_AllItemViews.rbegin(); it != m_AllItemViews.rend(); ++it) {
        EquipmentSlot* card = it->TryGet();
        if (!card || !card->Owner().ActiveSelf()) continue;
        const std::shared_ptr<EquipmentItem>& item = card->Data();
        // Without a main item any filled card fits. With one, a material must share its type and
        // rarity, and be neither the main item, already chosen, nor equipped.
        bool fits = item && (!main || (item->GetMaterialType() == type && item->Rarity() == rarity &&
                                       item.get() != main && !Chosen(*item) && !item->IsEquipped()));
        if (fits) {
            card->Show();
            if (main) card->GetTransform().SetAsFirstSibling();
        } else {
            card->Hide();
        }
    }
}

EquipmentSlot* BlacksmithPanel::GetItemFromGrid(int id) const {
    for (const Ref<EquipmentSlot>& card : m_AllItemViews)
        if (card && card->Owner().ActiveSelf() && card->Data() && card->Data()->Id() == id) return card.TryGet();
    return nullptr;
}

bool BlacksmithPanel::Check() const {
    if (!m_MainItemView || !m_MainItemView->Data()) return false;
    for (int i = 0; i < kMaterialCount; ++i)
        if (!Material(i) || !Material(i)->Data()) return false;
    return true;
}

void BlacksmithPanel::OnGridItemSelected(EquipmentSlot& card) {
    std::shared_ptr<EquipmentItem> item = card.Data();
    if (!item || card.Hidden()) return;
    if (!m_MainItemView || !m_MainItemView->Data()) {
        if (m_MainItemView) m_MainItemView->Init(item, [this](EquipmentSlot&) { OnMainItemPressed(); });
        HighlightItems();
        return;
    }
    // An equipped item may be the main one, but not a material that would be used up.
    if (item->IsEquipped()) return;
    for (int i = 0; i < kMaterialCount; ++i) {
        EquipmentSlot* slot = Material(i);
        if (!slot || slot->Data()) continue;
        BindMaterial(i, item);
        card.Hide();
        return;
    }
}

void BlacksmithPanel::OnMainItemPressed() {
    EmptyCards();
    RefreshGrid();
}

void BlacksmithPanel::ReturnMaterial(int index) {
    EquipmentSlot* slot = Material(index);
    if (!slot || !slot->Data()) return;
    // Empty the card before rebuilding, or the item would still count as chosen and stay hidden.
    BindMaterial(index, nullptr);
    RefreshGrid();
}

void BlacksmithPanel::BtnEvolve_Pressed() {
    MainMenuPanel* menu = MainMenuPanel::Instance();
    if (!Check()) {
        if (menu) menu->ShowToastMessage("Not enough Resouces!");
        return;
    }
    // Holding the pointers here keeps main and materials available after the cards are emptied
    // below.
    std::shared_ptr<EquipmentItem> main = m_MainItemView->Data();
    std::vector<std::shared_ptr<EquipmentItem>> materials;
    for (int i = 0; i < kMaterialCount; ++i) materials.push_back(Material(i)->Data());
    // When evolving fails, the selection stays as it was.
    if (!main->Evolve(materials)) return;
    EmptyCards();
    // The main item is put back before the rebuild, so the grid is at once filtered for its new
    // state.
    m_MainItemView->Init(main, [this](EquipmentSlot&) { OnMainItemPressed(); });
    RefreshGrid();
    if (menu && menu->EquipmentScreen()) menu->EquipmentScreen()->Refresh();
}

}  // namespace harrow
