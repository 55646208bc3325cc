// playtest: the whole game in one process on a virtual clock, driven by a script of touches and checks.
// Exit 1 names the line of a failed command, a logged exception or a content error.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/application.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/time/date_time.h"
#include "engine/render/device/render_device.h"
#include "tests/play/runner.h"
#include "tests/play/script.h"
#include "tests/play/trial_stage.h"

namespace {

namespace fs = std::filesystem;
using namespace harrow;

// The boot clock counts from this instant, so that a later --clock on the same data folder reads as time
// passed with the device running.
const DateTime kBootInstant(2026, 1, 1);
// The boot clock a run on a data folder ended at. A boot clock that went back reads to the game as a device
// restart with all of its uptime passed, so a run at the same or an earlier --clock starts where the last one
// ended: the wall clock was set back, the device kept running.
const char* kBootMark = "playtest_boot_millis";

int64_t LastBootMillis(const std::string& dataDir) {
    std::ifstream in(fs::path(dataDir) / kBootMark);
    int64_t millis = 0;
    if (!(in >> millis) || millis < 0) return 0;
    return millis;
}

void KeepBootMillis(const std::string& dataDir, int64_t millis) {
    std::ofstream out(fs::path(dataDir) / kBootMark, std::ios::trunc);
    out << millis << '\n';
    if (!out) std::fprintf(stderr, "cannot write the boot clock mark in %s\n", dataDir.c_str());
}

std::string TemporaryFolder(const char* what) {
    std::string pattern = (fs::temp_directory_path() / (std::string("playtest-") + what + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

bool ReadScript(const std::string& path, std::string& text) {
    std::ostringstream out;
    if (path == "-") {
        out << std::cin.rdbuf();
    } else {
        std::ifstream in(path);
        if (!in) return false;
        out << in.rdbuf();
    }
    text = out.str();
    return true;
}

// `clockText` is the true time, which the boot clock follows; `wallText`, when given, is what the device's clock
// shows instead, as after the player set it; `zoneText` is the device's zone.
std::shared_ptr<ManualClock> MakeClock(const std::string& clockText, const std::string& wallText,
                                       const std::string& zoneText, std::string& error) {
    int64_t trueMicros = DateTime(2027, 1, 4, 9, 0, 0).ToUnixSeconds() * 1000000;
    if (!clockText.empty() && !ScriptClock(clockText, trueMicros)) {
        error = "--clock: \"" + clockText + "\" is not a time such as \"2027-01-04 09:00:00\"";
        return nullptr;
    }
    int64_t wallMicros = trueMicros;
    if (!wallText.empty() && !ScriptClock(wallText, wallMicros)) {
        error = "--wall: \"" + wallText + "\" is not a time such as \"2027-01-04 09:00:00\"";
        return nullptr;
    }
    int zone = 0;
    if (!zoneText.empty() && !ScriptZone(zoneText, zone)) {
        error = "--zone: \"" + zoneText + "\" is not an offset from UTC such as +07:00 or -11:00";
        return nullptr;
    }
    int64_t bootMillis = trueMicros / 1000 - kBootInstant.ToUnixSeconds() * 1000;
    return std::make_shared<ManualClock>(wallMicros, bootMillis, zone);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"playtest: runs a script of touches and checks against the game"};
    AppSetup setup;
    setup.headless = true;
    setup.options.windowWidth = 1920;
    setup.options.windowHeight = 1080;
    std::string window, clockText, wallText, zoneText, shots, scriptPath, trialStage, trialRun;
    int trialWorld = 0;
    int trialRow = 0;
    uint32_t seed = 1;
    cli.add_option("--scene", setup.options.scene, "first scene");
    cli.add_option("--seed", seed, "random seed");
    cli.add_option("--workers", setup.workers, "worker threads for parallel jobs");
    cli.add_option("--clock", clockText, "time at start (UTC), \"YYYY-MM-DD HH:MM:SS\"; the boot clock follows it");
    cli.add_option("--wall", wallText, "what the device's clock shows at start, when set apart from --clock");
    cli.add_option("--zone", zoneText, "the device's zone, such as +07:00 (default +00:00)");
    cli.add_option("--window", window, "screen size in pixels, such as 1280x720");
    cli.add_option("--data-dir", setup.options.dataDir, "data folder (default: a temporary one)");
    cli.add_option("--desktop-dir", setup.options.desktopDir, "desktop folder (default: a temporary one)");
    cli.add_option("--shots", shots, "folder for shot images (default: a temporary one)");
    cli.add_flag("--draw-switches", setup.drawSwitches,
                 "draw the frames of each scene switch, so that its logged time includes the drawing");
    cli.add_option("--trial-stage", trialStage,
                   "run this stage file as a stage trial in GamePlay (a relative path starts at the script's folder)");
    cli.add_option("--trial-world", trialWorld, "play this shipped world as a world trial in GamePlay");
    cli.add_option("--trial-run", trialRun,
                   "play a run of these shipped stages, in this order, as a world trial in GamePlay (e.g. 203,213)");
    cli.add_option("--trial-row", trialRow,
                   "with --trial-run: the world's enemy bonus row that the run's first stage takes (default 0)")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("SCRIPT", scriptPath, "script file, or - for standard input")->required();
    CLI11_PARSE(cli, argc, argv);

    if (!window.empty()) {
        auto size = ParseWindowSize(window);
        if (!size) {
            std::fprintf(stderr, "--window: \"%s\" is not a size such as 1280x720\n", window.c_str());
            return 2;
        }
        setup.options.windowWidth = size->x;
        setup.options.windowHeight = size->y;
    }
    std::string error;
    if (!trialStage.empty()) {
        fs::path file(trialStage);
        if (file.is_relative() && scriptPath != "-") file = fs::path(scriptPath).parent_path() / file;
        if (!ArmTrialStage(file.string(), error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
        if (setup.options.scene.empty()) setup.options.scene = "GamePlay";
    }
    if (trialWorld != 0 || !trialRun.empty()) {
        // The shipped files are read now, to refuse a bad list before the game starts.
        bool armed = Resources::FindRoot(argv[0]) &&
                     (trialRun.empty() ? ArmTrialWorld(trialWorld, error) : ArmTrialRun(trialRun, trialRow, error));
        if (!armed) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
        if (setup.options.scene.empty()) setup.options.scene = "GamePlay";
    }
    auto clock = MakeClock(clockText, wallText, zoneText, error);
    if (!clock) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    setup.clock = clock;
    setup.seed = seed;
    std::vector<std::string> temporary;
    for (auto* folder : {&setup.options.dataDir, &setup.options.desktopDir}) {
        if (folder->empty()) temporary.push_back(*folder = TemporaryFolder("data"));
    }
    if (int64_t last = LastBootMillis(setup.options.dataDir); last > clock->BootMillis()) clock->SetBoot(last);
    if (shots.empty()) temporary.push_back(shots = TemporaryFolder("shots"));
    std::error_code madeShots;
    fs::create_directories(shots, madeShots);

    std::string text;
    std::vector<ScriptLine> lines;
    if (!ReadScript(scriptPath, text)) {
        std::fprintf(stderr, "cannot read the script %s\n", scriptPath.c_str());
        return 2;
    }
    if (!ParseScript(text, lines, error)) {
        std::fprintf(stderr, "%s: %s\n", scriptPath.c_str(), error.c_str());
        return 1;
    }

    int status = 0;
    {
        Application app;
        if (!app.Start(setup)) {
            std::fprintf(stderr, "%s: the game did not start\n", scriptPath.c_str());
            status = 1;
        } else {
            PlaytestRunner runner(app, clock, shots, seed);
            if (!runner.Run(lines, error)) {
                std::fprintf(stderr, "%s: %s\n", scriptPath.c_str(), error.c_str());
                status = 1;
            }
            int exceptions = Log::Count(LogType::Exception);
            app.Shutdown();
            KeepBootMillis(setup.options.dataDir, clock->BootMillis());
            if (Log::Count(LogType::Exception) > exceptions) {
                std::fprintf(stderr, "%s: the game logged an exception while quitting\n", scriptPath.c_str());
                status = 1;
            }
        }
    }
    for (const std::string& folder : temporary) {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    return status;
}
