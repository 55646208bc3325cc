// An on-screen stick: a drag moves its knob within `radius` of its centre and, every fixed step while it is off
// centre, onDrag reports the direction scaled to the radius. JoystickArea is the touch area that places the
// stick under the finger where the press lands, and hides it between touches. Owned by their scene objects.
#pragma once

#include <functional>

#include "engine/math/vector.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/rectangle.h"
#include "engine/ui/pointer_events.h"

// The framework keeps its stick in a namespace of its own: the battle has a Joystick of its own.
namespace harrow::framework {

class Joystick : public Component, public PointerHandler {
public:
    FIELDS(thumb, radius)

    uint32_t PointerKinds() const override { return kPointerDrag; }
    bool OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;

    std::function<void()> onDragBegin = [] {};
    std::function<void(Vector3)> onDrag = [](Vector3) {};
    std::function<void()> onDragEnd = [] {};
    Ref<Rectangle> thumb;
    float radius = 50.0f;
    // The stick's value: the knob's offset over the radius.
    Vector2 position;

protected:
    void FixedStep() override;
};

class JoystickArea : public Component, public PointerHandler {
public:
    FIELDS(canvas, joystick, autoHideJoystick)

    uint32_t PointerKinds() const override { return kPointerDown | kPointerUp | kPointerDrag; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    bool OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    void SetCanvas(Ref<Canvas> value) { canvas = value; }

    Ref<Canvas> canvas;
    Ref<Joystick> joystick;
    bool autoHideJoystick = true;

protected:
    void Start() override;

private:
    void PlaceUnder(Vector2 screen);
};

}  // namespace harrow::framework
