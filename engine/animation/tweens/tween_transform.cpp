/*
 * Each function hands Tweens::To a getter and a setter over one property of the transform.
 * ValueTween calls the getter later, in Begin for the start value or, after From(), in Prepare for
 * the end value.
 */
#include "engine/animation/tweens/tween_transform.h"

#include "engine/animation/tweens/tweens.h"
#include "engine/scene/transform.h"

namespace harrow {

// The lambdas keep a plain pointer: the target check stops the tween before the transform is gone.
ValueTween<Vector3>& TweenLocalPosition(Transform& transform, Vector3 to, float duration) {
    Transform* t = &transform;
    return Tweens::To([t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, to, duration)
        .SetTarget(transform);
}

ValueTween<Vector3>& TweenPosition(Transform& transform, Vector3 to, float duration) {
    Transform* t = &transform;
    return Tweens::To([t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); }, to, duration)
        .SetTarget(transform);
}

ValueTween<Vector3>& TweenLocalScale(Transform& transform, Vector3 to, float duration) {
    Transform* t = &transform;
    return Tweens::To([t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, to, duration)
        .SetTarget(transform);
}

ValueTween<float>& TweenRotationZ(Transform& transform, float toDegrees, float duration) {
    Transform* t = &transform;
    auto get = [t] { return t->LocalEulerAngles().z; };
    auto set = [t](float z) {
        // x and y are read afresh at each step, so a change made to them while the tween runs is
        // carried through.
        Vector3 e = t->LocalEulerAngles();
        t->SetLocalEulerAngles({e.x, e.y, z});
    };
    // The angle is lerped as a plain float: from 350 to 10 it passes 180 halfway instead of
    // turning 20 degrees onward.
    return Tweens::To(get, set, toDegrees, duration).SetTarget(transform);
}

}  // namespace harrow
