/*
 * Opens an SDL window, or a headless target in memory, and turns the batches of a draw list into
 * SDL geometry calls on it. The open functions fill a device step by step, and its destructor
 * releases whatever was made if a step fails. The textures it creates share its renderer core,
 * whose pointer the destructor clears, so a texture can tell that the renderer is gone. Drawing,
 * capture and size queries all follow the current target, which SetTarget switches. Raster scale
 * is worked out apart from the drawing, from the display and window sizes.
 */
#include "engine/render/device/render_device.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/core/log.h"
#include "engine/render/device/draw_list.h"
#include "engine/render/device/render_error.h"
#include "engine/render/device/renderer_core.h"
#include "engine/render/images/color_bytes.h"

namespace harrow {
namespace {

// Everything but Additive maps to ordinary alpha blending, so a mode added to the enum needs its
// own case here.
SDL_BlendMode ToSdl(BlendMode mode) {
    return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

std::optional<int> ParsePositive(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Three checks are needed: the error code catches empty text and numbers too large for an int,
    // the end pointer catches trailing text such as "720p", and the last catches zero and
    // negatives, since from_chars accepts a minus sign.
    if (ec != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}

bool IsEmpty(const ClipRect& c) {
    return c.width <= 0 || c.height <= 0;
}

}  // namespace

// While one lives, the leak checker ignores what this thread allocates.
struct DriverAllocations {
#if defined(__SANITIZE_ADDRESS__)
    // Disable and enable must come in pairs. Tying them to a scope keeps the pair whole on each
    // early return of OpenOffscreen.
    DriverAllocations() {
        __lsan_disable();
    }
    ~DriverAllocations() {
        __lsan_enable();
    }
#endif
};

float RasterScaleFor(float pixelsPerPoint, Vector2Int displayPoints) {
    if (displayPoints.x <= 0 || displayPoints.y <= 0) return pixelsPerPoint;
    // The wider of the two fits: a screen narrower than 16:9 still shows the world at its full height.
    float fit = std::max(static_cast<float>(displayPoints.x) / static_cast<float>(kReferenceScreenWidth),
                         static_cast<float>(displayPoints.y) / static_cast<float>(kReferenceScreenHeight));
    // A 1440 x 900 point display fits 0.75 across and 0.833 down. The larger is taken, so 2 pixels
    // per point gives about 1.67. A 2560 x 1440 display fits 1.33, which is capped at 1 and leaves
    // the pixels per point unchanged.
    return pixelsPerPoint * std::min(fit, 1.0f);
}

std::optional<Vector2Int> ParseWindowSize(std::string_view text) {
    // The split is at the first x, so "1280x720x2" leaves "720x2" for the height, which
    // ParsePositive refuses as trailing text.
    size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    std::optional<int> w = ParsePositive(text.substr(0, x));
    std::optional<int> h = ParsePositive(text.substr(x + 1));
    if (!w || !h) return std::nullopt;
    return Vector2Int{*w, *h};
}

RenderTarget::RenderTarget(std::unique_ptr<Texture> texture, float pixelsPerUnit) : texture_(std::move(texture)) {
    Rect whole{0.0f, 0.0f, static_cast<float>(texture_->Width()), static_cast<float>(texture_->Height())};
    SpriteSettings settings;
    settings.pixelsPerUnit = pixelsPerUnit;
    // The sprite borrows the texture by plain pointer. Both live in this object, and the texture
    // is declared first, so it is destroyed after the sprite that points to it.
    sprite_ = std::make_unique<Sprite>(texture_->Name(), texture_.get(), whole, settings);
}

std::unique_ptr<RenderDevice> RenderDevice::OpenWindow(const WindowSettings& settings) {
    auto device = std::make_unique<RenderDevice>(Key{});
    // A throw from here on destroys the half-built device, whose destructor skips what was not yet
    // created.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw RenderError(std::string("cannot start video: ") + SDL_GetError());
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    device->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       settings.width, settings.height, flags);
    if (!device->window_) throw RenderError(std::string("cannot open a window: ") + SDL_GetError());
    // SDL reads this hint while it creates the renderer, so it has to be set before that call.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Renderer* renderer =
        SDL_CreateRenderer(device->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) throw RenderError(std::string("cannot create an accelerated renderer: ") + SDL_GetError());
    device->core_ = std::make_shared<RendererCore>(RendererCore{renderer});
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(device->window_);
    // On failure the size stays zero, which RasterScale takes as unknown and answers with the
    // plain display scale.
    if (display >= 0 && SDL_GetDesktopDisplayMode(display, &mode) == 0) device->displayPoints_ = {mode.w, mode.h};
    return device;
}

float RenderDevice::LikelyRasterScale(const WindowSettings& settings) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return 1.0f;
    // A centred window opens on the first display.
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return 1.0f;
    // The larger of display and window is taken on each axis, as RasterScale does for an open
    // window. With a 1280 x 720 display and a 1920 x 1080 window the answer is therefore 1, not
    // 0.67.
    return RasterScaleFor(1.0f, {std::max(mode.w, settings.width), std::max(mode.h, settings.height)});
}

// A hidden window of the offscreen video driver, which needs no display, with the accelerated renderer. It is
// preferred to the software rasteriser, which is slower and reads past the end of a texture for some large
// textured triangles.
std::unique_ptr<RenderDevice> RenderDevice::OpenOffscreen(int width, int height, float displayScale) {
    // The display driver keeps some of what it allocates while it starts for as long as the process lives;
    // under the leak checker those allocations are not ours to report.
    [[maybe_unused]] DriverAllocations driver;
    // SDL picks its video driver when the subsystem starts, so the variable has an effect only
    // before that. If video is already running, the driver in use is kept and the environment is
    // left alone.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Failures here return null instead of throwing, because OpenHeadless then falls back to the
    // software renderer. A window already made is destroyed along with the device.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    auto device = std::make_unique<RenderDevice>(Key{});
    device->headless_ = true;
    device->headlessScale_ = displayScale > 0.0f ? displayScale : 1.0f;
    device->window_ = SDL_CreateWindow("Harrowline", 0, 0, width, height, SDL_WINDOW_HIDDEN);
    if (!device->window_) return nullptr;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Renderer* renderer =
        SDL_CreateRenderer(device->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) return nullptr;
    device->core_ = std::make_shared<RendererCore>(RendererCore{renderer});
    return device;
}

std::unique_ptr<RenderDevice> RenderDevice::OpenHeadless(int width, int height, float displayScale) {
    if (width <= 0 || height <= 0) {
        throw RenderError("headless target size " + std::to_string(width) + "x" + std::to_string(height) +
                          " is not positive");
    }
    // Only the exact value "1" skips the offscreen window. Unset or set to anything else, the
    // accelerated path is tried first.
    if (const char* soft = std::getenv("HARROWLINE_SOFTWARE_DRAWING"); !soft || std::string(soft) != "1") {
        if (auto device = OpenOffscreen(width, height, displayScale)) return device;
    }
    auto device = std::make_unique<RenderDevice>(Key{});
    device->headless_ = true;
    device->headlessScale_ = displayScale > 0.0f ? displayScale : 1.0f;
    // The software renderer draws straight into this surface, so the device keeps the surface
    // until the renderer has been destroyed.
    device->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!device->surface_) throw RenderError(std::string("cannot make a headless target: ") + SDL_GetError());
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(device->surface_);
    if (!renderer) throw RenderError(std::string("cannot make a headless renderer: ") + SDL_GetError());
    device->core_ = std::make_shared<RendererCore>(RendererCore{renderer});
    return device;
}

