/*
 * Checks how queued sprites become vertices, indices and batches, and how the camera maps between
 * world and screen. Tests add sprites to the list, and most then build it and follow a batch or
 * index back to its vertices. Building sorts the sprites and merges neighbours that share the same
 * drawing state. The device is opened headless, and it serves only to make the textures that the
 * sprites refer to.
 */
#include "engine/render/device/draw_list.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/device/render_device.h"
#include "engine/render/images/sprite.h"
#include "engine/render/ortho_camera.h"

namespace harrow {
namespace {

class DrawListTest : public ::testing::Test {
protected:
    void SetUp() override {
        device = RenderDevice::OpenHeadless(64, 64);
        pageA = device->CreateTexture(PixelImage(100, 100), "a");
        pageB = device->CreateTexture(PixelImage(100, 100), "b");
        SpriteSettings settings;
        // The border is 10 pixels at the sides and 20 at top and bottom of a 100 pixel sprite,
        // which the nine-slice test relies on.
        settings.border = {10, 20, 10, 20};
        spriteA = std::make_unique<Sprite>("a", pageA.get(), Rect{0, 0, 100, 100}, settings);
        spriteB = std::make_unique<Sprite>("b", pageB.get(), Rect{0, 0, 50, 100}, SpriteSettings{});
    }

    // A unit square without a sprite, for tests that look only at colour, order or clip.
    static SpriteDraw Flat(Color c, DrawOrder order) {
        SpriteDraw d;
        d.size = {1, 1};
        d.tint = c;
        d.order = order;
        return d;
    }

