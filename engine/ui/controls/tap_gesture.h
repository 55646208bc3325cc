// A tap gesture on a UI rectangle: it reports the finger going down on it, the finger coming up again (over it or
// not, and also when a press turns into a drag) and a tap, the release over itself of a press that began there
// and never became a drag. Up comes before the tap of the same release. Its user may replace an event whole,
// which drops every former listener. A gesture that is not interactable reports nothing. Owned by its object.
#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/ui/control.h"

namespace harrow {

class TapGesture : public Control {
public:
    using GestureEvent = Event<>;

    uint32_t PointerKinds() const override { return kPointerDown | kPointerUp | kPointerClick; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;

    bool IsHeld() const { return held_; }

    std::shared_ptr<GestureEvent> touchDown = std::make_shared<GestureEvent>();
    std::shared_ptr<GestureEvent> touchUp = std::make_shared<GestureEvent>();
    std::shared_ptr<GestureEvent> tapped = std::make_shared<GestureEvent>();

protected:
    // A finger still down when the gesture goes away is let go, so a hold never outlives it.
    void OnDisable() override;

private:
    static void RaiseHeld(const std::shared_ptr<GestureEvent>& event);

    bool held_ = false;
};

}  // namespace harrow
