/*
 * Each append finds the path, makes the folder, opens the file, mends a torn end, writes one line
 * and closes the file again, so no descriptor stays open between appends. Reading is separate: it
 * takes a path, needs no object and does not take the lock.
 */
#include "engine/sdk/local/json_lines_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/log.h"
#include "engine/core/text/text.h"
#include "engine/core/time/date_time.h"
#include "engine/storage/files.h"

namespace harrow {
namespace {

// Closes the descriptor on every path out.
struct FileHandle {
    int fd = -1;
    ~FileHandle() {
        if (fd >= 0) close(fd);
    }
};

bool EndsWithLineBreak(int fd) {
    struct stat info {};
    // An empty file needs no break before its first line, and a file that cannot be examined is
    // treated the same way.
    if (fstat(fd, &info) != 0 || info.st_size == 0) return true;
    char last = 0;
    return pread(fd, &last, 1, info.st_size - 1) == 1 && last == '\n';
}

}  // namespace

std::string UtcTimeText() {
    return DateTime::UtcNow().ToString("yyyy-MM-dd'T'HH:mm:ss.fff'Z'");
}

std::string JsonLinesFile::Path() const {
    return DataFolder() + "/" + fileName_;
}

bool JsonLinesFile::Append(const JsonValue& object) {
    // Held from the check of the last byte to the write, so that no other thread's append through
    // this object comes between them.
    std::lock_guard lock(mutex_);
    std::string path = Path();
    if (!Write(path, object.Dump() + "\n")) {
        Log::Error(Format("cannot append to {0}: {1}", path, std::strerror(errno)));
        return false;
    }
    return true;
}

bool JsonLinesFile::Write(const std::string& path, std::string line) {
    MakeFolders(DataFolder());
    FileHandle file{open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644)};
    if (file.fd < 0) return false;
    if (!EndsWithLineBreak(file.fd)) line.insert(line.begin(), '\n');
    return WriteAllBytes(file.fd, line);
}

std::vector<JsonValue> JsonLinesFile::ReadAll(const std::string& path, int* skipped) {
    std::vector<JsonValue> lines;
    if (skipped) *skipped = 0;
    std::string text;
    std::string error;
    // A file that cannot be read gives an empty list and a skipped count of zero, the same as an
    // empty file.
    if (!ReadTextFile(path, text, error)) return lines;
    for (const std::string& line : Split(text, '\n')) {
        if (line.empty()) continue;
        JsonValue value;
        if (JsonValue::Parse(line, value) && value.IsObject()) {
            lines.push_back(std::move(value));
        } else if (skipped) {
            ++*skipped;
        }
    }
    return lines;
}

}  // namespace harrow
