// The drawing surface: a window with an accelerated renderer, or, for playtest, a headless target in memory that
// never opens a window. Owned by the application (one a process); textures, fonts and render targets made on it
// must not outlive it, though destroying them late is harmless.
//
// A frame: Clear, Draw each view's list, SaveScreenshot if wanted (before Present: the back buffer is undefined
// afterwards), Present.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/images/pixel_image.h"
#include "engine/render/images/sprite.h"
#include "engine/render/images/texture.h"

struct SDL_Window;
struct SDL_Surface;

namespace harrow {

class DrawList;
struct RendererCore;

struct WindowSettings {
    std::string title = "Harrowline";
    // Points; a high-density display gives more pixels.
    int width = 1920;
    int height = 1080;
    bool fullscreen = false;
};

// The screen that art and layouts are drawn for, in reference pixels.
inline constexpr int kReferenceScreenWidth = 1920;
inline constexpr int kReferenceScreenHeight = 1080;

// The pixels per reference pixel that art is rasterised at for a display: its pixels per point, less where the
// largest window it can hold (its size in points) is smaller than the reference screen, since a picture drawn
// larger than it can ever show only costs memory and time and loses detail when shrunk. Never more than the
// pixels per point, and the pixels per point alone when the display's size is unknown (zero).
float RasterScaleFor(float pixelsPerPoint, Vector2Int displayPoints);

// "1280x720" to {1280, 720}; nothing for anything else (zero, negative, missing parts, trailing text).
std::optional<Vector2Int> ParseWindowSize(std::string_view text);

// A texture to draw into, and the sprite that shows it as an image (pivot at its centre).
class RenderTarget {
public:
    RenderTarget(std::unique_ptr<Texture> texture, float pixelsPerUnit);
    Texture& GetTexture() { return *texture_; }
    const Sprite& GetSprite() const { return *sprite_; }

private:
    std::unique_ptr<Texture> texture_;
    std::unique_ptr<Sprite> sprite_;
};

class RenderDevice {
    // Devices are made only by the Open functions, which hand them out whole.
    struct Key {};

public:
    explicit RenderDevice(Key) {}
    // Throws RenderError when no window or renderer can be had.
    static std::unique_ptr<RenderDevice> OpenWindow(const WindowSettings& settings);
    // The raster scale that such a window will most likely have, known before it opens: its display's at one pixel
    // a point (a high-density display gives more once the window is open). 1 when there is no display.
    static float LikelyRasterScale(const WindowSettings& settings);
    // width x height pixels in memory; displayScale is what art and text are rasterised at.
    static std::unique_ptr<RenderDevice> OpenHeadless(int width, int height, float displayScale = 1.0f);
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    bool IsHeadless() const { return headless_; }
    // For the window's event translator; null when headless.
    SDL_Window* NativeWindow() const { return headless_ ? nullptr : window_; }
    // Pixels of the current target (the window's drawable area, or a render target while one is set).
    Vector2Int DrawableSize() const;
    // Pixels per point of the window; 1 for a normal display, 2 for a high-density one.
    float DisplayScale() const;
    // Pixels per reference pixel that sprites and glyphs are rasterised at: RasterScaleFor the display, or for the
    // window where it is larger than the display; headless, the display scale it was opened with.
    float RasterScale() const;
    // The renderer's name ("opengl", "software"), for logs.
    std::string RendererName() const;
    // Shows the image as the window's icon (title bar, task switcher). False, changing nothing, when headless or
    // the image is empty.
    bool SetWindowIcon(const PixelImage& icon);

    void Clear(Color color);
    // Builds the list if needed and draws its batches to the current target.
    void Draw(DrawList& list);
    void Present();
    // Batches handed to the renderer since the device opened; a frame's count is the difference across it.
    long long DrawCalls() const { return drawCalls_; }
    // What has been drawn to the current target so far.
    PixelImage Capture() const;
    // False, with an error logged naming the file, when it cannot be written.
    bool SaveScreenshot(const std::string& pngPath) const;

    std::unique_ptr<Texture> CreateTexture(PixelImage pixels, std::string name);
    // See Texture::Unwritten.
    std::unique_ptr<Texture> CreateUnwrittenTexture(int width, int height, std::string name);
    std::unique_ptr<RenderTarget> CreateRenderTarget(int width, int height, float pixelsPerUnit = 100.0f);
    // Null draws to the window (or the headless surface) again.
    void SetTarget(RenderTarget* target);

private:
    static std::unique_ptr<RenderDevice> OpenOffscreen(int width, int height, float displayScale);
    void DrawBatches(const DrawList& list);

    std::shared_ptr<RendererCore> core_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    RenderTarget* target_ = nullptr;
    long long drawCalls_ = 0;
    float headlessScale_ = 1.0f;
    // Points of the display the window opened on; zero when unknown.
    Vector2Int displayPoints_;
    bool headless_ = false;
};

}  // namespace harrow
