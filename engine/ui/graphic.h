// The base of everything a canvas draws (images, raw images, texts): a colour, whether the pointer's hit test sees
// it, and the call that adds it to the canvas's draw list in canvas space. Owned by its scene object, which must
// have a Rectangle.
#pragma once

#include "engine/math/color.h"
#include "engine/render/device/draw_list.h"
#include "engine/scene/component.h"

namespace harrow {

class Rectangle;

// What a graphic needs while it is drawn: the list (its view already maps canvas units to pixels) and the alpha
// of the canvas groups above it.
struct UiDraw {
    DrawList& list;
    float alpha = 1.0f;
};

class Graphic : public Component {
public:
    FIELDS(color, raycastTarget)

    virtual void Draw(UiDraw& draw) = 0;
    // Size it would like for its content, canvas units; zero when it has no opinion.
    virtual Vector2 PreferredSize() { return {}; }

    Rectangle& Rect() const;
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    bool RaycastTarget() const { return raycastTarget; }

    Color color = Color::White();
    bool raycastTarget = true;
};

}  // namespace harrow
