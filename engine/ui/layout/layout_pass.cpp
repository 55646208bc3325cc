#include "engine/ui/layout/layout_pass.h"

#include <algorithm>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/rectangle.h"

namespace harrow {
namespace {

// Constant-initialised, so it outlives every controller, also those that static holders destroy at exit.
std::vector<LayoutController*> controllers;

// Inactive branches are passed by: a pool may hold thousands of hidden cards, and what is not drawn or laid out
// catches up in the first pass after it shows again (a rectangle that was never seen reads its fields anyway).
void RefreshFields(Transform& t) {
    if (!t.Owner().ActiveInHierarchy()) return;
    if (Rectangle* r = AsRectangle(&t)) r->RefreshIfFieldsChanged();
    for (Transform* child : t.Children()) RefreshFields(*child);
}

// The transforms that hold an enabled controller or have one below them, sorted for lookup.
std::vector<const Transform*> BranchesWithControllers() {
    std::vector<const Transform*> marked;
    for (LayoutController* controller : controllers) {
        auto* component = dynamic_cast<Component*>(controller);
        if (!component || !component->Enabled()) continue;
        for (const Transform* t = &component->GetTransform(); t; t = t->Parent()) marked.push_back(t);
    }
    std::sort(marked.begin(), marked.end());
    marked.erase(std::unique(marked.begin(), marked.end()), marked.end());
    return marked;
}

// Children first, in sibling order; a branch without a controller does nothing there and is passed by.
void Arrange(Transform& t, const std::vector<const Transform*>& marked) {
    if (!t.Owner().ActiveInHierarchy()) return;
    for (Transform* child : t.Children()) {
        if (std::binary_search(marked.begin(), marked.end(), child)) Arrange(*child, marked);
    }
    for (const auto& c : t.Owner().Components()) {
        auto* controller = dynamic_cast<LayoutController*>(c.get());
        if (controller && c->Enabled()) controller->ApplyLayout();
    }
}

}  // namespace

LayoutController::LayoutController() {
    controllers.push_back(this);
}

LayoutController::~LayoutController() {
    std::erase(controllers, this);
}

void RunLayout(Rectangle& root) {
    RefreshFields(root);
    // Twice: a group that resizes its children changes what their own layouts and texts want.
    Arrange(root, BranchesWithControllers());
    Arrange(root, BranchesWithControllers());
}

Vector2 PreferredSizeOf(Rectangle& rect) {
    SceneObject& o = rect.Owner();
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
