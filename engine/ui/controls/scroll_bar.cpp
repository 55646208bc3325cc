/*
 * Maps a value in 0..1 to the handle's anchors along the track, and a pointer position back to a
 * value. ShowValue and FractionAt both use DrawnSize, so the handle sits under the pointer even
 * when it is drawn longer than `size`.
 */
#include "engine/ui/controls/scroll_bar.h"

#include <algorithm>

#include "engine/core/text/text.h"
#include "engine/ui/layout/rectangle.h"
#include "engine/ui/ui_operations.h"

namespace harrow {

namespace {

// A long list still gets a handle that can be seen and grabbed, in canvas units.
constexpr float kMinHandleLength = 48.0f;

}  // namespace

// On a track of 200 units the least share is 48 / 200 = 0.24, so a size of 0.1 is drawn as 0.24. A
// track shorter than 48 is filled completely; one with no length yet uses `size` as it is.
float ScrollBar::DrawnSize() const {
    harrow::Rect box = Rect().LocalRect();
    float length = vertical ? box.height : box.width;
    if (length <= 0.0f) return size;
    return std::max(size, std::min(1.0f, kMinHandleLength / length));
}

void ScrollBar::SetValue(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    if (v == value) return;
    value = v;
    ShowValue();
    valueChanged.Raise(value);
    InvokeWithValue(onValueChanged, FloatText(value));
}

void ScrollBar::SetValueWithoutNotify(float v) {
    value = std::clamp(v, 0.0f, 1.0f);
    ShowValue();
}

void ScrollBar::SetSize(float s) {
    s = std::clamp(s, 0.0f, 1.0f);
    if (s == size) return;
    size = s;
    ShowValue();
}

void ScrollBar::ShowValue() {
    Rectangle* handle = handleRect.TryGet();
    if (!handle) return;
    float drawn = DrawnSize();
    // The value moves the handle within the track it leaves free: at 0.5 with a share of 0.24 it
    // spans 0.38 to 0.62.
    float lo = value * (1.0f - drawn);
    float hi = lo + drawn;
    if (vertical) {
        handle->SetAnchors({0.0f, lo}, {1.0f, hi});
    } else {
        handle->SetAnchors({lo, 0.0f}, {hi, 1.0f});
    }
}

float ScrollBar::FractionAt(Vector2 screen) const {
    Rectangle& r = Rect();
    Vector2 local = r.ScreenToLocal(screen);
    harrow::Rect box = r.LocalRect();
    float along = vertical ? local.y - box.y : local.x - box.x;
    float length = vertical ? box.height : box.width;
    // The handle's centre goes where the pointer is.
    float drawn = DrawnSize();
    float travel = length * (1.0f - drawn);
    // A handle that fills the track cannot move, so the value stays and the division by zero is
    // avoided.
    if (travel <= 0.0f) return value;
    // On a 200-unit track with a 48-unit handle the travel is 152, so a pointer at 100 gives (100
    // - 24) / 152 = 0.5.
    return std::clamp((along - length * drawn * 0.5f) / travel, 0.0f, 1.0f);
}

void ScrollBar::OnPointerDown(const PointerEvent& e) {
    if (IsInteractable()) SetValue(FractionAt(e.position));
}

void ScrollBar::OnDrag(const PointerEvent& e) {
    if (IsInteractable()) SetValue(FractionAt(e.position));
}

}  // namespace harrow
