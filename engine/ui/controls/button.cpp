/*
 * Turns pointer events into a press scale, a grey state and click notifications. Pressing and
 * releasing go through Hold, clicks through Press, and ShowGrey records the state last shown so
 * that Update can spot a change.
 */
#include "engine/ui/controls/button.h"

#include "engine/ui/image.h"
#include "engine/ui/layout/rectangle.h"

namespace harrow {
namespace {

constexpr Vector2 kBottomCentre{0.5f, 0.0f};

}  // namespace

void Button::Hold(bool held) {
    held_ = held;
    if (auto* r = dynamic_cast<Rectangle*>(&GetTransform())) r->SetVisualScale(held ? pressScale : 1.0f, kBottomCentre);
}

void Button::OnPointerDown(const PointerEvent&) {
    bool can = IsInteractable();
    if (!can && !reportGreyedPresses) return;
    Hold(true);
    if (!can) greyedPressed.Raise();
}

void Button::OnPointerUp(const PointerEvent&) {
    Hold(false);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) Press();
}

void Button::Press() {
    if (!IsInteractable()) return;
    clicked.Raise();
    onClick.Invoke();
}

void Button::OnEnable() {
    ShowGrey();
}

// Restores the scale if the button is disabled while held.
void Button::OnDisable() {
    Hold(false);
}

// Polled because a canvas group above can change without calling InteractableChanged.
void Button::Update() {
    bool now = IsInteractable();
    if (now != shownInteractable_) ShowGrey();
}

void Button::InteractableChanged() {
    ShowGrey();
}

void Button::ShowGrey() {
    // Stored even when greying is off, or Update would call ShowGrey every frame after a change.
    shownInteractable_ = IsInteractable();
    if (!greyWhenDisabled) return;
    if (auto* image = dynamic_cast<Image*>(targetGraphic.TryGet())) image->SetGrey(!shownInteractable_);
}

}  // namespace harrow
