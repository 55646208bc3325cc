#include "engine/ui/controls/tap_gesture.h"

namespace harrow {

// Held by value: a listener may replace the event while it runs.
void TapGesture::RaiseHeld(const std::shared_ptr<GestureEvent>& event) {
    std::shared_ptr<GestureEvent> held = event;
    if (held) held->Raise();
}

void TapGesture::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    held_ = true;
    RaiseHeld(touchDown);
}

void TapGesture::OnPointerUp(const PointerEvent&) {
    if (!held_) return;
    held_ = false;
    RaiseHeld(touchUp);
}

void TapGesture::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) RaiseHeld(tapped);
}

void TapGesture::OnDisable() {
    if (!held_) return;
    held_ = false;
    RaiseHeld(touchUp);
}

}  // namespace harrow
