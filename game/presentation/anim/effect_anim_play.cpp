/*
 * Plays pooled sprite effects and hands them back when their clips call the ending methods.
 * Enabling an object starts its clip, so each reuse plays afresh, and without battle pools the
 * object is merely switched off.
 */
#include "game/presentation/anim/effect_anim_play.h"

#include "engine/animation/sprite_animator.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/main_game_play.h"

namespace harrow {

namespace {

ControlPoolsGP* Pools() {
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    return battle ? battle->controlPoolsGP.TryGet() : nullptr;
}

}  // namespace

void EffectAnimPlay::OnCreate() {
    animator = GetComponent<SpriteAnimator>();
}

void EffectAnimPlay::OnEnable() {
    if (animator) animator->Play(isLoop ? strNameLoop : strNameOne, 0.0f);
}

void EffectAnimPlay::Hide() {
    if (ControlPoolsGP* pools = Pools()) {
        pools->Release(*this);
    } else {
        Owner().SetActive(false);
    }
}

void AnimPlay::OnCreate() {
    animator = GetComponent<SpriteAnimator>();
}

void AnimPlay::PlayAnimation() {
    if (!animator || arrNameAnim.empty()) return;
    // The result indexes the array directly, so the range must exclude its upper end: three names
    // allow 0 to 2. A single name needs no draw.
    size_t index =
        arrNameAnim.size() == 1 ? 0 : static_cast<size_t>(Random::Range(0, static_cast<int>(arrNameAnim.size())));
    animator->Play(arrNameAnim[index], 0.0f);
}

void AnimPlay::HideAnim() {
    if (animator) animator->SetTrigger("Hide");
}

void AnimPlay::SetIndexLayerBloodEnd() {
    Transform& t = GetTransform();
    Vector3 p = t.Position();
    t.SetPosition({p.x, p.y, p.y + 750.0f});
    HideAnim();
}

// isPoolTransform selects which Release overload receives the object, by its transform or as this
// component, and so must match the pool it came from.
void AnimPlay::DestroyAnim() {
    ControlPoolsGP* pools = Pools();
    if (!pools) {
        Owner().SetActive(false);
    } else if (isPoolTransform) {
        pools->Release(GetTransform());
    } else {
        pools->Release(*this);
    }
}

}  // namespace harrow
