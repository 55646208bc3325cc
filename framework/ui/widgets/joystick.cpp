/*
 * Converts a drag into a knob offset and a stick value, and repeats that value to listeners.
 * Joystick::OnDrag stores the value in position, FixedStep reports it, and OnEndDrag clears it.
 * JoystickArea moves the stick to the press and forwards the drag events to it, so the stick's own
 * rectangle stays the frame in which the drag is measured.
 */
#include "framework/ui/widgets/joystick.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/scene/scene_object.h"
#include "framework/core/helpers/misc_extension.h"

namespace harrow::framework {
namespace {

Rectangle* OwnRect(const Component& c) {
    return dynamic_cast<Rectangle*>(&c.GetTransform());
}

float Length(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

}  // namespace

bool Joystick::OnBeginDrag(const PointerEvent&) {
    MiscExtension::Raise(onDragBegin);
    return true;
}

void Joystick::OnDrag(const PointerEvent& e) {
    Rectangle* own = OwnRect(*this);
    if (!thumb || !own) return;
    // The knob is a child of the stick: its local position is the offset from the centre.
    Vector2 local = own->ScreenToLocal(e.position);
    const float length = Length(local);
    // Shortens the offset but keeps its direction: with a radius of 50, (60, 80) has length 100
    // and becomes (30, 40), which gives a position of (0.6, 0.8) below.
    if (length > radius && length > 0.0f) local = local * (radius / length);
    thumb->SetLocalPosition({local.x, local.y, 0.0f});
    // 1 for every radius above 2, the size a knob can have on screen.
    const float f = Mathf::InverseLerp(radius, 2.0f, 1.0f);
    // A radius of 0 would divide by zero, so the value is then held at the centre.
    position = radius != 0.0f ? local * (f / radius) : Vector2{};
}

void Joystick::OnEndDrag(const PointerEvent&) {
    // Cleared before onDragEnd is raised, so a handler that reads the value finds the stick at
    // rest.
    position = {};
    if (thumb) thumb->SetLocalPosition({0, 0, 0});
    MiscExtension::Raise(onDragEnd);
}

void Joystick::FixedStep() {
    // Works from the stored value, so a finger held still off centre goes on being reported
    // although no drag event arrives.
    if (position.x != 0.0f || position.y != 0.0f) MiscExtension::Raise(onDrag, Vector3{position.x, position.y, 0});
}

void JoystickArea::Start() {
    if (autoHideJoystick && joystick) joystick->Owner().SetActive(false);
}

void JoystickArea::PlaceUnder(Vector2 screen) {
    if (!joystick) return;
    Rectangle* stick = OwnRect(*joystick);
    auto* parent = stick ? dynamic_cast<Rectangle*>(stick->Parent()) : nullptr;
    if (!parent) return;
    // A local position is relative to the parent, so the screen point is converted in the parent's
    // space and not in the stick's.
    const Vector2 local = parent->ScreenToLocal(screen);
    stick->SetLocalPosition({local.x, local.y, 0.0f});
}

void JoystickArea::OnPointerDown(const PointerEvent& e) {
    if (autoHideJoystick && joystick) joystick->Owner().SetActive(true);
    PlaceUnder(e.position);
}

void JoystickArea::OnPointerUp(const PointerEvent& e) {
    PlaceUnder(e.position);
    if (autoHideJoystick && joystick) joystick->Owner().SetActive(false);
}

bool JoystickArea::OnBeginDrag(const PointerEvent& e) {
    if (joystick) joystick->OnBeginDrag(e);
    return true;
}

void JoystickArea::OnDrag(const PointerEvent& e) {
    if (joystick) joystick->OnDrag(e);
}

void JoystickArea::OnEndDrag(const PointerEvent& e) {
    if (joystick) joystick->OnEndDrag(e);
}

}  // namespace harrow::framework
