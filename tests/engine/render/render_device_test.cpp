/*
 * Exercises the render device end to end: tests fill a draw list or write textures, draw into a
 * frame or a render target, and read pixels back to compare with values worked out by hand. The
 * fixture's tests share one 32 x 32 headless device, one list and its view; the remaining tests
 * open their own devices, and some run on an offscreen accelerated window. Blended results are
 * compared with a small tolerance, texture read-back exactly. The last tests cover plain functions
 * that parse a window size and pick a raster scale.
 */
#include "engine/render/device/render_device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/render/device/draw_list.h"
#include "engine/render/device/render_error.h"
#include "engine/render/images/sprite.h"
#include "tests/engine/render/offscreen_window.h"

namespace harrow {
namespace {

PixelImage SolidImage(int w, int h, Color32 c) {
    PixelImage image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) image.Set(x, y, c);
    }
    return image;
}

// Rounding in blending may differ by a few steps, hence the tolerance; alpha is not compared, so a
// test that cares about it needs ExpectSamePixels.
void ExpectNear(Color32 actual, Color32 expected, int tolerance = 3) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
}

// A 32 x 32 target where one world unit is 16 pixels and the origin lies at the centre.
class HeadlessDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConsole(false);
        device = RenderDevice::OpenHeadless(32, 32);
        // World y points up and pixel y down, hence the -16: world (0, 1) lands on pixel (16, 0).
        list.SetView(Affine2{16, 0, 0, -16, 16, 16});
    }
    // The 16-pixel sprite is one unit wide with its pivot in the middle, so untransformed it
    // covers pixels 8 to 24 both ways. The reference stays good when more sprites are made,
    // because the vector holds pointers.
    Sprite& MakeSprite(Color32 c) {
        pages.push_back(device->CreateTexture(SolidImage(16, 16, c), "solid"));
        sprites.push_back(std::make_unique<Sprite>("solid", pages.back().get(), Rect{0, 0, 16, 16},
                                                   SpriteSettings{{0.5f, 0.5f}, 16.0f}));
        return *sprites.back();
    }
    // Leaves the list filled and the frame in place, so a test can capture further pixels without
    // drawing again.
    Color32 DrawAndRead(int x, int y) {
        device->Clear(Color::Black());
        device->Draw(list);
        return device->Capture().At(x, y);
    }

    // Declared before the pages and sprites so that it is destroyed after them.
    std::unique_ptr<RenderDevice> device;
    std::vector<std::unique_ptr<Texture>> pages;
    std::vector<std::unique_ptr<Sprite>> sprites;
    DrawList list;
};

