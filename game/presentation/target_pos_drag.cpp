/*
 * Turns drag gestures into marker positions held within the ConfigGP limits, and switches the
 * marker between two looping animations. Start takes the camera from the battle's shake, and start
 * and move gestures are ignored while there is none. An accepted OnDrag works out the clamp
 * afresh, then either arms the deny timer or returns to the inside state. isDeny records which
 * look was shown last, isCheckDeny that the current stay at the edge has been timed already, and
 * ect the key needed to cancel.
 */
#include "game/presentation/target_pos_drag.h"

#include "engine/animation/skeleton/skeleton_animator.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/pointer_events.h"
#include "game/battle/count_time_finish.h"
#include "game/battle/main_game_play.h"
#include "game/config/config.h"
#include "game/config/config_gp.h"
#include "game/presentation/camera_shake.h"

namespace harrow {
namespace {

// Where the marker waits when a drag starts, below the battlefield until the finger moves.
constexpr float kStartY = -60.0f;
// The marker sits a little left of and above the finger, so the finger does not hide it.
constexpr float kFingerOffsetX = -1.0f;
constexpr float kFingerOffsetY = 0.4f;

}  // namespace

void TargetPosDrag::Start() {
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    CameraShake* shake = battle ? battle->cameraShake.TryGet() : nullptr;
    if (shake) cam = shake->cam;
}

bool TargetPosDrag::Accepts(const PointerEvent* gesture) const {
    if (Config::stageGamePlay == Config::STAGE_GAMEPLAY_PAUSE || Config::stageGamePlay == Config::STAGE_GAMEPLAY_FINISH)
        return false;
    return gesture && cam;
}

void TargetPosDrag::OnStartDrag(const PointerEvent* gesture) {
    if (!Accepts(gesture)) return;
    Owner().SetActive(true);
    Transform& t = GetTransform();
    t.SetPosition({Config::xStartTargetPos, kStartY, t.Position().z});
    // Leaves isDeny set, so the first move inside the area switches to the apply look.
    ActiveShowDeny(-1);
}

void TargetPosDrag::OnDrag(const PointerEvent* gesture) {
    if (!Accepts(gesture)) return;
    Vector3 w = cam->ScreenToWorldPoint(gesture->position);
    Transform& t = GetTransform();
    // A finger at world (3, 2) puts the marker at (2, 2.4); the limits below test this shifted
    // point, not the finger.
    t.SetPosition({w.x + kFingerOffsetX, w.y + kFingerOffsetY, 0.0f});
    Vector3 p = t.Position();
    isCheckFixX = isCheckFixY = false;
    xFix = p.x;
    yFix = p.y;
    if (p.x <= ConfigGP::xMinDrag) {
        xFix = ConfigGP::xMinDrag;
        isCheckFixX = true;
    } else if (p.x >= ConfigGP::xMaxDrag) {
        xFix = ConfigGP::xMaxDrag;
        isCheckFixX = true;
    }
    if (p.y >= ConfigGP::yMaxDrag) {
        yFix = ConfigGP::yMaxDrag;
        isCheckFixY = true;
    } else if (p.y <= ConfigGP::yMinDrag) {
        yFix = ConfigGP::yMinDrag;
        isCheckFixY = true;
    }
    if (isCheckFixX || isCheckFixY) {
        t.SetPosition({xFix, yFix, p.z});
        CountDeny();
    } else if (isDeny) {
        ActiveShowApply();
    } else if (isCheckDeny) {
        // Back inside before the countdown ended: the apply look is still playing, so only the
        // timer is cancelled.
        StopCountdown();
        isCheckDeny = false;
    }
}

void TargetPosDrag::OnDragEnd(const PointerEvent* /*gesture*/) {
    // Runs without the Accepts check, so the marker is also hidden when the battle pauses or
    // finishes during a drag.
    Owner().SetActive(false);
}

void TargetPosDrag::ActiveShowDeny(int key) {
    if (key == ect) ect = 0;
    Play(deniIdle);
    isDeny = true;
}

void TargetPosDrag::ActiveShowApply() {
    StopCountdown();
    isCheckDeny = false;
    Play(defautIdle);
    isDeny = false;
}

void TargetPosDrag::CountDeny() {
    // isCheckDeny stays set after the countdown fires, so further moves along the edge do not
    // restart it.
    if (isCheckDeny) return;
    isCheckDeny = true;
    StopCountdown();
    CountTimeFinish* timers = CountTimeFinish::instance();
    if (!timers) return;
    Ref<TargetPosDrag> self(this);
    ect = timers->SetInfo(
        timeDeny,
        [self](int key) {
            if (TargetPosDrag* p = self.TryGet()) p->ActiveShowDeny(key);
        },
        nullptr, false, 0.0f, 0.0f);
}

void TargetPosDrag::StopCountdown() {
    if (CountTimeFinish* timers = CountTimeFinish::instance()) timers->Stop(ect);
    ect = 0;
}

void TargetPosDrag::Play(const std::string& animation) {
    if (SkeletonAnimator* s = skeletonAnimation.TryGet()) s->SetAnimation(0, animation, true);
}

}  // namespace harrow
