/*
 * Lays out and draws the UI: the Layout phase fits the active root canvases to the screen and runs
 * their layout, and the overlay callback walks each canvas's tree into one shared draw list for
 * the device. Canvases enter and leave the registry through OnEnable and OnDisable, and both
 * passes take their order from InOrder. InstallUiHooks has to be called once to connect the passes
 * to the loop and the renderer.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <stdexcept>

#include "engine/input/input.h"
#include "engine/render/device/graphics.h"
#include "engine/render/device/render_device.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_queries.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/canvas_scaler.h"
#include "engine/ui/layout/layout_pass.h"
#include "engine/ui/layout/rectangle.h"
#include "engine/ui/mask.h"

namespace harrow {
namespace {

struct CanvasRegistry {
    std::vector<Canvas*> enabled;
    long long counter = 0;
    DrawList list;
};

CanvasRegistry& Registry() {
    static CanvasRegistry registry;
    return registry;
}

// Draws a node's own graphics before its children, so children cover their parent. Group alphas
// multiply down the tree: 0.5 inside 0.5 draws at 0.25, and a product of 0 skips the whole
// subtree.
void DrawNode(Transform& t, DrawList& list, float alpha) {
    SceneObject& o = t.Owner();
    if (!o.ActiveInHierarchy()) return;
    auto [group, mask] = GroupAndMaskOf(o);
    if (group && group->Enabled()) alpha *= group->alpha;
    if (alpha <= 0.0f) return;
    if (mask && !mask->Enabled()) mask = nullptr;
    // An enabled mask with showGraphic off hides only this node's own graphics; its children are
    // still drawn, clipped to its rectangle.
    if (!mask || mask->showGraphic) {
        UiDraw draw{list, alpha};
        for (Graphic* graphic : o.GetComponents<Graphic>()) {
            if (graphic->Enabled()) graphic->Draw(draw);
        }
    }
    Rectangle* rect = AsRectangle(&t);
    if (mask && rect) list.PushClip(rect->CanvasRect());
    for (Transform* child : t.Children()) DrawNode(*child, list, alpha);
    if (mask && rect) list.PopClip();
}

void DrawCanvases(Vector2Int size) {
    if (!Graphics::Installed()) return;
    DrawList& list = Registry().list;
    for (Canvas* canvas : Canvas::InOrder()) {
        list.Clear();
        Rectangle& root = canvas->Rect();
        Vector2 units = root.Size();
        float sx = units.x > 0.0f ? static_cast<float>(size.x) / units.x : 1.0f;
        float sy = units.y > 0.0f ? static_cast<float>(size.y) / units.y : 1.0f;
        // Canvas space has y up from the bottom left; target pixels have y down.
        list.SetView({sx, 0.0f, 0.0f, -sy, 0.0f, static_cast<float>(size.y)});
        DrawNode(root, list, 1.0f);
        Graphics::Device().Draw(list);
    }
}

void LayoutCanvases() {
    for (Canvas* canvas : Canvas::InOrder()) {
        canvas->FitToScreen(Input::ScreenWidth(), Input::ScreenHeight());
        RunLayout(canvas->Rect());
    }
}

}  // namespace

Rectangle& Canvas::Rect() const {
    Rectangle* r = AsRectangle(&GetTransform());
    if (!r) throw std::logic_error("canvas \"" + Owner().Name() + "\" has no Rectangle");
    return *r;
}

void Canvas::FitToScreen(int width, int height) {
    auto* scaler = Owner().GetComponent<CanvasScaler>();
    scale_ = scaler ? scaler->ScaleFor(width, height) : 1.0f;
    // Keeps the divisions below from dividing by zero. At scale 2, a screen of 1920 x 1080 pixels
    // becomes 960 x 540 units.
    if (scale_ <= 0.0f) scale_ = 1.0f;
    Rectangle& r = Rect();
    Vector2 size{static_cast<float>(width) / scale_, static_cast<float>(height) / scale_};
    if (r.AnchorMin() != Vector2{} || r.AnchorMax() != Vector2{}) r.SetAnchors({}, {});
    if (r.Pivot() != Vector2{}) r.SetPivot({}, false);
    if (r.AnchoredPosition() != Vector2{}) r.SetAnchoredPosition({});
    if (r.SizeDelta() != size) r.SetSizeDelta(size);
}

std::vector<Canvas*> Canvas::InOrder() {
    std::vector<Canvas*> roots;
    for (Canvas* c : Registry().enabled) {
        if (!c->GetTransform().Parent() && c->Owner().ActiveInHierarchy()) roots.push_back(c);
    }
    // Equal sortOrder falls back to the time of enabling, so a canvas that is enabled again moves
    // above its equals.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder : a->enabledAt_ < b->enabledAt_;
    });
    return roots;
}

void Canvas::OnEnable() {
    enabledAt_ = ++Registry().counter;
    Registry().enabled.push_back(this);
    FitToScreen(Input::ScreenWidth(), Input::ScreenHeight());
}

void Canvas::OnDisable() {
    std::erase(Registry().enabled, this);
}

void InstallUiHooks() {
    static bool installed = false;
    // A second registration would lay out and draw each canvas twice.
    if (installed) return;
    installed = true;
    Loop::AddHook(LoopPhase::Layout, LayoutCanvases);
    Graphics::Overlays().Add(DrawCanvases);
    Graphics::VisibleProviders().Add([](std::vector<VisibleItem>& items) { CollectUiVisible(items); });
}

}  // namespace harrow
