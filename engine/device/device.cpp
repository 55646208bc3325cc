/*
 * Answers questions about the machine from system files, uname and the engine clocks, and keeps
 * the version and online flags in one process-wide state that the setters fill. OpenLink first
 * filters the link by scheme and characters, then starts the desktop's opener in a detached
 * process and learns through a pipe whether it started. Toasts go to an event, or to the log when
 * nobody listens.
 */
#include "engine/device/device.h"

#include <fcntl.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/time/clock.h"

namespace harrow {
namespace {

struct DeviceState {
    std::string versionName = "0.1.0";
    int versionCode = 1;
    bool webHostConfigured = false;
    bool reachable = true;
};

// Built on first use, so it does not depend on the order in which other globals are initialised.
DeviceState& State() {
    static DeviceState state;
    return state;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); i++) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// Only web and mail links: any other scheme could open a local file or start a program.
bool IsOpenableLink(std::string_view url) {
    for (char c : url) {
        // The cast matters where char is signed: bytes of UTF-8 above 0x7f would be negative and
        // count as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    }
    for (std::string_view scheme : {"http://", "https://", "mailto:"}) {
        if (StartsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
    }
    return false;
}

// A file that is missing or unreadable gives an empty string, which the callers take as unknown.
std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    return line;
}

std::string OsReleaseName() {
    std::ifstream in("/etc/os-release");
    std::string line;
    const std::string key = "PRETTY_NAME=";
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        // The value may be quoted, as in PRETTY_NAME="Some Linux 12"; one character is then cut
        // from each end.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\''))
            value = value.substr(1, value.size() - 2);
        return value;
    }
    return {};
}

// Runs the opener in a grandchild, so that nothing waits on it and it leaves no zombie; the pipe, closed on
// exec, carries back the errno of a failed exec.
bool SpawnDetached(const char* program, char* const argv[]) {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return false;
    pid_t child = fork();
    if (child < 0) {
        close(pipeFds[0]);
        close(pipeFds[1]);
        return false;
    }
    if (child == 0) {
        close(pipeFds[0]);
        pid_t grandchild = fork();
        // The middle process leaves at once, so the waitpid below returns quickly and the opener
        // is no longer our child. _exit skips the exit handlers and stream buffers copied from the
        // parent.
        if (grandchild > 0) _exit(0);
        if (grandchild == 0) execvp(program, argv);
        // Reached when execvp failed or the second fork did; both report through the pipe.
        int code = errno;
        (void)!write(pipeFds[1], &code, sizeof(code));
        _exit(127);
    }
    // The parent must drop its own write end, or the read below would never see the end of the
    // pipe.
    close(pipeFds[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int code = 0;
    ssize_t n;
    while ((n = read(pipeFds[0], &code, sizeof(code))) < 0 && errno == EINTR) {
    }
    close(pipeFds[0]);
    // No bytes means that exec closed the last write end, so the program started; whether it then
    // opened the link is not known.
    return n == 0;
}

}  // namespace

int64_t Device::BootMillis() {
    return Clocks::Get().BootMillis();
}

const std::string& Device::VersionName() {
    return State().versionName;
}

int Device::VersionCode() {
    return State().versionCode;
}

void Device::SetVersion(std::string name, int code) {
    State().versionName = std::move(name);
    State().versionCode = code;
}

bool Device::OpenLink(std::string_view url) {
    if (!IsOpenableLink(url)) {
        Log::Warning(fmt::format("not opening \"{}\": only http, https and mailto links are opened", url));
        return false;
    }
    std::string program = "xdg-open";
    // Copies the view because argv needs writable, null-terminated strings.
    std::string link(url);
    char* const argv[] = {program.data(), link.data(), nullptr};
    if (SpawnDetached(program.c_str(), argv)) return true;
    Log::Warning(fmt::format("cannot open \"{}\": {} could not be started", url, program));
    return false;
}

Event<const std::string&>& Device::ToastRequested() {
    static Event<const std::string&> toast;
    return toast;
}

void Device::ShowToast(const std::string& text) {
    if (ToastRequested().Empty()) {
        Log::Message(fmt::format("toast: {}", text));
        return;
    }
    ToastRequested().Raise(text);
}

bool Device::IsAppInstalled(std::string_view) {
    return false;
}

bool Device::IsOnline() {
    // Starts out false, since no web host is configured until the setter says so.
    return State().webHostConfigured && State().reachable;
}

void Device::SetWebHostConfigured(bool configured) {
    State().webHostConfigured = configured;
}

void Device::SetReachable(bool reachable) {
    State().reachable = reachable;
}

std::string Device::ModelName() {
    std::string vendor = FirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
    std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    // Joins both names when both are known, else takes the one that is there; with neither, the
    // result is empty and becomes "PC" below.
    std::string model = vendor.empty() ? product : product.empty() ? vendor : vendor + " " + product;
    return model.empty() ? "PC" : model;
}

std::string Device::OperatingSystemName() {
    utsname names{};
    std::string kernel = uname(&names) == 0 ? fmt::format("{} {}", names.sysname, names.release) : "Linux";
    std::string distribution = OsReleaseName();
    return distribution.empty() ? kernel : distribution + ", " + kernel;
}

}  // namespace harrow