    // The order of these members matters: they are destroyed from last to first, so sprites go
    // before the textures they point to, and textures before their device.
    std::unique_ptr<RenderDevice> device;
    std::unique_ptr<Texture> pageA, pageB;
    std::unique_ptr<Sprite> spriteA, spriteB;
    DrawList list;
};

TEST_F(DrawListTest, DrawsFarthestFirstThenByTieDepthThenBySortingOrderThenInSubmissionOrder) {
    struct Case {
        uint8_t id;
        DrawOrder order;
    };
    // Expected draw order is by id.
    const Case cases[] = {{7, {0.0f, 2}}, {1, {10.0f, 0}}, {5, {0.0f, -1}},    {6, {-0.0f, 0}},      {8, {0.0f, 2}},
                          {4, {5.0f, 9}}, {0, {1e9f, 0}},  {9, {-3.0f, -100}}, {2, {5.0f, 9, 1.0f}}, {3, {5.0f, -3}}};
    // The id travels in the red channel: id / 255 comes back as the same whole number in the 8-bit
    // vertex colour.
    for (const Case& c : cases) list.AddSprite(Flat(Color(c.id / 255.0f, 0, 0), c.order));
    list.Build();
    ASSERT_EQ(list.Indices().size(), 6u * std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Each quad has six indices, so index i * 6 leads to a corner of the quad drawn at
        // position i.
        EXPECT_EQ(list.Vertices()[static_cast<size_t>(list.Indices()[i * 6])].color.r, i) << "position " << i;
    }
}

TEST_F(DrawListTest, MergesNeighboursOfOneTextureBlendAndClipOnly) {
    SpriteDraw a{spriteA.get()};
    SpriteDraw b{spriteB.get()};
    SpriteDraw additiveA{spriteA.get()};
    additiveA.blend = BlendMode::Additive;
    SpriteDraw greyA{spriteA.get()};
    greyA.grey = true;
    list.AddSprite(a);
    list.AddSprite(a);
    list.AddSprite(b);
    list.AddSprite(b);
    list.AddSprite(additiveA);
    list.AddSprite(greyA);
    list.AddSprite(a);
    list.PushClip({0, 0, 10, 10});
    list.AddSprite(a);
    list.PopClip();
    list.AddSprite(a);
    list.Build();
    // Two quads merge into 12 indices. The plain sprite after the grey one starts a new batch
    // although its state equals the first, since joining them would change the drawing order.
    const int expected[] = {12, 12, 6, 6, 6, 6, 6};
    ASSERT_EQ(list.Batches().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(list.Batches()[i].indexCount, expected[i]) << i;
    EXPECT_EQ(list.Batches()[3].variant, TextureVariant::Grey);
    // The sprite after PopClip must not join the clipped one.
    EXPECT_EQ(list.Batches()[5].clip, 0);
}

TEST_F(DrawListTest, NegativeScaleMirrorsTheSprite) {
    SpriteDraw d{spriteA.get()};
    d.transform = Affine2::Scale({-1, 1});
    list.AddSprite(d);
    list.Build();
    // Corners go bottom-left, bottom-right, ...: mirrored, the left texture edge lies on the right.
    EXPECT_FLOAT_EQ(list.Vertices()[0].position.x, 0.5f);
    // The texture coordinate stays with its corner while the position changes sides.
    EXPECT_FLOAT_EQ(list.Vertices()[0].uv.x, 0.0f);
    EXPECT_FLOAT_EQ(list.Vertices()[1].position.x, -0.5f);
}

TEST_F(DrawListTest, NineSliceKeepsItsCornersWhileTheMiddleStretches) {
    SpriteDraw d{spriteA.get()};
    d.sliced = true;
    d.size = {3.0f, 2.0f};
    // At 100 pixels per unit the 3 × 2 sprite covers 300 × 200, so its borders keep their 10 and
    // 20 pixels while the middle takes the rest.
    list.SetView(Affine2::Scale({100, 100}));
    list.AddSprite(d);
    list.Build();
    auto v = list.Vertices();
    ASSERT_EQ(v.size(), 16u);
    const float xs[4] = {-150, -140, 140, 150};
    const float ys[4] = {-100, -80, 80, 100};
    const float us[4] = {0.0f, 0.1f, 0.9f, 1.0f};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            // The vertices form a 4 × 4 grid, row by row from the bottom. Its nine cells of two
            // triangles give the 54 indices.
            const DrawVertex& p = v[static_cast<size_t>(row * 4 + col)];
            EXPECT_NEAR(p.position.x, xs[col], 1e-3f);
            EXPECT_NEAR(p.position.y, ys[row], 1e-3f);
            EXPECT_NEAR(p.uv.x, us[col], 1e-5f);
        }
    }
    EXPECT_EQ(list.Indices().size(), 54u);
}

// Adds up the triangle areas. The absolute value makes it independent of the winding, so mirrored
// or reversed pieces count as well.
float Area(const DrawList& list) {
    float area = 0.0f;
    for (size_t i = 0; i + 2 < list.Indices().size(); i += 3) {
        Vector2 a = list.Vertices()[static_cast<size_t>(list.Indices()[i])].position;
        Vector2 b = list.Vertices()[static_cast<size_t>(list.Indices()[i + 1])].position;
        Vector2 c = list.Vertices()[static_cast<size_t>(list.Indices()[i + 2])].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

TEST_F(DrawListTest, FillShowsTheFilledShareOfTheSprite) {
    struct Case {
        FillMethod method;
        float amount;
    };
    // Radial fill goes by angle, so on a square its share of the area equals the amount at each eighth.
    const Case cases[] = {{FillMethod::Horizontal, 0.3f}, {FillMethod::Vertical, 0.75f},
                          {FillMethod::Radial, 0.125f},   {FillMethod::Radial, 0.5f},
                          {FillMethod::Radial, 0.875f},   {FillMethod::Horizontal, 1.5f}};
    for (const Case& c : cases) {
        for (bool fromEnd : {false, true}) {
            list.Clear();
            SpriteDraw d{spriteA.get()};
            d.fill = c.method;
            d.fillAmount = c.amount;
            d.fillFromEnd = fromEnd;
            list.AddSprite(d);
            list.Build();
            // The sprite covers one unit square, so its visible area equals the filled share. The
            // amount 1.5 is held to 1.
            EXPECT_NEAR(Area(list), std::min(1.0f, c.amount), 1e-4f) << static_cast<int>(c.method) << " " << c.amount;
        }
    }
    list.Clear();
    SpriteDraw d{spriteA.get()};
    d.fill = FillMethod::Horizontal;
    d.fillAmount = 0.3f;
    list.AddSprite(d);
    // The right edge stops at 0.3 of the texture: a fill crops the picture and does not squeeze
    // it.
    EXPECT_NEAR(list.Vertices()[1].uv.x, 0.3f, 1e-6f);
    d.fillAmount = 0.0f;
    list.AddSprite(d);
    // An empty fill adds nothing, so the count stays at the one sprite from before.
    EXPECT_EQ(list.ItemCount(), 1u);
}

TEST_F(DrawListTest, DarkTintAddsAnAdditivePassOfTheInvertedPageRightAfterTheQuad) {
    SpriteDraw d{spriteA.get()};
    d.darkTint = true;
    d.dark = Color(1, 0, 0);
    list.AddSprite(d);
    list.AddSprite(d);
    list.Build();
    // Each quad is followed by its own dark pass, so two equal sprites give four batches and the
    // normal ones cannot merge.
    ASSERT_EQ(list.Batches().size(), 4u);
    for (size_t i = 0; i < 4; i += 2) {
        EXPECT_EQ(list.Batches()[i].variant, TextureVariant::Normal);
        EXPECT_EQ(list.Batches()[i + 1].variant, TextureVariant::Inverted);
        EXPECT_EQ(list.Batches()[i + 1].blend, BlendMode::Additive);
        // A batch gives its first index, which in turn gives the vertex.
        auto dark =
            list.Vertices()[static_cast<size_t>(list.Indices()[static_cast<size_t>(list.Batches()[i + 1].indexStart)])];
        EXPECT_EQ(dark.color, (Color32{255, 0, 0, 255}));
    }
}

TEST_F(DrawListTest, NestedClipsIntersectInTargetPixels) {
    list.SetView(Affine2::Scale({10, -10}));
    // In pixels, with y flipped, the first clip covers x 0 to 40 and y 0 to 50, the second x 20 to
    // 60 and y 20 to 80. What they share starts at (20, 20) and is 20 wide and 30 high.
    list.PushClip({0, -5, 4, 5});
    list.PushClip({2, -8, 4, 6});
    list.AddSprite(Flat(Color::White(), {}));
    list.Build();
    ASSERT_EQ(list.Clips().size(), 2u);
    const ClipRect& inner = list.Clips()[static_cast<size_t>(list.Batches()[0].clip)];
    EXPECT_EQ(inner.x, 20);
    EXPECT_EQ(inner.y, 20);
    EXPECT_EQ(inner.width, 20);
    EXPECT_EQ(inner.height, 30);
}

TEST(OrthoCamera, MapsTheWorldOntoTheViewportWithYDown) {
    // A half height of 5.4 makes 10.8 units fill 1080 pixels, or 100 pixels per unit. The half
    // width is 5.4 × 16 / 9 = 9.6, so the top left corner of the view is (-7.6, 6.4).
    OrthoCamera camera{{2.0f, 1.0f}, 5.4f, 16.0f / 9.0f};
    Rect viewport{0, 0, 1920, 1080};
    struct Case {
        Vector2 world;
        Vector2 screen;
    };
    const Case cases[] = {{{2.0f, 1.0f}, {960, 540}},
                          {{-7.6f, 6.4f}, {0, 0}},
                          {{11.6f, -4.4f}, {1920, 1080}},
                          {{3.0f, 1.0f}, {1060, 540}}};
    for (const Case& c : cases) {
        Vector2 s = camera.WorldToScreen(c.world, viewport);
        EXPECT_NEAR(s.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-2f);
        // Mapping back must return the starting point, which keeps the two directions in step.
        Vector2 back = camera.ScreenToWorld(s, viewport);
        EXPECT_NEAR(back.x, c.world.x, 1e-4f);
        EXPECT_NEAR(back.y, c.world.y, 1e-4f);
    }
}

}  // namespace
}  // namespace harrow
