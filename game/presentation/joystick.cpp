#include "game/presentation/joystick.h"

#include <cmath>

#include "engine/core/time/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/device/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/pointer_router.h"
#include "game/config/config.h"

namespace harrow {
namespace {

// No battle step runs while the battle is paused or its time stands still: a popup is open over the field.
bool BattleStandsStill() {
    return Time::TimeScale() <= 0.0f || Config::stageGamePlay == Config::STAGE_GAMEPLAY_PAUSE;
}

}  // namespace

void Joystick::UpdateMe() {
    if (isLockInput || Input::TouchCount() == 0) return;
    Touch touch = Input::GetTouch(0);
    Vector3 w = mCamera ? mCamera->ScreenToWorldPoint(touch.position) : Vector3{touch.position.x, touch.position.y, 0};
    w.z = 0.0f;
    Vector3 rig = parentCamera ? parentCamera->Position() : Vector3{};
    Vector3 p{w.x - rig.x, w.y - rig.y, w.z};
    // The stick steers only a battle that runs; a touch it lets go stays let go until the finger lifts.
    if (BattleStandsStill()) {
        LetGo(p);
        return;
    }
    switch (touch.phase) {
        case TouchPhase::Began:
            // A touch that starts on a control (the skill button, a popup) is the control's, not the field's.
            if (PointerRouter::IsPointerOverUi()) break;
            startPosition = w;
            OnStartTouch(p);
            break;
        case TouchPhase::Moved:
            if (touchStart) OnSwipeTouch(p);
            break;
        // A cancelled touch is a release too, or the stick would steer with no finger down.
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (touchStart) OnEndTouch(p);
            break;
        case TouchPhase::Stationary:
            break;
    }
}

void Joystick::UpdateMe(float /*deltaTime*/) {
    if (!touchStart) {
        ShowStick(false);
        return;
    }
    Vector2 direction = (pointB - pointA) * (1.0f / kFullDeflection);
    float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    if (length > 1.0f) direction = direction * (1.0f / length);
    if (!OnSwipeDirection.Empty()) OnSwipeDirection.Raise(direction);
    PlaceAt(circle.TryGet(), pointA + direction);
}

void Joystick::OnStartTouch(Vector3 p) {
    touchStart = true;
    pointA = pointB = Vector2{p.x, p.y};
    PlaceAt(circle.TryGet(), pointA);
    PlaceAt(outerCircle.TryGet(), pointA);
    ShowStick(true);
    if (!OnSwipeStarted.Empty()) OnSwipeStarted.Raise(p);
}

void Joystick::OnSwipeTouch(Vector3 p) {
    pointB = Vector2{p.x, p.y};
}

void Joystick::OnEndTouch(Vector3 p) {
    touchStart = false;
    // Hidden at once: while a popup holds the battle, no step comes to hide it.
    ShowStick(false);
    if (!OnSwipeEnded.Empty()) OnSwipeEnded.Raise(p);
}

void Joystick::ActiveAgainOnStart() {
    if (!OnSwipeStarted.Empty()) OnSwipeStarted.Raise(Vector3{pointA.x, pointA.y, 0.0f});
}

void Joystick::SetLockJoystick() {
    OnEndTouch(startPosition);
    isLockInput = true;
}

void Joystick::LetGo(Vector3 p) {
    if (touchStart) OnEndTouch(p);
}

void Joystick::OnDisable() {
    LetGo(Vector3{pointB.x, pointB.y, 0.0f});
}

void Joystick::ResetInput() {
    OnSwipeStarted.Clear();
    OnSwipeDirection.Clear();
    OnSwipeEnded.Clear();
}

void Joystick::moveCharacter(Vector2 direction) {
    if (!player) return;
    float step = speed * Time::DeltaTime();
    player->Translate(Vector3{direction.x * step, direction.y * step, 0.0f});
}

void Joystick::ShowStick(bool shown) {
    for (SpriteRenderer* s : {circle.TryGet(), outerCircle.TryGet()}) {
        if (s && s->Owner().ActiveSelf() != shown) s->Owner().SetActive(shown);
    }
}

void Joystick::PlaceAt(SpriteRenderer* sprite, Vector2 local) {
    if (sprite) sprite->GetTransform().SetLocalPosition(Vector3{local.x, local.y, 0.0f});
}

}  // namespace harrow
