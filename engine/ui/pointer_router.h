// Delivers the pointer (the mouse's left button, which is also the first touch) to the UI: down, up, click,
// drag begin / drag / drag end and wheel scroll, each to the nearest handler of that kind at or above the topmost
// raycast target under the pointer, across canvases by sort order and sibling order. A press that turns into a
// drag is released at once and never clicks. One router a scene, usually on its own object; it runs right
// after the input of each frame. Handlers may destroy, deactivate or rebuild what they were given: dispatch holds
// only checked references.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace harrow {

class Graphic;

class PointerRouter : public Component {
public:
    FIELDS(dragThreshold)

    // The enabled router, or nullptr.
    static PointerRouter* Current();
    // Whether the pointer (or the first touch) lies over a raycast target of any canvas.
    static bool IsPointerOverUi();
    // The object last pressed, for tests and for widgets that close when a press lands elsewhere.
    static const Ref<SceneObject>& LastPressed();

    // Screen pixels the pointer moves before a press becomes a drag, at the reference scale.
    float dragThreshold = 12.0f;

    // One frame of routing; the loop hook calls it.
    void Route();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Press(Vector2 at);
    void Move(Vector2 at);
    void Release(Vector2 at);
    void Scroll(Vector2 at, Vector2 steps);
    bool TryBeginDrag(Vector2 at);

    std::vector<Ref<Component>> pressChain_;
    Ref<Component> pressTarget_;
    Ref<Component> clickTarget_;
    Ref<Component> dragTarget_;
    PointerEvent event_;
    bool pressed_ = false;
    bool released_ = false;
};

// The handlers at and above an object, nearest first, that take a kind of event.
std::vector<Ref<Component>> HandlersFor(SceneObject* object, uint32_t kind);

}  // namespace harrow
