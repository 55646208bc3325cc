// The item card of the equipment screens: a rarity frame, the item's picture, its level tag, the equipped tick
// and the new-item badge, or on an empty card the empty mark (a slot's silhouette); it follows its item's level
// and rarity changes. EquipmentEquippedSlot is a card bound to one equipment slot around the hero; CharacterView
// shows the hero figure holding the equipped weapon type. Owned by their scene objects.
#pragma once

#include <functional>
#include <memory>

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "framework/ui/image_with_text.h"
#include "game/meta/records/equipment_item.h"

namespace harrow {

class GeneralAssets;
class SpritesList;

class EquipmentSlot : public Component {
public:
    FIELDS(m_ImgRarity, m_ImgIcon, m_IwtDetail, m_BtnSelect, m_EquippedMark, m_MaxBgSize, m_DisplayWeaponSlot, m_Buzzed,
           m_IconCanUpgrade, m_IconCanEquipment, m_EmptyMark)

    using Selected = std::function<void(EquipmentSlot&)>;

    virtual void Init(std::shared_ptr<EquipmentItem> item, Selected onSelected);
    void Refresh();
    void Show();
    void Hide();
    void ShowCanEvovel();
    void HideCanEvovel();
    virtual void BtnSelect_Pressed();
    const std::shared_ptr<EquipmentItem>& Data() const { return m_Data; }
    bool Hidden() const { return m_Hide; }
    SceneObject* ImgCheck() const { return m_EquippedMark.TryGet(); }

    int order = 0;
    Ref<Image> m_ImgRarity;
    Ref<Image> m_ImgIcon;
    // The level tag: its picture takes the rarity's light colour, its text the dark one.
    Ref<ImageWithText> m_IwtDetail;
    Ref<Button> m_BtnSelect;
    Ref<SceneObject> m_EquippedMark;
    // The frame's size; the item's picture keeps its shape inside 0.8 of it.
    Vector2 m_MaxBgSize{125.0f, 125.0f};
    // Frames from the weapon slot's set rather than the common one.
    bool m_DisplayWeaponSlot = false;
    Ref<SceneObject> m_Buzzed;
    Ref<SceneObject> m_IconCanUpgrade;
    Ref<SceneObject> m_IconCanEquipment;
    // Shown exactly while the card holds no item; may be absent.
    Ref<SceneObject> m_EmptyMark;

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    std::shared_ptr<EquipmentItem> m_Data;
    Selected m_OnSelected;

private:
    void Unfollow();
    void ShowRarity(int rarity);
    const SpritesList& Frames(const GeneralAssets& assets) const;
    void FitIcon();
    bool m_Hide = false;
    // On the item's level and rarity callbacks.
    bool m_Registered = false;
};

class EquipmentEquippedSlot : public EquipmentSlot {
public:
    FIELDS_WITH_BASE(EquipmentSlot, m_Slot)

    void Init(std::shared_ptr<EquipmentItem> item, int slot, Selected onSelected);
    void BtnSelect_Pressed() override;
    static std::string EmptySlotMessage(int slot);

    int m_Slot = 0;
};

class CharacterView : public Component {
public:
    FIELDS(m_Revolver, m_AssaultRifle, m_Shotgun)

    static constexpr int REVOLVER = 13;
    static constexpr int ASSAULT_RIFLE = 14;
    static constexpr int SHOTGUN = 15;

    void Init(int weaponDefinitionId);

    Ref<SceneObject> m_Revolver;
    Ref<SceneObject> m_AssaultRifle;
    Ref<SceneObject> m_Shotgun;
};

}  // namespace harrow
