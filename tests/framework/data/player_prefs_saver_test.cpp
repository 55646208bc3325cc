/*
 * Tests the key-value saver that keeps its values as text in one JSON list under a single
 * preference key. Values go through Set into the running instance, reach the store with SaveAll,
 * and are read back after NewRun has dropped the instance and reopened the store file. The
 * instance can outlive a test, so the fixture resets it on both sides.
 */
#include "framework/data/savers/player_prefs_saver.h"

#include "tests/framework/data/save_fixture.h"

namespace harrow {
namespace {

class PrefsSaverTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        PlayerPrefsSaver::ResetInstance();
    }
    void TearDown() override {
        PlayerPrefsSaver::ResetInstance();
        SaveTest::TearDown();
    }
    void NewRun() {
        PlayerPrefsSaver::ResetInstance();
        Restart();
    }
};

TEST_F(PrefsSaverTest, ValuesOfEveryKindSurviveASaveAndANewRun) {
    PlayerPrefsSaver::Set("level", 1);
    // A repeated key replaces its value in place, so "level" keeps position 0 and is listed once,
    // with 2.
    PlayerPrefsSaver::Set("level", 2);
    PlayerPrefsSaver::Set("speed", 2.5f);
    PlayerPrefsSaver::Set("name", "ada");
    PlayerPrefsSaver::Set("muted", true);
    PlayerPrefsSaver::Set("spawn", Vector3{1, 2, 3});
    PlayerPrefsSaver::Set("aim", Vector2{4, 5});
    EXPECT_EQ(PlayerPrefsSaver::FindIndex("level"), 0);
    PlayerPrefsSaver::SaveAll();
    EXPECT_EQ(Stored(PlayerPrefsSaver::KEY),
              R"({"data":[{"k":"level","v":"2"},{"k":"speed","v":"2.5"},{"k":"name","v":"ada"},)"
              R"({"k":"muted","v":"True"},{"k":"spawn","v":"{\"x\":1.0,\"y\":2.0,\"z\":3.0}"},)"
              R"({"k":"aim","v":"{\"x\":4.0,\"y\":5.0,\"z\":0.0}"}]})");
    NewRun();
    EXPECT_EQ(PlayerPrefsSaver::GetString("level"), "2");
    EXPECT_FLOAT_EQ(PlayerPrefsSaver::GetNumber("speed"), 2.5f);
    EXPECT_TRUE(PlayerPrefsSaver::GetBoolean("muted", false));
    EXPECT_EQ(PlayerPrefsSaver::GetVector3("spawn", {}), (Vector3{1, 2, 3}));
    EXPECT_EQ(PlayerPrefsSaver::GetVector2("aim", {}), (Vector2{4, 5}));
    // Text that does not parse as the requested type yields the caller's default: "ada" is no
    // number, so 7 comes back.
    EXPECT_FLOAT_EQ(PlayerPrefsSaver::GetNumber("name", 7.0f), 7.0f);
    EXPECT_EQ(PlayerPrefsSaver::GetVector3("name", {9, 9, 9}), (Vector3{9, 9, 9}));
    // With an int as first argument Set addresses a position, and 10 is past the six entries.
    EXPECT_THROW(PlayerPrefsSaver::Set(10, 1), std::out_of_range);
}

TEST_F(PrefsSaverTest, SavingWithoutAChangeWritesNothingAndDeleteAllKeepsTheRunsValues) {
    PlayerPrefsSaver::Set("gold", 5);
    PlayerPrefsSaver::SaveAll();
    // The marker shows whether SaveAll writes: with no change since the last save it must survive.
    Preferences::Get().SetString(PlayerPrefsSaver::KEY, "untouched");
    PlayerPrefsSaver::SaveAll();
    EXPECT_EQ(Stored(PlayerPrefsSaver::KEY), "untouched");
    // Only the stored list goes; the running instance still answers "5" until a new run loads from
    // the store.
    PlayerPrefsSaver::DeleteAll();
    EXPECT_EQ(PlayerPrefsSaver::GetString("gold"), "5");
    Preferences::Get().Save();
    NewRun();
    EXPECT_EQ(PlayerPrefsSaver::FindIndex("gold"), -1);
}

TEST_F(PrefsSaverTest, AnUnreadableStoredListStartsEmptyAndIsKeptAside) {
    // A list cut off in the middle. The same text must still be found under the ".unreadable" key
    // after SaveAll has stored a new list.
    Preferences::Get().SetString(PlayerPrefsSaver::KEY, "{\"data\":[{\"k\":");
    Preferences::Get().Save();
    NewRun();
    EXPECT_EQ(PlayerPrefsSaver::FindIndex("gold"), -1);
    EXPECT_NE(log.Errors().find("llkauliur"), std::string::npos);
    PlayerPrefsSaver::Set("gold", 1);
    PlayerPrefsSaver::SaveAll();
    EXPECT_EQ(Stored(PlayerPrefsSaver::KEY + ".unreadable"), "{\"data\":[{\"k\":");
}

}  // namespace
}  // namespace harrow
