/*
 * Pins down the exact text a data tree is saved as, and checks that the text can be read back.
 * Changes made on an ExampleTree pass to the saver with Stage() and to the store with Save(); the
 * stored string is then compared with the constants below. One test starts this binary again as a
 * child process, so the read-back shares no memory with the writer. The last tests feed in texts
 * that do not parse and follow where they are kept.
 */
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/time/date_time.h"
#include "framework/data/savers/data_manager.h"
#include "tests/framework/data/example_tree.h"
#include "tests/framework/data/save_fixture.h"

// POSIX leaves it to the program to declare this variable; RunChild copies the environment from
// it.
extern char** environ;

namespace harrow {
namespace {

// Carries the parent's store path to the child. Its presence is also what tells the read-back test
// to run.
const char* kChildPrefs = "HARROW_READBACK_PREFS";

// Each key is the dotted path of ids down the tree, and each value is text, even for numbers and
// lists.
const std::string kFirstSave =
    R"J([{"k":"1.1.1.0","v":"120"},{"k":"2.1","v":"[1,0,0]"},{"k":"2.2","v":"1/31/2024 5:04:03 PM"}])J";
// The changed number keeps its place at the front; the flag, saved for the first time, is
// appended.
const std::string kSecondSave =
    R"J([{"k":"1.1.1.0","v":"150"},{"k":"2.1","v":"[1,0,0]"},{"k":"2.2","v":"1/31/2024 5:04:03 PM"},)J"
    R"J({"k":"1.1.1.1","v":"True"}])J";
// The gear list takes four entries: its items, the last id 2, the freed ids [1] and the handed-out
// ids [1,2].
const std::string kEveryKind =
    R"J([{"k":"1.1.1.0","v":"120"},{"k":"2.1","v":"[1,0,0]"},{"k":"2.2","v":"1/31/2024 5:04:03 PM"},)J"
    R"J({"k":"3.0","v":"123456.8"},{"k":"3.1","v":"say \"hi\" \\ Đội"},)J"
    R"J({"k":"3.2","v":"{\"title\":\"north\",\"weight\":3}"},)J"
    R"J({"k":"3.3.0","v":"[{\"b\":9,\"id\":2,\"r\":1,\"l\":1,\"q\":1,\"slot\":2}]"},)J"
    R"J({"k":"3.3.1","v":"2"},{"k":"3.3.2","v":"[1]"},{"k":"3.3.3","v":"[1,2]"}])J";

using SavedGame = SaveTest;

void MakeFirstChanges(ExampleTree& t) {
    t.number->Value(120);
    t.list->Item(0, 1);
    // The stored text stops at whole seconds, so the 250 ms are lost and the child expects 5:04:03
    // PM exactly.
    t.date->Value(DateTime(2024, 1, 31, 17, 4, 3, 250));
}

TEST_F(SavedGame, FirstStartStoresOnlyTheSaverListAndTheWorkedExampleFollows) {
    DataSaver* main = DataSaverContainer::CreateSaver("main");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(Stored(DataSaverContainer::NOTHING), "main");
    EXPECT_FALSE(Preferences::Get().HasKey("main"));

    ExampleTree t;
    t.Load("main");
    MakeFirstChanges(t);
    // Save(false) writes only what has reached the saver, so the tree must be staged first.
    ASSERT_TRUE(t.Stage());
    main->Save(false);
    EXPECT_EQ(Stored("main"), kFirstSave);

    // The flag is set before the number, yet its index is 3: positions 0 to 2 were already taken
    // by the first save.
    t.flag->Value(true);
    t.number->Value(150);
    t.Stage();
    main->Save(false);
    EXPECT_EQ(Stored("main"), kSecondSave);
    EXPECT_EQ(t.number->Index(), 0);
    EXPECT_EQ(t.flag->Index(), 3);
}

void MakeEveryKindOfChange(ExampleTree& t) {
    MakeFirstChanges(t);
    t.ratio->Value(123456.789f);
    t.name->Value(std::string("say \"hi\" \\ Đội"));
    t.banner->Value(std::make_shared<Banner>(Banner{"north", 3}));
    // The two items get ids 1 and 2. Deleting 1 leaves one item while the last id stays 2, so the
    // save shows that the counter is stored apart from the items.
    for (int i = 0; i < 2; i++) {
        auto g = std::make_shared<Gear>();
        g->b = 9, g->r = 1, g->l = 1, g->q = 1, g->slot = 2;
        ASSERT_TRUE(t.gear->Insert(g));
    }
    ASSERT_TRUE(t.gear->Delete(1));
}