TEST_F(HeadlessDrawing, TintsGreysAndTwoColourTintsTheTexture) {
    Sprite& sprite = MakeSprite({64, 128, 192, 255});
    struct Case {
        const char* what;
        Color tint;
        bool grey;
        bool darkTint;
        Color dark;
        Color32 expected;
    };
    // Grey 116 fits the weights 0.299, 0.587 and 0.114: 19 + 75 + 22. In the last case blue is 192
    // * 0.5 = 96 plus (255 - 192) * 1 = 63, giving 159.
    const Case cases[] = {
        {"plain", Color::White(), false, false, {}, {64, 128, 192, 255}},
        {"tinted", Color(0.5f, 1, 0), false, false, {}, {32, 128, 0, 255}},
        {"grey", Color::White(), true, false, {}, {116, 116, 116, 255}},
        // texture * tint + (1 - texture) * dark
        {"dark red", Color::White(), false, true, Color(1, 0, 0), {255, 128, 192, 255}},
        {"half tint, dark blue", Color(0.5f, 0.5f, 0.5f), false, true, Color(0, 0, 1), {32, 64, 159, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the previous case's sprite; the view from SetUp has to survive this, or the sprite
        // would miss the pixel read below.
        list.Clear();
        SpriteDraw d{&sprite};
        d.tint = c.tint;
        d.grey = c.grey;
        d.darkTint = c.darkTint;
        d.dark = c.dark;
        list.AddSprite(d);
        ExpectNear(DrawAndRead(16, 16), c.expected);
    }
}

TEST_F(HeadlessDrawing, FartherSpritesLieUnderNearerOnesWhateverTheSubmissionOrder) {
    Sprite& red = MakeSprite({255, 0, 0, 255});
    Sprite& blue = MakeSprite({0, 0, 255, 255});
    SpriteDraw nearRed{&red};
    nearRed.order.depth = 1.0f;
    SpriteDraw farBlue{&blue};
    farBlue.order.depth = 2.0f;
    // Half a unit is 8 pixels, so blue covers columns 16 to 32 and overlaps red in 16 to 24.
    // Column 16 tests the overlap, column 28 blue alone.
    farBlue.transform = Affine2::Translate({0.5f, 0.0f});
    list.AddSprite(nearRed);
    list.AddSprite(farBlue);
    ExpectNear(DrawAndRead(16, 16), {255, 0, 0, 255});
    ExpectNear(device->Capture().At(28, 16), {0, 0, 255, 255});
}

TEST_F(HeadlessDrawing, AdditiveBlendAddsAndClipsHideWhatLiesOutside) {
    Sprite& grey = MakeSprite({100, 100, 100, 255});
    SpriteDraw base{&grey};
    SpriteDraw glow{&grey};
    glow.blend = BlendMode::Additive;
    // Added before the clip is pushed, so it is drawn whole; only the glow is cut at pixel row 16.
    // Row 10 therefore shows 100 + 100 and row 22 just 100.
    list.AddSprite(base);
    list.PushClip({-1.0f, 0.0f, 2.0f, 1.0f});  // the top half only
    list.AddSprite(glow);
    list.PopClip();
    ExpectNear(DrawAndRead(16, 10), {200, 200, 200, 255});
    ExpectNear(device->Capture().At(16, 22), {100, 100, 100, 255});
}

TEST_F(HeadlessDrawing, ARenderTargetIsDrawnIntoAndThenShownAsAnImage) {
    Sprite& green = MakeSprite({0, 255, 0, 255});
    auto target = device->CreateRenderTarget(32, 32, 16.0f);
    device->SetTarget(target.get());
    EXPECT_EQ(device->DrawableSize(), (Vector2Int{32, 32}));
    // Transparent, so that whatever the sprite leaves uncovered lets the screen's red through
    // later.
    device->Clear(Color::Clear());
    // Half scale makes the sprite 8 pixels wide, columns 12 to 20, leaving the target's corners
    // empty.
    list.AddSprite(SpriteDraw{&green, Affine2::Scale({0.5f, 0.5f})});
    device->Draw(list);
    // Drawing goes back to the device's own frame; the target's image can then be used as a
    // source.
    device->SetTarget(nullptr);

    DrawList screen;
    screen.SetView(list.View());
    screen.AddSprite(SpriteDraw{&target->GetSprite()});
    device->Clear(Color(1, 0, 0));
    device->Draw(screen);
    PixelImage frame = device->Capture();
    ExpectNear(frame.At(16, 16), {0, 255, 0, 255});
    ExpectNear(frame.At(2, 2), {255, 0, 0, 255});
}

TEST_F(HeadlessDrawing, AScreenshotIsAPngOfTheFrameAndABadPathIsReported) {
    Sprite& blue = MakeSprite({0, 0, 255, 255});
    list.AddSprite(SpriteDraw{&blue});
    // Called for the drawing alone; the pixel it returns is not needed.
    DrawAndRead(0, 0);
    auto path = (std::filesystem::temp_directory_path() / "harrow_render_shot.png").string();
    ASSERT_TRUE(device->SaveScreenshot(path));
    PixelImage back = PixelImage::LoadPng(path);
    EXPECT_EQ(back.Width(), 32);
    ExpectNear(back.At(16, 16), {0, 0, 255, 255});
    std::filesystem::remove(path);

    // Compared as a difference, since errors may have been counted before this point. A failed
    // save returns false and logs once, while a failed load throws.
    int errors = Log::Count(LogType::Error);
    EXPECT_FALSE(device->SaveScreenshot("/no/such/folder/shot.png"));
    EXPECT_EQ(Log::Count(LogType::Error), errors + 1);
    EXPECT_THROW(PixelImage::LoadPng("/no/such/file.png"), RenderError);
}

TEST(RenderDevice, OpensAnAcceleratedWindowOffscreen) {
    OffscreenWindow device({"test", 320, 200, false});
    EXPECT_FALSE(device->IsHeadless());
    EXPECT_EQ(device->DrawableSize(), (Vector2Int{320, 200}));
    EXPECT_FLOAT_EQ(device->DisplayScale(), 1.0f);
    device->Clear(Color(0, 1, 0));
    // Read before Present, because SDL does not promise the back buffer's contents afterwards.
    ExpectNear(device->Capture().At(5, 5), {0, 255, 0, 255});
    device->Present();
}

// Compares exactly, alpha included. A size mismatch ends only this helper, before any pixel is
// read out of range; the calling test carries on.
void ExpectSamePixels(const PixelImage& actual, const PixelImage& expected, const char* where) {
    ASSERT_EQ(actual.Width(), expected.Width()) << where;
    ASSERT_EQ(actual.Height(), expected.Height()) << where;
    for (int y = 0; y < expected.Height(); ++y) {
        for (int x = 0; x < expected.Width(); ++x) {
            Color32 a = actual.At(x, y), e = expected.At(x, y);
            EXPECT_TRUE(a.r == e.r && a.g == e.g && a.b == e.b && a.a == e.a) << where << " at " << x << "," << y;
        }
    }
}

// Pages keep no copy in memory, so their grey and inverted copies start from what the renderer gives back: it
// must be every pixel as written, translucent and fully clear ones too, and leave the drawing where it was.
TEST(RenderDevice, ATextureReadsBackExactlyWhatWasWrittenAndDrawingGoesOnWhereItWas) {
    // Every third diagonal has alpha 0 but keeps its colour, such as {120, 0, 200, 0} at (3, 0),
    // so a read-back that loses the colour of clear pixels fails.
    PixelImage image(7, 5);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 7; ++x) {
            image.Set(x, y,
                      {static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 60), 200,
                       static_cast<uint8_t>((x + y) % 3 == 0 ? 0 : 60 * (x % 4) + 15)});
        }
    }
    PixelImage patch = SolidImage(3, 3, {250, 10, 90, 140});
    PixelImage expected = image;
    // Only 2 x 2 of the patch fits, at columns 5 and 6 and rows 3 and 4; the texture's Update must
    // cut it off the same way.
    expected.Paste(patch, 5, 3);
    // An unfilled page written whole, then partly cleared (once past its edge).
    PixelImage cleared = expected;
    // The first four pixels match Clear(1, 1, 2, 2); the last two are all of Clear(6, 3, 4, 4)
    // that lies on the page.
    for (auto [x, y] : {std::pair{1, 1}, {2, 1}, {1, 2}, {2, 2}, {6, 3}, {6, 4}}) cleared.Set(x, y, {0, 0, 0, 0});

    OffscreenWindow window({"test", 32, 32, false});
    std::unique_ptr<RenderDevice> headless = RenderDevice::OpenHeadless(32, 32);
    for (RenderDevice* device : {&*window, headless.get()}) {
        const char* where = device->IsHeadless() ? "software" : "accelerated";
        std::unique_ptr<Texture> texture = device->CreateTexture(image, "page");
        texture->Update(5, 3, patch);
        std::unique_ptr<RenderTarget> target = device->CreateRenderTarget(4, 4);
        // Set before the read-backs on purpose: the blue clear further down must still land in
        // this target, which shows that reading, updating and clearing textures put the target
        // back.
        device->SetTarget(target.get());
        ExpectSamePixels(texture->ReadPixels(), expected, where);
        std::unique_ptr<Texture> unfilled = device->CreateUnwrittenTexture(7, 5, "unfilled page");
        // Covers the whole page first, as its pixels have no defined value until written.
        unfilled->Update(0, 0, image);
        unfilled->Update(5, 3, patch);
        unfilled->Clear(1, 1, 2, 2);
        unfilled->Clear(6, 3, 4, 4);
        ExpectSamePixels(unfilled->ReadPixels(), cleared, where);
        device->Clear(Color(0, 0, 1));
        // The target is destroyed at the end of each pass, so the device must stop drawing into it
        // first.
        device->SetTarget(nullptr);
        ExpectSamePixels(target->GetTexture().ReadPixels(), SolidImage(4, 4, {0, 0, 255, 255}), where);
    }
}

