// An orthographic camera. It looks along z from its transform's x and y, showing `orthographicSize` world units
// above and below its centre; it draws into the window, or into a render target that an image can show.
// Cameras draw in order of `depth`, lowest first.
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
    FIELDS(orthographicSize, backgroundColor, clear, depth, cullingMask, viewport)

    float orthographicSize = 5.4f;
    Color backgroundColor = Color::Hex(0x2b1d5a);
    bool clear = true;
    float depth = 0.0f;
    int cullingMask = -1;
    // Normalised: x, y from the bottom left, width and height as parts of the target.
    Rect viewport{0, 0, 1, 1};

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
