/*
 * Gives a graphic its rectangle, throwing if the object's transform is not one, so callers need no
 * null check.
 */
#include "engine/ui/graphic.h"

#include <stdexcept>

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/rectangle.h"

namespace harrow {

Rectangle& Graphic::Rect() const {
    Rectangle* r = AsRectangle(&GetTransform());
    if (!r) throw std::logic_error("UI object \"" + Owner().Name() + "\" has no Rectangle");
    return *r;
}

}  // namespace harrow
