/*
 * Finds the folders the game stores its files in, maps Windows-style paths into them, and reads,
 * writes, lists, moves and deletes files through streams and POSIX calls. The folder settings are
 * shared state behind one mutex, where an empty string stands for the default. Atomic writing goes
 * through a temporary file, a sync and a rename, in that order. InstanceLock keeps an open, locked
 * descriptor for as long as the data folder is claimed.
 */
#include "engine/storage/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <mutex>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/clock.h"

namespace harrow {
namespace {

// Guards the three folder strings below. It is not recursive, so code that holds it must not call
// another function here that takes it.
std::mutex folderMutex;
std::string dataFolder;
std::string desktopFolder;
std::string driveFolder;

std::string ErrnoText(int code) {
    return std::strerror(code);
}

// An empty HOME counts as unset; the user database comes next and /tmp last.
std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/tmp";
}

// "a/b.txt" gives "a", "b.txt" gives "." and "/b.txt" gives "/".
std::string ParentOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The value of XDG_DESKTOP_DIR in user-dirs.dirs: a quoted path, absolute or "$HOME/...".
std::string DesktopFromUserDirs(const std::string& home) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string file = (config && config[0] == '/') ? std::string(config) : home + "/.config";
    std::ifstream in(file + "/user-dirs.dirs");
    std::string line;
    const std::string key = "XDG_DESKTOP_DIR=\"";
    while (std::getline(in, line)) {
        // Searching backwards from position 0 can match just at the start of the line, so
        // commented-out entries are passed over.
        if (line.rfind(key, 0) != 0) continue;
        size_t end = line.find('"', key.size());
        if (end == std::string::npos) return {};
        std::string value = line.substr(key.size(), end - key.size());
        // Drops the five characters of "$HOME": with home "/home/u", the value "$HOME/Desk"
        // becomes "/home/u/Desk".
        if (value.rfind("$HOME", 0) == 0) return home + value.substr(5);
        // A relative or empty value gives an empty string, which makes the caller fall back to
        // "Desktop" in the home folder.
        return value.empty() || value[0] != '/' ? std::string() : value;
    }
    return {};
}

std::string DefaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string base = (xdg && xdg[0] == '/') ? std::string(xdg) : HomeFolder() + "/.local/share";
    return base + "/harrowline";
}

std::string DefaultDesktopFolder() {
    if (const char* env = std::getenv("XDG_DESKTOP_DIR"); env && env[0] == '/') return env;
    std::string home = HomeFolder();
    std::string fromFile = DesktopFromUserDirs(home);
    return fromFile.empty() ? home + "/Desktop" : fromFile;
}

// Syncing a folder flushes its entries, meaning the names in it, as opposed to the contents of its
// files. A read-only descriptor is enough for that.
bool SyncFolder(const std::string& folder) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = fsync(fd) == 0;
    close(fd);
    return ok;
}

}  // namespace

std::string DataFolder() {
    std::string folder;
    {
        std::lock_guard lock(folderMutex);
        if (dataFolder.empty()) dataFolder = DefaultDataFolder();
        folder = dataFolder;
    }
    // Done on the copy after the lock is released, so slow disk work does not hold up other
    // threads. The path is returned whether or not the folders could be made.
    MakeFolders(folder);
    return folder;
}

// An empty path brings the default back, worked out again from the environment on the next use.
void SetDataFolder(std::string path) {
    std::lock_guard lock(folderMutex);
    dataFolder = std::move(path);
}

std::string DesktopFolder() {
    std::lock_guard lock(folderMutex);
    if (desktopFolder.empty()) desktopFolder = DefaultDesktopFolder();
    return desktopFolder;
}

void SetDesktopFolder(std::string path) {
    std::lock_guard lock(folderMutex);
    desktopFolder = std::move(path);
}

// The lock has to end before DataFolder is called, since that takes the same mutex and would
// deadlock. The default is not stored, so it follows a later change of the data folder.
std::string DriveFolder() {
    {
        std::lock_guard lock(folderMutex);
        if (!driveFolder.empty()) return driveFolder;
    }
    return DataFolder() + "/drive";
}

void SetDriveFolder(std::string path) {
    std::lock_guard lock(folderMutex);
    driveFolder = std::move(path);
}

