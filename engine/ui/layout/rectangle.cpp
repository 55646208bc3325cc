/*
 * Turns anchors, pivot, size delta and anchored position into a size, a local matrix and canvas
 * bounds, and turns a local position written from elsewhere back into an anchored position.
 * synced_ keeps the local position last derived from the anchored one, so a difference from it
 * shows that other code has moved the transform. The setters of anchors, pivot, position and size
 * therefore call AnchoredPosition before they touch a field, and end in Changed, which writes the
 * base position and marks the subtree dirty.
 */
#include "engine/ui/layout/rectangle.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace harrow {

Vector2 Rectangle::ParentSize() const {
    const Rectangle* parent = AsRectangle(Parent());
    return parent ? parent->Size() : Vector2{};
}

// The point in the parent's local space that the anchored position is measured from: the pivot's
// fraction of the way between the anchors. With a parent 200 wide and pivot 0.5, anchors 0 to 1
// and an own pivot of 0.25, x is -100 + 0.25 * 200 = -50. Without a rectangle as parent it is the
// origin.
Vector2 Rectangle::AnchorReference() const {
    const Rectangle* parent = AsRectangle(Parent());
    if (!parent) return {};
    Vector2 size = parent->Size();
    Vector2 min{-parent->pivot.x * size.x, -parent->pivot.y * size.y};
    Vector2 at{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x,
               anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
    return {min.x + at.x * size.x, min.y + at.y * size.y};
}

// Asks the parent for its size, and so on up the tree. Anchors 0 to 1 under a width of 400 with a
// size delta of -20 give 380; where both anchors are equal, the size delta is the size itself.
Vector2 Rectangle::Size() const {
    Vector2 p = ParentSize();
    return {sizeDelta.x + (anchorMax.x - anchorMin.x) * p.x, sizeDelta.y + (anchorMax.y - anchorMin.y) * p.y};
}

Rect Rectangle::LocalRect() const {
    Vector2 s = Size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

// Const, yet it may rewrite the mutable anchoredPosition: this is where a move made through the
// base transform is taken over.
Vector2 Rectangle::AnchoredPosition() const {
    Vector3 local = LocalPosition();
    if (!syncKnown_) {
        // A fresh, read or copied rectangle: its anchored position field is the truth.
        syncKnown_ = true;
        synced_ = local;
    } else if (local != synced_) {
        // Uses the current anchors, pivot and parent size. With a reference of -50, a local x of
        // -30 becomes an anchored x of 20.
        Vector2 ref = AnchorReference();
        anchoredPosition = {local.x - ref.x, local.y - ref.y};
        synced_ = local;
    }
    return anchoredPosition;
}

void Rectangle::Changed() {
    // The anchored position is the truth here. The base position follows at once: left behind, a later write of
    // the position back to the value it had before would read as no move, and the anchored position would win.
    const Vector2 ref = AnchorReference();
    const Vector3 local = LocalPosition();
    const Vector3 placed{ref.x + anchoredPosition.x, ref.y + anchoredPosition.y, local.z};
    if (placed != local) SetLocalPosition(placed);
    // Must match what was just written, or the next AnchoredPosition call would take it for a move
    // from outside.
    synced_ = placed;
    syncKnown_ = true;
    // Children anchor to this rectangle, so the whole subtree moves; MarkDirty reaches them.
    MarkDirty();
}

void Rectangle::SetAnchors(Vector2 min, Vector2 max) {
    // Takes over a pending outside move while the old anchors still hold; Changed places from the
    // anchored position and would overwrite that move.
    AnchoredPosition();
    anchorMin = min;
    anchorMax = max;
    Changed();
}

void Rectangle::SetPivot(Vector2 value, bool keepPlace) {
    Vector2 a = AnchoredPosition();
    // A size of 100 on centred anchors, with the pivot going from 0.5 to 0, shifts the anchored x
    // by -50, to where the left edge already is.
    if (keepPlace) {
        Vector2 s = Size();
        Vector2 anchorSpan = anchorMax - anchorMin;
        Vector2 p = ParentSize();
        // The anchor reference moves with the pivot over a stretched span; the pivot point moves over the size.
        a.x += (value.x - pivot.x) * (s.x - anchorSpan.x * p.x);
        a.y += (value.y - pivot.y) * (s.y - anchorSpan.y * p.y);
    }
    pivot = value;
    anchoredPosition = a;
    Changed();
}

void Rectangle::SetAnchoredPosition(Vector2 value) {
    AnchoredPosition();
    anchoredPosition = value;
    Changed();
}

void Rectangle::SetSizeDelta(Vector2 value) {
    AnchoredPosition();
    sizeDelta = value;
    Changed();
}

// The inverse of Size: 380 wide under a parent of 400 with anchors 0 to 1 stores a size delta of
// -20.
void Rectangle::SetSize(Vector2 size) {
    Vector2 p = ParentSize();
    SetSizeDelta({size.x - (anchorMax.x - anchorMin.x) * p.x, size.y - (anchorMax.y - anchorMin.y) * p.y});
}

Matrix4 Rectangle::LocalMatrix() const {
    // Takes over an outside move first, then places anew: after a parent has changed size the
    // reference differs although the anchored position does not.
    Vector2 a = AnchoredPosition();
    Vector2 ref = AnchorReference();
    Vector3 local = LocalPosition();
    Vector3 placed{ref.x + a.x, ref.y + a.y, local.z};
    if (placed != local) {
        // Keeps the base position true for readers; the subtree is being rebuilt already.
        const_cast<Rectangle*>(this)->SetLocalPosition(placed);
    }
    synced_ = placed;
    syncKnown_ = true;
    Matrix4 m = Matrix4::TRS(placed, LocalRotation(), LocalScale());
    if (visualScale_ != 1.0f) {
        harrow::Rect r = LocalRect();
        Vector3 about{r.x + r.width * visualAbout_.x, r.y + r.height * visualAbout_.y, 0.0f};
        // Read from the right: the chosen point goes to the origin, is scaled there and goes back,
        // so it stays in place. Multiplied on the right of the matrix, this acts in the
        // rectangle's own space.
        Matrix4 around = Matrix4::TRS(about, Quaternion(), {1, 1, 1}) *
                         Matrix4::TRS({}, Quaternion(), {visualScale_, visualScale_, 1.0f}) *
                         Matrix4::TRS(Vector3{} - about, Quaternion(), {1, 1, 1});
        m = m * around;
    }
    return m;
}

Affine2 Rectangle::LocalToCanvas() const {
    return Affine2::FromMatrix4(LocalToWorld());
}

Rect Rectangle::CanvasRect() const {
    Affine2 m = LocalToCanvas();
    harrow::Rect r = LocalRect();
    // All four corners are needed, since under a rotation any of them can be the outermost.
    Vector2 corners[4] = {m.Apply(r.Min()), m.Apply({r.XMax(), r.y}), m.Apply(r.Max()), m.Apply({r.x, r.YMax()})};
    Vector2 lo = corners[0];
    Vector2 hi = corners[0];
    for (Vector2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return harrow::Rect::MinMax(lo, hi);
}

Vector2 Rectangle::CanvasToLocal(Vector2 p) const {
    // Two dimensions only: a zero z scale must not make the matrix singular.
    return LocalToCanvas().Inverse().Apply(p);
}

bool Rectangle::ContainsCanvasPoint(Vector2 p) const {
    Vector2 l = CanvasToLocal(p);
    harrow::Rect r = LocalRect();
    return l.x >= r.x && l.x <= r.XMax() && l.y >= r.y && l.y <= r.YMax();
}

// Looks at the topmost object only; a canvas further down the chain is not returned.
Canvas* Rectangle::RootCanvas() const {
    const Transform* t = this;
    while (t->Parent()) t = t->Parent();
    return t->Owner().GetComponent<Canvas>();
}

Vector2 Rectangle::ScreenToLocal(Vector2 screen) const {
    Canvas* canvas = RootCanvas();
    float s = canvas ? canvas->ScaleFactor() : 1.0f;
    return CanvasToLocal({screen.x / s, screen.y / s});
}

void Rectangle::SetParentKeepingRect(Transform* parent) {
    // Size and bounds are read under the old parent, because stretched anchors would give another
    // size under the new one.
    Vector2 size = Size();
    harrow::Rect before = CanvasRect();
    anchorMin = anchorMax = {0.5f, 0.5f};
    sizeDelta = size;
    SetParent(parent, true);
    harrow::Rect after = CanvasRect();
    Vector2 a = AnchoredPosition();
    Rectangle* pr = AsRectangle(parent);
    Vector2 scale = pr ? Vector2{pr->LossyScale().x, pr->LossyScale().y} : Vector2{1, 1};
    // The offset is in canvas units and the anchored position in the parent's: 10 units under a
    // parent scaled by 2 are 5. A zero scale has no such conversion, so the correction is left
    // out.
    if (scale.x != 0.0f && scale.y != 0.0f) {
        a.x += (before.x - after.x) / scale.x;
        a.y += (before.y - after.y) / scale.y;
    }
    SetAnchoredPosition(a);
}

void Rectangle::SetVisualScale(float scale, Vector2 about) {
    if (visualScale_ == scale && visualAbout_ == about) return;
    visualScale_ = scale;
    visualAbout_ = about;
    Changed();
}

void Rectangle::RefreshIfFieldsChanged() {
    std::array<float, 10> now{anchorMin.x, anchorMin.y, anchorMax.x, anchorMax.y,        pivot.x,
                              pivot.y,     sizeDelta.x, sizeDelta.y, anchoredPosition.x, anchoredPosition.y};
    // The setters leave seen_ alone, so a value set through them also counts as a change on the
    // next call.
    if (now == seen_) return;
    seen_ = now;
    Changed();
}

}  // namespace harrow
