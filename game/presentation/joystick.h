// The floating on-screen joystick of the battle: wherever the first finger touches the battle view a stick is
// shown, and every battle step the finger's offset from that point is reported as a direction to whoever
// listens (the player's unit, while it may move). A touch that starts on a control of the display belongs to
// that control, and a held touch is let go, ring and move with it, as soon as the battle pauses for a popup.
// The three events are static; subscribers that are destroyed are skipped, and the events are cleared when the
// joystick itself goes, so nothing outlives its battle. A component of the battle scene, reached as
// MainGamePlay::joystickInput. Owned by the battle presentation; main thread only.
#pragma once

#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace harrow {

class Camera;
class SpriteRenderer;
class Transform;

class Joystick : public Component {
public:
    FIELDS(player, speed, circle, outerCircle, mCamera, parentCamera)

    // A finger offset of this many world units gives full deflection.
    static constexpr float kFullDeflection = 0.1f;

    // Every frame: reads the first touch.
    void UpdateMe();
    // Every battle step, first of the step: reports the direction and moves the knob.
    void UpdateMe(float deltaTime);
    void OnStartTouch(Vector3 p);
    void OnSwipeTouch(Vector3 p);
    void OnEndTouch(Vector3 p);
    void ActiveAgainOnStart();
    // Releases a held touch and ignores touches until ActiveJoystick.
    void SetLockJoystick();
    void ActiveJoystick() { isLockInput = false; }
    void EndTouchCuongChe() { touchStart = false; }
    static void ResetInput();
    void moveCharacter(Vector2 direction);

    Ref<Transform> player;
    float speed = 5.0f;
    bool touchStart = false;
    // Relative to parentCamera.
    Vector2 pointA;
    Vector2 pointB;
    Ref<SpriteRenderer> circle;
    Ref<SpriteRenderer> outerCircle;
    Ref<Camera> mCamera;
    static inline Event<Vector3> OnSwipeStarted;
    static inline Event<Vector2> OnSwipeDirection;
    static inline Event<Vector3> OnSwipeEnded;
    // World point of the touch start.
    Vector3 startPosition;
    Vector3 currentPosition;
    Ref<Transform> parentCamera;
    bool isLockInput = false;

protected:
    void Update() override { UpdateMe(); }
    // A stick switched off lets its touch go, so the move it steered ends and its ring goes.
    void OnDisable() override;
    void OnDestroy() override { ResetInput(); }

private:
    // Ends a held touch at p: the ring hides and the listeners hear the end.
    void LetGo(Vector3 p);
    void ShowStick(bool shown);
    void PlaceAt(SpriteRenderer* sprite, Vector2 local);
};

}  // namespace harrow
