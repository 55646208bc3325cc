/*
 * Tests the path from saver to store: key order, when a save really writes, the list of savers,
 * backup and import, and the file store used when USE_BINARY is set. Later tests drive the same
 * path through a DataManager, which stages its main groups and decides by game time whether an
 * unforced save may go through. Many checks put a marker text in the store or read the logged
 * errors to tell a skipped write from a real one. The final test makes the disk run full and
 * expects the failed write to be made up.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/time/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "framework/data/savers/binary_saver.h"
#include "framework/data/savers/data_manager.h"
#include "tests/engine/storage/full_disk.h"
#include "tests/framework/data/example_tree.h"
#include "tests/framework/data/save_fixture.h"

namespace harrow {
namespace {

using Savers = SaveTest;

TEST_F(Savers, KeysCompareByTheirNumbersPartByPart) {
    // As text "2.10" would sort before "2.9"; by number 10 is above 9. Only the parts both keys
    // have are compared, so "1" and "1.5" count as equal.
    const std::vector<std::tuple<std::string, std::string, int>> cases = {
        {"2.10", "2.9", 1}, {"10.1", "9.5", 1}, {"1.1", "1.1", 0}, {"1", "1.5", 0}, {"3.0", "3.1", -1}};
    for (const auto& [a, b, expected] : cases) {
        EXPECT_EQ(KeyValue(a, "").CompareTo(KeyValue(b, "")), expected) << a << " vs " << b;
    }
}

TEST_F(Savers, SavingWritesOnlyAChangedListUnlessForced) {
    DataSaver* saver = DataSaverContainer::CreateSaver("main");
    // An id can be registered once; the second request logs an error and returns null, and the
    // first saver stays in use.
    EXPECT_EQ(DataSaverContainer::CreateSaver("main"), nullptr);
    EXPECT_EQ(log.Errors(), "Saver main Existed\n");
    saver->Save(false);
    EXPECT_FALSE(Preferences::Get().HasKey("main"));
    // Forcing writes even an untouched list, which is stored as "[]" rather than left out.
    saver->Save(true);
    EXPECT_EQ(Stored("main"), "[]");
    EXPECT_EQ(saver->Set("9.1", "a"), 0);
    saver->Save(false);
    // Overwrites the store behind the saver's back, so that the next save is visible if it
    // happens.
    Preferences::Get().SetString("main", "elsewhere");
    EXPECT_EQ(saver->Set("9.1", "a"), 0);  // the same text still counts as a change
    saver->Save(false);
    EXPECT_EQ(Stored("main"), R"J([{"k":"9.1","v":"a"}])J");
    EXPECT_EQ(saver->GetSavedData(), Stored("main"));
    // Position 3 is past the single entry: writing there throws, while reading gives an empty
    // optional.
    EXPECT_THROW(saver->Set(3, "x"), std::out_of_range);
    EXPECT_EQ(saver->Get(3), std::nullopt);
}

TEST_F(Savers, RemoveKeysTakesTheHighestPositionFirst) {
    DataSaver* saver = DataSaverContainer::CreateSaver("main");
    for (int i = 0; i < 6; i++) saver->Set("1." + std::to_string(i), std::to_string(i));
    // The caller's vector is itself sorted downwards. Removing 4, then 2, then 1 leaves the
    // remaining positions valid; with 1 removed first, the entry at 4 would already have moved to
    // 3.
    std::vector<int> positions{1, 4, 2};
    saver->RemoveKeys(positions);
    EXPECT_EQ(positions, (std::vector<int>{4, 2, 1}));
    EXPECT_EQ(saver->GetCurrentData(), R"J([{"k":"1.0","v":"0"},{"k":"1.3","v":"3"},{"k":"1.5","v":"5"}])J");
}

TEST_F(Savers, TheSaverListKeepsEachIdOnceInOrderOfCreation) {
    // The list of savers is one string of ids joined by colons. "example" is already in it and is
    // not added again.
    Preferences::Get().SetString(DataSaverContainer::NOTHING, "main:example");
    DataSaverContainer::StoreSaverKey("example");
    DataSaverContainer::StoreSaverKey("third");
    EXPECT_EQ(DataSaverContainer::GetSaverKeys(), (std::vector<std::string>{"main", "example", "third"}));
    Preferences::Get().SetString("main", R"J([{"k":"1","v":"2"}])J");
    // Each saver's whole text becomes one string value, so its quotes are escaped a second time.
    // Savers with nothing stored still appear, with an empty value.
    EXPECT_EQ(DataSaverContainer::GetAllData(),
              R"J([{"k":"main","v":"[{\"k\":\"1\",\"v\":\"2\"}]"},{"k":"example","v":""},{"k":"third","v":""}])J");
}

TEST_F(Savers, ImportReplacesTheStoredTextsAndTheTreeKeepsThem) {
    DataSaverContainer::CreateSaver("main");
    auto& object = CreateObject("data");
    auto& manager = object.AddComponent<DataManager>();
    ExampleTree t;
    manager.AddMainDataGroup(t.one, *DataSaverContainer::GetSaver("main"));
    manager.AddMainDataGroup(t.two, *DataSaverContainer::GetSaver("main"));
    manager.Init();
    t.big->Value(4);
    // Staging and writing must come before the backup, which then holds 4 for "big" and no entry
    // for "number".
    manager.Save(true);
    std::string backup = folder / "backup.json";
    DataSaverContainer::BackupData(backup);

    t.big->Value(11);
    t.number->Value(3);
    manager.Save(true);
    // Restoring replaces the stored texts; the tree takes over the values with the Reload below.
    DataSaverContainer::RestoreData(backup);
    EXPECT_NE(log.entries.back().message.find("Restored main\n"), std::string::npos);
    manager.Reload(true);
    EXPECT_EQ(t.big->Value(), 4);
    // The backup has no entry for the number, so it falls back to its default instead of keeping
    // 3.
    EXPECT_EQ(t.number->Value(), 0);
    t.flag->Value(true);
    manager.Save(true);
    // Saving after the import adds to the restored entries. Neither the 11 nor the number's entry
    // from before the restore comes back.
    EXPECT_EQ(Stored("main"), R"J([{"k":"1.2","v":"4"},{"k":"1.1.1.1","v":"True"}])J");
    EXPECT_THROW(DataSaverContainer::RestoreData(folder / "missing.json"), std::runtime_error);
}

TEST_F(Savers, TheFileStoreRefusesImportedKeysThatLeaveTheDataFolder) {
    DataSaverContainer::USE_BINARY = true;
    // In the file store a key becomes a file name, so keys with a path separator or ".." are
    // refused. The refusal is per key: "good" from the same import is still stored.
    DataSaverContainer::ImportData(
        R"J([{"k":"../escape","v":"x"},{"k":"a/b","v":"y"},{"k":"..","v":"z"},{"k":"good","v":"w"}])J");
    EXPECT_EQ(DataSaverContainer::GetData("good"), "w");
    EXPECT_TRUE(FileExists(folder / "good.sav"));
    EXPECT_FALSE(FileExists(folder.Path() + "/../escape.sav"));
    EXPECT_EQ(DataSaverContainer::GetData("missing"), "");
    EXPECT_NE(log.Errors().find("\"../escape\""), std::string::npos);
    EXPECT_NE(log.Errors().find("\"a/b\""), std::string::npos);
}

TEST_F(Savers, AFileStoreEntryThatDoesNotReadIsMovedAsideBeforeTheSaverWritesOverIt) {
    DataSaverContainer::USE_BINARY = true;
    std::string error;
    // The stored file breaks off inside its JSON, as if it had been only partly written.
    ASSERT_TRUE(WriteFileAtomically(folder / "main.sav", R"J({"text":"[{\"k)J", error));
    DataSaver* saver = DataSaverContainer::CreateSaver("main");
    EXPECT_TRUE(saver->DataList().empty());
    saver->Set("1", "2");
    saver->Save(false);
    std::vector<std::string> files = ListFiles(folder.Path());
    // The name after "damaged-" is not fixed, so the file is looked up by its prefix. It must hold
    // the original bytes, and the log must name its path.
    auto aside = std::find_if(files.begin(), files.end(),
                              [](const std::string& f) { return f.find("main.sav.damaged-") != std::string::npos; });
    ASSERT_NE(aside, files.end());
    std::string kept;
    ASSERT_TRUE(ReadTextFile(*aside, kept, error));
    EXPECT_EQ(kept, R"J({"text":"[{\"k)J");
    EXPECT_NE(log.Errors().find(*aside), std::string::npos);
    EXPECT_EQ(DataSaverContainer::GetData("main"), R"J([{"k":"1","v":"2"}])J");
}

class Manager : public SaveTest {
protected:
    // The saver has to exist before the groups are tied to it, and both groups are added before
    // Init() runs.
    void SetUp() override {
        SaveTest::SetUp();
        DataSaver* saver = DataSaverContainer::CreateSaver("main");
        manager = &CreateObject("data").AddComponent<DataManager>();
        manager->AddMainDataGroup(tree.one, *saver);
        manager->AddMainDataGroup(tree.two, *saver);
        manager->Init();
    }
    // Game time moves with frames; whole seconds keep the sums exact.
    void RunTo(float seconds) {
        while (Time::TimeSinceStart() < seconds) Frames(1, std::min(0.25f, seconds - Time::TimeSinceStart()));
    }
    ExampleTree tree;
    DataManager* manager = nullptr;
};

TEST_F(Manager, UnforcedSavesWaitTenSecondsAfterTheLastWrite) {
    // The wait must be longer than ten seconds: after the write at 10.5, a save at 20.5 is exactly
    // 10 s later and is held back, while 20.75 goes through.
    const std::vector<std::tuple<float, bool>> steps = {
        {5.0f, false}, {10.5f, true}, {20.5f, false}, {20.75f, true}, {23.0f, false}};
    int value = 0;
    for (const auto& [at, writes] : steps) {
        RunTo(at);
        tree.big->Value(++value);
        manager->Save(false);
        EXPECT_EQ(Stored("main").find(std::to_string(value)) != std::string::npos, writes) << at;
    }
    manager->Save(true);  // the change held back at 23 s
    EXPECT_NE(Stored("main").find("\"v\":\"5\""), std::string::npos);
    RunTo(24.0f);
    // Forcing skips the wait, but the manager still needs a change to write, so the last save time
    // stays at 23.
    manager->Save(true);
    EXPECT_EQ(manager->LastTimeSave(), 23.0f);  // nothing new: nothing written
}

TEST_F(Manager, PauseSavesUnforcedAndQuitForced) {
    // Past the first ten seconds, so the unforced save on pause is allowed to write.
    RunTo(11.0f);
    tree.big->Value(1);
    Loop::SetPaused(true);
    EXPECT_NE(Stored("main"), "");
    Loop::SetPaused(false);
    // Only 4 s after that write: the pause holds value 2 back, and quitting, which forces the
    // save, stores it.
    RunTo(15.0f);
    tree.big->Value(2);
    Loop::SetPaused(true);
    EXPECT_EQ(Stored("main").find("\"v\":\"2\""), std::string::npos);
    Loop::Quit();
    EXPECT_NE(Stored("main").find("\"v\":\"2\""), std::string::npos);
}

TEST_F(Manager, DuplicateMainGroupsAreLoggedAndKept) {
    DataManager second;
    auto a = std::make_shared<DataGroup>(4), b = std::make_shared<DataGroup>(4);
    second.AddMainDataGroup(a, *DataSaverContainer::GetSaver("main"));
    second.AddMainDataGroup(b, *DataSaverContainer::GetSaver("main"));
    // The duplicate is reported but not dropped: b is still loaded and gets its key.
    EXPECT_EQ(log.Errors(), "Main Data Group with id 4 is already existed\n");
    second.Load();
    EXPECT_EQ(b->Key(), "4");
    EXPECT_EQ(DataManager::LoadFile("Data/NoSuchTable"), "");
    EXPECT_NE(log.Errors().find("File Data/NoSuchTable not found"), std::string::npos);
}

// The disk is SQLite's stand-in that fills up on demand; the store opens on it in SetUp.
class ManagerOnAFullDisk : public Manager {
protected:
    // As a member it exists before SetUp() opens the store, and is destroyed only after TearDown()
    // has closed it.
    FullDisk disk;
};

TEST_F(ManagerOnAFullDisk, WhatASaveCouldNotWriteIsWrittenByTheFirstSaveAfterTheDiskHasRoom) {
    disk.full = true;
    tree.big->Value(80);
    // This write fails for lack of room. The change has already left the tree by then, so the
    // saver must keep it pending for the next save.
    manager->Save(true);
    disk.full = false;
    manager->Save(true);  // nothing new to stage
    // A second store object reads the file itself, so the value cannot come from what the first
    // one holds in memory.
    PreferenceStore reader;
    ASSERT_EQ(reader.Open(PrefsPath()), "");
    EXPECT_NE(reader.GetString("main").find("\"v\":\"80\""), std::string::npos) << reader.GetString("main");
}

}  // namespace
}  // namespace harrow
