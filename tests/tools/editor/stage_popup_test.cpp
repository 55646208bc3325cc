// The stage editor scene as the designer meets it, headless: the per-stage popup rewrites a stage file only
// when the designer picks another mode.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/files.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "tests/engine/storage/temp_folder.h"
#include "tools/editor/files/editor_files.h"
#include "tools/editor/model/stage_modes.h"

namespace harrow {
namespace {

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class StageEditorScene : public ::testing::Test {
protected:
    void SetUp() override {
        SetDesktopFolder(desktop.Path());
        std::filesystem::create_directories(desktop.Path() + "/bracken_wise/DataStage");
        // Short files: any rewrite spells every field out. Mode 2 is no row of the mode table, mode 1 is not its
        // first row.
        Put(5, "{\"id\":5,\"typeModeGame\":2}\n");
        Put(6, "{\"id\":6,\"typeModeGame\":1}\n");
        AppSetup setup;
        setup.headless = true;
        setup.options.scene = "StageEditor";
        setup.options.dataDir = data.Path();
        setup.options.desktopDir = desktop.Path();
        setup.workers = 1;
        setup.seed = 1;
        ASSERT_TRUE(app.Start(setup));
        Frames(3);
    }
    void TearDown() override {
        app.Shutdown();
        SetDesktopFolder("");
    }

    void Put(int id, const std::string& text) {
        std::ofstream(EditorFilePath(EditorFileKind::Stage, id), std::ios::binary) << text;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.Frame(1.0f / 60.0f);
    }
    template <class T>
    T* Shown(const std::string& name) {
        for (T* c : Scenes::Active().FindComponents<T>()) {
            if (name.empty() || c->Owner().Name() == name) return c;
        }
        return nullptr;
    }
    static std::string StageFile(int id) { return FileText(EditorFilePath(EditorFileKind::Stage, id)); }

    TempFolder data;
    TempFolder desktop;
    Application app;
};

TEST_F(StageEditorScene, OnlyTheDesignersChoiceOfModeRewritesTheStageFile) {
    for (int id : {6, 5}) {
        const std::string before = StageFile(id);
        Button* row = Shown<Button>("Stage " + std::to_string(id));
        ASSERT_TRUE(row) << id;
        row->Press();
        Frames(2);
        ASSERT_TRUE(Shown<Dropdown>("")) << "the per-stage popup shows the mode";
        EXPECT_EQ(StageFile(id), before) << "opening the popup rewrote stage " << id;
    }
    const int bonus = StageModeIndex(3);
    ASSERT_GE(bonus, 0);
    Shown<Dropdown>("")->SetValue(bonus);
    Frames(1);
    EXPECT_NE(StageFile(5).find("\"typeModeGame\":3"), std::string::npos) << StageFile(5);
}

}  // namespace
}  // namespace harrow
