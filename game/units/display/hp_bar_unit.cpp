/*
 * Cuts the fill sprite to the share of health left, shows the bar and starts the floating number.
 * Each change goes through SetValueBarHP, which also restarts the hide countdown; UpdateHideBar
 * then counts up to timeHide and hides the bar. Whether the bar is shown is kept only in the
 * active state of mainOb.
 */
#include "game/units/display/hp_bar_unit.h"

#include "engine/render/device/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/main_game_play.h"
#include "game/config/type_manager.h"
#include "game/presentation/text_lost_hp.h"
#include "game/units/records/unit_hp_data.h"

namespace harrow {

void HpBarUnit::OnCreate() {
    if (!sHp) sHp = GetComponent<SpriteRenderer>();
    Transform* parent = GetTransform().Parent();
    mainOb = parent ? &parent->Owner() : &Owner();
    // Computed once, so withBar must have its final value by now.
    haftWithBar = withBar * 0.5f;
}

bool HpBarUnit::IsShown() const {
    SceneObject* bar = mainOb.TryGet();
    return bar && bar->ActiveSelf();
}

void HpBarUnit::ActiveFirstSetInfoUnit(int indexTag) {
    if (SpriteRenderer* fill = sHp.TryGet()) {
        fill->sprite = indexTag == TypeManager::TAG_INDEX_ALLY ? spriteBarAlly : spriteBarEnemy;
    }
}

void HpBarUnit::Hide() {
    if (SceneObject* bar = mainOb.TryGet()) bar->SetActive(false);
    countTime = 0.0f;
}

void HpBarUnit::SetValueBarHP(UnitHpData& info) {
    if (info.maxHp == 0) info.maxHp = 1;
    whpp = info.inverseMaxHP * static_cast<float>(info.hp) * withBar;
    whppHalf = whpp * 0.5f;
    if (SpriteRenderer* fill = sHp.TryGet()) {
        fill->size = Vector2{whpp, fill->DrawnSize().y};
        // The fill stays flush with the same end of the bar while it shrinks.
        Transform& tr = fill->GetTransform();
        Vector3 local = tr.LocalPosition();
        // With a bar 0.74 wide at half health the fill is 0.37 wide and the shift is 0.185. At a
        // scale of 1 a centred fill then spans -0.37 to 0 and still touches the left end. A
        // mirrored fill shifts the other way.
        float shift = haftWithBar - whppHalf;
        local.x = tr.LocalScale().x > 0.0f ? -shift : shift;
        tr.SetLocalPosition(local);
    }
    countTime = 0.0f;
    SceneObject* bar = mainOb.TryGet();
    if (!bar) return;
    // A bar with nothing left in it disappears at once instead of waiting for the countdown.
    if (whpp <= 0.0f) {
        bar->SetActive(false);
    } else if (!bar->ActiveSelf()) {
        bar->SetActive(true);
    }
}

void HpBarUnit::ChangeBarHp(UnitHpData& info, int indexDam, bool isRight, bool isCrit, int raceAttack) {
    // Must come first: the number's position below uses the fill's new place and whppHalf.
    SetValueBarHP(info);
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    ControlPoolsGP* pools = battle ? battle->controlPoolsGP.TryGet() : nullptr;
    if (!pools) return;
    Vector3 pos = GetTransform().Position();
    pos.x += whppHalf;
    pos.y = NumberStartY(pos.y, pools->mTxtLostHPTemplate.TryGet());
    pools->ShowTxtLostHP(indexDam, pos, isRight, isCrit, raceAttack);
}

float HpBarUnit::NumberStartY(float barY, const TextLostHp* number) const {
    float top = barY;
    if (SceneObject* frame = mainOb.TryGet()) {
        if (SpriteRenderer* picture = frame->GetComponent<SpriteRenderer>(); picture && picture->sprite)
            top = picture->WorldBounds().YMax();
    }
    // With the frame's top at 3.0 and a kcYEnd of 0.4 the number starts at 3.45. Without a frame
    // picture barY stands in for the top.
    return top + (number ? number->kcYEnd : 0.0f) + kNumberClearance;
}

void HpBarUnit::ResetBar(UnitHpData& info) {
    SetValueBarHP(info);
    // Hiding comes last because SetValueBarHP shows the bar whenever there is health left.
    Hide();
}

void HpBarUnit::UpdateHideBar(float deltaTime) {
    if (!IsShown()) return;
    countTime += deltaTime;
    if (countTime >= timeHide) Hide();
}

}  // namespace harrow
