/*
 * Writes preferences through one PreferenceStore and checks most results through a second one,
 * because the writing store also answers from changes it has not saved yet. Open answers with an
 * error text that is empty on success, and Save with a bool. Failures come from outside the store:
 * damaged bytes, a folder in the journal's place, a removed folder, FullDisk, lost write access,
 * and a forked writer that is killed. LogCapture keeps the console quiet and collects the error
 * entries that are searched for paths. The last test changes process-wide state, so it closes the
 * store and resets the data folder.
 */
#include "engine/storage/preference_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "engine/storage/files.h"
#include "tests/engine/storage/full_disk.h"
#include "tests/engine/storage/temp_folder.h"

namespace harrow {
namespace {

// The outcome of the read is dropped, so a caller that depends on it must check the text itself,
// as the damage test does with its size check.
std::string Slurp(const std::string& path) {
    std::string text;
    std::string error;
    ReadTextFile(path, text, error);
    return text;
}

// Tells a file that was moved aside by the ".damaged-" in its name. The entries serve as paths as
// they are, so they can go straight to Slurp.
std::vector<std::string> DamagedCopies(const TempFolder& temp) {
    std::vector<std::string> found;
    for (const std::string& file : ListFiles(temp.Path())) {
        if (file.find(".damaged-") != std::string::npos) found.push_back(file);
    }
    return found;
}

TEST(PreferenceStore, SavedValuesComeBackTypedAfterReopening) {
    TempFolder temp;
    std::string path = temp / "prefs.db";
    {
        PreferenceStore store;
        ASSERT_EQ(store.Open(path), "");
        store.SetString("name", "Tiến");
        // The lowest int, written as a subtraction because 2147483648 does not fit in an int and
        // negating it would give a wider type.
        store.SetInt("coins", -2147483647 - 1);
        // 0.1f has no exact binary form, so the exact comparison after reopening fails if storing
        // the value rounds it.
        store.SetFloat("volume", 0.1f);
        EXPECT_EQ(store.GetInt("coins"), -2147483647 - 1) << "pending values read back before Save";
        ASSERT_TRUE(store.Save());
    }
    // The writing store is gone by now, so these values can only come from the file.
    PreferenceStore store;
    ASSERT_EQ(store.Open(path), "");
    EXPECT_EQ(store.GetString("name"), "Tiến");
    EXPECT_EQ(store.GetInt("coins"), -2147483647 - 1);
    EXPECT_EQ(store.GetFloat("volume"), 0.1f);
    // Another type's read gives the default, as the platform store does.
    EXPECT_EQ(store.GetString("coins", "none"), "none");
    EXPECT_EQ(store.GetInt("volume", 7), 7);
    EXPECT_EQ(store.GetFloat("name", 2.5f), 2.5f);
    EXPECT_EQ(store.GetInt("absent", 3), 3);
    EXPECT_TRUE(store.HasKey("coins"));
    EXPECT_FALSE(store.HasKey("absent"));
}

TEST(PreferenceStore, ChangesReachTheFileOnlyOnSave) {
    TempFolder temp;
    std::string path = temp / "prefs.db";
    PreferenceStore store;
    ASSERT_EQ(store.Open(path), "");
    store.SetInt("kept", 1);
    store.SetInt("dropped", 2);
    ASSERT_TRUE(store.Save());
    store.DeleteKey("dropped");
    store.SetInt("unsaved", 3);

    // A second store on the same path stands for the next start of the program: it sees the last
    // save, not what `store` still holds.
    PreferenceStore other;
    ASSERT_EQ(other.Open(path), "");
    EXPECT_TRUE(other.HasKey("dropped"));
    EXPECT_FALSE(other.HasKey("unsaved"));

    ASSERT_TRUE(store.Save());
    // `other` read the file before this save, so it has to open the path again to see the change.
    ASSERT_EQ(other.Open(path), "");
    EXPECT_FALSE(other.HasKey("dropped"));
    EXPECT_EQ(other.GetInt("unsaved"), 3);

    // The wipe and the new value go into one save, and their order counts: "kept" must vanish
    // while "after", set later, survives.
    store.DeleteAll();
    store.SetInt("after", 4);
    ASSERT_TRUE(store.Save());
    ASSERT_EQ(other.Open(path), "");
    EXPECT_FALSE(other.HasKey("kept"));
    EXPECT_EQ(other.GetInt("after"), 4);
}

TEST(PreferenceStore, ADamagedFileIsMovedAsideAndTheStoreStartsAfresh) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string realDatabase;
    {
        TempFolder temp;
        PreferenceStore store;
        ASSERT_EQ(store.Open(temp / "p.db"), "");
        // The values alone take 200 * 100 = 20000 bytes, which carries the file well past the 8192
        // bytes required below.
        for (int i = 0; i < 200; i++) store.SetString("key" + std::to_string(i), std::string(100, 'v'));
        ASSERT_TRUE(store.Save());
        realDatabase = Slurp(temp / "p.db");
    }
    ASSERT_GT(realDatabase.size(), 8192u);
    std::string scrambledPages = realDatabase;
    // The first 4096 bytes stay whole, so the SQLite header still looks right and the damage lies
    // further in. Each later byte becomes the low eight bits of i * 7: 4096 * 7 = 28672 gives 0,
    // then come 7 and 14.
    for (size_t i = 4096; i < scrambledPages.size(); i++) scrambledPages[i] = static_cast<char>(i * 7);
    std::string brokenHeader = realDatabase;
    // The replacement is 16 bytes long, like SQLite's own header text, so every later byte keeps
    // its offset.
    brokenHeader.replace(0, 16, "not a database!!");
    const Case cases[] = {
        {"a text file", "{\"coins\": 10}\n"},
        {"a database whose pages are scrambled", scrambledPages},
        {"a database whose header is broken", brokenHeader},
    };
    for (const Case& c : cases) {
        TempFolder temp;
        std::string path = temp / "prefs.db";
        // The unnamed stream closes at the end of this statement, so the bytes are in the file
        // before Open reads it.
        std::ofstream(path, std::ios::binary) << c.bytes;
        LogCapture log;
        PreferenceStore store;
        EXPECT_EQ(store.Open(path), "") << c.name;
        // "key1" was in the real database that two of the cases are made from, so finding it would
        // mean that old content leaked into the fresh store.
        EXPECT_FALSE(store.HasKey("key1")) << c.name;
        auto copies = DamagedCopies(temp);
        ASSERT_EQ(copies.size(), 1u) << c.name;
        EXPECT_EQ(Slurp(copies[0]), c.bytes) << c.name;
        EXPECT_NE(log.Errors().find(path), std::string::npos) << c.name;
        EXPECT_NE(log.Errors().find(copies[0]), std::string::npos) << c.name;
        store.SetInt("fresh", 1);
        EXPECT_TRUE(store.Save()) << c.name;
    }
}

TEST(PreferenceStore, ASecondDamageInTheSameSecondDoesNotOverwriteTheFirstCopy) {
    TempFolder temp;
    std::string path = temp / "prefs.db";
    LogCapture log;
    for (const char* junk : {"first junk", "second junk"}) {
        // The name exists already in the second round, so truncating replaces whatever the first
        // round's store left there with new junk.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << junk;
        PreferenceStore store;
        EXPECT_EQ(store.Open(path), "");
    }
    auto copies = DamagedCopies(temp);
    ASSERT_EQ(copies.size(), 2u);
    // Comparing the two copies with each other avoids relying on the order in which they are
    // listed.
    EXPECT_NE(Slurp(copies[0]), Slurp(copies[1]));
}

TEST(PreferenceStore, AFailedSaveReportsFalseAndKeepsTheFormerContent) {
    TempFolder temp;
    std::string path = temp / "prefs.db";
    PreferenceStore store;
    ASSERT_EQ(store.Open(path), "");
    store.SetInt("level", 1);
    store.SetString("hero", "old");
    ASSERT_TRUE(store.Save());

    // A folder where the journal must go makes the commit fail, as a read-only or full disk does.
    std::filesystem::create_directory(path + "-journal");
    store.SetInt("level", 2);
    store.SetString("hero", "new");
    {
        LogCapture log;
        EXPECT_FALSE(store.Save());
        EXPECT_NE(log.Errors().find(path), std::string::npos) << log.Errors();
    }
    EXPECT_EQ(store.GetInt("level"), 2) << "the changes stay pending";
    std::filesystem::remove(path + "-journal");

    // Both keys were changed before the failed save, so the file must still hold 1 with "old". A
    // mix such as 1 with "new" would mean that half a save got through.
    PreferenceStore reader;
    ASSERT_EQ(reader.Open(path), "");
    EXPECT_EQ(reader.GetInt("level"), 1);
    EXPECT_EQ(reader.GetString("hero"), "old");

    // Nothing is set between the failed save and this one, so the new values can only come from
    // the changes that stayed pending.
    EXPECT_TRUE(store.Save());
    ASSERT_EQ(reader.Open(path), "");
    EXPECT_EQ(reader.GetInt("level"), 2);
    EXPECT_EQ(reader.GetString("hero"), "new");
}

// The data folder removed while the game runs: the next save makes it again and writes every value, not only
// the changed ones; a folder that cannot be made again (a file in its place) is reported once, and the first save
// after it clears writes everything.
TEST(PreferenceStore, ASaveIntoARemovedFolderMakesItAgainAndWritesEveryValue) {
    TempFolder temp;
    std::string folder = temp / "data";
    std::string path = folder + "/prefs.db";
    ASSERT_TRUE(MakeFolders(folder));
    PreferenceStore store;
    ASSERT_EQ(store.Open(path), "");
    std::vector<SaveFailure::Cause> told;
    store.onFailure = [&](const SaveFailure& f) { told.push_back(f.cause); };
    store.SetInt("gems", 80);
    store.SetString("profile", "whole");
    ASSERT_TRUE(store.Save());
    LogCapture log;

    std::filesystem::remove_all(folder);
    // Only "gems" changes from here on. "profile" was last set before the folder first vanished,
    // so the reader at the end finds it only if a save writes unchanged values too.
    store.SetInt("gems", 160);
    EXPECT_TRUE(store.Save()) << log.Errors();

    std::filesystem::remove_all(folder);
    std::ofstream(folder) << "a file where the folder was";
    store.SetInt("gems", 240);
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.Save());
    // One entry for the whole run so far: the save that made the folder again reported nothing,
    // and the second failure in a row was not repeated.
    EXPECT_EQ(told, std::vector<SaveFailure::Cause>{SaveFailure::Cause::FolderGone}) << "told once";
    EXPECT_NE(log.Errors().find(folder + " is gone"), std::string::npos) << log.Errors();

