/*
 * Works on a temporary desktop folder and checks how the editor lists, opens, creates, saves and
 * deletes its files. Put writes raw text below the folder that the editor's own functions use, and
 * FileText reads back what they saved. Shipped stages, worlds and path grids go through a full
 * load and save, while small handwritten files cover stray names, taken ids, missing ids and
 * broken text. Problems come back in a message string, which the tests search for the file or id
 * concerned.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/resources.h"
#include "engine/core/text/json.h"
#include "engine/storage/files.h"
#include "tests/engine/storage/temp_folder.h"
#include "tools/editor/files/editor_files.h"
#include "tools/editor/model/path_grid.h"
#include "tools/editor/model/stage_session.h"
#include "tools/editor/model/world_editing.h"

namespace harrow {
namespace {

// Reads in binary so that line ends are compared as stored. A file that cannot be opened gives an
// empty string.
std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class EditorDesktop : public ::testing::Test {
protected:
    void SetUp() override {
        // The shipped files are read below Resources::Root(), so the root must be found first.
        ASSERT_TRUE(Resources::FindRoot(nullptr));
        SetDesktopFolder(temp.Path());
    }
    void TearDown() override { SetDesktopFolder(""); }

    // Creates the parent folders, which a stream does not do itself, and replaces a file that is
    // already there, so a loop can put a new text under the same name.
    void Put(const std::string& relative, const std::string& text) {
        MakeFolders(std::filesystem::path(temp / relative).parent_path().string());
        std::ofstream(temp / relative, std::ios::binary) << text;
    }

    TempFolder temp;
    LogCapture log;
};

TEST_F(EditorDesktop, EveryShippedStageAndWorldSurvivesOpenAndSave) {
    for (const std::string& path : Resources::List("Datas/Map", {".json"})) {
        const std::string original = FileText((Resources::Root() / (path + ".json")).string());
        auto parsed = InfoStage::FromJSONText(original, path);
        ASSERT_TRUE(parsed) << path;
        // Named by the id inside the record, not by the shipped file's name, because Open finds
        // the file by id.
        Put("bracken_wise/DataStage/stage" + std::to_string(parsed->id) + ".json", original);
        StageSession session;
        std::string message;
        ASSERT_TRUE(session.Open(parsed->id, message)) << message;
        ASSERT_TRUE(session.Save(message)) << message;
        // Opening gives start units their own positions; nothing else may change.
        auto saved = InfoStage::FromJSONText(FileText(EditorFilePath(EditorFileKind::Stage, parsed->id)), path);
        ASSERT_TRUE(saved);
        for (const auto& entry : saved->listEnemysStart) EXPECT_EQ(entry->indexPosition, -1) << path;
        // With the positions checked, the start units are emptied on both sides, so the comparison
        // below covers all the rest of the stage.
        saved->listEnemysStart.clear();
        parsed->listEnemysStart.clear();
        EXPECT_EQ(saved->ToJSONText(), parsed->ToJSONText()) << path;
    }
    for (const std::string& path : Resources::List("Datas/WorldMap", {".json"})) {
        const std::string original = FileText((Resources::Root() / (path + ".json")).string());
        auto parsed = InfoWorldStage::FromJSONText(original, path);
        ASSERT_TRUE(parsed) << path;
        Put("bracken_wise/DataWorld/world" + std::to_string(parsed->id) + ".json", original);
        std::string message;
        auto world = LoadWorldFile(parsed->id, message);
        ASSERT_TRUE(world) << message;
        // Fitting must not alter a shipped world: the saved file is compared with the original
        // byte for byte, where stages are compared as rewritten text.
        ASSERT_TRUE(FitBonusRows(*world, message)) << message;
        ASSERT_TRUE(SaveWorldFile(world->id, *world, message)) << message;
        EXPECT_EQ(FileText(EditorFilePath(EditorFileKind::World, parsed->id)), original) << path;
    }
    for (const std::string& path : Resources::List("Datas/Pathfinding", {".json"})) {
        const std::string original = FileText((Resources::Root() / (path + ".json")).string());
        PathfindingInBgData record;
        ASSERT_TRUE(JsonRead(original, record)) << path;
        const GridMarkers markers{record.leftFindding, record.rightFindding, record.topFindding, record.bottFindding};
        std::string message;
        PathfindingGridSetup setup;
        ASSERT_TRUE(BuildGridFromRecord(setup, record, path, message)) << message;
        // Each grid is saved under id 1 and overwrites the one before, so it has to be compared
        // within the same round.
        ASSERT_TRUE(SavePathGridFile(1, GridRecord(setup.pathfindingGrid.get(), markers), message)) << message;
        // A complete grid of half-unit cells comes back as it was.
        EXPECT_EQ(FileText(EditorFilePath(EditorFileKind::PathGrid, 1)), original) << path;
    }
}

TEST_F(EditorDesktop, AStrayNameIsSkippedAndTheListingGoesOn) {
    Put("bracken_wise/DataStage/stage3.json", "{}");
    Put("bracken_wise/DataStage/stage7.JSON", "{}");
    Put("bracken_wise/DataStage/stageX.json", "{}");
    Put("bracken_wise/DataStage/abcd12.json", "{}");
    Put("bracken_wise/DataStage/notes.txt", "");
    Put("bracken_wise/DataStage/stage10.json", "{}");
    EditorListing listing = ListEditorFiles(EditorFileKind::Stage);
    // Sorted because the order in which a folder lists its files is not part of the check.
    std::sort(listing.ids.begin(), listing.ids.end());
    std::sort(listing.skipped.begin(), listing.skipped.end());
    // The word before the number is not compared, so abcd12.json counts as 12. The case of the
    // extension does matter, which puts stage7.JSON among the skipped, and notes.txt is in neither
    // list.
    EXPECT_EQ(listing.ids, (std::vector<int>{3, 10, 12}));
    EXPECT_EQ(listing.skipped, (std::vector<std::string>{"stage7.JSON", "stageX.json"}));
    // The world folder was never made; that gives an empty list, not a failure.
    EXPECT_TRUE(ListEditorFiles(EditorFileKind::World).ids.empty());
}

TEST_F(EditorDesktop, CreatingRefusesAnIdWhoseFileExistsThoughUnlisted) {
    Put("bracken_wise/DataStage/stage12.json", R"({"id":12,"name":"keep me"})");
    Put("bracken_wise/DataWorld/world4.json", R"({"id":4,"listInfoGroup":[{"idGroup":9}]})");
    StageSession session;
    std::string message;
    // This session has listed nothing, so the refusal must come from the file on disk. Overwriting
    // it would lose the stage that is already there.
    EXPECT_FALSE(session.CreateStage(12, 4, {}, message));
    EXPECT_NE(message.find("12"), std::string::npos);
    EXPECT_NE(FileText(temp / "bracken_wise/DataStage/stage12.json").find("keep me"), std::string::npos);
    EXPECT_FALSE(CreateWorld(4, {}, message));
    EXPECT_NE(FileText(temp / "bracken_wise/DataWorld/world4.json").find("\"idGroup\":9"), std::string::npos);
    for (int bad : {0, -3}) EXPECT_FALSE(session.CreateStage(bad, 4, {}, message)) << bad;

    ASSERT_TRUE(session.CreateStage(13, 4, {}, message)) << message;
    const std::string text = FileText(temp / "bracken_wise/DataStage/stage13.json");
    EXPECT_EQ(text.back(), '\n');
    // The first line break is also the last character, so the whole record stands on one line.
    EXPECT_EQ(text.find('\n'), text.size() - 1);
    auto made = InfoStage::FromJSONText(text, "stage13");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->id, 13);
    EXPECT_EQ(made->idBG, 1);
    EXPECT_EQ(made->typeModeGame, 4);
}

// The save and the trial go by the record's own id: a file without one would open as nothing and save nowhere.
TEST_F(EditorDesktop, AFileWithoutAnIdOfItsOwnIsRefusedByNameAndAnotherIdIsReported) {
    // For a refused file, said is the end of the phrase looked for; for one that opens it is the
    // whole phrase, and empty means that no message may be given.
    struct Case {
        const char* text;
        bool opens;
        const char* said;
    };
    const Case cases[] = {
        {R"({"id":0,"typeModeGame":4})", false, "id 0"},
        {R"({"typeModeGame":4})", false, "id 0"},
        {R"({"id":-3})", false, "id -3"},
        {R"({"id":7})", true, "holds stage 7"},
        {R"({"id":5})", true, ""},
    };
    for (const Case& c : cases) {
        Put("bracken_wise/DataStage/stage5.json", c.text);
        Put("bracken_wise/DataWorld/world5.json", c.text);
        // A new session for each case, so HasStage cannot be left over from the one before.
        StageSession session;
        std::string message;
        EXPECT_EQ(session.Open(5, message), c.opens) << c.text;
        EXPECT_EQ(session.HasStage(), c.opens) << c.text;
        // A refused stage has its kind put in front, so "id 0" is looked for as "stage id 0".
        const std::string said = c.opens ? c.said : std::string("stage ") + c.said;
        // A message alone does not mean failure: {"id":7} in stage5.json opens and still reports
        // that it holds stage 7.
        if (said.empty()) {
            EXPECT_EQ(message, "") << c.text;
        } else {
            EXPECT_NE(message.find(said), std::string::npos) << c.text << ": " << message;
            EXPECT_NE(message.find("stage5.json"), std::string::npos) << message;
        }

        const auto world = OpenWorldFile(5, message);
        EXPECT_EQ(world != nullptr, c.opens) << c.text;
        if (!c.opens) {
            EXPECT_NE(message.find("world5.json"), std::string::npos) << message;
        }
    }
}

TEST_F(EditorDesktop, BadFilesAndAnUnwritableFolderGiveMessagesNamingThem) {
    Put("bracken_wise/DataStage/stage5.json", "{broken");
    std::string message;
    EXPECT_FALSE(LoadStageFile(5, message));
    EXPECT_NE(message.find("stage5.json"), std::string::npos);
    EXPECT_FALSE(LoadStageFile(6, message));
    // A missing file clears the message left by the broken one. Both loads return null, so the
    // empty message is how a caller tells "not there" from "cannot be read".
    EXPECT_TRUE(message.empty());

    // A file where the folder should be: nothing can be written below it.
    Put("bracken_wise/DataWorld", "not a folder");
    InfoWorldStage world;
    world.id = 2;
    EXPECT_FALSE(SaveWorldFile(2, world, message));
    EXPECT_NE(message.find("world2.json"), std::string::npos);
    // The failed save must leave the file that is in its way as it was.
    EXPECT_EQ(FileText(temp / "bracken_wise/DataWorld"), "not a folder");

    // Deleting a stage that has no file succeeds, as the result is the same: no such file remains.
    EXPECT_TRUE(DeleteEditorFile(EditorFileKind::Stage, 77, message));
    // Stage 5 still holds the broken text, so a file that cannot be loaded can still be deleted.
    EXPECT_TRUE(DeleteEditorFile(EditorFileKind::Stage, 5, message));
    EXPECT_FALSE(EditorFileExists(EditorFileKind::Stage, 5));
}

}  // namespace
}  // namespace harrow
