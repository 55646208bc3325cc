/*
 * Checks the path from marked-up text to drawn quads. The first tests need no device: they split
 * tags into styled runs and convert UTF-8 both ways. The rest share a fixture with a headless
 * device and a font library, and look at single glyphs, then at glyph packing, then at whole
 * layouts. A layout is built from text, settings and a box before its size, bounds or lines are
 * read, and its quads go into a draw list that must itself be built before its items are counted.
 */
#include "engine/render/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/render/device/render_device.h"
#include "engine/render/device/render_error.h"
#include "engine/render/images/sprite.h"
#include "engine/render/text/rich_text.h"

namespace harrow {
namespace {

// Each case gives the input, the text a reader would see and the number of runs. A tag that is not
// understood, or whose value is refused, has to come out as plain text within the run around it.
TEST(RichText, SplitsStyledRunsAndShowsWhatItDoesNotKnowAsText) {
    struct Case {
        const char* text;
        const char* plain;
        size_t runs;
    };
    // In the coin case the runs are the text before the sprite, the sprite, and the text after it.
    // The sprite adds nothing to the plain text, so the spaces on its two sides meet. In the
    // refused colour case the opening tag stays visible, while the closing tag is still swallowed.
    const Case cases[] = {
        {"plain", "plain", 1},
        {"<b>bold</b> and <i>slanted</i>", "bold and slanted", 3},
        {"<color=#ff0000>red</color>", "red", 1},
        {"<color=#00ff0080>half</color>", "half", 1},
        {"<color=\"#0000ffff\">quoted</color>", "quoted", 1},
        {"<size=60>big</size>small", "bigsmall", 2},
        {"coin <sprite index=1> x3", "coin  x3", 3},
        {"<sprite index=5>", "<sprite index=5>", 1},
        {"<wave>hi</wave>", "<wave>hi</wave>", 1},
        {"<color=#ff00>bad</color>", "<color=#ff00>bad", 1},
        {"<size=-3>x", "<size=-3>x", 1},
        {"<size=90000>x", "<size=90000>x", 1},
        {"a < b > c", "a < b > c", 1},
        {"unclosed <b", "unclosed <b", 1},
        {"</color>stray", "stray", 1},
    };
    for (const Case& c : cases) {
        // The second argument bounds the sprite indexes: with 2, index 1 becomes a sprite run and
        // index 5 stays as text.
        auto runs = ParseRichText(c.text, 2);
        EXPECT_EQ(PlainText(runs), c.plain) << c.text;
        EXPECT_EQ(runs.size(), c.runs) << c.text;
    }
    // Colour and size close independently, even when the tags cross. Here a is half-transparent
    // red, b is red at size 20, c keeps size 20 without a colour, and d has neither, which reads
    // as size 0.
    auto runs = ParseRichText("<color=#ff000080>a<size=20>b</color>c</size>d", 0);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].color, Color(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(runs[1].size, 20.0f);
    EXPECT_FALSE(runs[2].color.has_value());
    EXPECT_EQ(runs[3].size, 0.0f);
    EXPECT_EQ(ParseRichText("<sprite index=1>", 2)[0].sprite, 1);
}

TEST(RichText, DecodesUtf8AndReplacesBrokenBytes) {
    EXPECT_EQ(DecodeUtf8("đường"), U"đường");
    // The literal is split because a hex escape takes in every hex digit after it, and b is one.
    EXPECT_EQ(DecodeUtf8("a\xff"
                         "b"),
              U"a\uFFFDb");
    // The first byte announces three bytes but only two are there. Each broken byte gives its own
    // replacement character, not one for the whole sequence.
    EXPECT_EQ(DecodeUtf8("\xe1\xba"), U"\uFFFD\uFFFD");
    EXPECT_EQ(DecodeUtf8("\xc0\x80"), U"\uFFFD\uFFFD");  // overlong NUL
    EXPECT_EQ(EncodeUtf8(U"chiến thắng 😀"), "chiến thắng 😀");
}

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        device = RenderDevice::OpenHeadless(16, 16, 2.0f);
        fonts =
            std::make_unique<FontLibrary>(*device, FontLibrary::StandardFolders(HARROWLINE_SOURCE_DIR "/resources"));
    }
    std::unique_ptr<RenderDevice> device;
    // Declared after the device so that it is destroyed first, since the library is built on a
    // reference to that device.
    std::unique_ptr<FontLibrary> fonts;
};

