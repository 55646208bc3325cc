// A piece thrown by a dying unit: it flies from the unit's drop point to the ground and bounces twice (the arc
// of ArcDebris), its shadow sized to its sprite; then it lies a while, fades and goes back to the battle pools.
// Taken from the pools by ControlPoolsGP::spawnDropItemDie. Owned by the battle presentation; main thread only.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "engine/render/device/renderer.h"
#include "game/presentation/debris/arc_debris.h"

namespace harrow {

class Sprite;

class DropItemDie : public ArcDebris {
public:
    FIELDS(animCurveX, animCurveY_1, animCurveY_2, animCurveAngle, img, shadow, maxJump)

    // Seconds the piece lies on the ground after its last landing, then fades out over kFadeSeconds.
    static constexpr float kLieSeconds = 7.0f;
    static constexpr float kFadeSeconds = 1.0f;

    void SetInfo(Ref<Sprite> imgSprite, bool hasShadow, Vector3 posStart, float xEnd, float yEnd, float kcYMax,
                 float pTimeActive, bool isRight, float angleEnd, float xGround, float yGround);
    void WaitHideComplet(int key) override;

    Ref<SpriteRenderer> img;
    Vector3 posStartImg;

protected:
    SpriteRenderer* Picture() const override;
    Vector3& PictureStart() override { return posStartImg; }
    float FlightDepth(float startDepth) const override { return startDepth - 1.0f; }
    Vector3 LandedLocal(float shadowDepth) const override;
    void AfterLastLanding() override;

private:
    void SetAlpha(float alpha);
    void FadeStep(int key, float rate);
};

}  // namespace harrow
