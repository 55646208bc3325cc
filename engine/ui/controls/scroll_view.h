// A view that moves its content under a viewport: dragged (a drag begun on a button inside scrolls and does not
// click), turned by the wheel, coasting with inertia until its velocity is exactly 0, and held inside the view
// elastically, clamped or not at all. A view that moves along one axis declines drags along the other, so a list
// inside a sideways pager passes them on. Bars follow the content wherever it is moved from, code included, and
// `valueChanged` reports the normalized position (0, 0 at the bottom left; 1, 1 at the top right). Owned by its
// scene object.
#pragma once

#include "engine/core/event.h"
#include "engine/math/rect.h"
#include "engine/scene/operations.h"
#include "engine/ui/control.h"

namespace harrow {

class ScrollBar;

enum class ScrollMovement { Unrestricted = 0, Elastic = 1, Clamped = 2 };

class ScrollView : public Control {
public:
    FIELDS_WITH_BASE(Control, content, viewport, horizontal, vertical, movementType, elasticity, inertia,
                     decelerationRate, scrollSensitivity, horizontalBar, verticalBar, onValueChanged)

    uint32_t PointerKinds() const override { return kPointerDrag | kPointerScroll; }
    bool OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    void OnScroll(const PointerEvent& e) override;
    bool ReportsAsControl() const override { return false; }

    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }
    Vector2 NormalizedPosition();
    // 1 shows the top, 0 the bottom.
    void SetVerticalNormalized(float value) { SetNormalized(1, value); }
    void SetHorizontalNormalized(float value) { SetNormalized(0, value); }
    Rectangle& ViewRect() const;

    Ref<Rectangle> content;
    Ref<Rectangle> viewport;
    bool horizontal = false;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    // Seconds the content takes to spring back.
    float elasticity = 0.1f;
    bool inertia = true;
    // Fraction of the velocity kept after one second.
    float decelerationRate = 0.135f;
    // Canvas units a wheel step moves.
    float scrollSensitivity = 60.0f;
    Ref<ScrollBar> horizontalBar;
    Ref<ScrollBar> verticalBar;
    OperationList onValueChanged;

    Event<Vector2> valueChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    harrow::Rect ContentBounds() const;
    Vector2 Offset(Vector2 delta) const;
    void MoveContent(Vector2 position);
    void SetNormalized(int axis, float value);
    void Coast(float dt);
    void FollowBars();
    void OnHorizontalBar(float value);
    void OnVerticalBar(float value);

    Vector2 velocity_;
    Vector2 previous_;
    Vector2 dragStartContent_;
    Vector2 dragStartPointer_;
    Vector2 shown_{-1.0f, -1.0f};
    bool dragging_ = false;
    bool settingBars_ = false;
};

}  // namespace harrow