bool RenderDevice::SetWindowIcon(const PixelImage& icon) {
    if (headless_ || !window_ || icon.Empty()) return false;
    // SDL copies the pixels: the surface only borrows them for the call.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color32*>(icon.Data()), icon.Width(), icon.Height(), 32, icon.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(std::string("cannot make the window icon: ") + SDL_GetError());
        return false;
    }
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
    return true;
}

RenderDevice::~RenderDevice() {
    // The renderer goes first because it draws into the surface or window freed below. SDL
    // destroys a renderer's textures with it, so the shared core's pointer is then cleared: a
    // Texture that outlives the device still holds the core, and would otherwise see a dangling
    // renderer. The core itself is null when opening failed before a renderer existed.
    if (core_ && core_->renderer) SDL_DestroyRenderer(core_->renderer);
    if (core_) core_->renderer = nullptr;
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    // The video subsystem stays up until the process ends: the display driver it loaded then stays loaded, so
    // what the driver keeps for itself remains reachable instead of turning into reports of leaks.
}

Vector2Int RenderDevice::DrawableSize() const {
    // Capture sizes its image from this, so while a render target is set a capture covers that
    // target and not the window.
    if (target_) return {target_->GetTexture().Width(), target_->GetTexture().Height()};
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(core_->renderer, &w, &h);
    return {w, h};
}

float RenderDevice::DisplayScale() const {
    if (headless_) return headlessScale_;
    int points = 0, pixels = 0, h = 0;
    SDL_GetWindowSize(window_, &points, &h);
    SDL_GetRendererOutputSize(core_->renderer, &pixels, &h);
    // A window 1920 points wide with 3840 pixels of output gives 2. A width of zero gives 1
    // instead of dividing by zero.
    return points > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1.0f;
}

float RenderDevice::RasterScale() const {
    if (headless_) return headlessScale_;
    if (displayPoints_.x <= 0 || displayPoints_.y <= 0) return DisplayScale();
    // A window opened larger than its display is drawn at its own size.
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // On a 1280 x 720 display, a window of 1600 x 900 points fits 0.833 of the reference screen.
    // At 2 pixels per point the result is about 1.67.
    return RasterScaleFor(DisplayScale(), {std::max(displayPoints_.x, w), std::max(displayPoints_.y, h)});
}

std::string RenderDevice::RendererName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(core_->renderer, &info) == 0 ? info.name : "unknown";
}

