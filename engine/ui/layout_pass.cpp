/*
 * Brings rectangles up to date with fields written directly, lets the enabled layout controllers
 * arrange the tree, and answers how large an object would like to be. The refresh covers the whole
 * tree before any controller runs, so that none measures a stale rectangle.
 */
#include "engine/ui/layout_pass.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rectangle.h"

namespace harrow {
namespace {

void RefreshFields(Transform& t) {
    if (auto* r = dynamic_cast<Rectangle*>(&t)) r->RefreshIfFieldsChanged();
    for (Transform* child : t.Children()) RefreshFields(*child);
}

void Arrange(Transform& t) {
    if (!t.Owner().ActiveInHierarchy()) return;
    // Children first: a group then measures children whose own layouts have already run.
    for (Transform* child : t.Children()) Arrange(*child);
    for (const auto& c : t.Owner().Components()) {
        auto* controller = dynamic_cast<LayoutController*>(c.get());
        if (controller && c->Enabled()) controller->ApplyLayout();
    }
}

}  // namespace

void RunLayout(Rectangle& root) {
    RefreshFields(root);
    // Twice: a group that resizes its children changes what their own layouts and texts want.
    Arrange(root);
    Arrange(root);
}

Vector2 PreferredSizeOf(Rectangle& rect) {
    SceneObject& o = rect.Owner();
    // The first enabled source decides alone. Otherwise each axis takes its own maximum: graphics
    // of 80 x 20 and 50 x 40 give 80 x 40.
    for (const auto& c : o.Components()) {
        auto* source = dynamic_cast<LayoutSource*>(c.get());
        if (source && c->Enabled()) return source->PreferredLayoutSize();
    }
    Vector2 best;
    for (Graphic* g : o.GetComponents<Graphic>()) {
        if (!g->Enabled()) continue;
        Vector2 s = g->PreferredSize();
        best = {std::max(best.x, s.x), std::max(best.y, s.y)};
    }
    return best;
}

}  // namespace harrow
