/*
 * Runs one skeletal piece from enable to switch-off. Enabling starts its clip and calls
 * ActiveMove, which picks the slide speed and books the hide timer; UpdateMe then slides the piece
 * until the scaled move time is used up. Slide and life run on separate clocks, so a piece may
 * stand still before it goes or go while still sliding.
 */
#include "game/presentation/debris/fx_part_spread.h"

#include "engine/animation/skeleton/skeleton_animator.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/battle/count_time_finish.h"
#include "game/battle/main_game_play.h"

namespace harrow {

void FXPartSpread::OnCreate() {
    skeletonAnimation = GetComponent<SkeletonAnimator>();
}

void FXPartSpread::OnEnable() {
    // A piece can be enabled more than once; the flag keeps it from entering the list, and so
    // being stepped, twice.
    if (!listed) {
        if (MainGamePlay* battle = MainGamePlay::Instance.TryGet()) battle->listFXPartSpread.push_back(this);
        listed = true;
    }
    if (SkeletonAnimator* skeleton = skeletonAnimation.TryGet()) {
        skeleton->SetAnimation(0, anim, false);
        float r = Random::Range(1.0f, 1.3f);
        skeleton->timeScale = r;
        // The slide is shortened by the factor that speeds up the clip: 2.0 s at r = 1.25 gives
        // 1.6 s.
        timeMoveThuc = timeMove / r;
        isRight = GetTransform().LocalScale().x > 0.0f;
    }
    ActiveMove();
}

void FXPartSpread::SetInfo(int indexSkin) {
    SkeletonAnimator* skeleton = skeletonAnimation.TryGet();
    if (!skeleton) return;
    skeleton->SetSkin(std::to_string(indexSkin));
    skeleton->SetSlotsToSetupPose();
}

void FXPartSpread::ActiveMove() {
    countTimeMove = 0.0f;
    isMove = true;
    speed = Random::Range(0.5f, 3.5f);
    CountTimeFinish* timers = CountTimeFinish::instance();
    if (!timers) return;
    // Without this, the timer of an earlier run would hide the restarted piece too soon.
    if (hideKey > 0) timers->Stop(hideKey);
    Ref<FXPartSpread> self(this);
    hideKey = timers->SetInfo(
        timeDestroy,
        [self](int key) {
            FXPartSpread* p = self.TryGet();
            if (!p) return;
            // The key has fired, so it is dropped before the next ActiveMove could try to stop it.
            if (key == p->hideKey) p->hideKey = 0;
            p->Hide();
        },
        nullptr, false, 0.0f, 0.0f);
}

void FXPartSpread::StopMove() {
    isMove = false;
}

void FXPartSpread::UpdateMe(float dt) {
    if (!isMove) return;
    Vector3 p = GetTransform().Position();
    GetTransform().SetPosition({p.x + (isRight ? speed : -speed) * dt, p.y, p.z});
    countTimeMove += dt;
    if (countTimeMove >= timeMoveThuc) StopMove();
}

// No pool keeps gore pieces, so the piece puts itself away.
void FXPartSpread::Hide() {
    Owner().SetActive(false);
}

}  // namespace harrow
