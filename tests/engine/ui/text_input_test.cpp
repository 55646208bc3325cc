/*
 * Tests text editing at two levels: first the editing model alone, then the input field with real
 * key, typing and pointer events. In the model, typing and keys act at a caret that counts
 * characters, and the content type decides which of them are taken. The field has to be focused by
 * a tap or by Focus before typing reaches it, and it reports through valueChanged and endEdit. The
 * last test needs a graphics device, because the caret's place depends on measured text.
 */
#include <gtest/gtest.h>

#include "engine/render/device/graphics.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/text/text_editing.h"
#include "engine/ui/text/text_input.h"
#include "tests/engine/render/offscreen_window.h"
#include "tests/engine/ui/ui_fixture.h"

namespace harrow {
namespace {

TEST(TextEditing, KeysEditAtTheCaretAndTheContentTypeFiltersTyping) {
    enum Op { Type, Back, Del, Left, Right, Home, End };
    struct Step {
        Op op;
        // Just the Type step reads this; the key steps leave it empty.
        const char* text = "";
    };
    struct Case {
        ContentType type;
        // The greatest number of characters, where 0 sets no limit.
        int limit;
        std::vector<Step> steps;
        const char* want;
        // Counted in characters, not bytes: in the case with ữ, which takes several bytes in
        // UTF-8, one Left steps over it and Back then removes the i, leaving the caret at 1.
        size_t caret;
    };
    // In the first case two Lefts move the caret from 6 to 4, and the t lands there: "drif" + "t"
    // + "er", caret 5. Keys with nothing to act on change nothing. A typed \b erases like the key,
    // while a tab is dropped. An Integer takes one minus, at the very start, and no digit in front
    // of it; a Decimal keeps its first point and drops the second.
    const Case cases[] = {
        {ContentType::Standard, 0, {{Type, "drifer"}, {Left}, {Left}, {Type, "t"}}, "drifter", 5},
        {ContentType::Standard, 0, {{Type, "abc"}, {Home}, {Del}, {End}, {Back}}, "b", 1},
        {ContentType::Standard, 0, {{Type, "ab"}, {Home}, {Back}, {Left}, {End}, {Del}, {Right}}, "ab", 2},
        {ContentType::Standard, 0, {{Type, "x\by"}}, "y", 1},
        {ContentType::Standard, 0, {{Type, "tab\there"}}, "tabhere", 7},
        {ContentType::Standard, 0, {{Type, "Giữ"}, {Left}, {Back}}, "Gữ", 1},
        {ContentType::Standard, 3, {{Type, "saddle"}}, "sad", 3},
        {ContentType::Integer, 0, {{Type, "-12a3.4"}}, "-1234", 5},
        {ContentType::Integer, 0, {{Type, "12"}, {Home}, {Type, "-"}, {Type, "-"}}, "-12", 1},
        {ContentType::Integer, 0, {{Type, "5"}, {End}, {Type, "-"}}, "5", 1},
        {ContentType::Integer, 0, {{Type, "-"}, {Home}, {Type, "7"}}, "-", 0},
        {ContentType::Decimal, 0, {{Type, "3.1.4"}}, "3.14", 4},
    };
    for (const Case& c : cases) {
        TextEditing e;
        e.type = c.type;
        e.limit = c.limit;
        for (const Step& s : c.steps) {
            switch (s.op) {
                case Type:
                    e.Type(s.text);
                    break;
                case Back:
                    e.Backspace();
                    break;
                case Del:
                    e.Delete();
                    break;
                case Left:
                    e.Left();
                    break;
                case Right:
                    e.Right();
                    break;
                case Home:
                    e.Home();
                    break;
                case End:
                    e.End();
                    break;
            }
        }
        EXPECT_EQ(e.Utf8(), c.want) << c.want;
        EXPECT_EQ(e.caret, c.caret) << c.want;
    }
}

// A 400 x 80 field at the screen's centre, which a tap at 960, 540 focuses, and a button near the
// bottom left as somewhere else to press. Both of the field's events are recorded.
class TextInputTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Rectangle& r = Solid("Name", CanvasRect(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 80}});
        Rectangle& shown = Box("Text", r, {{}, {1, 1}, {}, {-40, 0}});
        input = &r.Owner().AddComponent<TextInput>();
        input->textComponent = &shown.Owner().AddComponent<Text>();
        input->valueChanged.Add([this](const std::string& t) { changes.push_back(t); });
        input->endEdit.Add([this](const std::string& t) { ended.push_back(t); });
        other = &MakeButton("Other", CanvasRect(), {{0, 0}, {0, 0}, {150, 100}, {200, 100}});
        Frames(1);
    }

    TextInput* input = nullptr;
    Button* other = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ended;
};

