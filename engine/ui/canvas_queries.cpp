/*
 * Answers what a screen point hits and what is visible by walking the active canvases in drawing
 * order. Walk recurses from a canvas's rectangle through its children, carrying the multiplied
 * group alpha, the raycast blocking and the mask clip in a WalkState. RaycastUi and
 * CollectUiVisible each hand it their own visitor and compare in canvas units: a pointer position
 * is divided by the canvas scale on the way in, and CanvasToReference converts rectangles on the
 * way out.
 */
#include "engine/ui/canvas_queries.h"

#include <algorithm>
#include <typeinfo>

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/rectangle.h"
#include "engine/ui/mask.h"
#include "engine/ui/text/text.h"

namespace harrow {

GroupAndMask GroupAndMaskOf(const SceneObject& object) {
    // Both types are final, so the exact type answers: a cast failing on each other component costs far more.
    GroupAndMask found;
    for (const auto& c : object.Components()) {
        const std::type_info& type = typeid(*c);
        // The first component of a kind wins; a second group or mask on the same object is
        // ignored.
        if (!found.group && type == typeid(CanvasGroup)) found.group = static_cast<CanvasGroup*>(c.get());
        if (!found.mask && type == typeid(Mask)) found.mask = static_cast<Mask*>(c.get());
    }
    return found;
}

namespace {

// Tested separately against the product of the group alphas and against a text's own Alpha().
constexpr float kInvisibleAlpha = 0.01f;

struct WalkState {
    float alpha = 1.0f;
    bool blocks = true;
    bool clipped = false;
    harrow::Rect clip;
};

// Rectangles that do not overlap give zero size rather than a negative one: x spans 0..10 and
// 20..30 give x 20, width 0, which CollectUiVisible then drops.
harrow::Rect Intersect(const harrow::Rect& a, const harrow::Rect& b) {
    Vector2 lo{std::max(a.x, b.x), std::max(a.y, b.y)};
    Vector2 hi{std::min(a.XMax(), b.XMax()), std::min(a.YMax(), b.YMax())};
    if (hi.x < lo.x || hi.y < lo.y) return {lo.x, lo.y, 0.0f, 0.0f};
    return harrow::Rect::MinMax(lo, hi);
}

// Calls visit(object, state) in drawing order; the state already holds this object's group and the masks above.
// A visit that returns false leaves out what lies below the object.
template <class Visit>
void Walk(Transform& t, WalkState s, Visit& visit) {
    SceneObject& o = t.Owner();
    if (!o.ActiveInHierarchy()) return;
    const auto [group, mask] = GroupAndMaskOf(o);
    if (group && group->Enabled()) {
        // Alphas multiply on the way down, so 0.5 inside 0.5 gives 0.25. Blocking can only be
        // switched off: a group below cannot turn it on again.
        s.alpha *= group->alpha;
        s.blocks = s.blocks && group->blocksRaycasts;
    }
    if (!visit(o, s)) return;
    Rectangle* rect = AsRectangle(&t);
    // Set after the visit, so a mask clips what lies below its object but not the object itself.
    // Nested masks narrow the clip to their overlap.
    if (mask && mask->Enabled() && rect) {
        harrow::Rect r = rect->CanvasRect();
        s.clip = s.clipped ? Intersect(s.clip, r) : r;
        s.clipped = true;
    }
    // The state is passed by value, so one child's group or mask never reaches its siblings.
    for (Transform* child : t.Children()) Walk(*child, s, visit);
}

}  // namespace

Graphic* RaycastUi(Vector2 screen) {
    Graphic* top = nullptr;
    for (Canvas* canvas : Canvas::InOrder()) {
        float k = canvas->ScaleFactor();
        Vector2 p{screen.x / k, screen.y / k};
        auto visit = [&](SceneObject& o, const WalkState& s) {
            // Masks only narrow further down, so nothing below a mask that leaves the point out can be hit.
            if (s.clipped && !(p.x >= s.clip.x && p.x <= s.clip.XMax() && p.y >= s.clip.y && p.y <= s.clip.YMax()))
                return false;
            if (!s.blocks) return true;
            for (Graphic* g : o.GetComponents<Graphic>()) {
                // Later hits overwrite earlier ones. As the walk follows drawing order and
                // canvases come lowest sort order first, the last one left is the topmost.
                if (g->Enabled() && g->raycastTarget && g->Rect().ContainsCanvasPoint(p)) top = g;
            }
            return true;
        };
        Walk(canvas->Rect(), WalkState{}, visit);
    }
    return top;
}

// Scales to the reference size and turns y over. On a screen 1000 pixels high at scale 2 the
// canvas is 500 units high; a top edge at 450 lies 50 units down, a tenth of the height, and so
// lands at a tenth of kReferenceHeight.
harrow::Rect CanvasToReference(const harrow::Rect& r, float scale) {
    float w = static_cast<float>(std::max(1, Input::ScreenWidth()));
    float h = static_cast<float>(std::max(1, Input::ScreenHeight()));
    float kx = kReferenceWidth / w * scale;
    float ky = kReferenceHeight / h * scale;
    return {r.x * kx, (h / scale - r.YMax()) * ky, r.width * kx, r.height * ky};
}

void CollectUiVisible(std::vector<VisibleItem>& items) {
    for (Canvas* canvas : Canvas::InOrder()) {
        float k = canvas->ScaleFactor();
        auto visit = [&](SceneObject& o, const WalkState& s) {
            if (s.alpha < kInvisibleAlpha) return true;
            Rectangle* rect = AsRectangle(&o.GetTransform());
            if (!rect) return true;
            harrow::Rect r = rect->CanvasRect();
            // Only the part inside the masks is reported, and an object clipped away entirely is
            // left out.
            if (s.clipped) r = Intersect(r, s.clip);
            if (r.width <= 0.0f || r.height <= 0.0f) return true;
            for (const auto& c : o.Components()) {
                // The transform is neither a control nor a text.
                if (!c->Enabled() || c.get() == rect) continue;
                // The walk goes on below a control, so a label on a child object can be listed
                // twice: as the control's label and as a text of its own.
                if (auto* control = dynamic_cast<Control*>(c.get()); control && control->ReportsAsControl()) {
                    items.push_back({control->VisibleLabel(), o.Name(), CanvasToReference(r, k), true, 0.0f});
                } else if (auto* text = dynamic_cast<Text*>(c.get()); text && text->Alpha() >= kInvisibleAlpha) {
                    const std::string& plain = text->PlainText();
                    if (!plain.empty()) items.push_back({plain, o.Name(), CanvasToReference(r, k), false, 0.0f});
                }
            }
            return true;
        };
        Walk(canvas->Rect(), WalkState{}, visit);
    }
}

}  // namespace harrow
