/*
 * Tests the editor's model without a scene. The session tests create, open, change and save stage
 * files in a temporary desktop folder: a stage has to be created and then opened before content
 * can be added, and the open copy in memory is what a save writes. The remaining tests call the
 * functions for waves, conditions and typed fields on plain objects and need no files.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/resources.h"
#include "engine/storage/files.h"
#include "tests/engine/storage/temp_folder.h"
#include "tools/editor/files/editor_files.h"
#include "tools/editor/model/field_parsing.h"
#include "tools/editor/model/stage_session.h"
#include "tools/editor/model/wave_editing.h"

namespace harrow {
namespace {

// Sets sizeRd and leaves sizeRdHalf alone, so a test that later finds the half size right knows it
// was worked out on the way through the file.
std::shared_ptr<InfoPosSpawn> Point(int id, int type, Vector3 pos, Vector2 size) {
    auto p = std::make_shared<InfoPosSpawn>();
    p->id = id;
    p->type = type;
    p->pos = pos;
    p->sizeRd = size;
    return p;
}

class StageSessionTest : public ::testing::Test {
protected:
    void SetUp() override { SetDesktopFolder(temp.Path()); }
    void TearDown() override { SetDesktopFolder(""); }

    TempFolder temp;
    LogCapture log;
    StageSession session;
    std::string message;
};

TEST_F(StageSessionTest, NothingIsAddedWhileNoStageIsOpen) {
    EXPECT_FALSE(session.AddSpawnPoint(1, 1));
    EXPECT_FALSE(session.AddStartUnit(3));
    EXPECT_FALSE(session.AddBase(1));
    EXPECT_FALSE(session.AddDoor(1));
    EXPECT_FALSE(session.Save(message));
    ASSERT_TRUE(session.CreateStage(12, 4, {}, message));
    EXPECT_FALSE(session.AddDoor(1)) << "creating a stage does not open it";
}

TEST_F(StageSessionTest, DefaultsAreCopiesSoOneStageCannotMoveAnothersPoints) {
    session.SetDefaultSpawnPoints({Point(1, 1, {2, -1, 0}, {1, 1})});
    ASSERT_TRUE(session.CreateStage(1, 4, {}, message));
    ASSERT_TRUE(session.CreateStage(2, 4, {}, message));
    ASSERT_TRUE(session.Open(1, message));
    ASSERT_EQ(session.Stage()->arrInfoPosSpawn.size(), 1u);
    // If both stages held the same default object, this move would show up in stage 2 as x 9 in
    // place of 2.
    session.Stage()->arrInfoPosSpawn[0]->pos = Vector3{9, 9, 0};
    ASSERT_TRUE(session.Open(2, message));
    EXPECT_EQ(session.Stage()->arrInfoPosSpawn[0]->pos.x, 2.0f);
}

TEST_F(StageSessionTest, StartUnitsGetTheirOwnPositions) {
    InfoStage stage;
    stage.id = 8;
    stage.arrInfoPosSpawn = {Point(2, 2, {4, -1, 0}, {2, 1})};
    // The wanted x tells which position won. Index 2 names the point whose id is 2, not a place in
    // the list, so the first unit takes x 4 and type 2. Index 5 names no point, so the second
    // keeps its own x 6, as does the fourth, whose index is already -1.
    struct Case {
        int indexPosition;
        bool hasCustom;
        float wantX;
        int wantType;
    };
    // A file always holds a custom position (absent records read as zeros), so the third keeps a zero one.
    const Case cases[] = {{2, false, 4.0f, 2}, {5, true, 6.0f, 1}, {5, false, 0.0f, 0}, {-1, true, 6.0f, 1}};
    for (const Case& c : cases) {
        auto entry = std::make_shared<InfoEnemyWave>();
        entry->indexPosition = c.indexPosition;
        if (c.hasCustom) entry->infoPosSpawnCustom = Point(0, 1, {6, 0, 10}, {1, 1});
        stage.listEnemysStart.push_back(entry);
    }
    // The stage goes through a file because units are given their own positions when the session
    // opens it.
    ASSERT_TRUE(SaveStageFile(8, stage, message));
    ASSERT_TRUE(session.Open(8, message)) << message;
    const auto& units = session.Stage()->listEnemysStart;
    for (size_t i = 0; i < units.size(); ++i) {
        ASSERT_TRUE(units[i]->infoPosSpawnCustom) << i;
        EXPECT_EQ(units[i]->indexPosition, -1) << i;
        EXPECT_EQ(units[i]->infoPosSpawnCustom->pos.x, cases[i].wantX) << i;
        EXPECT_EQ(units[i]->infoPosSpawnCustom->type, cases[i].wantType) << i;
    }
    // The first unit took over point 2's area as well, which is 2 wide, so half is 1.
    EXPECT_EQ(units[0]->infoPosSpawnCustom->sizeRdHalf.x, 1.0f);
}

TEST_F(StageSessionTest, ChangingTheOpenStagesModeSurvivesTheNextSave) {
    ASSERT_TRUE(session.CreateStage(12, 4, {}, message));
    ASSERT_TRUE(session.Open(12, message));
    // The mode changes while stage 12 is open. Had only the file been changed, the save below
    // would write the old mode 4 back from memory.
    ASSERT_TRUE(session.ChangeMode(12, 1, message));
    ASSERT_TRUE(session.Save(message));
    EXPECT_EQ(LoadStageFile(12, message)->typeModeGame, 1);
    EXPECT_FALSE(session.ChangeMode(99, 1, message)) << "a vanished file is not recreated";
    EXPECT_FALSE(EditorFileExists(EditorFileKind::Stage, 99));
}

TEST_F(StageSessionTest, NewContentStandsWhereTheDesignerLooks) {
    ASSERT_TRUE(session.CreateStage(3, 4, {}, message));
    ASSERT_TRUE(session.Open(3, message));
    // The argument is the skin: it lands in idSkin, while the id of the base is 1002.
    auto base = session.AddBase(2);
    EXPECT_EQ(base->id, 1002);
    EXPECT_EQ(base->idSkin, 2);
    EXPECT_EQ(base->infoPosSpawnCustom->pos.x, StageSession::kBaseX);
    auto door = session.AddDoor(2);
    EXPECT_EQ(door->size.x, 0.5f);
    // The two points share an id and differ in type, so the type returned by the removal tells
    // which one went.
    session.AddSpawnPoint(4, 1);
    session.AddSpawnPoint(4, 2);
    EXPECT_EQ(session.RemoveSpawnPoint(4)->type, 1) << "the first with the id goes";
    EXPECT_TRUE(session.HasSpawnPoint(4));
}

TEST(WaveEditing, NormalWavesAreNumberedByPositionAndTriggerWavesByTheirTypedId) {
    WaveList waves;
    for (int i = 0; i < 3; ++i) AddNumberedWave(waves);
    auto third = waves[2];
    EXPECT_TRUE(MoveWave(waves, *third, -1));
    // Normal waves are numbered from 0 by their place in the list, so the third wave, moved up to
    // index 1, gets id 1.
    RenumberWaves(waves);
    EXPECT_EQ(waves[1], third);
    EXPECT_EQ(third->id, 1);
    EXPECT_FALSE(MoveWave(waves, *waves[0], -1));
    EXPECT_FALSE(MoveWave(waves, *waves[2], +1));

    WaveList triggers;
    std::string message;
    // Trigger waves keep the id they were typed with. A second 5 is refused as a duplicate, with a
    // message, and 0 is refused too.
    EXPECT_TRUE(AddTriggerWave(triggers, 5, 1, message));
    EXPECT_TRUE(AddTriggerWave(triggers, 2, 2, message));
    EXPECT_FALSE(AddTriggerWave(triggers, 5, 1, message));
    EXPECT_FALSE(message.empty());
    EXPECT_FALSE(AddTriggerWave(triggers, 0, 1, message));
    // Removing the first trigger wave does not renumber the one left, which is still 2.
    RemoveWave(triggers, *triggers[0]);
    EXPECT_EQ(triggers[0]->id, 2);

    // Titles count normal waves from 1, in 64 bits for the largest id a file can hold.
    EXPECT_EQ(WaveTitleNumber(*third, false), 2);
    EXPECT_EQ(WaveTitleNumber(*triggers[0], true), 2);
    // A normal wave's title is its id plus one, so the largest int gives 2147483648, which no
    // longer fits in 32 bits. A trigger wave's title is the id itself.
    third->id = 2147483647;
    EXPECT_EQ(WaveTitleNumber(*third, false), 2147483648LL);
}

TEST(WaveEditing, TheSummaryAddsAmountsPerUnitInFirstSeenOrder) {
    InfoWave wave;
    for (auto [id, amount] : {std::pair{3, 2}, {1, 1}, {3, 4}}) {
        AddWaveEntry(wave)->id = id;
        wave.listEnemys.back()->amount = amount;
    }
    // Unit 3 appears twice and adds up to 2 + 4 = 6. It stays ahead of unit 1 because it was seen
    // first; the list is not sorted by id.
    EXPECT_EQ(SummariseUnits(wave), (std::vector<std::pair<int, long long>>{{3, 6}, {1, 1}}));
    // The sum is now 2147483647 + 4, past the range of an int, so the totals have to be added in
    // 64 bits.
    wave.listEnemys[0]->amount = 2147483647;
    EXPECT_EQ(SummariseUnits(wave)[0].second, 2147483651LL);
    EXPECT_EQ(wave.listEnemys[1]->indexPosition, 1);
}

TEST(WaveEditing, ConditionsKeepTheirFlagsInStep) {
    InfoEnemyWave entry;
    auto help = AddEntryCondition(entry, true);
    auto die = AddEntryCondition(entry, false);
    EXPECT_EQ(help->type, 3);
    EXPECT_EQ(die->type, 1);
    EXPECT_TRUE(entry.isTriggerHelp && entry.isTriggerWave);
    // Each kind has its own flag: removing the last help condition clears isTriggerHelp and must
    // leave isTriggerWave set for the other.
    RemoveEntryCondition(entry, *help);
    EXPECT_FALSE(entry.isTriggerHelp);
    EXPECT_TRUE(entry.isTriggerWave);
}

TEST(FieldParsing, NonsenseKeepsTheValueAndNamesTheField) {
    struct Case {
        const char* text;
        bool ok;
        int want;
    };
    const Case cases[] = {{"12", true, 12},  {" -4 ", true, -4},        {"", true, 0},    {"12x", false, 7},
                          {"1.5", false, 7}, {"99999999999", false, 7}, {"abc", false, 7}};
    for (const Case& c : cases) {
        // Starts at 7, which no accepted text yields, so 7 afterwards means that the value was
        // left untouched. Empty text is accepted and reads as 0.
        int value = 7;
        std::string message;
        EXPECT_EQ(ReadIntField("Amount", c.text, value, message), c.ok) << c.text;
        EXPECT_EQ(value, c.want) << c.text;
        // The field's name has to be in the message exactly when the text was refused.
        EXPECT_EQ(message.find("Amount") != std::string::npos, !c.ok) << c.text;
    }
    float f = 2.0f;
    std::string message;
    // Text such as nan can be read as a float by the standard parsers, yet it is no usable delay,
    // so it is refused.
    EXPECT_FALSE(ReadFloatField("Delay", "nan", f, message));
    EXPECT_TRUE(ReadFloatField("Delay", "0.1", f, message));
    EXPECT_EQ(f, 0.1f);
}

}  // namespace
}  // namespace harrow
