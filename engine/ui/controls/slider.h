// A value between two ends, set by pressing or dragging along the control: the fill rectangle's anchors grow to
// the value and the handle's anchors follow it. Setting the value from code notifies at once, only when it
// changes: `valueChanged`, then the `onValueChanged` list ("{0}" the value, "{1}" its fraction). A slider that is
// not interactable is a plain progress bar. Owned by its scene object.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/operations.h"
#include "engine/ui/control.h"

namespace harrow {

class Slider : public Control {
public:
    FIELDS_WITH_BASE(Control, minValue, maxValue, value, wholeNumbers, vertical, fillRect, handleRect, onValueChanged)

    uint32_t PointerKinds() const override { return kPointerDown | kPointerDrag; }
    void OnPointerDown(const PointerEvent& e) override;
    bool OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    bool ReportsAsControl() const override { return interactable; }
    std::string VisibleLabel() const override { return {}; }

    float Value() const { return value; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // 0 at the minimum, 1 at the maximum.
    float Fraction() const;
    void SetFraction(float f) { SetValue(minValue + (maxValue - minValue) * f); }

    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;
    bool wholeNumbers = false;
    bool vertical = false;
    Ref<Rectangle> fillRect;
    Ref<Rectangle> handleRect;
    OperationList onValueChanged;

    Event<float> valueChanged;

protected:
    void OnEnable() override { ShowValue(); }

private:
    float Clean(float v) const;
    void ShowValue();
    void FollowPointer(Vector2 screen);
};

}  // namespace harrow
