/*
 * Holds the installed device with its font and sprite stores, and draws a frame by walking the
 * cameras. Install must come before DrawFrame, which clears the window, raises the gizmo painters,
 * has DrawCamera fill and draw one shared list per camera in turn, and raises the overlays last.
 * CollectVisible walks the same cameras and renderers but reports the texts in view and draws
 * nothing.
 */
#include "engine/render/device/graphics.h"

#include <algorithm>
#include <memory>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/device/render_device.h"
#include "engine/render/device/renderer.h"
#include "engine/render/images/sprite_store.h"
#include "engine/render/sorting_group.h"
#include "engine/render/text/font.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace harrow {
namespace {

constexpr auto kReferenceWidth = static_cast<float>(kReferenceScreenWidth);
constexpr auto kReferenceHeight = static_cast<float>(kReferenceScreenHeight);

// The device is only pointed at and must outlive the installation; the two stores are owned here
// and built on it.
struct GraphicsState {
    RenderDevice* device = nullptr;
    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<SpriteStore> sprites;
    DrawList list;
    int hook = 0;
    int lastFrameDrawCalls = 0;
    Event<Vector2Int> overlays;
    Event<std::vector<VisibleItem>&> providers;
};

GraphicsState& State() {
    static GraphicsState state;
    return state;
}

std::vector<Camera*> CamerasInOrder() {
    // Sorts a copy, so the shared list keeps the order in which cameras were enabled. The stable
    // sort then uses that order for cameras of equal depth.
    std::vector<Camera*> cameras = Camera::All();
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) {
        // Cameras that draw into textures go first, so that images showing them are up to date.
        if (static_cast<bool>(a->Target()) != static_cast<bool>(b->Target())) return static_cast<bool>(a->Target());
        return a->depth < b->depth;
    });
    return cameras;
}

bool Sees(const Camera& camera, const Renderer& r) {
    int layer = r.Owner().Layer();
    // The default mask of -1 has every bit set and so lets all layers through.
    return (camera.cullingMask & (1 << layer)) != 0;
}

void DrawCamera(Camera& camera, RenderDevice& device, DrawList& list) {
    device.SetTarget(camera.Target().get());
    // The window is not cleared here: DrawFrame does it once before the first camera, so a later
    // camera doesn't wipe what an earlier one drew.
    if (camera.clear && camera.Target()) device.Clear(camera.backgroundColor);
    OrthoCamera view = camera.View();
    Rect visible = view.VisibleWorld();
    list.Clear();
    // Has to precede the submissions, which turn their points into pixels with the view set at
    // that moment.
    list.SetView(view.WorldToScreen(camera.PixelViewport()));
    list.SetSortAxis(camera.sortAxis);
    for (Renderer* r : Renderer::Listed()) {
        // A renderer switched off while the list is walked leaves a hole here.
        if (!r || !Sees(camera, *r)) continue;
        Rect bounds = r->WorldBounds();
        // Only renderers with a positive width are culled; one with empty bounds is still asked to
        // submit.
        if (bounds.width > 0.0f && !bounds.Overlaps(visible)) continue;
        r->Submit(list, Affine2::Identity());
    }
    if (!camera.Target()) DebugLines::Submit(list);
    device.Draw(list);
}

}  // namespace

void RegisterRenderComponents() {
    RegisterComponent<Camera>("Camera");
    RegisterComponent<SpriteRenderer>("SpriteRenderer");
    RegisterComponent<TextRenderer>("TextRenderer");
    RegisterComponent<SortingGroup>("SortingGroup");
}

void Graphics::Install(RenderDevice& device, bool drawEveryFrame) {
    GraphicsState& s = State();
    s.device = &device;
    s.fonts = std::make_unique<FontLibrary>(device, FontLibrary::StandardFolders(Resources::Root().string()));
    s.sprites = std::make_unique<SpriteStore>(device);
    Resources::RegisterLoader(typeid(Sprite), [](std::string_view path) -> std::shared_ptr<Object> {
        // Looks the store up on each call, so a load after Uninstall finds none and returns null.
        Sprite* sprite = State().sprites ? State().sprites->Load(path) : nullptr;
        // The store owns the sprite; the cache only points at it.
        return sprite ? std::shared_ptr<Object>(std::shared_ptr<Object>{}, sprite) : nullptr;
    });
    Resources::RegisterPreparer(typeid(Sprite), [](const std::vector<std::string>& paths) {
        if (State().sprites) State().sprites->Prepare(paths);
    });
    // The handle check keeps a second Install from adding another hook, which would draw each
    // frame twice.
    if (drawEveryFrame && s.hook == 0) s.hook = Loop::AddHook(LoopPhase::Draw, [] { DrawFrame(); });
}