// Gives an empty string for a refused path. With root "/d", the path "C:\Saves\..\a.txt" loses its
// drive, pushes "Saves", pops it again at ".." and ends as "/d/a.txt". Drive letters are dropped,
// so "C:" and "D:" lead to the same place.
std::string MapWindowsPath(const std::string& root, std::string_view path, std::string* error) {
    auto refuse = [&](std::string_view why) {
        if (error) *error = fmt::format("refused path \"{}\": {}", path, why);
        return std::string();
    };
    // The system calls take C strings, which end at the first NUL, so the file opened would differ
    // from the one named.
    if (path.find('\0') != std::string_view::npos) return refuse("it holds a NUL character");
    std::string_view rest = path;
    bool hasDrive = rest.size() >= 2 && rest[1] == ':' &&
                    ((rest[0] >= 'A' && rest[0] <= 'Z') || (rest[0] >= 'a' && rest[0] <= 'z'));
    if (hasDrive) rest.remove_prefix(2);
    // Lexical resolution: ".." may climb back only as far as the root.
    std::vector<std::string_view> parts;
    while (!rest.empty()) {
        size_t cut = rest.find_first_of("\\/");
        std::string_view part = rest.substr(0, cut);
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
        // Leading, doubled and trailing separators yield empty parts, which are skipped like ".".
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (parts.empty()) return refuse("it leaves the root folder");
            parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    // Reached by an empty path, a bare drive, or one such as "a\.." that climbs back to the root.
    if (parts.empty()) return refuse("it names no file");
    std::string out = root;
    for (std::string_view part : parts) {
        out += '/';
        out += part;
    }
    return out;
}

std::string DesktopPath(std::string_view windowsStylePath, std::string* error) {
    return MapWindowsPath(DesktopFolder(), windowsStylePath, error);
}

std::string DrivePath(std::string_view windowsStylePath, std::string* error) {
    return MapWindowsPath(DriveFolder(), windowsStylePath, error);
}

bool ReadTextFile(const std::string& path, std::string& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = fmt::format("cannot read {}: {}", path, ErrnoText(errno));
        return false;
    }
    std::ostringstream buffer;
    // For an empty file this sets the fail state on the buffer, not on the input, so the file
    // still reads as a success with empty text.
    buffer << in.rdbuf();
    if (in.bad()) {
        error = fmt::format("cannot read {}: {}", path, ErrnoText(errno));
        return false;
    }
    out = std::move(buffer).str();
    return true;
}

// The temporary file lies beside the target because rename replaces in one step just within a file
// system. A reader thus finds either the former content or the complete new one.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error) {
    std::string folder = ParentOf(path);
    std::string temp = path + ".tmp-XXXXXX";
    // Fills in the X characters in place, so temp holds the real name afterwards.
    int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        error = fmt::format("cannot write {}: {}", path, ErrnoText(errno));
        return false;
    }
    // Keep the former file's mode; a new file gets the usual 0644 rather than mkstemp's 0600.
    struct stat former {};
    // The mask keeps the permission bits and drops the file type that st_mode also carries.
    fchmod(fd, stat(path.c_str(), &former) == 0 ? (former.st_mode & 07777) : 0644);
    // The bytes have to reach the disk before the rename; otherwise a crash could leave the
    // target's name on an incomplete file.
    bool ok = WriteAllBytes(fd, bytes) && fsync(fd) == 0;
    // Saved now because close and unlink may overwrite errno before the message is made.
    int code = errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        code = errno;
    }
    if (ok && rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        code = errno;
    }
    if (!ok) {
        unlink(temp.c_str());
        error = fmt::format("cannot write {}: {}", path, ErrnoText(code));
        return false;
    }
    // The rename is durable only once the folder's entry is on disk.
    SyncFolder(folder);
    return true;
}

// The order is whatever the directory gives, unsorted. A folder that cannot be opened yields an
// empty list.
std::vector<std::string> ListFiles(const std::string& folder) {
    std::vector<std::string> files;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return files;
    while (const dirent* entry = readdir(dir)) {
        std::string full = folder + "/" + entry->d_name;
        struct stat info {};
        // stat follows symbolic links, so a link to a regular file is listed, while subfolders,
        // "." and ".." drop out.
        if (stat(full.c_str(), &info) == 0 && S_ISREG(info.st_mode)) files.push_back(std::move(full));
    }
    closedir(dir);
    return files;
}

