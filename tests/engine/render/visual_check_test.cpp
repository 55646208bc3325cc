// Draws a small scene through the accelerated renderer (offscreen) and saves it as render_visual_check.png beside the
// test program, for a person to look at; the checks below catch the grossest faults without one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "engine/render/device/draw_list.h"
#include "engine/render/device/render_device.h"
#include "engine/render/images/color_bytes.h"
#include "engine/render/images/sprite_atlas.h"
#include "engine/render/images/svg_rasterizer.h"
#include "engine/render/ortho_camera.h"
#include "engine/render/text/font.h"
#include "engine/render/text/text_layout.h"
#include "tests/engine/render/offscreen_window.h"

namespace harrow {
namespace {

// The scene is laid out in these units. Pixel sizes come from multiplying by the display scale, so
// a scale of 2 gives a frame 1920 pixels wide.
constexpr int kWidth = 960;
constexpr int kHeight = 540;
const std::string kHeadSvg = HARROWLINE_SOURCE_DIR "/tests/engine/render/zombie_head.svg";

void AddGradientBand(DrawList& list, float top, float bottom, Color upper, Color lower) {
    // The corners run bottom left, bottom right, top right, top left, and the colours below must
    // follow the same order. With y growing upwards, top is the larger number.
    const Vector2 corners[4] = {{0, bottom}, {kWidth, bottom}, {kWidth, top}, {0, top}};
    const Vector2 uvs[4] = {};
    const Color32 colors[4] = {PackColor(lower), PackColor(lower), PackColor(upper), PackColor(upper)};
    list.AddQuad(nullptr, Affine2::Identity(), corners, uvs, colors, BlendMode::Normal, {100.0f, 0});
}

void AddSky(DrawList& list) {
    const Color sky[4] = {Color::Hex(0x2b1d5a), Color::Hex(0x793682), Color::Hex(0xe2606a), Color::Hex(0xffb062)};
    // Three bands of 120 run from 540 down to 180, and the ground fills the rest. Neighbouring
    // bands share a colour at their common edge, so no seam shows; the last band reads sky[3], the
    // end of the array.
    for (int i = 0; i < 3; ++i)
        AddGradientBand(list, kHeight - i * 120.0f, kHeight - (i + 1) * 120.0f, sky[i], sky[i + 1]);
    AddGradientBand(list, 180.0f, 0.0f, Color::Hex(0xd98e62), Color::Hex(0x85494f));
}

// One row of the scene. The fields that vary least come last and have defaults, so a row names
// only what sets its head apart.
struct Head {
    Vector2 at;
    float scale;
    // A larger depth is farther away and is drawn underneath.
    float depth;
    Color tint;
    bool grey = false;
    bool darkTint = false;
    FillMethod fill = FillMethod::None;
};

TEST(VisualCheck, HeadsInDepthOrderAndVietnameseTitleAreDrawnAndSaved) {
    OffscreenWindow device({"visual check", kWidth, kHeight, false});
    float scale = device->DisplayScale();

    SpriteAtlasBuilder builder;
    // The image is rasterised at twice the display scale, and the same factor is stored with the
    // sprite. The two cancel out, which is why the world size checked below is the same on every
    // display.
    builder.Add(
        {"head", SvgRasterizer::RasterizeAtScale(kHeadSvg, 2.0f * scale), {{0.5f, 0.5f}, 100.0f, {}, 2.0f * scale}});
    SpriteAtlas atlas = builder.Build(*device, "test heads");
    const Sprite& head = *atlas.Find("head");
    ASSERT_FLOAT_EQ(head.WorldSize().x, 1.28f);

    OrthoCamera camera{{0.0f, 0.0f}, 2.7f, 16.0f / 9.0f};
    // In pixels of the captured frame, so positions projected through it can be used directly to
    // read that frame.
    Rect viewport{0, 0, kWidth * scale, kHeight * scale};
    DrawList world;
    world.SetView(camera.WorldToScreen(viewport));
    // Submitted near first: the far head must still end up underneath.
    const Head heads[] = {
        {{-2.6f, -0.6f}, 1.5f, 1.0f, Color::Hex(0xd3d466)},  // near, mirrored, tinted as a runner
        {{-3.3f, -0.2f}, 1.5f, 2.0f, Color::White()},        // far
        {{0.0f, -0.7f}, 1.5f, 1.0f, Color::White(), false, true},
        {{2.1f, -0.7f}, 1.2f, 1.0f, Color::White(), true},
        {{3.6f, -0.7f}, 1.0f, 1.0f, Color::White(), false, false, FillMethod::Radial},
    };
    for (size_t i = 0; i < std::size(heads); ++i) {
        const Head& h = heads[i];
        SpriteDraw d{&head};
        // The first head is mirrored by a negative x scale, which reverses the winding of its quad
        // as well as its picture.
        float flip = i == 0 ? -1.0f : 1.0f;
        d.transform = Affine2::TRS(h.at, 0.0f, {flip * h.scale, h.scale});
        d.tint = h.tint;
        d.grey = h.grey;
        d.darkTint = h.darkTint;
        // The dark colour and the fill amount are set for every head, though only the third turns
        // on the dark tint and only the fifth has a fill method.
        d.dark = Color::Hex(0xe8433a);
        d.fill = h.fill;
        d.fillAmount = 0.7f;
        d.order.depth = h.depth;
        world.AddSprite(d);
    }

    FontLibrary fonts(*device, FontLibrary::StandardFolders(HARROWLINE_SOURCE_DIR "/resources"));
    DrawList screen;
    // Turns layout units with y upwards into pixels with y downwards: y becomes (540 - y) * scale.
    // At scale 2, a y of 420 lands on pixel row 240.
    screen.SetView({scale, 0, 0, -scale, 0, kHeight * scale});
    AddSky(screen);
    TextSettings title;
    title.size = 50;
    title.align = TextAlign::Center;
    title.outline = true;
    title.shadow = true;
    title.gradient =
        TextGradient{Color::Hex(0xffc533), Color::Hex(0xffa726), Color::Hex(0xfff1d0), Color::Hex(0xfff1d0)};
    TextLayout titleLayout;
    titleLayout.Build("Tiếng Việt: đường, nhiệm vụ, chiến thắng", title, fonts, {0, 420, kWidth, 100});
    titleLayout.Draw(screen, Affine2::Identity(), {});
    TextSettings body;
    body.font = std::string(kBodyFont);
    body.size = 28;
    body.color = Color::Hex(0xfff1d0);
    // The wrap width equals the width of the box, which starts at 270, so the centred text has its
    // middle at 480, half of the frame's width.
    body.wrapWidth = 420;
    body.align = TextAlign::Center;
    TextLayout bodyLayout;
    bodyLayout.Build("The saloon never closed, and the regulars never left. Mind the <color=#c4f53a>spitters</color>.",
                     body, fonts, {270, 300, 420, 100});
    bodyLayout.Draw(screen, Affine2::Identity(), {});

    // The screen list goes first because its sky covers the whole frame and would hide the heads
    // if it came after them. The capture has to follow both draws.
    device->Clear(Color::Black());
    device->Draw(screen);
    device->Draw(world);
    PixelImage frame = device->Capture();
    // Beside the test program, whatever folder it was started from.
    std::string path =
        (std::filesystem::canonical("/proc/self/exe").parent_path() / "render_visual_check.png").string();
    ASSERT_TRUE(frame.SavePng(path));
    std::cout << "visual check: " << path << "\n";

    // The big eye lies on the right of a head facing right, so on the left of the mirrored one.
    Vector2 mirroredEye = camera.WorldToScreen(heads[0].at + Vector2{-0.2f, 0.1f} * 1.5f, viewport);
    // Offsets are scaled like the head: 0.2 * 1.5 = 0.3 across and 0.15 up, so the eye is sampled
    // at (-2.9, -0.45) and the skin at (-2.3, -0.45). Without the mirroring the two points would
    // change places and both checks would fail.
    Vector2 skin = camera.WorldToScreen(heads[0].at + Vector2{0.2f, 0.1f} * 1.5f, viewport);
    Color32 eye = frame.At(static_cast<int>(mirroredEye.x), static_cast<int>(mirroredEye.y));
    Color32 cheek = frame.At(static_cast<int>(skin.x), static_cast<int>(skin.y));
    EXPECT_GT(eye.r, 180);
    EXPECT_LT(cheek.r, 150);
    int ink = 0;
    // The title's box spans 420 to 520 in layout units, which is 20 to 120 below the top edge, so
    // scanning the first 120 units covers it.
    for (int y = 0; y < static_cast<int>(120 * scale); ++y) {
        for (int x = 0; x < frame.Width(); ++x) {
            Color32 p = frame.At(x, y);
            // Adds one when the three channel differences total less than 24. A pixel of (0x28,
            // 0x18, 0x30) differs by 4 + 4 + 5 = 13 and counts; the tolerance lets slightly
            // blended pixels through.
            ink += std::abs(p.r - 0x24) + std::abs(p.g - 0x14) + std::abs(p.b - 0x2b) < 24;
        }
    }
    EXPECT_GT(ink, 2000) << "the title's outline is missing";
}

}  // namespace
}  // namespace harrow