    std::filesystem::remove(folder);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(store.LastFailure().cause, SaveFailure::Cause::None);
    PreferenceStore reader;
    ASSERT_EQ(reader.Open(path), "");
    EXPECT_EQ(reader.GetInt("gems"), 240);
    EXPECT_EQ(reader.GetString("profile"), "whole");
}

// A full disk: each save fails and keeps its changes, the cause is told once, and the first save after space is
// freed writes everything that waited.
TEST(PreferenceStore, AFullDiskIsToldOnceAndTheSaveAfterItClearsWritesWhatWaited) {
    // Has to exist before a store opens, since SQLite picks its default file system at that
    // moment, and must outlive the open files, which point back to it. Being declared first, it is
    // destroyed last.
    FullDisk disk;
    TempFolder temp;
    std::string path = temp / "prefs.db";
    LogCapture log;
    {
        PreferenceStore store;
        ASSERT_EQ(store.Open(path), "");
        std::vector<SaveFailure::Cause> told;
        store.onFailure = [&](const SaveFailure& f) { told.push_back(f.cause); };
        store.SetInt("gems", 80);
        ASSERT_TRUE(store.Save());

        disk.full = true;
        store.SetInt("gems", 160);
        EXPECT_FALSE(store.Save());
        // A second change joins the first while the disk is still full, so the save that succeeds
        // has two separate changes to deliver.
        store.SetString("chest", "opened");
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(told, std::vector<SaveFailure::Cause>{SaveFailure::Cause::DiskFull});
        EXPECT_NE(log.Errors().find("(the disk is full)"), std::string::npos) << log.Errors();

        disk.full = false;
        EXPECT_TRUE(store.Save());
    }
    PreferenceStore reader;
    ASSERT_EQ(reader.Open(path), "");
    EXPECT_EQ(reader.GetInt("gems"), 160);
    EXPECT_EQ(reader.GetString("chest"), "opened");
}

