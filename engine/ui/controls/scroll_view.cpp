/*
 * Moves a content rectangle behind a view by drag, wheel, coasting and scroll bars. Offset is the
 * shared edge rule: it says how far a proposed move must be corrected, and each movement type
 * applies that in its own way. Drag and wheel events move the content at once; LateUpdate then
 * coasts or springs back, measures the drag's speed and brings the bars and listeners up to date.
 * Changes to the position go through MoveContent, which holds the axes that may not scroll.
 */
#include "engine/ui/controls/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/text/text.h"
#include "engine/core/time/time.h"
#include "engine/ui/controls/scroll_bar.h"
#include "engine/ui/layout/rectangle.h"
#include "engine/ui/ui_operations.h"

namespace harrow {
namespace {

// Below this speed (canvas units a second) coasting stops dead, so snapping code sees exactly 0.
constexpr float kStopSpeed = 1.0f;
// Canvas units from the edge at which a slow spring back lands on it.
constexpr float kSettleDistance = 0.5f;
// How far past the edge a drag may pull, as a fraction of the view.
constexpr float kRubber = 0.55f;

// Turns a pull past the edge into a smaller one that nears the view's size but never reaches it. A
// pull of 100 in a view of 100 gives k = 1 - 1 / 1.55, so about 35 units; the sign is kept.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    float k = 1.0f - 1.0f / (std::abs(overStretching) * kRubber / viewSize + 1.0f);
    return k * viewSize * (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring towards `target` that reaches it in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float result = target + (change + temp) * e;
    // True when the step has reached or passed the target from the side it started on; it then
    // stops there instead of swinging back.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

float Axis(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
void SetAxis(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

}  // namespace

Rectangle& ScrollView::ViewRect() const {
    if (Rectangle* v = viewport.TryGet()) return *v;
    return Rect();
}

// The content's rectangle in the view's local units, so it can be compared directly with the
// view's LocalRect. Without content it is empty.
Rect ScrollView::ContentBounds() const {
    Rectangle* c = content.TryGet();
    if (!c) return {};
    harrow::Rect r = c->CanvasRect();
    Rectangle& view = ViewRect();
    Vector2 lo = view.CanvasToLocal(r.Min());
    Vector2 hi = view.CanvasToLocal(r.Max());
    // The corners are sorted again because a flipped view would swap them.
    return harrow::Rect::MinMax({std::min(lo.x, hi.x), std::min(lo.y, hi.y)},
                                {std::max(lo.x, hi.x), std::max(lo.y, hi.y)});
}

// How far the content must move, after moving by `delta`, to cover the view (or, when smaller, to sit at its
// top left).
Vector2 ScrollView::Offset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == ScrollMovement::Unrestricted) return offset;
    harrow::Rect c = ContentBounds();
    harrow::Rect v = ViewRect().LocalRect();
    c.x += delta.x;
    c.y += delta.y;
    if (horizontal) {
        // With a view from 0 to 100, content 300 wide starting at 20 needs -20, and content ending
        // at 80 needs +20. Content no wider than the view is always brought to the left edge.
        if (c.width <= v.width || c.x > v.x) {
            offset.x = v.x - c.x;
        } else if (c.XMax() < v.XMax()) {
            offset.x = v.XMax() - c.XMax();
        }
    }
    if (vertical) {
        // The top edge is tested first, as y points up and short content belongs at the top.
        if (c.height <= v.height || c.YMax() < v.YMax()) {
            offset.y = v.YMax() - c.YMax();
        } else if (c.y > v.y) {
            offset.y = v.y - c.y;
        }
    }
    return offset;
}

void ScrollView::MoveContent(Vector2 position) {
    Rectangle* c = content.TryGet();
    if (!c) return;
    Vector2 now = c->AnchoredPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position != now) c->SetAnchoredPosition(position);
}

bool ScrollView::OnBeginDrag(const PointerEvent& e) {
    if (!IsInteractable() || !content) return false;
    // A view that scrolls one way refuses a drag that runs mainly the other way: a delta of (8, 3)
    // does not start a vertical view. Equal parts are accepted.
    if (horizontal && !vertical && std::abs(e.delta.y) > std::abs(e.delta.x)) return false;
    if (vertical && !horizontal && std::abs(e.delta.x) > std::abs(e.delta.y)) return false;
    dragging_ = true;
    velocity_ = {};
    // OnDrag works from these starting points rather than adding up steps, so the rubber band's
    // shortening does not build up from event to event.
    dragStartContent_ = content->AnchoredPosition();
    dragStartPointer_ = ViewRect().ScreenToLocal(e.position);
    return true;
}

void ScrollView::OnDrag(const PointerEvent& e) {
    Rectangle* c = content.TryGet();
    if (!dragging_ || !c) return;
    Vector2 moved = ViewRect().ScreenToLocal(e.position) - dragStartPointer_;
    Vector2 position = dragStartContent_ + moved;
    // Offset counts from where the content is now, so it gets the difference and not the new
    // position.
    Vector2 offset = Offset(position - c->AnchoredPosition());
    Vector2 view = ViewRect().Size();
    for (int axis = 0; axis < 2; axis++) {
        float o = Axis(offset, axis);
        if (o == 0.0f) continue;
        if (movementType == ScrollMovement::Elastic) {
            // Adding o puts the content on the edge; taking off the rubber part lets it hang past.
            // Pulled 20 too far in a view of 100, it shows about 9.9 past the edge.
            SetAxis(position, axis, Axis(position, axis) + o - RubberDelta(o, Axis(view, axis)));
        } else if (movementType == ScrollMovement::Clamped) {
            SetAxis(position, axis, Axis(position, axis) + o);
        }
    }
    MoveContent(position);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    // The velocity is kept, so that Coast can carry the content on after release.
    dragging_ = false;
}

void ScrollView::OnScroll(const PointerEvent& e) {
    Rectangle* c = content.TryGet();
    if (!IsInteractable() || !c) return;
    Vector2 delta;
    // The stronger of the two wheel directions counts, so a sideways wheel also scrolls a vertical
    // view. When both axes are enabled, the wheel moves only the vertical one.
    float steps = std::abs(e.scroll.y) >= std::abs(e.scroll.x) ? e.scroll.y : -e.scroll.x;
    if (vertical) {
        delta.y = -steps * scrollSensitivity;
    } else {
        delta.x = steps * scrollSensitivity;
    }
    Vector2 position = c->AnchoredPosition() + delta;
    // The wheel stops at the edge even in elastic mode, with no overshoot.
    if (movementType != ScrollMovement::Unrestricted) position = position + Offset(delta);
    velocity_ = {};
    MoveContent(position);
}

// Moves the content by one frame when it is not being dragged. It needs content to be set, which
// LateUpdate checks before calling.
void ScrollView::Coast(float dt) {
    Rectangle* c = content.TryGet();
    Vector2 offset = Offset({});
    if (dragging_ || (offset == Vector2{} && velocity_ == Vector2{})) return;
    Vector2 position = c->AnchoredPosition();
    for (int axis = 0; axis < 2; axis++) {
        bool enabled = axis == 0 ? horizontal : vertical;
        float v = enabled ? Axis(velocity_, axis) : 0.0f;
        float o = Axis(offset, axis);
        // Past the edge the spring takes over from inertia, and works even with inertia off.
        if (movementType == ScrollMovement::Elastic && o != 0.0f) {
            float p = Axis(position, axis);
            float back = SmoothDamp(p, p + o, v, elasticity, dt);
            // The spring only nears the edge; land on it once slow, or the content creeps on at zero velocity.
            if (std::abs(v) < kStopSpeed && std::abs(p + o - back) < kSettleDistance) back = p + o;
            SetAxis(position, axis, back);
        } else if (inertia) {
            // The rate is the share of speed left after one second, so slowing does not depend on
            // the frame rate: 0.25 over half a second leaves half.
            v *= std::pow(decelerationRate, dt);
            SetAxis(position, axis, Axis(position, axis) + v * dt);
        } else {
            v = 0.0f;
        }
        if (std::abs(v) < kStopSpeed) v = 0.0f;
        SetAxis(velocity_, axis, v);
    }
    if (movementType == ScrollMovement::Clamped) {
        // The content has not moved yet, so the whole step is checked here. Only an axis that was
        // corrected loses its speed.
        Vector2 clamp = Offset(position - c->AnchoredPosition());
        position = position + clamp;
        if (clamp.x != 0.0f) velocity_.x = 0.0f;
        if (clamp.y != 0.0f) velocity_.y = 0.0f;
    }
    MoveContent(position);
}

void ScrollView::LateUpdate() {
    Rectangle* c = content.TryGet();
    if (!c) return;
    // Unscaled time keeps scrolling alive while the game's time is slowed or stopped.
    float dt = Time::UnscaledDeltaTime();
    if (dt > 0.0f) {
        Coast(dt);
        if (dragging_ && inertia) {
            Vector2 fresh = (c->AnchoredPosition() - previous_) * (1.0f / dt);
            // Blends towards the newest speed so that one jerky frame does not decide the fling: a
            // frame of 0.02 seconds moves it a fifth of the way.
            velocity_ = Vector2::Lerp(velocity_, fresh, std::min(1.0f, dt * 10.0f));
        }
    }
    // Stored after coasting and measuring, so the next frame sees only the movement made since.
    previous_ = c->AnchoredPosition();
    FollowBars();
}

// Content 300 wide starting 50 left of a view of 100 gives 50 / 200 = 0.25. When the content fits
// there is nothing to divide by: y is 1, the top, and x is 0 unless the content starts left of the
// view.
Vector2 ScrollView::NormalizedPosition() {
    harrow::Rect c = ContentBounds();
    harrow::Rect v = ViewRect().LocalRect();
    Vector2 n;
    n.x = c.width > v.width ? std::clamp((v.x - c.x) / (c.width - v.width), 0.0f, 1.0f) : (v.x > c.x ? 1.0f : 0.0f);
    n.y = c.height > v.height ? std::clamp((v.y - c.y) / (c.height - v.height), 0.0f, 1.0f) : 1.0f;
    return n;
}

void ScrollView::SetNormalized(int axis, float value) {
    Rectangle* c = content.TryGet();
    if (!c) return;
    harrow::Rect cb = ContentBounds();
    harrow::Rect v = ViewRect().LocalRect();
    float span = axis == 0 ? cb.width - v.width : cb.height - v.height;
    if (span <= 0.0f) return;
    // The inverse of NormalizedPosition: 0.25 with a span of 200 wants the content's low edge 50
    // before the view's. The content then shifts by the difference from its present edge.
    float wantMin = (axis == 0 ? v.x : v.y) - std::clamp(value, 0.0f, 1.0f) * span;
    Vector2 position = c->AnchoredPosition();
    SetAxis(position, axis, Axis(position, axis) + wantMin - (axis == 0 ? cb.x : cb.y));
    MoveContent(position);
}

void ScrollView::FollowBars() {
    Vector2 n = NormalizedPosition();
    harrow::Rect c = ContentBounds();
    harrow::Rect v = ViewRect().LocalRect();
    // SetValue on a bar notifies at once and would come back through OnHorizontalBar or
    // OnVerticalBar to move the content again; the flag stops that loop while the bar's other
    // listeners still hear of the change.
    settingBars_ = true;
    if (ScrollBar* bar = horizontalBar.TryGet()) {
        bar->SetSize(c.width > 0.0f ? v.width / c.width : 1.0f);
        bar->SetValue(n.x);
    }
    if (ScrollBar* bar = verticalBar.TryGet()) {
        bar->SetSize(c.height > 0.0f ? v.height / c.height : 1.0f);
        bar->SetValue(n.y);
    }
    settingBars_ = false;
    if (n == shown_) return;
    shown_ = n;
    valueChanged.Raise(n);
    // The operations get a single number, the vertical position if the view scrolls vertically and
    // otherwise the horizontal; `valueChanged` carries both.
    InvokeWithValue(onValueChanged, FloatText(vertical ? n.y : n.x));
}

void ScrollView::OnHorizontalBar(float value) {
    if (!settingBars_) SetNormalized(0, value);
}

void ScrollView::OnVerticalBar(float value) {
    if (!settingBars_) SetNormalized(1, value);
}

void ScrollView::OnEnable() {
    if (ScrollBar* bar = horizontalBar.TryGet()) bar->valueChanged.Add(this, &ScrollView::OnHorizontalBar);
    if (ScrollBar* bar = verticalBar.TryGet()) bar->valueChanged.Add(this, &ScrollView::OnVerticalBar);
    // Starts the speed measurement from the present place, so movement made while disabled does
    // not count as a fling.
    if (Rectangle* c = content.TryGet()) previous_ = c->AnchoredPosition();
}

void ScrollView::OnDisable() {
    if (ScrollBar* bar = horizontalBar.TryGet()) bar->valueChanged.Remove(this, &ScrollView::OnHorizontalBar);
    if (ScrollBar* bar = verticalBar.TryGet()) bar->valueChanged.Remove(this, &ScrollView::OnVerticalBar);
    // Ends a drag cut off by disabling, so the view is at rest when enabled again.
    dragging_ = false;
    velocity_ = {};
}

}  // namespace harrow
