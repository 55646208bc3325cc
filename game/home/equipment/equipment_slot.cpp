/*
 * Draws one item on a card and keeps it current. Init binds the item, subscribes Refresh to its
 * level and rarity callbacks and draws it; Unfollow ends the subscription when the card is
 * rebound, disabled or destroyed. Presses go to the callback given to Init, except that an empty
 * equipped slot answers with a message. The dimming by Hide and Show is separate state that Init
 * and Refresh leave alone.
 */
#include "game/home/equipment/equipment_slot.h"

#include <algorithm>

#include "engine/core/text/text.h"
#include "engine/render/images/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/rectangle.h"
#include "game/home/main_menu_panel.h"
#include "game/home/rarity_tag.h"
#include "game/meta/game_data.h"
#include "game/meta/groups/equipments_group.h"
#include "game/meta/services/general_assets.h"

namespace harrow {
namespace {

constexpr float kDimmed = 0.5f;
constexpr float kIconShare = 0.8f;

void Switch(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void EquipmentSlot::Start() {
    // BtnSelect_Pressed is virtual, so this one binding also reaches the override in
    // EquipmentEquippedSlot.
    if (m_BtnSelect) m_BtnSelect->clicked.Add(this, &EquipmentSlot::BtnSelect_Pressed);
}

void EquipmentSlot::OnDisable() {
    Unfollow();
}

void EquipmentSlot::OnDestroy() {
    Unfollow();
}

// A disabled card keeps m_Data but follows it again only after the next Init, since enabling does
// not subscribe.
void EquipmentSlot::Unfollow() {
    if (!m_Registered || !m_Data) return;
    m_Data->onLevelChanged.RemoveAll(this);
    m_Data->onRarityChanged.RemoveAll(this);
    m_Registered = false;
}

void EquipmentSlot::Init(std::shared_ptr<EquipmentItem> item, Selected onSelected) {
    // Must run before m_Data is replaced, or the old item would keep its callbacks to this card.
    // It also stops a second Init with the same item from subscribing twice.
    Unfollow();
    m_Data = std::move(item);
    if (m_Data) {
        m_Data->onLevelChanged.Add(this, &EquipmentSlot::Refresh);
        m_Data->onRarityChanged.Add(this, &EquipmentSlot::Refresh);
        m_Registered = true;
    }
    m_OnSelected = std::move(onSelected);
    Refresh();
}

void EquipmentSlot::Refresh() {
    GeneralAssets& assets = GeneralAssets::Instance();
    GameData* data = GameData::Instance();
    if (!m_Data) {
        if (m_ImgIcon) m_ImgIcon->Owner().SetActive(false);
        if (m_IwtDetail) m_IwtDetail->Owner().SetActive(false);
        ShowRarity(1);
        if (m_ImgRarity) m_ImgRarity->SetSprite(Frames(assets).GetAsset(0).TryGet());
        Switch(m_EquippedMark, false);
        Switch(m_Buzzed, false);
        Switch(m_IconCanUpgrade, false);
        Switch(m_IconCanEquipment, false);
        Switch(m_EmptyMark, true);
        return;
    }
    int rarity = m_Data->Rarity();
    if (m_ImgIcon) {
        m_ImgIcon->Owner().SetActive(true);
        m_ImgIcon->SetSprite(m_Data->GetIcon().TryGet());
        FitIcon();
    }
    if (m_IwtDetail) {
        m_IwtDetail->Owner().SetActive(true);
        m_IwtDetail->text("Lv." + IntText(m_Data->Level()));
    }
    ShowRarity(rarity);
    // Rarity counts from 1 and the frames from 0: rarity 3 takes frame 2. The empty card above
    // uses the frame of rarity 1.
    if (m_ImgRarity) m_ImgRarity->SetSprite(Frames(assets).GetAsset(rarity - 1).TryGet());
    Switch(m_EquippedMark, m_Data->IsEquipped());
    Switch(m_Buzzed, data && data->EquipmentsGroup().Inventory().Buzzed(m_Data->Id()));
    Switch(m_IconCanUpgrade, m_Data->CanUpgrade());
    Switch(m_IconCanEquipment, m_Data->CanEquipment());
    Switch(m_EmptyMark, false);
}

const SpritesList& EquipmentSlot::Frames(const GeneralAssets& assets) const {
    return m_DisplayWeaponSlot ? assets.rarityWeaponSlots : assets.raritySlots;
}

void EquipmentSlot::ShowRarity(int rarity) {
    if (m_IwtDetail) ShowRarityColours(*m_IwtDetail, rarity);
}

void EquipmentSlot::FitIcon() {
    Sprite* sprite = m_ImgIcon ? m_ImgIcon->GetSprite() : nullptr;
    auto* box = m_ImgIcon ? dynamic_cast<Rectangle*>(&m_ImgIcon->GetTransform()) : nullptr;
    if (!sprite || !box) return;
    Vector2 native = sprite->ReferenceSize();
    if (native.x <= 0.0f || native.y <= 0.0f) return;
    // With the default 125 by 125 frame the room is 100 by 100: a 200 by 100 sprite gets min(0.5,
    // 1) = 0.5 and becomes 100 by 50, while a 50 by 50 one grows to 100 by 100.
    Vector2 room = m_MaxBgSize * kIconShare;
    float scale = std::min(room.x / native.x, room.y / native.y);
    box->SetSize(native * scale);
}

void EquipmentSlot::Hide() {
    if (m_Hide) return;
    m_Hide = true;
    if (m_ImgRarity) m_ImgRarity->SetAlpha(kDimmed);
    if (m_ImgIcon) m_ImgIcon->SetAlpha(kDimmed);
    if (m_BtnSelect) m_BtnSelect->SetInteractable(false);
    Switch(m_IconCanUpgrade, false);
}

// The upgrade mark that Hide switched off stays off here; Refresh or ShowCanEvovel can bring it
// back.
void EquipmentSlot::Show() {
    if (!m_Hide) return;
    m_Hide = false;
    if (m_ImgRarity) m_ImgRarity->SetAlpha(1.0f);
    if (m_ImgIcon) m_ImgIcon->SetAlpha(1.0f);
    if (m_BtnSelect) m_BtnSelect->SetInteractable(true);
}

// Uses the same mark that Refresh sets from CanUpgrade, so a later Refresh overwrites it.
void EquipmentSlot::ShowCanEvovel() {
    Switch(m_IconCanUpgrade, true);
}

void EquipmentSlot::HideCanEvovel() {
    Switch(m_IconCanUpgrade, false);
}

void EquipmentSlot::BtnSelect_Pressed() {
    if (m_Data && m_OnSelected) m_OnSelected(*this);
    // Comes after the callback, which may rebind this card and set the badge again.
    Switch(m_Buzzed, false);
}

void EquipmentEquippedSlot::Init(std::shared_ptr<EquipmentItem> item, int slot, Selected onSelected) {
    m_Slot = slot;
    EquipmentSlot::Init(std::move(item), std::move(onSelected));
}

// The names follow the slot numbers, so slot 3 gives "armor", and both drone slots share a word.
std::string EquipmentEquippedSlot::EmptySlotMessage(int slot) {
    static const char* const kNames[] = {"weapon", "helmet", "armor", "gloves", "boots", "drone", "drone"};
    if (slot < 1 || slot > 7) return "";
    return Format("You don't equip any {0}.\nLet choose one from below list!", kNames[slot - 1]);
}

void EquipmentEquippedSlot::BtnSelect_Pressed() {
    if (!m_Data) {
        if (MainMenuPanel* menu = MainMenuPanel::Instance()) menu->ShowToastMessage(EmptySlotMessage(m_Slot));
        return;
    }
    if (m_OnSelected) m_OnSelected(*this);
}

void CharacterView::Init(int weaponDefinitionId) {
    Switch(m_Revolver, weaponDefinitionId == REVOLVER);
    Switch(m_AssaultRifle, weaponDefinitionId == ASSAULT_RIFLE);
    Switch(m_Shotgun, weaponDefinitionId == SHOTGUN);
}

}  // namespace harrow
