/*
 * Checks that SVG files become images of the expected size and coverage, that a document's size is
 * read from its text, and that an oversized or absent file throws RenderError.
 */
#include "engine/render/images/svg_rasterizer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/device/render_error.h"

namespace harrow {
namespace {

TEST(SvgRasterizer, RasterisesAtTheDisplayScaleAndRefusesBadFiles) {
    const std::string head = HARROWLINE_SOURCE_DIR "/tests/engine/render/zombie_head.svg";
    PixelImage doubled = SvgRasterizer::RasterizeAtScale(head, 2.0f);
    EXPECT_EQ(doubled.Width(), 256);
    EXPECT_EQ(doubled.Height(), 256);
    EXPECT_EQ(doubled.At(0, 0).a, 0);
    EXPECT_EQ(doubled.At(128, 128).a, 255);
    // A width of 0 is worked out from the height; the drawing is square, so 64 gives 64.
    EXPECT_EQ(SvgRasterizer::Rasterize(head, 0, 64).Width(), 64);

    struct Case {
        const char* svg;
        Vector2 size;
    };
    // Plain numbers and px count; the em height yields 0, and the viewBox does not stand in for
    // it.
    const Case cases[] = {{R"(<svg width="128" height="64.5">)", {128, 64.5f}},
                          {R"(<svg viewBox="0 0 9 9" width="30px" height="2em">)", {30, 0}},
                          {R"(<svg>)", {0, 0}},
                          {"no document", {0, 0}}};
    for (const Case& c : cases) EXPECT_EQ(SvgRasterizer::DocumentSize(c.svg), c.size) << c.svg;

    std::string huge = (std::filesystem::temp_directory_path() / "harrow_huge.svg").string();
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is read.
    std::ofstream(huge) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="90000" height="90000"></svg>)";
    EXPECT_THROW(SvgRasterizer::RasterizeAtScale(huge, 1.0f), RenderError);
    std::filesystem::remove(huge);
    EXPECT_THROW(SvgRasterizer::Rasterize("/no/such/art.svg", 10, 10), RenderError);
}

}  // namespace
}  // namespace harrow
