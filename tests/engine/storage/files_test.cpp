/*
 * Tests the file helpers against real files in temporary folders. They cover mapping Windows paths
 * below a root, finding the desktop and data folders, replacing a file in one piece, listing and
 * deleting, and the lock that keeps two copies off one data folder. Failures are checked through
 * the error text as well as the result, since it must name the path. Tests that change
 * process-wide state, such as folders, environment variables or limits, put it back before they
 * end.
 */
#include "engine/storage/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/engine/storage/temp_folder.h"

namespace harrow {
namespace {

// Returns empty text when the file cannot be read, so a missing file fails the caller's
// comparison.
std::string Slurp(const std::string& path) {
    std::string text;
    std::string error;
    ReadTextFile(path, text, error);
    return text;
}

// The drive or leading slashes are dropped, then the parts are resolved one by one.
// "a\.\..\b.json" enters a, skips the dot, leaves a again and gives /root/b.json. In
// "a\..\..\secret" the second ".." has nothing left to leave, so the path is refused. So is a path
// that names nothing below the root, such as "D:\".
TEST(Files, WindowsStylePathsMapBelowTheRootAndNeverLeaveIt) {
    struct Case {
        std::string input;
        const char* expected;  // nullptr: refused
    };
    // The entry with a zero byte is given its length of 8, because a string built from the bare
    // literal would end at that byte and hide the case.
    const Case cases[] = {
        {"\\bracken_wise\\DataStage\\stage101.json", "/root/bracken_wise/DataStage/stage101.json"},
        {"D:\\debug\\log.txt", "/root/debug/log.txt"},
        {"d:stage.json", "/root/stage.json"},
        {"a/b\\c.json", "/root/a/b/c.json"},
        {"a\\.\\..\\b.json", "/root/b.json"},
        {"/etc/passwd", "/root/etc/passwd"},
        {"\\\\server\\share\\x", "/root/server/share/x"},
        {"..\\secret", nullptr},
        {"a\\..\\..\\secret", nullptr},
        {"C:..\\secret", nullptr},
        {std::string("a\0b.json", 8), nullptr},
        {"", nullptr},
        {"D:\\", nullptr},
    };
    for (const Case& c : cases) {
        std::string error;
        std::string mapped = MapWindowsPath("/root", c.input, &error);
        if (c.expected) {
            EXPECT_EQ(mapped, c.expected) << c.input;
            EXPECT_EQ(error, "") << c.input;
        } else {
            EXPECT_EQ(mapped, "") << c.input;
            EXPECT_NE(error.find("refused path"), std::string::npos) << c.input;
        }
    }
}

// The same Windows path must land under a different root for each of the two functions, with the
// drive letter dropped in both.
TEST(Files, DesktopAndDrivePathsUseTheirOwnRoots) {
    TempFolder temp;
    SetDesktopFolder(temp / "desk");
    SetDriveFolder(temp / "drive");
    EXPECT_EQ(DesktopPath("D:\\a\\b.json"), temp / "desk/a/b.json");
    EXPECT_EQ(DrivePath("D:\\a\\b.json"), temp / "drive/a/b.json");
    SetDesktopFolder("");
    SetDriveFolder("");
}

TEST(Files, FoldersFollowTheUsersXdgSettings) {
    TempFolder temp;
    const char* homeAtStart = std::getenv("HOME");
    // Copied, because the setenv below may invalidate the pointer getenv returned. Afterwards that
    // pointer only tells whether HOME was set at all.
    std::string oldHome = homeAtStart ? homeAtStart : "";
    MakeFolders(temp / "config");
    std::ofstream(temp / "config/user-dirs.dirs") << "# comment\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n";
    setenv("HOME", (temp / "home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (temp / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (temp / "data").c_str(), 1);
    // An inherited value must not decide the result: the desktop folder is meant to come from the
    // user-dirs.dirs file, with $HOME expanded.
    unsetenv("XDG_DESKTOP_DIR");
    SetDesktopFolder("");
    SetDataFolder("");

    EXPECT_EQ(DesktopFolder(), temp / "home/Schreibtisch");
    EXPECT_EQ(DataFolder(), temp / "data/harrowline");
    // Asking for the data folder also creates it.
    EXPECT_TRUE(std::filesystem::is_directory(temp / "data/harrowline"));

    if (homeAtStart) {
        setenv("HOME", oldHome.c_str(), 1);
    } else {
        unsetenv("HOME");
    }
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DATA_HOME");
    SetDesktopFolder("");
    SetDataFolder("");
}

TEST(Files, AtomicWriteReplacesTheFileAndLeavesNothingElse) {
    TempFolder temp;
    std::string path = temp / "save.json";
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(path, "first", error)) << error;
    // The length, 6 + 1 + 6 = 13, is given so that the zero byte and what follows are written too.
    // Content must not be cut at a zero byte.
    ASSERT_TRUE(WriteFileAtomically(path, std::string("second\0binary", 13), error)) << error;
    EXPECT_EQ(Slurp(path), std::string("second\0binary", 13));
    // The folder holds the target alone, so no working file is left behind by either write.
    EXPECT_EQ(ListFiles(temp.Path()), std::vector<std::string>{path});
}

TEST(Files, AFailedWriteLeavesTheFormerFileWholeAndNamesThePath) {
    TempFolder temp;
    std::string path = temp / "save.json";
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(path, "former", error));

    // A file size limit fails the write part way, as a full disk would.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // Only the soft limit is lowered. The hard one stays, so the old value can be restored without
    // privileges.
    small.rlim_cur = 1024;
    // Going over the limit raises SIGXFSZ, which would end the process by default. Ignored, it
    // lets the write fail with an error, and "too large" below comes from that error's text.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    bool written = WriteFileAtomically(path, std::string(8192, 'x'), error);
    // Restored before any check, since the limit holds for every file this process writes.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
    EXPECT_EQ(Slurp(path), "former");
    EXPECT_EQ(ListFiles(temp.Path()).size(), 1u);

    // A missing parent folder is an error too; the write does not create it.
    EXPECT_FALSE(WriteFileAtomically(temp / "missing/save.json", "x", error));
    EXPECT_NE(error.find(temp / "missing/save.json"), std::string::npos) << error;
}

TEST(Files, ReadingAMissingFileNamesIt) {
    TempFolder temp;
    std::string text = "kept";
    std::string error;
    EXPECT_FALSE(ReadTextFile(temp / "absent.json", text, error));
    EXPECT_NE(error.find(temp / "absent.json"), std::string::npos) << error;
    // A failed read leaves the caller's text as it was.
    EXPECT_EQ(text, "kept");
}

TEST(Files, ListingShowsOnlyFilesAndDeletingIsIdempotent) {
    TempFolder temp;
    ASSERT_TRUE(MakeFolders(temp / "sub/deeper"));
    std::ofstream(temp / "a.txt") << "a";
    EXPECT_EQ(ListFiles(temp.Path()), std::vector<std::string>{temp / "a.txt"});
    EXPECT_TRUE(FileExists(temp / "a.txt"));
    EXPECT_FALSE(FileExists(temp / "sub"));
    EXPECT_TRUE(DeleteFile(temp / "a.txt"));
    // Deleting a file that is already gone counts as success, since the result is the same.
    EXPECT_TRUE(DeleteFile(temp / "a.txt"));
    EXPECT_FALSE(FileExists(temp / "a.txt"));
    EXPECT_TRUE(ListFiles(temp / "nowhere").empty());
    std::string error;
    EXPECT_TRUE(MakeFolders(temp / "sub/deeper", &error)) << error;
    std::ofstream(temp / "blocker") << "x";
    // A plain file stands where a folder is needed, so the folder cannot be made.
    EXPECT_FALSE(MakeFolders(temp / "blocker/inside", &error));
    EXPECT_NE(error.find("blocker"), std::string::npos) << error;
}

// Both locks live in one process, so the refusal must work between two objects and not only
// between two programs. Releasing the first makes the folder available to the second at once.
TEST(Files, ASecondCopyOnTheSameDataFolderIsRefusedByName) {
    TempFolder temp;
    InstanceLock first;
    InstanceLock second;
    std::string error;
    ASSERT_TRUE(first.Acquire(temp.Path(), error)) << error;
    EXPECT_FALSE(second.Acquire(temp.Path(), error));
    EXPECT_NE(error.find("already running"), std::string::npos) << error;
    EXPECT_NE(error.find(temp.Path()), std::string::npos) << error;
    first.Release();
    EXPECT_TRUE(second.Acquire(temp.Path(), error)) << error;
}

TEST(Files, AReadOnlyDataFolderIsUsableAndSaysSoButAHeldLockStillRefuses) {
    TempFolder temp;
    // Reports through one number: 0 when the lock was taken with the expected flag, 2 when another
    // copy holds it, 3 for any other failure and 4 when the flag is wrong.
    auto acquire = [&temp](bool expectReadOnly) {
        return RunWithoutWriteAccess(temp.Path(), [&] {
            InstanceLock lock;
            std::string error;
            if (!lock.Acquire(temp.Path(), error)) return error.find("already running") != std::string::npos ? 2 : 3;
            return lock.ReadOnly() == expectReadOnly ? 0 : 4;
        });
    };
    EXPECT_EQ(acquire(true), 0) << "no lock file yet";

    InstanceLock writer;
    std::string error;
    ASSERT_TRUE(writer.Acquire(temp.Path(), error)) << error;
    EXPECT_FALSE(writer.ReadOnly());
    // Makes the lock file readable for everyone, so an attempt without write access can open it
    // and find that it is held.
    chmod((temp / "harrowline.lock").c_str(), 0644);
    EXPECT_EQ(acquire(true), 2) << "the game that can write holds the lock";
    writer.Release();
    // Releasing leaves the file in place; what counts is whether it is held, not whether it
    // exists.
    EXPECT_EQ(acquire(true), 0) << "the lock file is there, free";
}

}  // namespace
}  // namespace harrow
