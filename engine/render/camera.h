// An orthographic camera. It looks along z from its transform's x and y, showing `orthographicSize` world units
// above and below its centre; it draws into the window, or into a render target that an image can show.
// Cameras draw in order of `depth`, lowest first. What a camera shows is drawn by depth, farthest first, unless it
// sorts along an axis (`sortAxis`).
#pragma once

#include <memory>

#include "engine/core/fields.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/ortho_camera.h"
#include "engine/scene/component.h"

namespace harrow {

class RenderTarget;

class Camera : public Component {
public:
    FIELDS(orthographicSize, backgroundColor, clear, depth, cullingMask, viewport, sortAxis)

    float orthographicSize = 5.4f;
    Color backgroundColor = Color::Hex(0x2b1d5a);
    bool clear = true;
    float depth = 0.0f;
    int cullingMask = -1;
    // Normalised: x, y from the bottom left, width and height as parts of the target.
    Rect viewport{0, 0, 1, 1};
    // Zero draws by depth. Otherwise a renderer's sorting order is its layer (a larger one is drawn over the smaller
    // ones), and within a layer its place is the distance of its sort point along this axis, farthest first, given in
    // view terms: x to the right, y up the screen, z out of the screen towards the viewer (so (0, 0, -1) is the plain
    // order by depth). A renderer's sort point is the position of the sorting group it belongs to, else its own;
    // its depth orders the members of one group (SortingGroup).
    Vector3 sortAxis;

    // The first enabled camera tagged "MainCamera", else the first enabled camera; nullptr when none.
    static Camera* Main();
    static const std::vector<Camera*>& All();

    void SetTarget(std::shared_ptr<RenderTarget> target) { target_ = std::move(target); }
    const std::shared_ptr<RenderTarget>& Target() const { return target_; }

    // Target pixels with y down from the top left.
    Rect PixelViewport() const;
    OrthoCamera View() const;
    float Aspect() const;
    // Screen points have y up from the bottom left, as Input reports them.
    Vector3 ScreenToWorldPoint(Vector2 screen) const;
    Vector2 WorldToScreenPoint(Vector3 world) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<RenderTarget> target_;
};

}  // namespace harrow
