/*
 * Keeps the list of enabled cameras and converts between screen points, target pixels and world
 * points. OnEnable and OnDisable maintain the list. The conversions start from the target's size
 * at the time of the call: PixelViewport scales to it, Aspect divides the result, View builds on
 * Aspect, and both point conversions run through View.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/render/device/graphics.h"
#include "engine/render/device/render_device.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace harrow {
namespace {

std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

Vector2Int TargetSize(const Camera& camera) {
    if (camera.Target()) {
        Texture& t = camera.Target()->GetTexture();
        return {t.Width(), t.Height()};
    }
    // With no device installed a fixed size stands in, so the conversions still work.
    return Graphics::Installed() ? Graphics::Device().DrawableSize() : Vector2Int{1920, 1080};
}

}  // namespace

const std::vector<Camera*>& Camera::All() {
    return Cameras();
}

Camera* Camera::Main() {
    for (Camera* c : Cameras()) {
        if (c->Owner().CompareTag("MainCamera")) return c;
    }
    return Cameras().empty() ? nullptr : Cameras().front();
}

void Camera::OnEnable() {
    Cameras().push_back(this);
}
void Camera::OnDisable() {
    std::erase(Cameras(), this);
}

Rect Camera::PixelViewport() const {
    Vector2Int size = TargetSize(*this);
    float w = static_cast<float>(size.x);
    float h = static_cast<float>(size.y);
    // Turns y over from up to down: a viewport of y 0.5 and height 0.5 on a target 1080 high gives
    // (1 - 0.5 - 0.5) * 1080 = 0, the top row.
    return {viewport.x * w, (1.0f - viewport.y - viewport.height) * h, viewport.width * w, viewport.height * h};
}

float Camera::Aspect() const {
    Rect px = PixelViewport();
    // A viewport without height would divide by zero.
    return px.height > 0.0f ? px.width / px.height : 16.0f / 9.0f;
}

OrthoCamera Camera::View() const {
    Vector3 p = GetTransform().Position();
    return {{p.x, p.y}, orthographicSize, Aspect()};
}

Vector3 Camera::ScreenToWorldPoint(Vector2 screen) const {
    Vector2Int size = TargetSize(*this);
    Vector2 pixels{screen.x, static_cast<float>(size.y) - screen.y};
    Vector2 world = View().ScreenToWorld(pixels, PixelViewport());
    return {world.x, world.y, GetTransform().Position().z};
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector2Int size = TargetSize(*this);
    Vector2 pixels = View().WorldToScreen({world.x, world.y}, PixelViewport());
    return {pixels.x, static_cast<float>(size.y) - pixels.y};
}

}  // namespace harrow