void RenderDevice::Clear(Color color) {
    Color32 c = PackColor(color);
    SDL_SetRenderDrawBlendMode(core_->renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(core_->renderer, c.r, c.g, c.b, c.a);
    // The clear covers the whole target, whatever clip rectangle is set. The draw colour stays
    // changed afterwards, which does not affect DrawBatches, as its colours come from the
    // vertices.
    SDL_RenderClear(core_->renderer);
}

void RenderDevice::Draw(DrawList& list) {
    if (!list.IsBuilt()) list.Build();
    DrawBatches(list);
}

void RenderDevice::DrawBatches(const DrawList& list) {
    std::span<const DrawVertex> vertices = list.Vertices();
    // This must come before the pointers below are taken, since they address the first vertex.
    if (vertices.empty()) return;
    SDL_Renderer* r = core_->renderer;
    constexpr int stride = sizeof(DrawVertex);
    // Position, colour and uv are interleaved in one array. SDL gets a pointer to each field of
    // the first vertex and steps by the size of a whole vertex, so nothing is copied.
    const float* xy = &vertices[0].position.x;
    // Color32 and SDL_Color are both four bytes r, g, b, a.
    const auto* colors = reinterpret_cast<const SDL_Color*>(&vertices[0].color);
    const float* uv = &vertices[0].uv.x;
    auto count = static_cast<int>(vertices.size());
    // No clip is in force on entry, because the call that ends this function removes it; -1 stands
    // for that state. The rectangle is set only when it changes: batches with clips -1, 0, 0, -1
    // set it at the second and the fourth.
    int clip = -1;
    for (const DrawBatch& batch : list.Batches()) {
        if (batch.clip != clip) {
            clip = batch.clip;
            const ClipRect* c = clip >= 0 ? &list.Clips()[static_cast<size_t>(clip)] : nullptr;
            SDL_Rect rect = c ? SDL_Rect{c->x, c->y, c->width, c->height} : SDL_Rect{};
            SDL_RenderSetClipRect(r, c ? &rect : nullptr);
        }
        // Nothing could show through an empty clip, so the batch is neither sent nor counted as a
        // draw call.
        if (clip >= 0 && IsEmpty(list.Clips()[static_cast<size_t>(clip)])) continue;
        SDL_Texture* texture = batch.texture ? batch.texture->Native(batch.variant) : nullptr;
        if (texture) {
            // The blend mode is state held by the SDL texture, and batches sharing one may differ,
            // so it is set for each batch. Untextured geometry takes the renderer's own draw blend
            // mode instead.
            SDL_SetTextureBlendMode(texture, ToSdl(batch.blend));
        } else {
            SDL_SetRenderDrawBlendMode(r, ToSdl(batch.blend));
        }
        ++drawCalls_;
        // Each call passes the full vertex arrays and differs only in its range of indices, so
        // indices count from the list's first vertex, not from the batch's.
        SDL_RenderGeometryRaw(r, texture, xy, stride, colors, stride, uv, stride, count,
                              list.Indices().data() + batch.indexStart, batch.indexCount, sizeof(int));
    }
    // The clip would otherwise persist in the renderer and cut off the next list drawn.
    SDL_RenderSetClipRect(r, nullptr);
}

void RenderDevice::Present() {
    SDL_RenderPresent(core_->renderer);
}

PixelImage RenderDevice::Capture() const {
    Vector2Int size = DrawableSize();
    PixelImage image(size.x, size.y);
    if (image.Empty()) return image;
    // A row is the width times four bytes, without padding, to match the image. A failed read
    // returns an empty image, which is how SaveScreenshot recognises it.
    if (SDL_RenderReadPixels(core_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.Data(), size.x * 4) != 0) {
        Log::Error(std::string("cannot read the frame back: ") + SDL_GetError());
        return {};
    }
    return image;
}

bool RenderDevice::SaveScreenshot(const std::string& pngPath) const {
    PixelImage frame = Capture();
    if (frame.Empty()) {
        Log::Error("no frame to save as " + pngPath);
        return false;
    }
    return frame.SavePng(pngPath);
}

std::unique_ptr<Texture> RenderDevice::CreateTexture(PixelImage pixels, std::string name) {
    // The texture receives a share of the core, not the bare renderer pointer, so it can notice
    // when the device has gone.
    return std::make_unique<Texture>(core_, std::move(pixels), std::move(name));
}

std::unique_ptr<Texture> RenderDevice::CreateUnwrittenTexture(int width, int height, std::string name) {
    return Texture::Unwritten(core_, width, height, std::move(name));
}

std::unique_ptr<RenderTarget> RenderDevice::CreateRenderTarget(int width, int height, float pixelsPerUnit) {
    auto texture = std::make_unique<Texture>(core_, width, height,
                                             "target " + std::to_string(width) + "x" + std::to_string(height));
    return std::make_unique<RenderTarget>(std::move(texture), pixelsPerUnit);
}

void RenderDevice::SetTarget(RenderTarget* target) {
    // The target is borrowed, and DrawableSize reads through it. Set another target or null before
    // destroying the current one.
    target_ = target;
    SDL_SetRenderTarget(core_->renderer, target ? target->GetTexture().Native() : nullptr);
}

}  // namespace harrow
