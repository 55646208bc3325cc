// What the pointer router hands to UI components, and the handler interface they implement. A component says
// which kinds it takes; the router gives each kind to the nearest such component at or above the object hit.
// Positions are screen pixels with y up.
#pragma once

#include <cstdint>

#include "engine/math/vector.h"

namespace harrow {

enum PointerKind : uint32_t {
    kPointerDown = 1u << 0,
    kPointerUp = 1u << 1,
    kPointerClick = 1u << 2,
    kPointerDrag = 1u << 3,  // begin, move and end
    kPointerScroll = 1u << 4,
};

struct PointerEvent {
    Vector2 position;
    Vector2 pressPosition;
    // Screen pixels since the last event of the drag.
    Vector2 delta;
    // Wheel steps: y away from the user.
    Vector2 scroll;
    // The press turned into a drag: no click follows.
    bool dragging = false;
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual uint32_t PointerKinds() const = 0;
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    // False declines the drag, which then goes to the next drag handler above (a vertical list passing a
    // sideways drag to the pager around it).
    virtual bool OnBeginDrag(const PointerEvent&) { return true; }
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnScroll(const PointerEvent&) {}
};

}  // namespace harrow
