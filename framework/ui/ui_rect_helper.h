// Rectangle arithmetic shared by the lists, pagers and aligners: the content position that brings a child to a
// reference point.
#pragma once

#include "engine/ui/rectangle.h"

namespace harrow {

// The anchored position of `content` at which the centre of `child` (anywhere below it) stands on `reference`,
// a world point.
inline Vector2 ContentPositionCentring(const Rectangle& content, const Rectangle& child, Vector3 reference) {
    const Vector2 c = child.LocalRect().Center();
    Vector3 childWorld = child.TransformPoint({c.x, c.y, 0});
    const Transform* parent = content.Parent();
    if (parent) {
        childWorld = parent->InverseTransformPoint(childWorld);
        reference = parent->InverseTransformPoint(reference);
    }
    const Vector2 at = content.AnchoredPosition();
    return {at.x - (childWorld.x - reference.x), at.y - (childWorld.y - reference.y)};
}

// The world position of a rectangle's centre.
inline Vector3 CentreOf(const Rectangle& rect) {
    const Vector2 c = rect.LocalRect().Center();
    return rect.TransformPoint({c.x, c.y, 0});
}

}  // namespace harrow
