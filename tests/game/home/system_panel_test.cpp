// The crash popup on a small panel tree: an exception that reaches the log opens it, locked, with its buttons.
#include <gtest/gtest.h>

#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/rectangle.h"
#include "engine/ui/text/text.h"
#include "game/home/popups/system_panel.h"

namespace harrow {
namespace {

// Builds a canvas, a panel and a popup by hand, then checks what a logged exception does to the
// popup. SetUp fills the popup's text and button fields while the panel is still inactive,
// activates the panel and lets 70 frames pass. The test then writes to the log, runs more frames
// so that the panel can react, and reads the popup's state and labels. Nothing moves between calls
// to Frames, so each action is followed by some frames before its result is read.
class SystemPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Loop::Reset();
        Log::SetConsole(false);
        Scenes::SetKnownScenes([](std::string_view) { return true; });
        Scenes::Load("Test");
        Frames(1);
        SceneObject& canvas = Make("Canvas", nullptr);
        canvas.AddComponent<Canvas>();
        SceneObject& root = Make("System", &canvas.GetTransform());
        // Stays inactive while it is built, so that mCrashPopup and the popup's own fields are set
        // before the panel becomes active.
        root.SetActive(false);
        system = &root.AddComponent<SystemPanel>();
        SceneObject& popupObject = Make("Crash", &root.GetTransform());
        popupObject.SetActive(false);
        popup = &popupObject.AddComponent<MessagesPopup>();
        popup->mTxtTitle = &Make("Title", &popupObject.GetTransform()).AddComponent<Text>();
        popup->mTxtContent = &Make("Content", &popupObject.GetTransform()).AddComponent<Text>();
        popup->mBtnYes = ButtonUnder(popupObject, "Yes");
        popup->mBtnNo = ButtonUnder(popupObject, "No");
        popup->mBtnAdditionalDo = ButtonUnder(popupObject, "More");
        system->mCrashPopup = popup;
        root.SetActive(true);
        Frames(70);  // the panel listens after its first second
    }
    void TearDown() override {
        Loop::Reset();
        Log::SetConsole(true);
    }
    static void Frames(int n) {
        // A fixed step ties waiting to frame counts and not to the machine's speed: 70 frames are
        // about 1.17 s, 30 are half a second.
        for (int i = 0; i < n; i++) Loop::RunFrame(1.0f / 60.0f);
    }
    SceneObject& Make(const std::string& name, Transform* parent) {
        return CreateObjectWith(name, std::make_unique<Rectangle>(), parent);
    }
    Button* ButtonUnder(SceneObject& parent, const std::string& name) {
        SceneObject& o = Make(name, &parent.GetTransform());
        // Label() reads this child's Text back and dereferences the result, so a button made
        // without it would crash the test.
        Make("Label", &o.GetTransform()).AddComponent<Text>();
        return &o.AddComponent<Button>();
    }
    static std::string Label(Button* b) { return b->Owner().GetComponentInChildren<Text>()->text; }

    SystemPanel* system = nullptr;
    MessagesPopup* popup = nullptr;
};

TEST_F(SystemPanelTest, AnExceptionOpensTheLockedCrashPopupWithQuitAndMail) {
    Log::Warning("a warning opens nothing");
    Frames(2);
    EXPECT_FALSE(popup->Owner().ActiveSelf());

    Log::Exception(std::runtime_error("boom"), "Shop.Buy");
    Frames(30);
    // Asserts rather than expects, as the checks that follow have no meaning on a closed popup.
    ASSERT_TRUE(popup->Owner().ActiveInHierarchy());
    EXPECT_EQ(popup->mTxtTitle->text, "FATAL ERROR");
    EXPECT_NE(popup->mTxtContent->text.find("boom"), std::string::npos);
    EXPECT_TRUE(popup->IsLock());
    EXPECT_TRUE(popup->mBtnYes->Owner().ActiveSelf());
    EXPECT_FALSE(popup->mBtnNo->Owner().ActiveSelf()) << "IGNORE has no action, so it stays hidden";
    EXPECT_EQ(Label(popup->mBtnYes.TryGet()), "QUIT");
    EXPECT_EQ(Label(popup->mBtnAdditionalDo.TryGet()), "EMAIL US");

    popup->Back();
    Frames(30);
    EXPECT_TRUE(popup->Owner().ActiveInHierarchy()) << "the back key cannot dismiss it";

    popup->OnBtnYes_Pressed();
    Frames(60);
    EXPECT_TRUE(Loop::QuitRequested());
}

}  // namespace
}  // namespace harrow
