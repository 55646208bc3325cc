/*
 * Keeps the equipment screen in step with the player's data. Refresh rebuilds the equipped slots
 * with the hero's totals, then the inventory grid, then the scrap tiles; an equip or unequip event
 * runs all of it, while an upgrade redraws the cards in place and a scrap change normally touches
 * one tile. Each grid card stores its place in order, and the lookups for neighbours and for an
 * item's card go through ShownCards, which sorts by it.
 */
#include "game/home/equipment/equipment_panel.h"

#include <algorithm>

#include "engine/core/text/text.h"
#include "engine/scene/scene_object.h"
#include "framework/core/events/event_dispatcher.h"
#include "framework/core/helpers/component_extension.h"
#include "game/home/hero_info.h"
#include "game/home/main_menu_panel.h"
#include "game/meta/game_data.h"
#include "game/meta/groups/currencies_group.h"
#include "game/meta/groups/equipments_group.h"
#include "game/meta/records/definitions.h"
#include "game/meta/services/general_assets.h"

namespace harrow {
namespace {

// Armor scraps, scrap metal, drone scraps, weapon scraps.
constexpr int kMaterials[] = {5, 6, 8, 7};
// Indexed by the value of InvSort, so the order must follow that enum; BtnSort_Pressed steps
// through the same three entries.
constexpr const char* kSortNames[] = {"Level", "Rarity", "Slot"};

// Null until the game data is initialized; callers then return and leave their views as they were.
EquipmentsGroup* Equipment() {
    GameData* data = GameData::Instance();
    return data && data->Initialized() ? &data->EquipmentsGroup() : nullptr;
}

}  // namespace

void EquipmentPanel::Start() {
    if (m_BtnSort) m_BtnSort->clicked.Add(this, &EquipmentPanel::BtnSort_Pressed);
    if (m_BtnBlacksmith) m_BtnBlacksmith->clicked.Add(this, &EquipmentPanel::BtnBlackSmith_Pressed);
    // The equipment events are followed from Start to OnDestroy, even while the panel is disabled,
    // but currency events only between OnEnable and OnDisable. Each added listener needs its
    // removal, as the dispatcher is given this panel's pointer.
    EventDispatcher::AddListener(this, &EquipmentPanel::OnEquipped);
    EventDispatcher::AddListener(this, &EquipmentPanel::OnUnequipped);
    EventDispatcher::AddListener(this, &EquipmentPanel::OnUpgraded);
}

void EquipmentPanel::OnDestroy() {
    EventDispatcher::RemoveListener(this, &EquipmentPanel::OnEquipped);
    EventDispatcher::RemoveListener(this, &EquipmentPanel::OnUnequipped);
    EventDispatcher::RemoveListener(this, &EquipmentPanel::OnUpgraded);
    EventDispatcher::RemoveListener(this, &EquipmentPanel::OnCurrencyChanged);
}

void EquipmentPanel::OnEnable() {
    EventDispatcher::AddListener(this, &EquipmentPanel::OnCurrencyChanged);
}

void EquipmentPanel::OnDisable() {
    EventDispatcher::RemoveListener(this, &EquipmentPanel::OnCurrencyChanged);
}

void EquipmentPanel::Init() {
    Refresh();
}

void EquipmentPanel::Refresh() {
    RefreshEquippedSlots();
    RefreshEquipmentsGrid();
    RefreshMaterialsGrid();
}

void EquipmentPanel::RefreshEquippedSlots() {
    EquipmentsGroup* equipment = Equipment();
    if (!equipment) return;
    for (int slot = 1; slot <= SLOT_COUNT; ++slot) {
        if (EquipmentEquippedSlot* card = SlotCard(slot))
            card->Init(equipment->GetEquipmentItemBySlot(slot), slot,
                       [this](EquipmentSlot& c) { OnSelectEquipment(c); });
    }
    RefreshHeroInfo();
    std::shared_ptr<EquipmentItem> weapon = equipment->GetEquipmentItemBySlot(1);
    // Id 0 matches none of the view's weapons, so without a weapon all its objects are switched
    // off.
    if (m_CharacterView) m_CharacterView->Init(weapon ? weapon->Definition().id : 0);
}

EquipmentEquippedSlot* EquipmentPanel::SlotCard(int slot) const {
    // The order here is the slot numbering, not that of the fields in the header: slot 3 is the
    // armor and slot 4 the gloves.
    const Ref<EquipmentEquippedSlot>* cards[SLOT_COUNT] = {&m_SlotWeapon, &m_SlotHelmet, &m_SlotArmor, &m_SlotGloves,
                                                           &m_SlotBoots,  &m_SlotDrone1, &m_SlotDrone2};
    if (slot < 1 || slot > SLOT_COUNT) return nullptr;
    return cards[slot - 1]->TryGet();
}

void EquipmentPanel::RefreshHeroInfo() {
    HeroInfo hero = CurrentHeroInfo();
    if (m_TxtTotalDps) m_TxtTotalDps->SetText(IntText(hero.attack));
    if (m_TxtTotalHP) m_TxtTotalHP->SetText(IntText(hero.health));
}

void EquipmentPanel::RefreshEquipmentsGrid() {
    EquipmentsGroup* equipment = Equipment();
    if (!equipment || m_AllItemViews.empty() || !m_AllItemViews[0]) return;
    Transform* parent = m_AllItemViews[0]->GetTransform().Parent();
    ComponentExtension::Free(m_AllItemViews);
    EquipmentInventoryData& inventory = equipment->Inventory();
    // Sorting works on the inventory itself and has to precede the loop, because index i becomes
    // both the card's place in the grid and its order.
    inventory.Sort(m_Sort);
    if (m_BtnSort)
        if (Text* label = m_BtnSort->Owner().GetComponentInChildren<Text>())
            label->SetText(std::string("By ") + ToLower(kSortNames[static_cast<int>(m_Sort)]));
    for (int i = 0; i < inventory.Count(); ++i) {
        EquipmentSlot& card = ComponentExtension::Obtain(m_AllItemViews, parent);
        card.GetTransform().SetAsLastSibling();
        card.Owner().SetActive(true);
        card.Init(inventory.Item(i), [this](EquipmentSlot& c) { OnSelectEquipment(c); });
        card.order = i;
    }
    if (m_TxtCount) m_TxtCount->SetText(Format(inventory.Count() == 1 ? "{0} item" : "{0} items", inventory.Count()));
    if (m_BuzzBlacksmith) m_BuzzBlacksmith->SetActive(inventory.HasEvolvableItem());
}

void EquipmentPanel::RefreshMaterialsGrid() {
    GameData* data = GameData::Instance();
    if (!data || !data->Initialized() || m_MaterialViews.empty() || !m_MaterialViews[0]) return;
    Transform* parent = m_MaterialViews[0]->GetTransform().Parent();
    ComponentExtension::Free(m_MaterialViews);
    for (int currency : kMaterials) {
        ItemView& view = ComponentExtension::Obtain(m_MaterialViews, parent);
        // The icon list is read at id - 1, so currency 5 takes entry 4.
        view.Init(GeneralAssets::Instance().currencyIcons.GetAsset(currency - 1).TryGet(),
                  data->CurrenciesGroup().Value(currency), 1);
        view.id = currency;
        view.GetTransform().SetAsLastSibling();
    }
}

std::vector<EquipmentSlot*> EquipmentPanel::ShownCards() const {
    // Cards left inactive from a longer grid keep their old items: only active ones count.
    std::vector<EquipmentSlot*> cards;
    for (const Ref<EquipmentSlot>& card : m_AllItemViews)
        if (card && card->Owner().ActiveSelf() && card->Data()) cards.push_back(card.TryGet());
    // A card's position in the pool need not be its place in the grid, so the cards are put in
    // order before neighbours are looked up.
    std::sort(cards.begin(), cards.end(), [](EquipmentSlot* a, EquipmentSlot* b) { return a->order < b->order; });
    return cards;
}

// Items are matched by address, among the shown grid cards only. The scan starts at the second
// card, so the first item, like one that is not in the grid, gives null.
std::shared_ptr<EquipmentItem> EquipmentPanel::GetPrevEquipmentItem(const EquipmentItem& item) const {
    std::vector<EquipmentSlot*> cards = ShownCards();
    for (size_t i = 1; i < cards.size(); ++i)
        if (cards[i]->Data().get() == &item) return cards[i - 1]->Data();
    return nullptr;
}

std::shared_ptr<EquipmentItem> EquipmentPanel::GetNextEquipmentItem(const EquipmentItem& item) const {
    std::vector<EquipmentSlot*> cards = ShownCards();
    // Written as i + 1 < size because size() - 1 would wrap around on an empty grid. The last item
    // gives null.
    for (size_t i = 0; i + 1 < cards.size(); ++i)
        if (cards[i]->Data().get() == &item) return cards[i + 1]->Data();
    return nullptr;
}

EquipmentSlot* EquipmentPanel::GetItemView(int id) const {
    for (EquipmentSlot* card : ShownCards())
        if (card->Data()->Id() == id) return card;
    return nullptr;
}

ItemView* EquipmentPanel::GetMaterialView(int currencyId) const {
    for (const Ref<ItemView>& view : m_MaterialViews)
        if (view && view->Owner().ActiveSelf() && view->id == currencyId) return view.TryGet();
    return nullptr;
}

void EquipmentPanel::OnSelectEquipment(EquipmentSlot& card) {
    if (MainMenuPanel* menu = MainMenuPanel::Instance())
        if (card.Data()) menu->ShowSelectEquipmentPanel(card.Data());
}

void EquipmentPanel::BtnSort_Pressed() {
    // Goes round the three keys: 0, 1, 2 and, by (2 + 1) % 3, back to 0.
    m_Sort = static_cast<InvSort>((static_cast<int>(m_Sort) + 1) % 3);
    RefreshEquipmentsGrid();
}

void EquipmentPanel::BtnBlackSmith_Pressed() {
    if (MainMenuPanel* menu = MainMenuPanel::Instance()) menu->ShowBlacksmithPanel();
}

void EquipmentPanel::OnEquipped(const EquipmentEquippedEvent&) {
    Refresh();
}

void EquipmentPanel::OnUnequipped(const EquipmentUnEquippedEvent&) {
    Refresh();
}

// The coin and scraps an upgrade paid are what every card's upgrade mark was worked out from, so all cards are
// shown again, not only the upgraded item's.
void EquipmentPanel::OnUpgraded(const EquipmentUpgradedEvent&) {
    // The grid is not sorted again here, so an upgraded item keeps its place and its neighbours
    // until the next rebuild, even when the key is the level.
    for (EquipmentSlot* card : ShownCards()) card->Refresh();
    for (int slot = 1; slot <= SLOT_COUNT; ++slot)
        if (EquipmentEquippedSlot* card = SlotCard(slot)) card->Refresh();
    RefreshHeroInfo();
}

void EquipmentPanel::OnCurrencyChanged(const CurrencyChangedEvent& e) {
    // The range is that of the ids in kMaterials, so both must change together. Other currencies
    // have no tile here.
    if (e.id < 5 || e.id > 8) return;
    GameData* data = GameData::Instance();
    ItemView* view = GetMaterialView(e.id);
    // With no tile yet for this currency, the whole set is built instead of one view.
    if (!view || !data) return RefreshMaterialsGrid();
    view->Init(GeneralAssets::Instance().currencyIcons.GetAsset(e.id - 1).TryGet(), data->CurrenciesGroup().Value(e.id),
               1);
}

}  // namespace harrow
