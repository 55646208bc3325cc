/*
 * Checks each new touch against the object's box and raises one of two events, depending on
 * whether it began inside.
 */
#include "game/combat/skills/touch_area.h"

#include <memory>

#include "engine/input/input.h"
#include "engine/physics/box_sweep.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace harrow {

bool TouchArea::Covers(Vector2 screen) const {
    const BoxCollider* box = GetComponent<BoxCollider>();
    Camera* camera = Camera::Main();
    // Without a collider or a main camera nothing is covered, so Update reports each new touch as
    // being elsewhere.
    if (!box || !camera) return false;
    Vector3 world = camera->ScreenToWorldPoint(screen);
    WorldBox bounds = box->Bounds();
    Vector2 lo = bounds.Min();
    Vector2 hi = bounds.Max();
    return world.x >= lo.x && world.x <= hi.x && world.y >= lo.y && world.y <= hi.y;
}

void TouchArea::Update() {
    for (int i = 0; i < Input::TouchCount(); ++i) {
        Touch t = Input::GetTouch(i);
        // Held, moved and ended touches are passed over, so one press raises one event.
        if (t.phase != TouchPhase::Began) continue;
        // Held by value: a listener may replace the event while it runs.
        std::shared_ptr<TouchEvent> fired = Covers(t.position) ? touch : touchNotOverMe;
        if (fired) fired->Raise();
    }
}

}  // namespace harrow
