// A touch area: a box collider on a scene object that reports each touch beginning on it (touch) and each touch
// beginning anywhere else (touch not over me), read from the engine's touches in world space through the main
// camera. Its events may be replaced whole by their user. Main thread only.
#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace harrow {

class BoxCollider;

class TouchArea : public Component {
public:
    using TouchEvent = Event<>;

    // True when the screen point, seen through the main camera, falls inside the area's box.
    bool Covers(Vector2 screen) const;

    std::shared_ptr<TouchEvent> touch = std::make_shared<TouchEvent>();
    std::shared_ptr<TouchEvent> touchNotOverMe = std::make_shared<TouchEvent>();

protected:
    void Update() override;
};

}  // namespace harrow
