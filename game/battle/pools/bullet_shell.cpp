/*
 * Gives each thrown casing its next sprite, leaves the flight to ArcDebris, and hides or returns
 * the casing after its rest. SetInfo starts a throw, AfterLastLanding starts the timer, and the
 * timer ends in WaitHideComplet. The sprite index survives between throws, so a reused casing
 * changes its look.
 */
#include "game/battle/pools/bullet_shell.h"

#include "engine/core/random.h"
#include "engine/render/device/renderer.h"
#include "engine/render/images/sprite.h"
#include "engine/scene/scene_object.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/count_time_finish.h"
#include "game/battle/main_game_play.h"

namespace harrow {

void BulletShell::OnCreate() {
    int count = static_cast<int>(arrImgShell.size());
    // A random start keeps casings from all beginning with the same sprite. An empty list skips
    // the draw and uses 0.
    countShell = count > 0 ? Random::Range(0, count) : 0;
}

SpriteRenderer* BulletShell::Picture() const {
    return bulletShell.TryGet();
}

void BulletShell::SetInfo(Vector3 posStart, float xEnd, float yEnd, float pKcYMax, float pTimeActive, bool pIsRight,
                          float pAngleEnd, float /*xGround*/, float yGround) {
    // With three sprites, index 2 shows the last one and moves to 3, and the next throw wraps to
    // 0. With an empty list the second test fails too, and the picture stays as it is.
    if (countShell >= static_cast<int>(arrImgShell.size())) countShell = 0;
    if (countShell < static_cast<int>(arrImgShell.size())) {
        if (SpriteRenderer* picture = bulletShell.TryGet())
            picture->sprite = arrImgShell[static_cast<size_t>(countShell)];
        countShell += 1;
    }
    Throw(posStart, xEnd, yEnd, pKcYMax, pTimeActive, pIsRight, pAngleEnd, yGround);
}

void BulletShell::AfterLastLanding() {
    CountTimeFinish* timers = CountTimeFinish::instance();
    if (!timers) return;
    // The casing may be destroyed while the timer runs, so the callback holds a Ref.
    Ref<BulletShell> handle(this);
    timers->SetInfo(
        kLieSeconds,
        [handle](int key) {
            if (BulletShell* p = handle.TryGet()) p->WaitHideComplet(key);
        },
        nullptr, false, 0.0f, 0.0f);
}

void BulletShell::WaitHideComplet(int /*key*/) {
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    // Without a battle or its pools there is nowhere to return to, so the casing is only hidden.
    if (battle && battle->controlPoolsGP) {
        battle->controlPoolsGP->Release(*this);
    } else {
        Owner().SetActive(false);
    }
}

}  // namespace harrow