// The read-back half, run by the test below in a process of its own.
TEST_F(SavedGame, ChildProcessReadsEveryKindBack) {
    const char* prefs = std::getenv(kChildPrefs);
    if (!prefs) GTEST_SKIP() << "runs only as the child of TreeOfEveryKindIsReadBackByANewProcess";
    // Replaces the fixture's own empty store with the file the parent wrote.
    ASSERT_EQ(Preferences::UseFile(prefs), "");
    ASSERT_EQ(Stored("main"), kEveryKind);
    DataSaverContainer::CreateSaver("main");
    ExampleTree t;
    t.Load("main");
    EXPECT_EQ(t.number->Value(), 120);
    EXPECT_FALSE(t.flag->Value());
    EXPECT_EQ(*t.list->GetValues(), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(*t.date->Value(), DateTime(2024, 1, 31, 17, 4, 3));
    // The float was set to 123456.789 but saved with seven significant digits, so 123456.8 is what
    // returns.
    EXPECT_EQ(t.ratio->Value(), 123456.8f);
    EXPECT_EQ(*t.name->Value(), "say \"hi\" \\ Đội");
    EXPECT_EQ(t.banner->Value()->title, "north");
    EXPECT_EQ(t.banner->Value()->weight, 3);
    ASSERT_EQ(t.gear->Count(), 1);
    EXPECT_EQ(t.gear->Item(0)->Id(), 2);
    EXPECT_EQ(t.gear->Item(0)->slot, 2);
    EXPECT_EQ(t.gear->LastItemId(), 2);
    EXPECT_TRUE(t.gear->Buzzed(1));
    // Loading must not leave the banner marked as changed, whether or not Stage() reports anything
    // for the rest of the tree.
    EXPECT_FALSE(t.Stage() && t.banner->IsChanged());
}

int RunChild(const std::string& prefs) {
    std::string filter = "--gtest_filter=SavedGame.ChildProcessReadsEveryKindBack";
    // On Linux this path names the running executable, so the child is the same test binary,
    // narrowed by the filter to one test.
    std::string exe = "/proc/self/exe";
    std::vector<char*> argv{exe.data(), filter.data(), nullptr};
    std::vector<std::string> env;
    for (char** e = environ; *e; e++) env.emplace_back(*e);
    env.push_back(std::string(kChildPrefs) + "=" + prefs);
    // Pointers are taken only once env is complete: a later push_back could move the strings and
    // leave them dangling.
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    // The child's exit code, or -1 if it was ended by a signal. A skipped test also exits with 0,
    // so the variable must reach the child for a 0 to mean a read-back.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(SavedGame, TreeOfEveryKindIsReadBackByANewProcess) {
    DataSaver* main = DataSaverContainer::CreateSaver("main");
    ExampleTree t;
    t.Load("main");
    MakeEveryKindOfChange(t);
    t.Stage();
    main->Save(false);
    ASSERT_EQ(Stored("main"), kEveryKind);
    // The parent lets go of the store before the child opens the same file.
    Preferences::Close();
    EXPECT_EQ(RunChild(PrefsPath()), 0);
}

TEST_F(SavedGame, UnreadableSaveStartsWithDefaultsSaysSoAndKeepsTheText) {
    const std::string good = kFirstSave;
    // Half of a good save, well-formed JSON with the wrong value types, and text that is not JSON
    // at all.
    for (const std::string& bad :
         {good.substr(0, good.size() / 2), std::string("[{\"k\":1,\"v\":[]}]"), std::string("\x01garbage{")}) {
        Restart();
        log.entries.clear();
        // A text already kept aside is not replaced by a different one, so the slot is emptied
        // before each round.
        Preferences::Get().DeleteKey("main.unreadable");
        Preferences::Get().SetString("main", bad);
        Preferences::Get().Save();

        DataSaver* main = DataSaverContainer::CreateSaver("main");
        ExampleTree t;
        t.Load("main");
        EXPECT_EQ(t.number->Value(), 0) << bad;
        EXPECT_EQ(*t.list->GetValues(), (std::vector<int>{0, 0, 0}));
        EXPECT_NE(log.Errors().find("\"main\" cannot be read"), std::string::npos) << log.Errors();

        t.number->Value(7);
        t.Stage();
        // The saver now overwrites "main" with the one new value; the bad text must outlive that
        // write.
        main->Save(true);
        EXPECT_EQ(Stored("main"), R"J([{"k":"1.1.1.0","v":"7"}])J");
        EXPECT_EQ(Stored("main.unreadable"), bad);
    }
}

TEST_F(SavedGame, ASecondUnreadableTextDoesNotReplaceTheFirstKeptOne) {
    Preferences::Get().SetString("main", "[1");
    DataSaverContainer::CreateSaver("main");
    Restart();
    DataSaverContainer::CreateSaver("main");  // the same text again: kept once
    EXPECT_EQ(Stored("main.unreadable"), "[1");
    Restart();
    Preferences::Get().SetString("main", "{2");
    DataSaverContainer::CreateSaver("main");
    EXPECT_EQ(Stored("main.unreadable"), "[1");
    // The first slot is taken by "[1", so a different text goes under a name with a time stamp.
    // The manual clock stands still here, which makes the stamp predictable.
    std::string aside = "main.unreadable." + DateTime::Now().ToString("yyyyMMdd-HHmmss");
    EXPECT_EQ(Stored(aside), "{2");
}

}  // namespace
}  // namespace harrow
