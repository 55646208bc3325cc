// Tweens of a transform: local position, world position, local scale and the turn about z. Each targets the
// transform itself (not its scene object), so it stops when the object is destroyed and Tweens::Kill(transform)
// stops it. Owned by the tween system like any tween.
#pragma once

#include "engine/animation/tweens/tween_value.h"
#include "engine/math/vector.h"

namespace harrow {

class Transform;

ValueTween<Vector3>& TweenLocalPosition(Transform& transform, Vector3 to, float duration);
ValueTween<Vector3>& TweenPosition(Transform& transform, Vector3 to, float duration);
ValueTween<Vector3>& TweenLocalScale(Transform& transform, Vector3 to, float duration);
// In degrees about z, of the local rotation; 0 to 360 is a whole turn, not none.
ValueTween<float>& TweenRotationZ(Transform& transform, float toDegrees, float duration);

}  // namespace harrow
