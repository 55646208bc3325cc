// The game's folders and its plain file access: the data folder for saves and the preference store, the desktop
// where designers drop stage files, a folder that stands in for the "D:" drive of debug files, and the lock that
// keeps a second copy of the game off the same data folder. Free functions; the folders are process-wide and set
// once at start from the command line (--data-dir, --desktop-dir), before any file is touched.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace harrow {

// XDG data home + "/harrowline" unless set; created on demand.
std::string DataFolder();
void SetDataFolder(std::string path);

// XDG_DESKTOP_DIR (environment, then user-dirs.dirs), else $HOME/Desktop, unless set. Not created.
std::string DesktopFolder();
void SetDesktopFolder(std::string path);

// Stands in for the "D:" drive: DataFolder() + "/drive" unless set. Not created.
std::string DriveFolder();
void SetDriveFolder(std::string path);

// Maps a Windows-style path ("\\bracken_wise\\DataStage\\stage101.json", optionally after a drive letter such as
// "D:") onto a file below the desktop root. Empty, with a reason in `error`, for a path that would leave the root,
// holds a NUL or names no file. Forward slashes are accepted as separators too.
std::string DesktopPath(std::string_view windowsStylePath, std::string* error = nullptr);
// The same mapping below DriveFolder().
std::string DrivePath(std::string_view windowsStylePath, std::string* error = nullptr);
// The mapping itself, below any root.
std::string MapWindowsPath(const std::string& root, std::string_view windowsStylePath, std::string* error);

// The whole file; false with a reason naming the path.
bool ReadTextFile(const std::string& path, std::string& out, std::string& error);
// Replaces the file so that a crash at any moment leaves either the former or the new content, never a mix.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error);
// Writes every byte to an open file descriptor, going on after interrupted and partial writes.
bool WriteAllBytes(int fd, std::string_view bytes);

// Paths of the regular files directly in a folder, in the file system's own order; empty when it cannot be read.
std::vector<std::string> ListFiles(const std::string& folder);
bool FileExists(const std::string& path);
// True when the file is gone afterwards, including when it was never there.
bool DeleteFile(const std::string& path, std::string* error = nullptr);
// Renames a damaged file to "<path>.damaged-<UTC time>" (then "-2", "-3"... when that is taken), so that the
// next write cannot destroy it. The new path in `aside`; false with a reason naming both paths.
bool MoveAsideDamaged(const std::string& path, std::string& aside, std::string& error);
// Creates the folder and its parents; true when it exists afterwards.
bool MakeFolders(const std::string& path, std::string* error = nullptr);

// Holds an exclusive lock on a file in the data folder for as long as it lives. The lock goes with the process,
// so a crash never leaves it stuck.
class InstanceLock {
public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // False, with a message naming the folder, when another copy of the game holds it. A folder that cannot be
    // written is no failure: an existing lock file is locked for reading, and where there is none the game goes
    // on unlocked, since no copy can change anything there. ReadOnly() tells the caller to warn the player.
    bool Acquire(const std::string& dataFolder, std::string& error);
    void Release();
    bool Held() const { return fd_ >= 0; }
    bool ReadOnly() const { return readOnly_; }

private:
    int fd_ = -1;
    bool readOnly_ = false;
};

}  // namespace harrow
