// The gun hero's gun as a pooled sprite object (GunObject), held in his hand by the sprite driver, and the gun's
// small animator wrapper (Animation2dGun) that plays idle and fires. Owned by the battle pools; main thread only.
#pragma once

#include <string>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace harrow {

class SpriteAnimator;
class Transform;

class Animation2dGun : public Component {
public:
    FIELDS(strIdle, strFire, strTriggerFire)

    void ActiveFire();

    std::string strIdle = "idle";
    std::string strFire = "fire";
    std::string strTriggerFire = "triggerFire";
    Ref<SpriteAnimator> animator;

protected:
    void OnCreate() override;
    void OnEnable() override;
};

class GunObject : public Component {
public:
    FIELDS(id, posBulletFire, posBulletMuzzle, posBulletShell, animation2DGun)

    // Back to the battle pools.
    void Hide();

    int id = 0;
    Ref<Transform> posBulletFire;
    Ref<Transform> posBulletMuzzle;
    Ref<Transform> posBulletShell;
    Ref<Animation2dGun> animation2DGun;
};

}  // namespace harrow
