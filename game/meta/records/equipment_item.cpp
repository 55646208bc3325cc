/*
 * Works out what an owned piece of equipment is worth and costs, and carries out its upgrades. The
 * item stores a row id, a rarity, a level and perk ids; names, icons, power and prices are looked
 * up from those on each call. Power feeds the mods, and the slot picks both the upgrade table and
 * the scrap currency. Equipping and merging are passed on to the equipment group of the player
 * data, which must exist before those calls and before an upgrade.
 */
#include "game/meta/records/equipment_item.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/meta/builtin_data.h"
#include "game/meta/game_data.h"
#include "game/meta/groups/currencies_group.h"
#include "game/meta/groups/equipments_group.h"
#include "game/meta/meta_events.h"
#include "game/meta/records/stats.h"
#include "game/meta/services/general_assets.h"

namespace harrow {

namespace {

// The scrap currency of slots 1 to 7.
constexpr int kMaterialOfSlot[] = {7, 6, 5, 6, 6, 8, 8};

// Fails with a clear exception when an item is used before the player data exists, so callers can
// use the reference without a test.
GameData& Data() {
    GameData* data = GameData::Instance();
    if (!data) throw std::logic_error("The player data is not set up");
    return *data;
}

// Index 1 names the first entry. An index out of range yields a shared empty string, static so
// that the returned reference stays valid.
template <class T>
const std::string& NameAt(const std::vector<std::string>& names, T index) {
    static const std::string none;
    return index >= 1 && index <= static_cast<int>(names.size()) ? names[static_cast<size_t>(index - 1)] : none;
}

}  // namespace

const EquipmentDefinition& EquipmentItem::Definition() const {
    // A row id of 0 or less would draw a random row.
    if (b < 1) throw std::out_of_range("Equipment item " + std::to_string(id) + " has no row id");
    return *BuiltinData::Instance().GetEquipment(b, 0, true);
}

int EquipmentItem::MaxLevel() const {
    const std::vector<int>& levels = BuiltinData::MAX_LEVELS;
    // A rarity below 1 takes the first cap and one beyond the list takes the last.
    return levels.at(static_cast<size_t>(std::clamp(r, 1, static_cast<int>(levels.size())) - 1));
}

int EquipmentItem::GetMaterialType() const {
    int slot = Definition().slot;
    // Slot 3 reads index 2 and gives currency 5.
    return slot >= 1 && slot <= 7 ? kMaterialOfSlot[slot - 1] : 0;
}

int EquipmentItem::GetCoinRequired(int level) const {
    // The level is the one being left, so an item at level 4 asked with 0 gets the price of row 4,
    // the step to level 5.
    return BuiltinData::Instance().GetEquipmentUpgrade(Definition().slot, level > 0 ? level : l).coinRequired;
}

int EquipmentItem::GetMaterialsRequired(int level) const {
    return BuiltinData::Instance().GetEquipmentUpgrade(Definition().slot, level > 0 ? level : l).matRequired;
}

int EquipmentItem::GetPower(int level, int rarity) const {
    const EquipmentUpgradeDefinition& row =
        BuiltinData::Instance().GetEquipmentUpgrade(Definition().slot, level > 0 ? level : l);
    return row.GetValue(rarity > 0 ? rarity : r);
}

std::vector<Mod> EquipmentItem::GetMods(int level, int rarity, float bonusPercent) const {
    const EquipmentDefinition& row = Definition();
    int v = GetPower(level, rarity);
    // The bonus is added to the full power: 200 with a bonus of 15 percent gives 230.
    float p = static_cast<float>(v) * bonusPercent / 100.0f + static_cast<float>(v);
    std::vector<Mod> mods;
    // A slot 1 item with base mod 3 keeps its power unscaled and hands the multiplier on as a mod
    // of its own. In the other branch the multiplier is applied at once, so 230 with 0.5 gives a
    // single mod of 115.
    if (row.baseMod == 3 && row.slot == 1) {
        mods.emplace_back(3, p);
        mods.emplace_back(TotalStats::MOD_ATK_MULTIPLIER_FROM_WEAPON, row.baseValueMultiplier);
    } else {
        mods.emplace_back(row.baseMod, p * row.baseValueMultiplier);
    }
    for (const AttributeParse& a : row.Attributes) {
        // An attribute counts from its unlock rarity on: at rarity 3, one that unlocks at 4 is
        // left out.
        if (a.unlock > r) continue;
        mods.push_back(a.values.empty() ? Mod(a.id, a.value) : Mod(a.id, a.values));
    }
    if (std::optional<std::vector<const WeaponPerkDefinition*>> perks = GetPerks()) {
        for (const WeaponPerkDefinition* perk : *perks) {
            for (Mod& mod : perk->GetMods()) mods.push_back(std::move(mod));
        }
    }
    return mods;
}

// A perk id outside the table is skipped rather than trusted.
std::optional<std::vector<const WeaponPerkDefinition*>> EquipmentItem::GetPerks() const {
    // No stored ids gives nullopt, while ids that all lie outside the table give an empty list;
    // callers can meet both.
    if (perkIds.empty()) return std::nullopt;
    std::vector<const WeaponPerkDefinition*> perks;
    const BuiltinData& data = BuiltinData::Instance();
    for (int id : perkIds) {
        if (id >= 1 && id <= static_cast<int>(data.weaponPerks.size())) perks.push_back(&data.GetPerk(id));
    }
    return perks;
}

Ref<Sprite> EquipmentItem::GetIcon() const {
    return GeneralAssets::Instance().equipmentIcons.GetAsset(b - 1);
}

std::string EquipmentItem::GetSlotName() const {
    return NameAt(BuiltinData::SLOT_NAMES, Definition().slot);
}
std::string EquipmentItem::GetRarityName() const {
    return NameAt(BuiltinData::RARITY_NAMES, r);
}

bool EquipmentItem::IsEquipped() const {
    return Data().EquipmentsGroup().IsEquipped(*this);
}

bool EquipmentItem::CanEquipment() const {
    // An equipped id below 1 marks the slot as empty. An item already worn in the slot therefore
    // answers false too.
    return Data().EquipmentsGroup().EquippedId(Definition().slot) < 1;
}

void EquipmentItem::Equip() {
    EquipmentsGroup& group = Data().EquipmentsGroup();
    // The group is given the inventory's own shared pointer, found by id, because this method has
    // only a plain this.
    group.Equip(group.Inventory().GetItemById(id));
}

void EquipmentItem::Unequip() {
    EquipmentsGroup& group = Data().EquipmentsGroup();
    // Searches the slots for this id instead of using the item's own slot, and does nothing when
    // the item is not worn.
    for (int slot = 1; slot <= EquipmentsGroup::SLOT_ENTRIES; slot++) {
        if (group.EquippedId(slot) == id) {
            group.Unequip(slot);
            return;
        }
    }
}

bool EquipmentItem::CanUpgrade() const {
    CurrenciesGroup& currencies = Data().CurrenciesGroup();
    // Currency 1 holds the coin part; the scraps are tested separately, and both must suffice.
    return !Maxed() && currencies.Value(1) >= GetCoinRequired(0) &&
           currencies.Value(GetMaterialType()) >= GetMaterialsRequired(0);
}

bool EquipmentItem::Upgrade() {
    if (Maxed()) return false;
    GameData& data = Data();
    CurrenciesGroup& currencies = data.CurrenciesGroup();
    // Kept in a local so that a refund returns exactly what was taken.
    int coin = GetCoinRequired(0);
    if (!currencies.PayGold(coin)) return false;
    // Coin is already paid here, so a shortage of scraps has to give it back before returning.
    if (!currencies.Pay(GetMaterialType(), GetMaterialsRequired(0))) {
        currencies.AddGold(coin);
        return false;
    }
    // Raised only after both payments, since the prices are read from the current level; an
    // earlier increment would charge for the next step.
    l++;
    // The level lives in the item list's text: without this the paid level is lost at the next start.
    data.EquipmentsGroup().MarkItemsChanged();
    onLevelChanged.Raise();
    GameData::SaveUnforced();
    EventDispatcher::Raise(EquipmentUpgradedEvent(id));
    return true;
}

bool EquipmentItem::Evolve(const std::vector<std::shared_ptr<EquipmentItem>>& materials) {
    return Data().EquipmentsGroup().Evolve(*this, materials);
}

}  // namespace harrow
