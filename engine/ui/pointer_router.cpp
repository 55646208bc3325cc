/*
 * Turns the mouse state of a frame into down, up, click, drag and scroll calls on UI components. A
 * single hook in the input phase calls Route on the router enabled last. Press chooses the targets
 * of the whole gesture, so Move and Release keep serving the pressed components wherever the
 * pointer goes. Targets are kept as references and resolved through AsHandler right before a call,
 * since an earlier handler may have destroyed or disabled them.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_queries.h"
#include "engine/ui/graphic.h"

namespace harrow {
namespace {

std::vector<PointerRouter*>& Routers() {
    static std::vector<PointerRouter*> routers;
    return routers;
}

Ref<SceneObject>& LastPressedRef() {
    static Ref<SceneObject> last;
    return last;
}

PointerHandler* AsHandler(const Ref<Component>& c) {
    Component* component = c.TryGet();
    if (!component || !component->IsActiveAndEnabled()) return nullptr;
    return dynamic_cast<PointerHandler*>(component);
}

SceneObject* HitObject(Vector2 at) {
    Graphic* g = RaycastUi(at);
    return g ? &g->Owner() : nullptr;
}

float ReferenceScale() {
    auto canvases = Canvas::InOrder();
    return canvases.empty() ? 1.0f : canvases.back()->ScaleFactor();
}

}  // namespace

// Walks from the object to the root; handlers on the same object keep their component order. A
// null object gives an empty list.
std::vector<Ref<Component>> HandlersFor(SceneObject* object, uint32_t kind) {
    std::vector<Ref<Component>> found;
    for (Transform* t = object ? &object->GetTransform() : nullptr; t; t = t->Parent()) {
        for (const auto& c : t->Owner().Components()) {
            auto* h = dynamic_cast<PointerHandler*>(c.get());
            if (h && c->IsActiveAndEnabled() && (h->PointerKinds() & kind)) found.emplace_back(c.get());
        }
    }
    return found;
}

PointerRouter* PointerRouter::Current() {
    return Routers().empty() ? nullptr : Routers().back();
}

bool PointerRouter::IsPointerOverUi() {
    Vector2 at = Input::TouchCount() > 0 ? Input::GetTouch(0).position : Input::MousePosition();
    return RaycastUi(at) != nullptr;
}

const Ref<SceneObject>& PointerRouter::LastPressed() {
    return LastPressedRef();
}

void PointerRouter::OnEnable() {
    // The hook is added once and looks up the current router on each run, so it is not tied to the
    // router that added it.
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Loop::AddHook(LoopPhase::Input, [] {
            if (PointerRouter* r = Current()) r->Route();
        });
    }
    Routers().push_back(this);
}

void PointerRouter::OnDisable() {
    std::erase(Routers(), this);
    // Ends a press under way: Route then skips Move and Release until the next press.
    pressed_ = false;
}

void PointerRouter::Route() {
    Vector2 at = Input::MousePosition();
    if (Input::GetMouseButtonDown(0)) Press(at);
    // Move comes before Release, so a quick flick that crosses the threshold in its last frame
    // still counts as a drag and not as a click. pressed_ is tested again at each step because a
    // handler may disable the router in between.
    if (pressed_) Move(at);
    if (pressed_ && (Input::GetMouseButtonUp(0) || !Input::GetMouseButton(0))) Release(at);
    Vector2 wheel = Input::MouseScrollDelta();
    if (wheel != Vector2{}) Scroll(at, wheel);
}

void PointerRouter::Press(Vector2 at) {
    SceneObject* hit = HitObject(at);
    LastPressedRef() = hit;
    event_ = PointerEvent{at, at, {}, {}, false};
    pressed_ = true;
    released_ = false;
    dragTarget_ = nullptr;
    // Down and click targets are looked up separately and may sit on different objects. All are
    // stored before OnPointerDown runs, as that call may rebuild the tree.
    auto downs = HandlersFor(hit, kPointerDown);
    auto clicks = HandlersFor(hit, kPointerClick);
    pressTarget_ = downs.empty() ? Ref<Component>() : downs.front();
    clickTarget_ = clicks.empty() ? Ref<Component>() : clicks.front();
    pressChain_ = HandlersFor(hit, kPointerDrag);
    if (PointerHandler* h = AsHandler(pressTarget_)) h->OnPointerDown(event_);
}

bool PointerRouter::TryBeginDrag(Vector2 at) {
    // The begin event carries the whole way from the press as its delta.
    event_.delta = at - event_.pressPosition;
    event_.position = at;
    event_.dragging = true;
    // Candidates nearest first; when every one declines, the nearest takes it after all.
    std::vector<Ref<Component>> chain = pressChain_;
    for (const Ref<Component>& c : chain) {
        PointerHandler* h = AsHandler(c);
        if (h && h->OnBeginDrag(event_)) {
            dragTarget_ = c;
            return true;
        }
    }
    for (const Ref<Component>& c : chain) {
        if (AsHandler(c)) {
            dragTarget_ = c;
            return true;
        }
    }
    return false;
}

void PointerRouter::Move(Vector2 at) {
    if (!event_.dragging) {
        // A threshold of 12 at a canvas scale of 2 is 24 pixels. With no drag handler in the chain
        // the press never becomes a drag and can still click after a long move.
        float threshold = dragThreshold * ReferenceScale();
        if (Vector2::Distance(at, event_.pressPosition) < threshold || pressChain_.empty()) return;
        if (!TryBeginDrag(at)) return;
        // The press becomes a drag: the pressed control lets go and will not click.
        if (PointerHandler* h = AsHandler(pressTarget_); h && !released_) h->OnPointerUp(event_);
        released_ = true;
        event_.delta = {};
    }
    // Also returns in the frame where the drag begins, since TryBeginDrag has just stored this
    // position; the first OnDrag comes with the next movement.
    if (at == event_.position) return;
    event_.delta = at - event_.position;
    event_.position = at;
    if (PointerHandler* h = AsHandler(dragTarget_)) h->OnDrag(event_);
}

void PointerRouter::Release(Vector2 at) {
    pressed_ = false;
    event_.delta = at - event_.position;
    event_.position = at;
    if (!released_) {
        if (PointerHandler* h = AsHandler(pressTarget_)) h->OnPointerUp(event_);
    }
    if (event_.dragging) {
        if (PointerHandler* h = AsHandler(dragTarget_)) h->OnEndDrag(event_);
    } else if (clickTarget_) {
        // A click needs the release over the control that was pressed.
        auto under = HandlersFor(HitObject(at), kPointerClick);
        // Searches the whole chain under the pointer, so a release over another child of the
        // pressed control still clicks.
        bool over = std::find(under.begin(), under.end(), clickTarget_) != under.end();
        if (PointerHandler* h = AsHandler(clickTarget_); h && over) h->OnPointerClick(event_);
    }
    pressTarget_ = clickTarget_ = dragTarget_ = nullptr;
    pressChain_.clear();
}

void PointerRouter::Scroll(Vector2 at, Vector2 steps) {
    auto handlers = HandlersFor(HitObject(at), kPointerScroll);
    if (handlers.empty()) return;
    PointerEvent e{at, at, {}, steps, false};
    // Only the nearest handler gets the wheel, chosen anew each time and independent of any press.
    if (PointerHandler* h = AsHandler(handlers.front())) h->OnScroll(e);
}

}  // namespace harrow