TEST(RenderDevice, AWindowTakesAnIconAndAHeadlessTargetOrAnEmptyImageDoesNot) {
    OffscreenWindow window({"test", 64, 64, false});
    EXPECT_TRUE(window->SetWindowIcon(SolidImage(32, 32, {200, 40, 60, 255})));
    // Refusal is reported by the return value, for an image without pixels as for a device without
    // a window.
    EXPECT_FALSE(window->SetWindowIcon(PixelImage()));
    auto headless = RenderDevice::OpenHeadless(32, 32);
    EXPECT_FALSE(headless->SetWindowIcon(SolidImage(32, 32, {200, 40, 60, 255})));
}

TEST(RenderDevice, ParsesWindowSizes) {
    struct Case {
        const char* text;
        std::optional<Vector2Int> expected;
    };
    // The whole text must be two positive numbers around an x: a zero, a sign or trailing letters
    // reject it instead of being skipped.
    const Case cases[] = {{"1280x720", Vector2Int{1280, 720}},
                          {"1x1", Vector2Int{1, 1}},
                          {"1280", std::nullopt},
                          {"0x720", std::nullopt},
                          {"-5x9", std::nullopt},
                          {"12x9px", std::nullopt},
                          {"x", std::nullopt},
                          {"", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(ParseWindowSize(c.text), c.expected) << c.text;
    EXPECT_THROW(RenderDevice::OpenHeadless(0, 10), RenderError);
}

TEST(RenderDevice, ArtIsRasterisedNoLargerThanTheDisplayCanShowNorBeyondItsPixelsPerPoint) {
    struct Case {
        const char* story;
        float pixelsPerPoint;
        Vector2Int display;
        float expected;
    };
    // With a known display, each expected value equals pixelsPerPoint * min(1, height / 1080): for
    // 960 x 540 at 2 that is 2 * 0.5 = 1. The 1280 x 1024 case shows that the width ratio, 0.67,
    // does not win over the height's 0.95.
    const Case cases[] = {
        {"a small screen shrinks the art to the largest window it holds", 1.0f, {1280, 720}, 1280.0f / 1920.0f},
        {"a screen narrower than 16:9 keeps the world's full height", 1.0f, {1280, 1024}, 1024.0f / 1080.0f},
        {"the reference screen", 1.0f, {1920, 1080}, 1.0f},
        {"a larger screen never enlarges the art", 1.0f, {3840, 2160}, 1.0f},
        {"a high-density display keeps its pixels per point", 2.0f, {2560, 1440}, 2.0f},
        {"a high-density small screen shrinks in proportion", 2.0f, {960, 540}, 1.0f},
        {"an unknown display size changes nothing", 1.5f, {0, 0}, 1.5f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(RasterScaleFor(c.pixelsPerPoint, c.display), c.expected) << c.story;
}

}  // namespace
}  // namespace harrow
