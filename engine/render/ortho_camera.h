// An orthographic view of the world: where it looks (centre), how much it shows (orthographic size, half the
// visible height in world units) and its width over height. Held by value by the scene's camera component, which
// turns it into the view of a DrawList. World y points up, screen y down; the viewport is in target pixels.
#pragma once

#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/render/affine2.h"

namespace harrow {

struct OrthoCamera {
    Vector2 center;
    // 1080 reference pixels at 100 pixels a unit.
    float orthographicSize = 5.4f;
    float aspect = 16.0f / 9.0f;

    // Viewport: x, y of its top-left corner and its size, in target pixels.
    Affine2 WorldToScreen(const Rect& viewport) const {
        float halfWidth = orthographicSize * aspect;
        float sx = halfWidth > 0.0f ? viewport.width / (2.0f * halfWidth) : 0.0f;
        float sy = orthographicSize > 0.0f ? viewport.height / (2.0f * orthographicSize) : 0.0f;
        return {sx,
                0.0f,
                0.0f,
                -sy,
                viewport.x - (center.x - halfWidth) * sx,
                viewport.y + (center.y + orthographicSize) * sy};
    }
    Vector2 WorldToScreen(Vector2 world, const Rect& viewport) const { return WorldToScreen(viewport).Apply(world); }
    Vector2 ScreenToWorld(Vector2 screen, const Rect& viewport) const {
        return WorldToScreen(viewport).Inverse().Apply(screen);
    }
    // The world rectangle the camera shows.
    Rect VisibleWorld() const {
        float halfWidth = orthographicSize * aspect;
        return {center.x - halfWidth, center.y - orthographicSize, 2.0f * halfWidth, 2.0f * orthographicSize};
    }
};

}  // namespace harrow
