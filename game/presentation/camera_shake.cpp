/*
 * Frames, moves and shakes the battle camera. SetInfo fetches the camera and fits its size to the
 * screen, which also fills Config::cameraView; FollowPosition reads that view to keep the rig
 * inside the field, so the fit has to come first. SetShakeCamera starts a shake and UpdateMe plays
 * it down step by step around originalPos. BasicCameraFollow works apart from this and eases its
 * own object toward a target.
 */
#include "game/presentation/camera_shake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time/time.h"
#include "engine/input/input.h"
#include "engine/math/random_circle.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/config/config.h"
#include "game/config/type_manager.h"

namespace harrow {

namespace {

// The screen's width over its height; the camera's own view when no screen size is known.
float ScreenAspect(const Camera* cam) {
    int h = Input::ScreenHeight();
    if (h > 0 && Input::ScreenWidth() > 0) return static_cast<float>(Input::ScreenWidth()) / static_cast<float>(h);
    return cam ? cam->Aspect() : 16.0f / 9.0f;
}

// The centre of a view `half` wide (either side) along one axis, kept inside [lo, hi].
float KeepInside(float centre, float half, float lo, float hi, bool tooSmallShowsHigh) {
    // A view too large for the range is handled first, because std::clamp needs a low bound that
    // is not above the high one. In [-10, 10] a half of 6 keeps the centre within -4 to 4; a half
    // of 12 gives 0, or -2 when the high edge must stay in sight.
    if (hi - lo <= 2.0f * half) return tooSmallShowsHigh ? hi - half : 0.5f * (lo + hi);
    return std::clamp(centre, lo + half, hi - half);
}

}  // namespace

Vector3 CameraShake::FollowPosition(Vector3 target, float rigZ) const {
    Vector2 view = Config::cameraView;
    bool framed = isSetScreenChuan && fieldMax.x > fieldMin.x && fieldMax.y > fieldMin.y;
    if (!framed || view.x <= 0.0f || view.y <= 0.0f) return Vector3{target.x, target.y, rigZ};
    // The camera sits at originalPos inside the rig, so its centre is the rig's position plus that offset.
    float x = KeepInside(target.x + originalPos.x, 0.5f * view.x, fieldMin.x, fieldMax.x, false);
    float y = KeepInside(target.y + originalPos.y, 0.5f * view.y, fieldMin.y, fieldMax.y, true);
    return Vector3{x - originalPos.x, y - originalPos.y, rigZ};
}

void CameraShake::SetInfo() {
    cam = GetComponent<Camera>();
    Fit();
}

void CameraShake::Fit() {
    if (!isSetScreenChuan) return;
    float aspect = ScreenAspect(cam.TryGet());
    // orthographicSize is half the view's height, so dividing by 200 means 100 pixels per unit:
    // 1080 gives 5.4. From aspect 2 up, the size shrinks as the aspect grows, which holds the
    // width at screenMax.x, 22.68 units by default; at 1.5 and below the height comes from
    // screenMax.y.
    float size = screenChuan.y / 200.0f;
    if (aspect >= 2.0f) {
        size = screenMax.x / aspect / 200.0f;
    } else if (aspect <= 1.5f) {
        size = screenMax.y / 200.0f;
    }
    if (cam) cam->orthographicSize = size;
    Config::cameraView = Vector2{2.0f * size * aspect, 2.0f * size};
}

void CameraShake::UpdateMe(float deltaTime) {
    Transform& t = GetTransform();
    if (shakeDuration <= 0.0f) {
        shakeDuration = 0.0f;
        t.SetLocalPosition(originalPos);
        return;
    }
    Vector2 offset = isDirectionShake ? directionShake * Random::Range(0.0f, 1.0f) : RandomCircle::Inside();
    offset = offset * shakeAmount;
    t.SetLocalPosition(originalPos + Vector3{offset.x, offset.y, 0.0f});
    shakeDuration -= decreaseFactor * deltaTime;
    // The strength falls in a straight line: a shake of 0.5 s and 0.3 is down to 0.15 after 0.25 s
    // with decreaseFactor 1. If the last step goes below zero, the next call returns to rest
    // before using the amount.
    shakeAmount = SHAKE_MaxAmount * shakeDuration * SHAKE_InverseMaxDuration;
}

void CameraShake::SetShakeCamera(float pShakeDuration, float pShakeAmount, Vector2 pDirectionShake) {
    // Compared with the start amount, not the faded one: a 0.3 shake that has nearly died away
    // still turns down a 0.2 one.
    if (shakeDuration > 0.0f && pShakeAmount < SHAKE_MaxAmount) return;
    directionShake = pDirectionShake;
    SHAKE_MaxDuration = shakeDuration = pShakeDuration;
    SHAKE_InverseMaxDuration = 1.0f / pShakeDuration;
    SHAKE_MaxAmount = shakeAmount = pShakeAmount;
    isDirectionShake = pDirectionShake.x != 0.0f || pDirectionShake.y != 0.0f;
}

void CameraShake::ShakeCameraByType(int typeShake) {
    switch (typeShake) {
        case TypeManager::TYPE_SHAKE_SMALL:
            ShakeCameraSmall();
            break;
        case TypeManager::TYPE_SHAKE_NORMAL:
            ShakeCameraNormal();
            break;
        case TypeManager::TYPE_SHAKE_LARGE:
            ShakeCameraLarge();
            break;
        default:
            break;
    }
}

void CameraShake::SetRangeCameraByRangeGun(float rangeFindX) {
    if (isSetScreenChuan || !cam) return;
    int w = Input::ScreenWidth();
    if (w <= 0) return;
    // At 1920 by 1080 the base is about 2.21, and a range of 7.2 doubles it.
    float base = static_cast<float>(Input::ScreenHeight()) / static_cast<float>(w) * 7.0f / 1.7777778f;
    cam->orthographicSize = rangeFindX <= 3.6f ? base : rangeFindX / 3.6f * base;
}

void CustomAxisSortCamera::Start() {
    if (Camera* camera = GetComponent<Camera>()) camera->sortAxis = kSortAxis;
}

void BasicCameraFollow::Start() {
    startingPosition = GetTransform().Position();
}

void BasicCameraFollow::Update() {
    if (!followTarget) return;
    Transform& t = GetTransform();
    Vector3 p = t.Position();
    Vector3 target = followTarget->Position();
    targetPos = Vector3{target.x, target.y, p.z};
    // Derived anew from the distance left. With moveSpeed 1 and a 0.02 s frame, about 98 percent
    // of that distance remains after the step.
    velocity = (targetPos - p) * moveSpeed;
    // Critically damped smoothing with a smoothing time of 1 s.
    float dt = Time::DeltaTime();
    float omega = 2.0f;
    float x = omega * dt;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = p - targetPos;
    Vector3 temp = (velocity + change * omega) * dt;
    velocity = (velocity - temp * omega) * e;
    t.SetPosition(targetPos + (change + temp) * e);
}

}  // namespace harrow
