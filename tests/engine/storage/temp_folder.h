// A fresh folder under the system's temporary folder, removed with everything in it at the end of a test.
#pragma once

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace harrow {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "harrow-test-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Collects the log's entries while it lives and keeps the console quiet.
class LogCapture {
public:
    LogCapture() : wasConsole_(Log::Console()) {
        Log::SetConsole(false);
        id_ = Log::Listeners().Add([this](const LogEntry& e) { entries.push_back(e); });
    }
    ~LogCapture() {
        Log::Listeners().Remove(id_);
        Log::SetConsole(wasConsole_);
    }
    std::string Errors() const {
        std::string all;
        for (const LogEntry& e : entries) {
            if (e.type == LogType::Error) all += e.message + "\n";
        }
        return all;
    }

    std::vector<LogEntry> entries;

private:
    bool wasConsole_;
    int id_ = 0;
};

// Runs `body` in a child process that cannot write in `folder` (and, when the tests run as root, as the user
// nobody, since root writes anywhere); the folder must not hold files that only the owner may read. The result is
// the child's exit code: `body`'s return value, or 100 when the child could not give up its rights.
inline int RunWithoutWriteAccess(const std::string& folder, const std::function<int()>& body) {
    chmod(folder.c_str(), 0555);
    pid_t child = fork();
    if (child == 0) {
        Log::SetConsole(false);
        constexpr uid_t kNobody = 65534;
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(100);
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    chmod(folder.c_str(), 0700);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace harrow