void Graphics::Uninstall() {
    GraphicsState& s = State();
    if (s.hook) Loop::RemoveHook(s.hook);
    s.hook = 0;
    // The cached sprites are bare pointers into the store, so the cache has to be emptied before
    // the store goes. The device comes last because both stores were built on it.
    Resources::UnloadAll();
    Resources::RegisterPreparer(typeid(Sprite), nullptr);
    s.sprites.reset();
    s.fonts.reset();
    s.device = nullptr;
}

bool Graphics::Installed() {
    return State().device != nullptr;
}

RenderDevice& Graphics::Device() {
    if (!State().device) throw std::logic_error("drawing is not set up");
    return *State().device;
}

FontLibrary& Graphics::Fonts() {
    if (!State().fonts) throw std::logic_error("drawing is not set up");
    return *State().fonts;
}

SpriteStore& Graphics::Sprites() {
    if (!State().sprites) throw std::logic_error("drawing is not set up");
    return *State().sprites;
}

void Graphics::DrawFrame() {
    RenderDevice& device = Device();
    std::vector<Camera*> cameras = CamerasInOrder();
    device.SetTarget(nullptr);
    Color background = Color::Hex(0x24142b);
    // The cameras are sorted, so this finds the window camera with the lowest depth; the colour
    // above serves when there is none.
    for (Camera* c : cameras) {
        if (!c->Target()) {
            background = c->backgroundColor;
            break;
        }
    }
    device.Clear(background);
    // The device's counter keeps running, so a frame's calls are a difference. It is read again
    // after the overlays, which are therefore counted.
    long long callsBefore = device.DrawCalls();
    DebugLines::BeginFrame();
    for (Camera* c : cameras) DrawCamera(*c, device, State().list);
    DebugLines::EndFrame();
    // The last camera may have left its own texture as the target; overlays must land in the
    // window.
    device.SetTarget(nullptr);
    State().overlays.Raise(device.DrawableSize());
    State().lastFrameDrawCalls = static_cast<int>(device.DrawCalls() - callsBefore);
}

int Graphics::LastFrameDrawCalls() {
    return State().lastFrameDrawCalls;
}

Event<Vector2Int>& Graphics::Overlays() {
    return State().overlays;
}
Event<std::vector<VisibleItem>&>& Graphics::VisibleProviders() {
    return State().providers;
}

Vector2 Graphics::TargetToReference(Vector2 pixels) {
    Vector2Int size = Installed() ? Device().DrawableSize() : Vector2Int{1920, 1080};
    // The lower bound of 1 avoids dividing by zero when the window has no size. The middle of the
    // window always maps to the middle of the reference screen.
    return {pixels.x * kReferenceWidth / std::max(1, size.x), pixels.y * kReferenceHeight / std::max(1, size.y)};
}

std::vector<VisibleItem> Graphics::CollectVisible() {
    std::vector<VisibleItem> items;
    for (Camera* camera : CamerasInOrder()) {
        if (camera->Target()) continue;
        OrthoCamera view = camera->View();
        Affine2 toPixels = view.WorldToScreen(camera->PixelViewport());
        Rect visible = view.VisibleWorld();
        for (Renderer* r : Renderer::Listed()) {
            // A hole in the list is a null pointer, which the cast passes on as null, so the test
            // below skips it too.
            auto* text = dynamic_cast<TextRenderer*>(r);
            if (!text || !Sees(*camera, *r)) continue;
            Rect b = text->WorldBounds();
            if (!b.Overlaps(visible) || text->PlainText().empty()) continue;
            // World y runs up and pixel y down, so the top left corner (x, YMax) yields the
            // smallest pixel values and the bottom right the largest, as MinMax takes them.
            Vector2 a = TargetToReference(toPixels.Apply({b.x, b.YMax()}));
            Vector2 z = TargetToReference(toPixels.Apply({b.XMax(), b.y}));
            // A text that two window cameras see is listed once for each.
            items.push_back({text->PlainText(), r->Owner().Name(), Rect::MinMax(a, z), false, r->Order().depth});
        }
    }
    // Raised last, so handlers receive the texts already collected and can add to the same vector.
    State().providers.Raise(items);
    return items;
}

}  // namespace harrow
