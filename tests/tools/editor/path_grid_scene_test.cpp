// The path-grid editor scene, headless: a save writes the bound markers where the loaded file put them, depth
// included, wherever the screen draws them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/application.h"
#include "engine/storage/files.h"
#include "game/config/info/pathfinding_in_bg_data.h"
#include "tests/app/headless_setup.h"
#include "tests/engine/storage/temp_folder.h"
#include "tools/editor/files/editor_files.h"
#include "tools/editor/screens/grid/tool_create_findpath.h"

namespace harrow {
namespace {

TEST(PathGridScene, ASaveKeepsTheMarkersDepthFromTheFile) {
    TempFolder data;
    TempFolder desktop;
    // The folder has to be set first, because EditorFilePath below builds the seeded file's path
    // from it.
    SetDesktopFolder(desktop.Path());
    std::filesystem::create_directories(desktop.Path() + "/bracken_wise");
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before the app starts. Three of the four depths are not zero, so a save that flattened z
    // would show.
    std::ofstream(EditorFilePath(EditorFileKind::PathGrid, 1), std::ios::binary)
        << "{\"leftFindding\":{\"x\":-3,\"y\":0,\"z\":4},\"rightFindding\":{\"x\":3,\"y\":0,\"z\":-1},"
           "\"topFindding\":{\"x\":0,\"y\":2,\"z\":0},\"bottFindding\":{\"x\":0,\"y\":-2,\"z\":2.5}}\n";
    Application app;
    ASSERT_TRUE(app.Start(HeadlessSetup("PathGridEditor", data.Path(), desktop.Path())));
    for (int i = 0; i < 3; ++i) app.Frame(1.0f / 60.0f);
    ToolCreateFindpath* tool = ToolCreateFindpath::instance();
    ASSERT_TRUE(tool);
    // No marker is moved before the save, so each position read back must equal the seeded one.
    tool->SavePath();
    std::string error;
    auto saved = LoadPathGridFile(1, error);
    ASSERT_TRUE(saved) << error;
    EXPECT_EQ(saved->leftFindding, (Vector3{-3.0f, 0.0f, 4.0f}));
    EXPECT_EQ(saved->rightFindding, (Vector3{3.0f, 0.0f, -1.0f}));
    EXPECT_EQ(saved->topFindding, (Vector3{0.0f, 2.0f, 0.0f}));
    EXPECT_EQ(saved->bottFindding, (Vector3{0.0f, -2.0f, 2.5f}));
    app.Shutdown();
    // The desktop folder outlives the test as shared state, so it is reset for whichever test runs
    // next.
    SetDesktopFolder("");
}

}  // namespace
}  // namespace harrow
