// The base of the pressable widgets (buttons, toggles, sliders, scroll bars, dropdowns, text inputs): the
// interactable flag, the graphic that shows its state, and what it reports to tests as a visible control.
// Owned by its scene object.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace harrow {

class Graphic;
class Rectangle;

class Control : public Component, public PointerHandler {
public:
    FIELDS(interactable, targetGraphic)

    // Its own flag and every canvas group above it.
    bool IsInteractable() const;
    void SetInteractable(bool value);
    Rectangle& Rect() const;
    // The text a player reads on it: by default the first text below it.
    virtual std::string VisibleLabel() const;
    // Whether tests may press it as a control.
    virtual bool ReportsAsControl() const { return true; }

    bool interactable = true;
    Ref<Graphic> targetGraphic;

protected:
    // Called when the interactable flag changes from code.
    virtual void InteractableChanged() {}
};

}  // namespace harrow
