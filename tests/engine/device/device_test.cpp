/*
 * Checks the Device calls that reach outside the engine: opening links, toasts, the online state,
 * boot time and version. Links are followed through to a small shell script that stands in for
 * xdg-open and records what it was given. Device and the clocks keep process-wide state, so the
 * tests remove their hook, restore the online flags and reset the clock when done.
 */
#include "engine/device/device.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/time/clock.h"
#include "tests/engine/storage/temp_folder.h"

namespace harrow {
namespace {

// Puts a stand-in opener first on PATH that writes its arguments, one a line, to a file.
class FakeOpener {
public:
    // The old PATH is saved before it is replaced. With no opener, PATH holds just the empty
    // folder, so an xdg-open installed on the machine cannot be found either.
    explicit FakeOpener(bool present) : oldPath_(std::getenv("PATH") ? std::getenv("PATH") : "") {
        if (present) {
            std::string script = temp_ / "xdg-open";
            // The script writes to args.tmp and then renames it, so a file called args is complete
            // as soon as it exists. The unnamed stream closes at the end of the statement, before
            // the script can be run.
            std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" << temp_ / "args.tmp"
                                  << "\"\nmv \"" << temp_ / "args.tmp"
                                  << "\" \"" << temp_ / "args"
                                  << "\"\n";
            std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        }
        // The system folders stay on PATH because the script needs mv.
        std::string path = present ? temp_.Path() + ":/usr/bin:/bin" : temp_.Path();
        setenv("PATH", path.c_str(), 1);
    }
    ~FakeOpener() { setenv("PATH", oldPath_.c_str(), 1); }

    // The arguments the opener received, once it has run.
    std::string Arguments() {
        // Waits up to 5 seconds (500 times 10 ms), as the script may still be running when
        // OpenLink returns. If it never ran, the result is an empty string and the comparison
        // fails.
        for (int i = 0; i < 500 && !std::filesystem::exists(temp_ / "args"); i++) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::ifstream in(temp_ / "args");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Must run before each link; otherwise Arguments would find the previous link's file at once.
    void Forget() { std::filesystem::remove(temp_ / "args"); }

private:
    TempFolder temp_;
    std::string oldPath_;
};

TEST(Device, LinksReachTheOpenerAsOneArgumentAndOtherSchemesAreRefused) {
    struct Case {
        std::string url;
        bool opened;
    };
    const Case cases[] = {
        {"https://example.com/?a=1;touch${IFS}x&b=$(id)`id` 'q\"", true},
        {"mailto:team@example.com?subject=Hi%20there", true},
        {"HTTP://example.com", true},
        {"file:///etc/passwd", false},
        {"--help", false},
        {"javascript:alert(1)", false},
        {"https://example.com/\nsecond", false},
        {"https://", false},
    };
    FakeOpener opener(true);
    LogCapture log;
    for (const Case& c : cases) {
        opener.Forget();
        EXPECT_EQ(Device::OpenLink(c.url), c.opened) << c.url;
        if (c.opened) {
            EXPECT_EQ(opener.Arguments(), "1\n" + c.url + "\n");
        }
    }
}

TEST(Device, AMissingOpenerIsReportedAsFailure) {
    FakeOpener opener(false);
    LogCapture log;
    EXPECT_FALSE(Device::OpenLink("https://example.com"));
    EXPECT_EQ(log.entries.size(), 1u);
}

TEST(Device, ToastsGoToTheUiHookAndOnlineNeedsAConfiguredReachableHost) {
    std::vector<std::string> shown;
    int id = Device::ToastRequested().Add([&](const std::string& text) { shown.push_back(text); });
    Device::ShowToast("Saved");
    // The handler refers to the local vector, so it has to go before the test returns.
    Device::ToastRequested().Remove(id);
    EXPECT_EQ(shown, std::vector<std::string>{"Saved"});

    // Online needs both flags: a configured host and reachability. Each is switched alone to show
    // that one is not enough.
    EXPECT_FALSE(Device::IsOnline());
    Device::SetWebHostConfigured(true);
    EXPECT_TRUE(Device::IsOnline());
    Device::SetReachable(false);
    EXPECT_FALSE(Device::IsOnline());
    Device::SetReachable(true);
    Device::SetWebHostConfigured(false);
}

TEST(Device, BootTimeAndVersionComeFromTheirSources) {
    // BootMillis follows the clock's second number, 5000.
    Clocks::Set(std::make_shared<ManualClock>(1798794000000000LL, 5000));
    EXPECT_EQ(Device::BootMillis(), 5000);
    Clocks::Reset();
    // The defaults have to be read before SetVersion replaces them.
    EXPECT_EQ(Device::VersionName(), "0.1.0");
    EXPECT_EQ(Device::VersionCode(), 1);
    Device::SetVersion("1.2.3", 12);
    EXPECT_EQ(Device::VersionName(), "1.2.3");
    EXPECT_EQ(Device::VersionCode(), 12);
    EXPECT_FALSE(Device::ModelName().empty());
    EXPECT_NE(Device::OperatingSystemName().find("Linux"), std::string::npos);
}

}  // namespace
}  // namespace harrow
