#include "game/presentation/debris/drop_item_die.h"

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/count_time_finish.h"
#include "game/battle/main_game_play.h"
#include "game/presentation/debris/info_item_die.h"

namespace harrow {

namespace {

// The shadow lies on the ground line, drawn behind everything standing on it.
constexpr float kShadowDepthOffset = 700.0f;
// A landed piece lies at this depth, in front of the shadows and behind the units.
constexpr float kLandedDepth = 650.0f;
constexpr float kPixelsToWorld = 0.01f;

}  // namespace

const InfoItemDieData* AllInfoItemDie::GetInfoItemDie(int idUnit) const {
    for (const InfoItemDieData& record : arrInfoItemUnit) {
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
        if (Sprite* s = imgSprite.TryGet()) under->size = s->ReferenceSize() * kPixelsToWorld + Vector2{0.01f, -0.01f};
    }
    SetAlpha(1.0f);
    Transform& self = GetTransform();
    self.SetPosition({posStart.x, yGround, yGround + kShadowDepthOffset});
    self.SetRotation(Quaternion::Identity());
    if (SpriteRenderer* picture = img.TryGet()) {
        picture->GetTransform().SetPosition(posStart);
        picture->GetTransform().SetRotation(Quaternion::Identity());
    }
    posStartImg = posStart;
    posStartMain = self.Position();
    rateY1 = 0.5f;
    countJump = 0;
    isRight = pIsRight;
    mKcYShadow = mKcYEndGround = yEnd - yGround;
    mTimeActive = pTimeActive;
    kcYMax = mKcYMax = pKcYMax;
    mKcy = yEnd - (posStart.y + pKcYMax);
    mKcX = mKcXEnd = xEnd - posStart.x;
    kcAngle = angleEnd = pAngleEnd;
    StartFlight(pTimeActive);
}

void DropItemDie::StartFlight(float seconds) {
    CountTimeFinish* timers = CountTimeFinish::instance();
    if (!timers) return;
    Ref<DropItemDie> self(this);
    timers->SetInfo(
        seconds,
        [self](int key) {
            if (DropItemDie* p = self.TryGet()) p->MoveComplete(key);
        },
        [self](int key, float rate) {
            if (DropItemDie* p = self.TryGet()) p->UpdateMove(key, rate);
        },
        false, 0.0f, 0.0f);
}

void DropItemDie::UpdateMove(int /*key*/, float rate) {
    float t = 1.0f - rate;
    float x = posStartImg.x + mKcX * animCurveX.Evaluate(t);
    float y = rate >= rateY1 ? posStartImg.y + mKcYMax * animCurveY_1.Evaluate(2.0f * t)
                             : posStartImg.y + mKcYMax + mKcy * animCurveY_2.Evaluate((t - 0.5f) * 2.0f);
    Transform& self = GetTransform();
    float shadowY = posStartMain.y + mKcYShadow * animCurveX.Evaluate(t);
    self.SetPosition({x, shadowY, shadowY + kShadowDepthOffset});
    float angle = kcAngle * animCurveAngle.Evaluate(t);
    self.SetRotation(Quaternion::Euler({0.0f, 0.0f, angle}));
    if (SpriteRenderer* picture = img.TryGet()) {
        picture->GetTransform().SetPosition({x, y, posStartImg.z - 1.0f});
        picture->GetTransform().SetRotation(Quaternion::Euler({0.0f, 0.0f, angle}));
    }
}

void DropItemDie::MoveComplete(int /*key*/) {
    Transform& self = GetTransform();
    Vector3 here = self.Position();
    if (SpriteRenderer* picture = img.TryGet())
        picture->GetTransform().SetLocalPosition({0.0f, 0.0f, kLandedDepth - here.z});
    countJump += 1;
    CountTimeFinish* timers = CountTimeFinish::instance();
    if (countJump >= maxJump) {
        if (!timers) return;
        Ref<DropItemDie> handle(this);
        timers->SetInfo(
            kLieSeconds,
            [handle](int) {
                CountTimeFinish* t = CountTimeFinish::instance();
                DropItemDie* p = handle.TryGet();
                if (!p || !t) return;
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
        return;
    }
    // Each bounce is a smaller copy of the first flight: 1/2, then 1/3.
    float f = 1.0f / static_cast<float>(countJump + 1);
    posStartImg = {here.x, here.y, posStartImg.z};
    posStartMain = here;
    mKcYShadow = f * mKcYEndGround;
    kcAngle = f * angleEnd;
    mKcYMax = f * kcYMax;
    mKcy = f * mKcYEndGround - f * kcYMax;
    mKcX = f * mKcXEnd;
    StartFlight(f * mTimeActive);
}

void DropItemDie::FadeStep(int /*key*/, float rate) {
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