TEST_F(TextInputTest, TypingAndKeysEditThroughTheRealInputPath) {
    Tap({960, 540});
    ASSERT_TRUE(input->IsFocused());
    EXPECT_TRUE(Input::TextInputActive());
    // Traced through: "Drifer" with a t typed at 4 is "Drifter"; Home and Delete leave "rifter",
    // the d makes "drifter", and the s at the end gives eight characters with the caret at 8.
    Type("Drifer");
    Key(Key::Left);
    Key(Key::Left);
    Type("t");
    Key(Key::Home);
    Key(Key::Delete);
    Type("d");
    Key(Key::End);
    Type("s");
    EXPECT_EQ(input->GetText(), "drifters");
    EXPECT_EQ(input->textComponent->GetText(), "drifters");
    EXPECT_EQ(changes.back(), "drifters");
    EXPECT_EQ(input->CaretIndex(), 8u);
    // A typed newline ends the edit instead of entering the text, and endEdit reports once.
    Type("\n");
    EXPECT_FALSE(input->IsFocused());
    EXPECT_FALSE(Input::TextInputActive());
    EXPECT_EQ(ended, std::vector<std::string>{"drifters"});
    Type("x");
    EXPECT_EQ(input->GetText(), "drifters") << "an ended edit takes no typing";
}

TEST_F(TextInputTest, TheBackKeyOrAPressElsewhereEndsTheEdit) {
    Tap({960, 540});
    Key(Key::Escape);
    EXPECT_FALSE(input->IsFocused());
    Tap({960, 540});
    Tap(CentreOf(other->Rect()));
    EXPECT_FALSE(input->IsFocused());
    // One end comes from the key and one from the press on the button.
    EXPECT_EQ(ended.size(), 2u);
    Tap({960, 540});
    Tap({960, 540});
    EXPECT_TRUE(input->IsFocused()) << "a press on the field itself keeps it";
}

TEST_F(UiTest, TheCaretStandsAtTheTextWhereverTheAlignmentPutsIt) {
    // Measuring needs the fonts, which need a device.
    OffscreenWindow window({"caret", 640, 360, false});
    // The device is installed on the window and uninstalled at the end of the test, before the
    // window goes out of scope.
    Graphics::Install(*window, false);
    struct Case {
        TextAlignment alignment;
        bool atStart;
        // Where the caret stands: the text box's left (0), centre (0.5) or right (1), plus this many text widths.
        float boxShare;
        float widths;
    };
    const Case cases[] = {
        {TextAlignment::MiddleLeft, false, 0.0f, 1.0f},   {TextAlignment::MiddleLeft, true, 0.0f, 0.0f},
        {TextAlignment::MiddleCenter, false, 0.5f, 0.5f}, {TextAlignment::MiddleCenter, true, 0.5f, -0.5f},
        {TextAlignment::MiddleRight, false, 1.0f, 0.0f},  {TextAlignment::MiddleRight, true, 1.0f, -1.0f},
    };
    for (const Case& c : cases) {
        Rectangle& r = Solid("Field", CanvasRect(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {600, 80}});
        // The box runs from 40 inside the field's left edge to 20 inside its right, 540 wide. Its
        // centre is therefore 10 off the field's, so a caret placed by the field instead of the
        // text box would miss.
        Rectangle& shown = Box("Text", r, {{}, {1, 1}, {10, 0}, {-60, 0}});
        // The pivot on the left edge makes the rectangle's x the caret's own place, with no half
        // width to take off.
        Rectangle& caret = Box("Caret", r, {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {4, 40}, {0, 0.5f}});
        auto& input = r.Owner().AddComponent<TextInput>();
        auto& text = shown.Owner().AddComponent<Text>();
        text.alignment = c.alignment;
        input.textComponent = &text;
        input.caret = &caret.Owner().AddComponent<Image>();
        input.SetText("Dusty Gulch");
        input.Focus();
        // Focus is expected to leave the caret at the end, so the other cases move it with Home.
        if (c.atStart) Key(Key::Home);
        Frames(1);
        harrow::Rect box = shown.CanvasRect();
        // All 11 characters of the text. A width near zero would let the start and end cases agree
        // by accident, so the next line rules it out.
        float width = text.PrefixWidth(11);
        ASSERT_GT(width, 100.0f);
        float want = box.x + box.width * c.boxShare + width * c.widths;
        EXPECT_NEAR(caret.CanvasRect().x, want, 0.5f) << static_cast<int>(c.alignment) << " " << c.atStart;
        input.EndEdit();
        Destroy(r.Owner());
        Frames(1);
    }
    Graphics::Uninstall();
}

}  // namespace
}  // namespace harrow