TEST_F(TextTest, VietnameseGlyphsAreDrawnWithTheirMarksWhole) {
    Font& font = fonts->Get(kDisplayFont, 46);
    for (char32_t cp : DecodeUtf8("Tiếng Việt: đường, nhiệm vụ, chiến thắng")) {
        EXPECT_TRUE(font.HasGlyph(cp)) << static_cast<uint32_t>(cp);
        const Glyph& g = font.GetGlyph(cp);
        // A space has no ink, so for it only the glyph's presence is checked.
        if (cp != ' ') {
            EXPECT_TRUE(g.page && g.width > 0 && g.height > 0) << static_cast<uint32_t>(cp);
        }
    }
    // The stacked mark of ế stands above the ascent; it must not be cut off there.
    const Glyph& e = font.GetGlyph(U'e');
    const Glyph& stacked = font.GetGlyph(U'ế');
    EXPECT_GT(stacked.top, font.Ascent());
    EXPECT_GT(stacked.height, e.height * 1.5f);
    // Top is measured upwards, so top minus height is a glyph's lower edge. Both letters rest on
    // the same line, and the marks may only add height above.
    EXPECT_NEAR(stacked.top - stacked.height, e.top - e.height, 1.0f);
}

TEST_F(TextTest, FacesAndSizesShareGlyphPagesWithoutOverlapping) {
    // Pointers are kept while further glyphs and fonts are requested, so the test relies on
    // earlier glyphs staying at their addresses.
    std::vector<const Glyph*> glyphs;
    for (std::string_view face : {kDisplayFont, kBodyFont}) {
        for (float size : {24.0f, 40.0f, 72.0f}) {
            Font& font = fonts->Get(face, size);
            for (char32_t cp : U"Ag") glyphs.push_back(&font.GetGlyph(cp));
            glyphs.push_back(&font.GetGlyph(U'W', font.DefaultOutline()));
        }
    }
    EXPECT_EQ(fonts->PageCount(), 1u);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& a = *glyphs[i];
        EXPECT_EQ(a.page, glyphs[0]->page);
        for (size_t j = i + 1; j < glyphs.size(); ++j) {
            const Glyph& b = *glyphs[j];
            // Two rectangles are apart if one ends at or before the other's start on either axis.
            // Touching edges pass: 0 to 0.1 and 0.1 to 0.2 share no pixels. The comparison means
            // something only because both glyphs are on the same page.
            bool apart = a.u1 <= b.u0 || b.u1 <= a.u0 || a.v1 <= b.v0 || b.v1 <= a.v0;
            EXPECT_TRUE(apart) << "glyphs " << i << " and " << j << " share pixels";
        }
    }
}

TEST_F(TextTest, TheOutlineRingIsCentredOnItsGlyph) {
    Font& font = fonts->Get(kDisplayFont, 60);
    // The default outline is not simply proportional to the size: 5 at size 60 would give 2 at
    // size 24, but 3 is expected.
    EXPECT_FLOAT_EQ(font.DefaultOutline(), 5.0f);
    EXPECT_FLOAT_EQ(fonts->Get(kDisplayFont, 24).DefaultOutline(), 3.0f);
    for (char32_t cp : {U'A', U'g', U'ệ'}) {
        const Glyph& g = font.GetGlyph(cp);
        const Glyph& ring = font.GetGlyph(cp, 5.0f);
        // An outline of 5 grows the glyph on both sides, hence 10 in width. The centres must still
        // agree: left plus half the width across, and top minus half the height upwards.
        EXPECT_NEAR(ring.width, g.width + 10.0f, 1.0f);
        EXPECT_NEAR(ring.left + ring.width * 0.5f, g.left + g.width * 0.5f, 0.5f);
        EXPECT_NEAR(ring.top - ring.height * 0.5f, g.top - g.height * 0.5f, 0.5f);
    }
}

