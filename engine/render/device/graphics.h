// The drawing of the scene: the device, the fonts and the sprite store of the process, and the frame's draw,
// which the loop runs in its drawing phase (every frame with a window; only when asked when headless).
// Layers above (the UI) add their own views through Overlays.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/math/rect.h"
#include "engine/render/device/draw_list.h"

namespace harrow {

class RenderDevice;
class FontLibrary;
class SpriteStore;

// Something a player can read or press, where it shows on the reference screen (1920 x 1080 from the top left).
struct VisibleItem {
    std::string text;      // empty for a control without text
    std::string name;      // the object's name
    Rect rect;             // reference pixels, y down
    bool control = false;  // can be pressed
    float depth = 0.0f;    // larger lies behind
};

// Makes the drawing components known to scene files.
void RegisterRenderComponents();

class Graphics {
public:
    // Takes the device for the process; loads sprites through it and registers the drawing hook.
    static void Install(RenderDevice& device, bool drawEveryFrame);
    static void Uninstall();
    static bool Installed();
    static RenderDevice& Device();
    static FontLibrary& Fonts();
    static SpriteStore& Sprites();

    // Clears and draws every camera, then the overlays; presentation is the caller's.
    static void DrawFrame();
    // Draw calls of the last frame DrawFrame drew, overlays included; 0 before the first.
    static int LastFrameDrawCalls();
    // Views drawn after the cameras, in order added: the UI. They get the target's size in pixels.
    static Event<Vector2Int>& Overlays();
    // Whatever is drawn reports what a player could read or press there; used by tests and playtest.
    static std::vector<VisibleItem> CollectVisible();
    static Event<std::vector<VisibleItem>&>& VisibleProviders();
    // Reference pixels (1920 x 1080 from the top left) of a point in target pixels (y down).
    static Vector2 TargetToReference(Vector2 pixels);
};

}  // namespace harrow
