// The battle camera: fits the orthographic camera to the screen's aspect when the battle is set up, publishes
// the visible area in Config::cameraView, and shakes the camera on request (four presets and a custom shake);
// a weaker shake never interrupts a stronger one. Sits on the camera object under the camera rig; the battle
// step runs the shake. BasicCameraFollow is a plain smooth follower that scenes may carry. Owned by the battle
// presentation; main thread only.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace harrow {

class Camera;
class Transform;

class CameraShake : public Component {
public:
    FIELDS(SHAKE_MaxAmount, shakeAmount, decreaseFactor, originalPos, screenChuan, screenMax, isSetScreenChuan,
           fieldMin, fieldMax)

    // Fetches the camera and fits it.
    void SetInfo();
    // One battle step of the shake; the camera's local position is rewritten every step.
    void UpdateMe(float deltaTime);
    // Taken when no shake runs or the amount is at least the running shake's start amount.
    void SetShakeCamera(float pShakeDuration, float pShakeAmount, Vector2 pDirectionShake);
    void ShakeCameraLarge() { SetShakeCamera(0.5f, 0.3f, {}); }
    void ShakeCameraNormal() { SetShakeCamera(0.4f, 0.2f, {}); }
    void ShakeCameraSmall() { SetShakeCamera(0.3f, 0.1f, {}); }
    void ShakeCameraMiniSmall() { SetShakeCamera(0.03f, 0.02f, {}); }
    void ShakeCameraCustom(float duration, float amount, Vector2 direction) {
        SetShakeCamera(duration, amount, direction);
    }
    // TYPE_SHAKE_SMALL 1, NORMAL 2, LARGE 3; any other value does nothing.
    void ShakeCameraByType(int typeShake);
    // Only with the fit off: zoom out for guns that reach beyond 3.6 units.
    void SetRangeCameraByRangeGun(float rangeFindX);
    // Where the camera rig stands to follow a unit at `target`: on it, unless the fitted view would then show past
    // the field's frame. A view wider than the frame is centred on it; a taller one shows the frame's top and leaves
    // the spare room below the field, where the skill button stands. Without a frame or a fit, on the target.
    Vector3 FollowPosition(Vector3 target, float rigZ) const;

    // Seconds.
    float SHAKE_MaxDuration = 0.0f;
    float SHAKE_InverseMaxDuration = 0.0f;
    float shakeDuration = 0.0f;
    // World units.
    float SHAKE_MaxAmount = 0.7f;
    float shakeAmount = 0.7f;
    float decreaseFactor = 1.0f;
    // Rest position, local to the rig; scene data.
    Vector3 originalPos;
    Ref<Camera> cam;
    // Pixels.
    Vector2 screenChuan{1920.0f, 1080.0f};
    Vector2 screenMax{2268.0f, 1440.0f};
    bool isSetScreenChuan = false;
    Vector2 directionShake;
    bool isDirectionShake = false;
    // World units: the ground units walk on, with room for the feet of the lowest row, the heads of the highest and,
    // at the sides, the half of a body that stands past the outermost column. The battle display's corners (top
    // band, skill button) lie over the rest of the view; scene data.
    Vector2 fieldMin;
    Vector2 fieldMax;

private:
    void Fit();
};

class BasicCameraFollow : public Component {
public:
    FIELDS(followTarget, moveSpeed)

    Vector3 startingPosition;
    Ref<Transform> followTarget;
    Vector3 targetPos;
    float moveSpeed = 1.0f;

protected:
    void Start() override;
    void Update() override;

private:
    Vector3 velocity;
};

}  // namespace harrow