TEST_F(TextTest, WrapsToTheWidthAndAlignsInsideTheBox) {
    TextSettings s;
    s.font = std::string(kBodyFont);
    s.size = 30;
    TextLayout layout;
    const Rect box{0, 0, 300, 400};
    layout.Build("The saloon never closed, and the regulars never left.", s, *fonts, box);
    // Without a wrap width the text stays on one line even though it is wider than the box. The
    // box places the text; it does not break it.
    EXPECT_EQ(layout.LineCount(), 1);
    float oneLine = layout.PreferredSize().x;
    EXPECT_GT(oneLine, 300.0f);

    s.wrapWidth = 300;
    struct Case {
        TextAlign align;
        TextVerticalAlign vertical;
    };
    for (Case c : {Case{TextAlign::Left, TextVerticalAlign::Top}, Case{TextAlign::Center, TextVerticalAlign::Middle},
                   Case{TextAlign::Right, TextVerticalAlign::Bottom}}) {
        s.align = c.align;
        s.verticalAlign = c.vertical;
        layout.Build("The saloon never closed, and the regulars never left.", s, *fonts, box);
        EXPECT_GE(layout.LineCount(), 2);
        EXPECT_LE(layout.PreferredSize().x, 300.0f);
        Rect b = layout.Bounds();
        // The expected corner follows from the free space in the box, with y growing upwards. For
        // bounds 280 wide and 80 high, x would be 0, 10 or 20 and y would be 320, 160 or 0.
        float expectedX = c.align == TextAlign::Left     ? 0.0f
                          : c.align == TextAlign::Center ? 150.0f - b.width / 2
                                                         : 300.0f - b.width;
        float expectedY = c.vertical == TextVerticalAlign::Top      ? 400.0f - b.height
                          : c.vertical == TextVerticalAlign::Middle ? 200.0f - b.height / 2
                                                                    : 0.0f;
        EXPECT_NEAR(b.x, expectedX, 1e-3f);
        EXPECT_NEAR(b.y, expectedY, 1e-3f);
    }
    // There is no space to break at, so the word itself has to be split to keep within the width.
    layout.Build("Mindthespittersmindthespittersmindthespitters", s, *fonts, box);
    EXPECT_GE(layout.LineCount(), 2);
    EXPECT_LE(layout.PreferredSize().x, 300.0f);

    // Zero turns wrapping off, leaving the newlines as the only breaks.
    s.wrapWidth = 0;
    s.lineSpacing = 1.5f;
    layout.Build("one\ntwo\nthree", s, *fonts, box);
    EXPECT_EQ(layout.LineCount(), 3);
    // The spacing multiplies every line, the last one included: a line height of 36 would give 3 *
    // 1.5 * 36 = 162.
    EXPECT_NEAR(layout.PreferredSize().y, 3 * 1.5f * fonts->Get(kBodyFont, 30).LineHeight(), 1e-3f);
    EXPECT_EQ(layout.PlainText(), "one\ntwo\nthree");
}

TEST_F(TextTest, OutlineAndShadowDrawUnderTheFillAndSpritesSitInline) {
    auto page = device->CreateTexture(PixelImage(20, 10), "coin");
    Sprite coin("coin", page.get(), {0, 0, 20, 10}, {});
    // The position in this array is the index that the sprite tag refers to.
    const Sprite* sprites[] = {&coin};
    TextSettings s;
    s.outline = true;
    s.shadow = true;
    TextLayout layout;
    layout.Build("<color=#ffc533>1,240</color> <sprite index=0>", s, *fonts, {0, 0, 500, 100}, sprites);
    DrawList list;
    layout.Draw(list, Affine2::Identity(), {});
    list.Build();
    // Five glyphs: a shadow and an outline each, then five fills and the coin.
    EXPECT_EQ(list.ItemCount(), 5u * 3u + 1u);
    ASSERT_FALSE(list.Batches().empty());
    // The first vertex is looked up through the index list, because the indices decide what is
    // drawn first. It has to be the dark colour beneath the fill, not the yellow of the text.
    const DrawVertex& first = list.Vertices()[static_cast<size_t>(list.Indices()[0])];
    EXPECT_EQ(first.color, (Color32{0x24, 0x14, 0x2b, 255}));
    const DrawVertex& last = list.Vertices().back();
    EXPECT_EQ(last.color, (Color32{255, 255, 255, 255}));
    EXPECT_EQ(list.Batches().back().texture, page.get());
    // The space before the coin stays in the plain text, and the coin itself leaves nothing there.
    EXPECT_EQ(layout.PlainText(), "1,240 ");
}

TEST_F(TextTest, AMissingFontNamesTheFileAndTheFoldersSearched) {
    FontLibrary empty(*device, {"/no/such/fonts"});
    try {
        empty.Get("Missing.otf", 30);
        // Reached only if the call returns normally, which would mean the missing font went
        // unreported.
        FAIL();
    } catch (const RenderError& e) {
        EXPECT_NE(std::string(e.what()).find("Missing.otf"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("/no/such/fonts"), std::string::npos);
    }
}

}  // namespace
}  // namespace harrow
