/*
 * Puts the gun in its idle animation each time it is enabled, so a reused one starts afresh, and
 * retires it to the battle pools, or merely deactivates it when there are none.
 */
#include "game/combat/guns/gun_object.h"

#include "engine/animation/sprite_animator.h"
#include "engine/scene/scene_object.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/main_game_play.h"

namespace harrow {

void Animation2dGun::OnCreate() {
    animator = GetComponent<SpriteAnimator>();
}

void Animation2dGun::OnEnable() {
    if (animator) animator->Play(strIdle);
}

void Animation2dGun::ActiveFire() {
    if (animator) animator->SetTrigger(strTriggerFire);
}

void GunObject::Hide() {
    if (MainGamePlay::Instance && MainGamePlay::Instance->controlPoolsGP) {
        MainGamePlay::Instance->controlPoolsGP->Release(*this);
    } else {
        Owner().SetActive(false);
    }
}

}  // namespace harrow