bool FileExists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool DeleteFile(const std::string& path, std::string* error) {
    // A file that is already missing counts as deleted.
    if (unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    if (error) *error = fmt::format("cannot delete {}: {}", path, ErrnoText(errno));
    return false;
}

// Renames the file to its own name plus ".damaged-" and the UTC time as YYYYMMDD-HHMMSS. The new
// name is put in aside before the move is tried, so it is set on failure too.
bool MoveAsideDamaged(const std::string& path, std::string& aside, std::string& error) {
    time_t seconds = static_cast<time_t>(Clocks::Get().WallMicrosUtc() / 1000000);
    tm utc{};
    gmtime_r(&seconds, &utc);
    std::string base = fmt::format("{}.damaged-{:04}{:02}{:02}-{:02}{:02}{:02}", path, utc.tm_year + 1900,
                                   utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    aside = base;
    // A second file set aside within the same second gets "-2", the next "-3", up to "-999".
    for (int n = 2; FileExists(aside) && n < 1000; n++) aside = fmt::format("{}-{}", base, n);
    if (std::rename(path.c_str(), aside.c_str()) == 0) return true;
    error = fmt::format("cannot move {} to {}: {}", path, aside, ErrnoText(errno));
    return false;
}

bool MakeFolders(const std::string& path, std::string* error) {
    if (path.empty()) return false;
    // Creates each prefix that ends before a slash or at the end of the path: "/a/b" makes "/a" at
    // 2 and "/a/b" at 4. Starting at 1 avoids an empty prefix for an absolute path.
    for (size_t at = 1; at <= path.size(); at++) {
        if (at < path.size() && path[at] != '/') continue;
        std::string prefix = path.substr(0, at);
        if (mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST) {
            if (error) *error = fmt::format("cannot create folder {}: {}", prefix, ErrnoText(errno));
            return false;
        }
    }
    struct stat info {};
    // mkdir also answers EEXIST when a plain file has the name, so the result is checked to be a
    // folder.
    if (stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return true;
    if (error) *error = fmt::format("cannot create folder {}: a file is in the way", path);
    return false;
}

InstanceLock::~InstanceLock() {
    Release();
}

// Lets go of any earlier lock first, even if the new attempt then fails. What counts is the lock
// on the open file, not the file's existence: the system drops the lock when the process ends, so
// a leftover lock file blocks nobody.
bool InstanceLock::Acquire(const std::string& dataFolder, std::string& error) {
    Release();
    if (!MakeFolders(dataFolder, &error)) return false;
    std::string path = dataFolder + "/harrowline.lock";
    // Close-on-exec, so that a browser started from the game does not keep the lock after the game quits.
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        readOnly_ = true;
        fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        // With neither write access nor a lock file there is nothing to lock. This counts as
        // success, with readOnly_ set and no descriptor held.
        if (fd < 0 && errno == ENOENT) return true;
    }
    if (fd < 0) {
        error = fmt::format("cannot open the lock file {}: {}", path, ErrnoText(errno));
        return false;
    }
    // Non-blocking, so a second copy gets EWOULDBLOCK at once instead of waiting for the first to
    // quit.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int code = errno;
        close(fd);
        error = code == EWOULDBLOCK
                    ? fmt::format("another copy of the game is already running on the data folder {}", dataFolder)
                    : fmt::format("cannot lock {}: {}", path, ErrnoText(code));
        return false;
    }
    fd_ = fd;
    return true;
}

void InstanceLock::Release() {
    // Cleared before the early return, because a read-only acquisition may hold no descriptor.
    readOnly_ = false;
    if (fd_ < 0) return;
    close(fd_);
    fd_ = -1;
}

// write may take fewer bytes than offered: if it takes 4 of 10, the loop goes on with the
// remaining 6. An interrupted call is repeated, and a result of zero counts as failure so that the
// loop cannot spin forever.
bool WriteAllBytes(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace harrow
