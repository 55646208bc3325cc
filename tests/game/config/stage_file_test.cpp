/*
 * Checks how stage, world and path grid records are read from JSON and written back, and where
 * Config looks for them. The shipped files must survive a round trip byte for byte, which fixes
 * field order, number format and the final newline. Short inline texts cover absent, unknown and
 * malformed parts. The desktop tests redirect the desktop folder to a temporary one and restore
 * the shared settings after each test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/assets/resources.h"
#include "engine/core/fields.h"
#include "engine/storage/files.h"
#include "game/config/config.h"
#include "game/config/info/info_stage.h"
#include "game/config/info/info_world_stage.h"
#include "tests/engine/storage/temp_folder.h"

namespace harrow {
namespace {

// Opened as binary so that no line ending is translated before the byte comparison. A file that
// can't be opened gives an empty string.
std::string ResourceText(const std::string& path) {
    std::ifstream in(Resources::Root() / path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(StageFile, TheFirstStageReadsAndWritesBackByteForByte) {
    std::shared_ptr<InfoStage> stage = InfoStage::CreateFromJSON("Datas/Map/stage101");
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->name, "1-1");
    EXPECT_EQ(stage->typeModeGame, Config::TYPE_MODE_SOLO_CLEAR_MAP);
    // The sizes are asserted, not just expected, because the lines after them index into the
    // lists.
    ASSERT_EQ(stage->waves.size(), 3u);
    EXPECT_EQ(stage->waves[0]->listEnemys[0]->amount, 6);
    EXPECT_FLOAT_EQ(stage->arrInfoPosSpawn[0]->pos.z, 498.0f);
    // One surge over the fence's six gaps.
    ASSERT_EQ(stage->listEventWaves.size(), 6u);
    EXPECT_EQ(stage->listEventWaves[0]->listEnemys[0]->indexPosition, 4);
    EXPECT_FALSE(stage->weatherStage->GetWeather(1));
    EXPECT_EQ(stage->ToJSONText(), ResourceText("Datas/Map/stage101.json"));
}

TEST(StageFile, TheFirstWorldReadsAndWritesBackByteForByte) {
    std::shared_ptr<InfoWorldStage> world = InfoWorldStage::CreateFromJSON("Datas/WorldMap/world1");
    ASSERT_TRUE(world);
    EXPECT_EQ(world->listInfoGroup[0]->listIdStage, (std::vector<int>{101}));
    EXPECT_FLOAT_EQ(world->GetListStatsBonusByStageWin(2)->statsBonusHpEnemy, 0.2f);
    // A win count without a bonus entry gives a null pointer, so callers must test it before
    // reading a field.
    EXPECT_FALSE(world->GetListStatsBonusByStageWin(10));
    EXPECT_EQ(world->ToJSONText(), ResourceText("Datas/WorldMap/world1.json"));
}

TEST(StageFile, MissingPartsReadAsAbsentAndAreWrittenAsZeros) {
    // One text covers three cases: a null list reads as empty, an unknown key is skipped, and a
    // missing object stays a null pointer.
    auto stage = InfoStage::FromJSONText(R"({"id":7,"listEventWaves":null,"unknown":[1,2],"hpBase":5})", "t");
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->id, 7);
    EXPECT_EQ(stage->hpBase, 5);
    EXPECT_TRUE(stage->listEventWaves.empty());
    EXPECT_FALSE(stage->weatherStage);
    std::string text = stage->ToJSONText();
    // Writing fills in what reading left absent: the null weather pointer comes out as an object
    // with an empty list. Integer zeros are written as 0 and float zeros as 0.0.
    EXPECT_NE(text.find(R"("weatherStage":{"weatherInfo":[]})"), std::string::npos);
    EXPECT_NE(text.find(R"("infoDropItem":{"rateDropGold":0,"timeRespawnGold":0.0,)"), std::string::npos);
    EXPECT_EQ(text.back(), '\n');
    // The first newline is also the last character, so the record is a single line.
    EXPECT_EQ(text.find('\n'), text.size() - 1);
}

TEST(StageFile, SpawnLookupsTakeTheFirstMatch) {
    InfoStage stage;
    EXPECT_EQ(stage.GetIndexPosSpawn(1), -1);
    for (int id : {4, 2, 4}) {
        auto point = std::make_shared<InfoPosSpawn>();
        point->id = id;
        // x is the list size before the insertion, so the points carry 0, 1 and 2 and a returned
        // position shows which of the two points with id 4 was found.
        point->pos = Vector3{static_cast<float>(stage.arrInfoPosSpawn.size()), 1.0f, 2.0f};
        stage.arrInfoPosSpawn.push_back(point);
    }
    // A null entry must be skipped but still counted: the first point with id 4 moves to index 1
    // while its x stays 0.
    stage.arrInfoPosSpawn.insert(stage.arrInfoPosSpawn.begin(), nullptr);
    EXPECT_EQ(stage.GetIndexPosSpawn(4), 1);
    EXPECT_EQ(stage.GetPosSpawnByIdPosSpawn(4), Vector3(0.0f, 1.0f, 2.0f));
    // An unknown id gives the zero vector, which a real spawn point could also have;
    // GetIndexPosSpawn tells them apart with -1.
    EXPECT_EQ(stage.GetPosSpawnByIdPosSpawn(9), Vector3());
}

TEST(StageFile, PartsKeepTheirIdentityInTheListAndCopiesOwnTheirOwn) {
    auto stage = InfoStage::CreateFromJSON("Datas/Map/stage101");
    ASSERT_TRUE(stage);
    // Shares ownership of the wave. The insertion shifts it from index 0 to 1, yet a write through
    // this pointer still shows in the list.
    std::shared_ptr<InfoWave> held = stage->waves[0];
    stage->waves.insert(stage->waves.begin(), std::make_shared<InfoWave>());
    held->delayWave = 9.0f;
    EXPECT_FLOAT_EQ(stage->waves[1]->delayWave, 9.0f);

    InfoStage copy;
    // The copy is deep: its waves are new objects, so setting 1.0 in the copy leaves 9.0 in the
    // original.
    CopyValue(copy, *stage);
    copy.waves[1]->delayWave = 1.0f;
    EXPECT_FLOAT_EQ(held->delayWave, 9.0f);
    EXPECT_NE(copy.waves[1], held);
}

TEST(StageFile, MissingOrBrokenFilesGiveNoRecordAndSaySo) {
    LogCapture log;
    EXPECT_FALSE(InfoStage::CreateFromJSON("Datas/Map/stage999999"));
    // The second argument only labels the text; the error has to carry it so that a broken file
    // can be found from the log.
    EXPECT_FALSE(InfoStage::FromJSONText("{\"id\":1,", "stage5.json"));
    EXPECT_NE(log.Errors().find("stage5.json"), std::string::npos);
    EXPECT_FALSE(InfoWorldStage::FromJSONText("[1,2]", "world5.json"));
    // A value of the wrong type rejects the whole record instead of leaving the field at zero.
    EXPECT_FALSE(InfoStage::FromJSONText(R"({"id":"one"})", "stage6.json"));
    EXPECT_NE(log.Errors().find("stage6.json"), std::string::npos);
}

class DesktopFiles : public ::testing::Test {
protected:
    void SetUp() override { SetDesktopFolder(temp.Path()); }
    // The desktop folder and the trial flag are shared by the whole program, so both are reset
    // even when a test stops at a failed assertion.
    void TearDown() override {
        SetDesktopFolder("");
        Config::gpTestStage = false;
    }
    TempFolder temp;
};

TEST_F(DesktopFiles, TrialStagesComeFromTheDesktop) {
    LogCapture log;
    // Id 0 and a missing file both give no record, and neither writes to the log.
    EXPECT_FALSE(Config::LoadStageLocal(0));
    EXPECT_FALSE(Config::LoadStageLocal(101));
    EXPECT_TRUE(log.entries.empty());

    MakeFolders(temp / "bracken_wise/DataStage");
    std::ofstream(temp / "bracken_wise/DataStage/stage101.json") << R"({"id":101,"name":"desk"})"
                                                                 << "\n";
    // With the flag set, LoadInfoStage reads the desktop file. The name tells the sources apart:
    // "desk" here, "1-1" in the shipped stage 101.
    Config::gpTestStage = true;
    std::shared_ptr<InfoStage> stage = Config::LoadInfoStage(101);
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->name, "desk");
    ASSERT_FALSE(log.entries.empty());
    // rfind with start position 0 can match only at the beginning, so 0 means the message has this
    // prefix.
    EXPECT_EQ(log.entries[0].message.rfind("Load stage : ", 0), 0u);

    // Unlike a missing file, one that exists but can't be parsed is reported with its name.
    std::ofstream(temp / "bracken_wise/DataStage/stage102.json") << "{broken";
    EXPECT_FALSE(Config::LoadStageLocal(102));
    EXPECT_NE(log.Errors().find("stage102.json"), std::string::npos);
}

TEST_F(DesktopFiles, AMissingPathGridIsWrittenAsTheDefaultAndReadBack) {
    LogCapture log;
    EXPECT_FALSE(Config::LoadPathFinding(0));
    // No folder was made beforehand: the load itself has to create the folder and the default
    // file, then return that default.
    std::shared_ptr<PathfindingInBgData> grid = Config::LoadPathFinding(3);
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->leftFindding, Vector3(-1.0f, 0.0f, 0.0f));
    EXPECT_EQ(grid->bottFindding, Vector3(0.0f, -1.0f, 0.0f));
    EXPECT_TRUE(grid->listNode.empty());

    std::string path = temp / "bracken_wise/Pathfinding_3.json";
    std::string text, error;
    ASSERT_TRUE(ReadTextFile(path, text, error));
    EXPECT_EQ(text.rfind(R"({"width":0,"height":0,"cellSize":0.0,"originPosition":{"x":0.0,"y":0.0,"z":0.0},)", 0), 0u);
    EXPECT_EQ(text.back(), '\n');

    // Replaces the default file. The second load must read the disk again, giving width 4 instead
    // of 0, and accept a text that leaves out most fields.
    std::ofstream(path) << R"({"width":4,"listNode":[{"x":1,"y":2,"typeNode":2}]})";
    grid = Config::LoadPathFinding(3);
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->width, 4);
    EXPECT_EQ(grid->listNode.at(0).typeNode, 2);
}

}  // namespace
}  // namespace harrow
