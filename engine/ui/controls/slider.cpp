/*
 * Turns a press or drag into a fraction of the control's length, and that fraction into a value.
 * Pointer input passes through SetFraction to SetValue, so it is clamped and notified just like a
 * value set from code. The value is stored first, then the fill and handle anchors move, then
 * listeners hear of it.
 */
#include "engine/ui/controls/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/text/text.h"
#include "engine/ui/layout/rectangle.h"
#include "engine/ui/ui_operations.h"

namespace harrow {

// std::clamp needs ordered ends, so minValue and maxValue may be given in reverse.
float Slider::Clean(float v) const {
    float lo = std::min(minValue, maxValue);
    float hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

// Reversed ends work too: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25. Equal ends give 0
// instead of dividing by zero.
float Slider::Fraction() const {
    float span = maxValue - minValue;
    return span != 0.0f ? std::clamp((value - minValue) / span, 0.0f, 1.0f) : 0.0f;
}

void Slider::SetValue(float v) {
    v = Clean(v);
    // Compared after cleaning, so a drag inside one whole-number step notifies nobody.
    if (v == value) return;
    value = v;
    ShowValue();
    valueChanged.Raise(value);
    InvokeWithValue(onValueChanged, FloatText(value), FloatText(Fraction()));
}

void Slider::SetValueWithoutNotify(float v) {
    value = Clean(v);
    ShowValue();
}

void Slider::ShowValue() {
    float f = Fraction();
    if (Rectangle* fill = fillRect.TryGet()) {
        fill->SetAnchors({0.0f, 0.0f}, vertical ? Vector2{1.0f, f} : Vector2{f, 1.0f});
    }
    if (Rectangle* handle = handleRect.TryGet()) {
        Vector2 lo = vertical ? Vector2{0.0f, f} : Vector2{f, 0.0f};
        Vector2 hi = vertical ? Vector2{1.0f, f} : Vector2{f, 1.0f};
        handle->SetAnchors(lo, hi);
    }
}

void Slider::FollowPointer(Vector2 screen) {
    Rectangle& r = Rect();
    Vector2 local = r.ScreenToLocal(screen);
    harrow::Rect box = r.LocalRect();
    float f = vertical ? (box.height > 0.0f ? (local.y - box.y) / box.height : 0.0f)
                       : (box.width > 0.0f ? (local.x - box.x) / box.width : 0.0f);
    // A pointer dragged past an end holds the value at that end.
    SetFraction(std::clamp(f, 0.0f, 1.0f));
}

void Slider::OnPointerDown(const PointerEvent& e) {
    if (IsInteractable()) FollowPointer(e.position);
}

bool Slider::OnBeginDrag(const PointerEvent& e) {
    if (!IsInteractable()) return false;
    // A drag across the slider belongs to whatever scrolls around it.
    return vertical ? std::abs(e.delta.y) >= std::abs(e.delta.x) : std::abs(e.delta.x) >= std::abs(e.delta.y);
}

void Slider::OnDrag(const PointerEvent& e) {
    if (IsInteractable()) FollowPointer(e.position);
}

}  // namespace harrow
