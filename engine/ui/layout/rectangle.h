// The rectangle transform of every UI object: anchors (fractions of the parent rectangle), a pivot, the anchored
// position of the pivot and the size delta, in canvas units (reference pixels) with y up. It places itself through
// the transform's local matrix, so world positions, reparenting and the hit test all follow it.
//
// The base transform's local position stays the true pivot position under the parent; code that writes it (a
// reparent keeping the world position, a tween of the local position) is honoured and turned back into an
// anchored position. Owned by its scene object like any transform.
#pragma once

#include <array>
#include <typeinfo>

#include "engine/math/rect.h"
#include "engine/render/affine2.h"
#include "engine/scene/transform.h"

namespace harrow {

class Canvas;

class Rectangle : public Transform {
public:
    FIELDS_WITH_BASE(Transform, anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta)

    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    Vector2 Pivot() const { return pivot; }
    Vector2 SizeDelta() const { return sizeDelta; }
    Vector2 AnchoredPosition() const;
    void SetAnchors(Vector2 min, Vector2 max);
    // Changes the pivot and moves the anchored position so that the rectangle stays where it is.
    void SetPivot(Vector2 value, bool keepPlace = true);
    void SetAnchoredPosition(Vector2 value);
    void SetSizeDelta(Vector2 value);
    // Sets the size through the size delta, keeping the anchors.
    void SetSize(Vector2 size);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }

    // The rectangle's size in its own units; anchors spread it over the parent's size.
    Vector2 Size() const;
    // In its own local space: the pivot is the origin.
    harrow::Rect LocalRect() const;
    // The axis-aligned bounds in canvas space (the canvas root's local units, origin at the bottom left).
    harrow::Rect CanvasRect() const;
    Affine2 LocalToCanvas() const;
    bool ContainsCanvasPoint(Vector2 p) const;
    Vector2 CanvasToLocal(Vector2 p) const;

    // The root canvas this rectangle is drawn by; nullptr outside one.
    Canvas* RootCanvas() const;
    // A screen point (pixels, y up) in this rectangle's local space.
    Vector2 ScreenToLocal(Vector2 screen) const;

    // Reparents keeping the rectangle's size and place: the anchors collapse to the parent's centre.
    void SetParentKeepingRect(Transform* parent);

    // A scale about a point of the rectangle (0..1 each way), on top of the local scale; for press effects.
    void SetVisualScale(float scale, Vector2 about);
    float VisualScale() const { return visualScale_; }

    // Notices fields written directly (a template's "set", a copy) so that the matrix is rebuilt.
    void RefreshIfFieldsChanged();

protected:
    Matrix4 LocalMatrix() const override;

private:
    Vector2 ParentSize() const;
    Vector2 AnchorReference() const;
    void Changed();

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    mutable Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};

    // The local position last written from the anchored position; a different one was set from outside.
    mutable Vector3 synced_;
    mutable bool syncKnown_ = false;
    float visualScale_ = 1.0f;
    Vector2 visualAbout_{0.5f, 0.5f};
    std::array<float, 10> seen_{};
};

// The transform as a rectangle, or nullptr. UI code asks this of nearly every object it walks and of every level
// above it, and nearly every one is a plain rectangle: the exact type is checked before the far dearer cast.
inline Rectangle* AsRectangle(Transform* t) {
    if (!t) return nullptr;
    return typeid(*t) == typeid(Rectangle) ? static_cast<Rectangle*>(t) : dynamic_cast<Rectangle*>(t);
}
inline const Rectangle* AsRectangle(const Transform* t) {
    return AsRectangle(const_cast<Transform*>(t));
}

}  // namespace harrow
