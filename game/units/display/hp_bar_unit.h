// The small health bar over a unit: hidden while nothing happens to its health, shown for a while by a hit or a
// heal with its fill cut to the remaining health, and the source of the floating damage or heal number. A
// component on the fill object of the unit template's bar; the unit holds it. Owned by the battle units; main
// thread only.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/render/images/sprite.h"
#include "engine/scene/component.h"

namespace harrow {

class SceneObject;
class SpriteRenderer;
class TextLostHp;
struct UnitHpData;

class HpBarUnit : public Component {
public:
    FIELDS(sHp, withBar, spriteBarAlly, spriteBarEnemy, timeHide)

    // The player's side (tag 1) uses the ally fill.
    void ActiveFirstSetInfoUnit(int indexTag);
    void Hide();
    // A maximum of 0 becomes 1 in the caller's record.
    void SetValueBarHP(UnitHpData& info);
    // Then the floating number over the new end of the fill.
    void ChangeBarHp(UnitHpData& info, int indexDam, bool isRight, bool isCrit, int raceAttack);
    // Where a number of the given look starts: above the bar's frame by the number's whole drop and a margin,
    // so that, standing on its start point, it never covers the bar while it drops.
    float NumberStartY(float barY, const TextLostHp* number) const;
    void ResetBar(UnitHpData& info);
    // Counts in whatever time the unit passes in.
    void UpdateMe(float deltaTime) { UpdateHideBar(deltaTime); }
    void UpdateHideBar(float deltaTime);
    bool IsShown() const;

    Ref<SpriteRenderer> sHp;
    // The whole bar: the fill's parent.
    Ref<SceneObject> mainOb;
    // World units.
    float withBar = 0.74f;
    float haftWithBar = 0.0f;
    Ref<Sprite> spriteBarAlly;
    Ref<Sprite> spriteBarEnemy;
    float whpp = 0.0f;
    float whppHalf = 0.0f;
    float countTime = 0.0f;
    float timeHide = 2.0f;
    // World units between the bar's top and the lowest a number drops to.
    static constexpr float kNumberClearance = 0.05f;

protected:
    void OnCreate() override;
};

}  // namespace harrow
