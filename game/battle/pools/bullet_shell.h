// An ejected casing: flies from the gun to the ground under the shooter and bounces twice (the arc of
// ArcDebris), lies there a while and goes back to the battle pools. Successive casings cycle through the
// casing sprites. Taken from the pools by ControlPoolsGP::spawnBulletShell. Owned by the battle presentation;
// main thread only.
#pragma once

#include <vector>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "engine/render/device/renderer.h"
#include "game/presentation/debris/arc_debris.h"

namespace harrow {

class Sprite;

class BulletShell : public ArcDebris {
public:
    FIELDS(animCurveX, animCurveY_1, animCurveY_2, animCurveAngle, bulletShell, shadow, arrImgShell, maxJump)

    // Seconds a casing lies on the ground after its last landing.
    static constexpr float kLieSeconds = 5.0f;

    // groundX is not used.
    void SetInfo(Vector3 posStart, float xEnd, float yEnd, float kcYMax, float pTimeActive, bool isRight,
                 float angleEnd, float xGround, float yGround);
    void WaitHideComplet(int key) override;

    // Index of the next casing sprite.
    int countShell = 0;
    Ref<SpriteRenderer> bulletShell;
    std::vector<Ref<Sprite>> arrImgShell;
    Vector3 posStartBullet;

protected:
    void OnCreate() override;
    SpriteRenderer* Picture() const override;
    Vector3& PictureStart() override { return posStartBullet; }
    float FlightDepth(float startDepth) const override { return startDepth; }
    Vector3 LandedLocal(float) const override { return {0.0f, 0.0f, -0.05f}; }
    void AfterLastLanding() override;
};

}  // namespace harrow
