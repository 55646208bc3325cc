/*
 * Dresses a piece of debris with a sprite, throws it and clears it away after the last landing.
 * SetInfo prepares picture and shadow, then hands over to Throw; the flights end in
 * AfterLastLanding, which chains a waiting timer and a fade timer before WaitHideComplet gives the
 * piece back to the pools. AllInfoItemDie finds a unit's record by its id.
 */
#include "game/presentation/debris/drop_item_die.h"

#include "engine/render/device/renderer.h"
#include "engine/render/images/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/count_time_finish.h"
#include "game/battle/main_game_play.h"
#include "game/presentation/debris/info_item_die.h"

namespace harrow {

namespace {

// A landed piece lies at this depth, in front of the shadows and behind the units.
constexpr float kLandedDepth = 650.0f;
constexpr float kPixelsToWorld = 0.01f;

}  // namespace

const InfoItemDieData* AllInfoItemDie::GetInfoItemDie(int idUnit) const {
    for (const InfoItemDieData& record : arrInfoItemUnit) {
        // The first record with the id wins, and an unknown id gives null. The pointer aims into
        // arrInfoItemUnit, so it must not outlive a change to that list.
        if (record.id == idUnit) return &record;
    }
    return nullptr;
}

void DropItemDie::SetInfo(Ref<Sprite> imgSprite, bool hasShadow, Vector3 posStart, float xEnd, float yEnd,
                          float pKcYMax, float pTimeActive, bool pIsRight, float pAngleEnd, float /*xGround*/,
                          float yGround) {
    if (SpriteRenderer* picture = img.TryGet()) picture->sprite = imgSprite;
    if (SpriteRenderer* under = shadow.TryGet()) {
        under->Owner().SetActive(hasShadow);
        // A 50 by 40 pixel sprite gets a shadow of 0.51 by 0.39 units.
        if (Sprite* s = imgSprite.TryGet()) under->size = s->ReferenceSize() * kPixelsToWorld + Vector2{0.01f, -0.01f};
    }
    // A reused piece comes back faded out, so picture and shadow are made opaque again before the
    // throw.
    SetAlpha(1.0f);
    Throw(posStart, xEnd, yEnd, pKcYMax, pTimeActive, pIsRight, pAngleEnd, yGround);
}

SpriteRenderer* DropItemDie::Picture() const {
    return img.TryGet();
}

Vector3 DropItemDie::LandedLocal(float shadowDepth) const {
    // Takes the shadow's own depth back out: over a shadow at 698 the local depth is -48, which
    // puts the picture at 650 whatever its ground line.
    return {0.0f, 0.0f, kLandedDepth - shadowDepth};
}

void DropItemDie::AfterLastLanding() {
    CountTimeFinish* timers = CountTimeFinish::instance();
    if (!timers) return;
    Ref<DropItemDie> handle(this);
    timers->SetInfo(
        kLieSeconds,
        [handle](int) {
            CountTimeFinish* t = CountTimeFinish::instance();
            // Checked again, since the piece or the timer service may be gone after the wait.
            if (!handle || !t) return;
            t->SetInfo(
                kFadeSeconds,
                [handle](int key) {
                    if (DropItemDie* q = handle.TryGet()) q->WaitHideComplet(key);
                },
                [handle](int key, float rate) {
                    if (DropItemDie* q = handle.TryGet()) q->FadeStep(key, rate);
                },
                false, 0.0f, 0.0f);
        },
        nullptr, false, 0.0f, 0.0f);
}

void DropItemDie::FadeStep(int /*key*/, float rate) {
    // The rate runs from 1 to 0, so it serves as the alpha directly.
    SetAlpha(rate);
}

void DropItemDie::SetAlpha(float alpha) {
    for (SpriteRenderer* r : {img.TryGet(), shadow.TryGet()}) {
        if (r) r->color.a = alpha;
    }
}

void DropItemDie::WaitHideComplet(int /*key*/) {
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    if (battle && battle->controlPoolsGP) {
        battle->controlPoolsGP->Release(*this);
    } else {
        Owner().SetActive(false);
    }
}

}  // namespace harrow
