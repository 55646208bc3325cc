// The world editor scene as the designer meets it, headless: a long world shows every pool and every group's
// stage ids, so none of them is out of the designer's reach; a world that fails to open leaves nothing editing
// the one selected before.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/files.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "tests/app/headless_setup.h"
#include "tests/engine/storage/temp_folder.h"
#include "tools/editor/files/editor_files.h"

namespace harrow {
namespace {

// Twenty pools stand for a list longer than one screen shows. The pool ids run from 1 to 20, and
// an added pool is expected as number 21.
constexpr int kPools = 20;
constexpr int kStages = 12;

class WorldEditorScene : public ::testing::Test {
protected:
    void SetUp() override {
        // The desktop root is process-wide and EditorFilePath builds on it, so it has to be set
        // before the world file is written.
        SetDesktopFolder(desktop.Path());
        // An ofstream does not create missing folders, so the folder must exist first.
        std::filesystem::create_directories(desktop.Path() + "/bracken_wise/DataWorld");
        std::string pools, stages;
        // The comma goes in front of every entry but the first, which keeps the list valid JSON.
        // The stage ids below are joined the same way and run from 101 to 112.
        for (int i = 1; i <= kPools; ++i) {
            pools +=
                (i > 1 ? "," : "") + std::string("{\"id\":") + std::to_string(i) + ",\"idGroupGet\":1,\"amountGet\":1}";
        }
        for (int i = 1; i <= kStages; ++i) stages += (i > 1 ? "," : "") + std::to_string(100 + i);
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // the application starts.
        std::ofstream(EditorFilePath(EditorFileKind::World, 9), std::ios::binary)
            << "{\"id\":9,\"listInfoGroup\":[{\"idGroup\":1,\"listIdStage\":[" << stages
            << "]}],\"listInfoPoolInWorld\":[" << pools << "]}\n";
        AppSetup setup = HeadlessSetup("WorldEditor", data.Path(), desktop.Path());
        ASSERT_TRUE(app.Start(setup));
        Frames(3);
    }
    void TearDown() override {
        app.Shutdown();
        // Clears the process-wide root so that later tests in the same process do not inherit this
        // folder.
        SetDesktopFolder("");
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.Frame(1.0f / 60.0f);
    }
    static int CountShown(const std::string& name) {
        int count = 0;
        for (Button* b : Scenes::Active().FindComponents<Button>()) {
            // The comparison adds 0 or 1, so a button that exists but sits under an inactive
            // parent is not counted.
            count += b->Owner().Name() == name && b->Owner().ActiveInHierarchy();
        }
        return count;
    }
    static bool TextShown(const std::string& text) {
        for (Text* t : Scenes::Active().FindComponents<Text>()) {
            // The whole text has to match: "Pool 1" is not found in "Pool 10".
            if (t->GetText() == text && t->Owner().ActiveInHierarchy()) return true;
        }
        return false;
    }
    bool Press(const std::string& name) {
        for (Button* b : Scenes::Active().FindComponents<Button>()) {
            if (b->Owner().Name() != name || !b->Owner().ActiveInHierarchy()) continue;
            // Presses the first visible match only and returns without touching the button list
            // again, since the press and the frames after it may change the scene.
            b->Press();
            Frames(2);
            return true;
        }
        return false;
    }

    // Members are destroyed in reverse order, so the application goes before the folders it was
    // started with.
    TempFolder data;
    TempFolder desktop;
    Application app;
};

TEST_F(WorldEditorScene, EveryPoolAndEveryStageIdOfALongWorldHasItsRow) {
    ASSERT_TRUE(Press("World 9"));
    ASSERT_TRUE(Press("Edit"));
    EXPECT_TRUE(TextShown("Pool 1"));
    EXPECT_TRUE(TextShown("Pool " + std::to_string(kPools))) << "the last pools had no row to edit them in";
    // Each pool row carries one "Del" button, so counting them counts the rows.
    EXPECT_EQ(CountShown("Del"), kPools);
    ASSERT_TRUE(Press("Add pool"));
    EXPECT_TRUE(TextShown("Pool " + std::to_string(kPools + 1))) << "an added pool must show";

    ASSERT_TRUE(Press("Groups"));
    EXPECT_EQ(CountShown("x"), kStages) << "every stage id of the group has its cell";
    ASSERT_TRUE(Press("+Stage"));
    EXPECT_EQ(CountShown("x"), kStages + 1);
}

TEST_F(WorldEditorScene, AWorldThatFailsToOpenLeavesNoPopupEditingTheOneBefore) {
    ASSERT_TRUE(Press("World 9"));
    ASSERT_TRUE(Press("Edit"));
    // Without this check the last expectation could pass simply because the pools had never been
    // shown.
    ASSERT_TRUE(TextShown("Pool 1"));
    // Opening the stream truncates the file, and the text stops after a comma, so the next load
    // meets JSON that cannot be parsed.
    std::ofstream(EditorFilePath(EditorFileKind::World, 9), std::ios::binary) << "{\"id\":9,";
    ASSERT_TRUE(Press("Worlds"));
    ASSERT_TRUE(Press("World 9"));
    ASSERT_TRUE(Press("Edit"));
    EXPECT_TRUE(TextShown("Not select world"));
    EXPECT_FALSE(TextShown("Pool 1")) << "the content of a world no longer selected is still open for edits";
}

}  // namespace
}  // namespace harrow
