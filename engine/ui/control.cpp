/*
 * Decides whether a control may react, from its own flag and the canvas groups from its object up
 * to the root, and supplies the rectangle and label that controls share.
 */
#include "engine/ui/control.h"

#include <stdexcept>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/rectangle.h"
#include "engine/ui/text/text.h"

namespace harrow {

bool GroupsAllowInteraction(const SceneObject& object) {
    // Saves the climb through the parents in the usual case.
    if (!CanvasGroup::AnyNotInteractable()) return true;
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        auto* g = t->Owner().GetComponent<CanvasGroup>();
        if (g && g->Enabled() && !g->interactable) return false;
    }
    return true;
}

bool Control::IsInteractable() const {
    return interactable && GroupsAllowInteraction(Owner());
}

// Only a change of the control's own flag calls InteractableChanged; a canvas group's change does
// not.
void Control::SetInteractable(bool value) {
    if (interactable == value) return;
    interactable = value;
    InteractableChanged();
}

Rectangle& Control::Rect() const {
    Rectangle* r = AsRectangle(&GetTransform());
    if (!r) throw std::logic_error("control \"" + Owner().Name() + "\" has no Rectangle");
    return *r;
}

std::string Control::VisibleLabel() const {
    if (Text* t = Owner().GetComponentInChildren<Text>()) return t->PlainText();
    return {};
}

}  // namespace harrow
