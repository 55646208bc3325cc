// A pressable button: it shrinks to `pressScale` about its bottom centre while held, clicks when released over
// itself, and then raises `clicked` and calls its `onClick` list. A button that is not interactable turns its
// graphic grey and does not click; with `reportGreyedPresses` it still raises `greyedPressed`, so a screen can
// say why nothing happens. Owned by its scene object.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/operations.h"
#include "engine/ui/control.h"

namespace harrow {

class Button : public Control {
public:
    FIELDS_WITH_BASE(Control, onClick, pressScale, greyWhenDisabled, reportGreyedPresses)

    uint32_t PointerKinds() const override { return kPointerDown | kPointerUp | kPointerClick; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;

    // Clicks from code, as a release over the button would.
    void Press();
    bool IsHeld() const { return held_; }

    OperationList onClick;
    float pressScale = 0.95f;
    bool greyWhenDisabled = true;
    bool reportGreyedPresses = false;

    Event<> clicked;
    Event<> greyedPressed;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void InteractableChanged() override;

private:
    void ShowGrey();
    void Hold(bool held);

    bool held_ = false;
    bool shownInteractable_ = true;
};

}  // namespace harrow
