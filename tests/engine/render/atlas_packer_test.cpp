/*
 * Checks the packing of rectangles into a page and the atlas builder on top of it. The packer is
 * tested with sizes alone, first many random ones and then a few chosen to fill a page exactly.
 * The builder is given pieces of one solid colour each, so reading single pixels from the finished
 * pages tells which piece landed where and what surrounds it.
 */
#include "engine/render/images/atlas_packer.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/render/device/render_error.h"
#include "engine/render/images/sprite_atlas.h"

namespace harrow {
namespace {

struct Placed {
    int x, y, w, h;
};

// Rectangles that only share an edge do not overlap, so pieces may be packed side by side.
bool Overlap(const Placed& a, const Placed& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(AtlasPacker, PlacesManyPiecesInsideThePageWithoutOverlap) {
    AtlasPacker packer(512, 512);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> side(4, 64);
    std::vector<Placed> placed;
    // The pieces average 34 × 34, so 400 of them need far more than the page's 512 × 512 pixels.
    for (int i = 0; i < 400; ++i) {
        int w = side(random), h = side(random);
        auto at = packer.Insert(w, h);
        // An empty result means the piece found no room; later, smaller ones may still fit.
        if (!at) continue;
        Placed p{at->x, at->y, w, h};
        ASSERT_GE(p.x, 0);
        ASSERT_GE(p.y, 0);
        ASSERT_LE(p.x + w, 512);
        ASSERT_LE(p.y + h, 512);
        for (const Placed& q : placed) ASSERT_FALSE(Overlap(p, q)) << i;
        placed.push_back(p);
    }
    EXPECT_GT(packer.Occupancy(), 0.6f);
}

TEST(AtlasPacker, RefusesWhatDoesNotFitAndKeepsGoingForWhatDoes) {
    AtlasPacker packer(64, 64);
    EXPECT_FALSE(packer.Insert(65, 10));
    EXPECT_FALSE(packer.Insert(0, 10));
    // Leaves a strip 4 high. The 8 × 8 piece cannot use it, and its refusal must not spoil the
    // strip for the 64 × 4 piece, which lands at y 60.
    ASSERT_TRUE(packer.Insert(64, 60));
    EXPECT_FALSE(packer.Insert(8, 8));
    auto strip = packer.Insert(64, 4);
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->y, 60);
}

SpriteSource Solid(std::string name, int w, int h, Color32 c) {
    SpriteSource s{std::move(name), PixelImage(w, h), {}};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) s.image.Set(x, y, c);
    }
    return s;
}

TEST(SpriteAtlasBuilder, SpillsOntoANewPageAndKeepsEachPieceWithItsName) {
    SpriteAtlasBuilder builder(128);
    builder.Add(Solid("red", 100, 100, {255, 0, 0, 255}));
    // Two pieces of 100 cannot share a page of 128, so the second opens a new one, while the small
    // green piece fits beside either.
    builder.Add(Solid("blue", 100, 100, {0, 0, 255, 255}));
    builder.Add(Solid("green", 20, 10, {0, 255, 0, 255}));
    PackedAtlas packed = builder.Pack();
    ASSERT_EQ(packed.pages.size(), 2u);
    ASSERT_EQ(packed.placements.size(), 3u);
    const Color32 expected[3] = {{255, 0, 0, 255}, {0, 0, 255, 255}, {0, 255, 0, 255}};
    for (size_t i = 0; i < 3; ++i) {
        // Placements come in the order the pieces were added, each with its page number.
        const auto& p = packed.placements[i];
        const PixelImage& page = packed.pages[static_cast<size_t>(p.page)];
        int x = static_cast<int>(p.pixelRect.x), y = static_cast<int>(p.pixelRect.y);
        EXPECT_EQ(page.At(x, y), expected[i]) << i;
        EXPECT_EQ(page.At(x + static_cast<int>(p.pixelRect.width) - 1, y + static_cast<int>(p.pixelRect.height) - 1),
                  expected[i]);
        // The edge is repeated one pixel out, and the gap beyond it stays clear.
        EXPECT_EQ(page.At(x - 1, y), expected[i]);
        EXPECT_EQ(page.At(x - 2, y).a, 0);
    }
}

TEST(SpriteAtlasBuilder, NamesThePieceTooLargeForAPage) {
    SpriteAtlasBuilder builder(64);
    builder.Add(Solid("banner", 80, 10, {255, 255, 255, 255}));
    try {
        builder.Pack();
        // Reached only if packing did not throw; FAIL returns from the test and is not caught
        // below.
        FAIL() << "packed a piece wider than the page";
    } catch (const RenderError& e) {
        EXPECT_NE(std::string(e.what()).find("banner"), std::string::npos);
    }
}

}  // namespace
}  // namespace harrow