// Unlike a folder that vanishes after a good open, one that was never there makes Open fail.
// Values still work in memory, Save reports false, and nothing is moved aside as damaged.
TEST(PreferenceStore, AnUnopenableFileFailsOpenAndSave) {
    TempFolder temp;
    LogCapture log;
    PreferenceStore store;
    std::string path = temp / "missing/prefs.db";
    EXPECT_NE(store.Open(path), "");
    store.SetInt("level", 1);
    EXPECT_EQ(store.GetInt("level"), 1);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(DamagedCopies(temp).empty());
}

TEST(PreferenceStore, AStoreInAReadOnlyFolderLoadsSaysSoAndLeavesTheFileAlone) {
    TempFolder temp;
    std::string path = temp / "prefs.db";
    {
        PreferenceStore store;
        ASSERT_EQ(store.Open(path), "");
        store.SetInt("level", 7);
        ASSERT_TRUE(store.Save());
    }
    // Under root the child runs as another user, who needs the read right for others that the
    // umask may have withheld.
    chmod(path.c_str(), 0644);
    std::string before = Slurp(path);
    // An EXPECT in the forked child would not reach the parent's results, so each failed step has
    // its own exit code: 1 for a wrong load, 2 for a log without the path, 3 for a save that
    // claims success.
    int result = RunWithoutWriteAccess(temp.Path(), [&] {
        LogCapture log;
        PreferenceStore store;
        if (!store.Open(path).empty() || store.GetInt("level") != 7) return 1;
        if (log.Errors().find(path) == std::string::npos) return 2;
        store.SetInt("level", 8);
        return store.Save() ? 3 : 0;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Slurp(path), before);
    EXPECT_TRUE(DamagedCopies(temp).empty());
}

// Commits numbered states forever; each state writes several keys that must agree.
[[noreturn]] void CommitStatesUntilKilled(const std::string& path) {
    Log::SetConsole(false);
    PreferenceStore store;
    // _exit skips the exit handlers and buffered output that the child inherited from the test
    // process.
    if (!store.Open(path).empty()) _exit(2);
    // Goes on from the last committed state, so the numbers keep rising over the rounds that share
    // one file.
    for (int n = store.GetInt("state") + 1; n < 10000000; n++) {
        store.SetInt("state", n);
        store.SetString("text", std::to_string(n));
        // Every n here is below 2^24 = 16777216, so the float holds it exactly and the check can
        // compare without a tolerance.
        store.SetFloat("half", static_cast<float>(n) / 2.0f);
        for (int k = 0; k < 8; k++) store.SetInt("copy" + std::to_string(k), n);
        // Makes deletions part of the commits as well: state 6 has no "odd", state 7 has "odd" =
        // 7.
        if (n % 3 == 0) store.DeleteKey("odd");
        if (n % 3 != 0) store.SetInt("odd", n);
        if (!store.Save()) _exit(3);
    }
    _exit(0);
}

void ExpectOneWholeState(const PreferenceStore& store, int state) {
    // State 0 means that the writer was killed before its first commit, so no other key may be
    // there either.
    if (state == 0) {
        EXPECT_FALSE(store.HasKey("text")) << "keys without a state";
        return;
    }
    EXPECT_EQ(store.GetString("text"), std::to_string(state));
    EXPECT_EQ(store.GetFloat("half"), static_cast<float>(state) / 2.0f);
    for (int k = 0; k < 8; k++) EXPECT_EQ(store.GetInt("copy" + std::to_string(k)), state) << k;
    EXPECT_EQ(store.HasKey("odd"), state % 3 != 0);
    if (state % 3 != 0) {
        EXPECT_EQ(store.GetInt("odd"), state);
    }
}

TEST(PreferenceStore, AWriterKilledMidCommitLeavesOneWholeCommittedState) {
    TempFolder temp;
    std::string path = temp / "prefs.db";
    std::mt19937 random(20270104);
    std::uniform_int_distribution<int> killAfterMicros(2000, 40000);
    int lastState = 0;
    for (int round = 0; round < 8; round++) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        // Never returns in the child, so only the parent reaches the lines below.
        if (child == 0) CommitStatesUntilKilled(path);
        std::this_thread::sleep_for(std::chrono::microseconds(killAfterMicros(random)));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the writer is really gone, so that it can neither write nor hold a lock when
        // the store opens.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Every way out of the writer's own code is a normal exit, so this also catches a failed
        // open or save in the child.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;

        LogCapture log;
        PreferenceStore store;
        ASSERT_EQ(store.Open(path), "");
        // A kill can leave a half-finished journal behind. That is an ordinary recovery, not
        // damage, so no copy may appear.
        EXPECT_TRUE(DamagedCopies(temp).empty()) << "round " << round;
        int state = store.GetInt("state");
        // Equal is allowed because a round may end before its first commit. A lower number would
        // mean that a committed state was lost.
        EXPECT_GE(state, lastState) << "round " << round;
        ExpectOneWholeState(store, state);
        lastState = state;
    }
    EXPECT_GT(lastState, 0) << "no commit finished in any round";
    RecordProperty("commits", lastState);
}

TEST(PreferenceStore, TheProcessStoreOpensInTheDataFolderOrTheChosenFile) {
    TempFolder temp;
    SetDataFolder(temp / "data");
    // Drops any store opened earlier in this process, so the next Get opens one under the new data
    // folder.
    Preferences::Close();
    Preferences::Get().SetInt("opened", 1);
    EXPECT_TRUE(Preferences::Get().Save());
    // The test never makes the "data" folder itself, so finding the file also shows that the calls
    // above made it.
    EXPECT_TRUE(FileExists(temp / "data/preferences.db"));

    EXPECT_EQ(Preferences::UseFile(temp / "other.db"), "");
    EXPECT_FALSE(Preferences::Get().HasKey("opened"));
    EXPECT_EQ(Preferences::Get().Path(), temp / "other.db");
    Preferences::Close();
    // Closing also forgets the file chosen by UseFile: Get is back at the data folder's file,
    // where "opened" was saved.
    EXPECT_EQ(Preferences::Get().GetInt("opened"), 1);
    // Closes the store before its folder is removed at the end of the test.
    Preferences::Close();
    SetDataFolder("");
}

}  // namespace
}  // namespace harrow
