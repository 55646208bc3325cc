// A bar beside a scroll view: the handle's length shows how much of the content is in view and its place the
// scroll position, 0 at the left or bottom and 1 at the right or top. Pressing the track jumps there; dragging
// the bar moves the handle. Setting the value from code notifies at once, only when it changes: `valueChanged`,
// then `onValueChanged` ("{0}" the value). Owned by its scene object.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/operations.h"
#include "engine/ui/control.h"

namespace harrow {

class ScrollBar : public Control {
public:
    FIELDS_WITH_BASE(Control, value, size, vertical, handleRect, onValueChanged)

    uint32_t PointerKinds() const override { return kPointerDown | kPointerDrag; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    std::string VisibleLabel() const override { return {}; }

    float Value() const { return value; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    void SetSize(float s);

    float value = 1.0f;
    float size = 0.2f;
    bool vertical = true;
    Ref<Rectangle> handleRect;
    OperationList onValueChanged;

    Event<float> valueChanged;

protected:
    void OnEnable() override { ShowValue(); }

private:
    void ShowValue();
    // The handle's share of the track as drawn: `size`, but never shorter than a grabbable minimum.
    float DrawnSize() const;
    float FractionAt(Vector2 screen) const;
};

}  // namespace harrow
