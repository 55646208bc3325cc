/*
 * Turns the command line into Options with CLI11 and decides whether the program goes on. Most
 * values are written straight into the caller's Options, so an option left out keeps its default;
 * the window size arrives as text and is split afterwards.
 */
#include "app/options.h"

#include "engine/render/render_device.h"

#include <CLI/CLI.hpp>
#include <cstdio>

namespace harrow {
namespace {

// Both numbers are stored together or not at all: a text that does not parse leaves the size in
// options as it was.
bool ApplyWindowSize(const std::string& window, Options& options) {
    auto size = ParseWindowSize(window);
    if (!size) {
        std::fprintf(stderr, "--window: \"%s\" is not a size such as 1280x720\n", window.c_str());
        return false;
    }
    options.windowWidth = size->x;
    options.windowHeight = size->y;
    return true;
}

}  // namespace

bool ParseOptions(int argc, char** argv, Options& options, int& exitCode) {
    CLI::App app{"Harrowline, a side-view zombie battle game"};
    std::string window;
    bool version = false;
    app.add_option("--scene", options.scene, "open this scene directly (SceneHome, GamePlay, StageEditor, ...)");
    app.add_option("--window", window, "window size in pixels, such as 1920x1080");
    app.add_flag("--fullscreen", options.fullscreen, "start full screen");
    app.add_option("--data-dir", options.dataDir, "folder for saves and logs instead of the user's data folder");
    app.add_option("--desktop-dir", options.desktopDir, "folder that stands for the desktop of editor files");
    app.add_flag("--version", version, "print the version");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // exit() prints the help or the error and returns 0 for help; CLI11's various error codes
        // all become 2.
        exitCode = app.exit(e);
        if (exitCode != 0) exitCode = 2;
        return false;
    }
    if (version) {
        std::printf("harrowline %s\n", HARROWLINE_VERSION);
        exitCode = 0;
        return false;
    }
    // When this returns true, exitCode keeps the caller's value.
    if (window.empty() || ApplyWindowSize(window, options)) return true;
    exitCode = 2;
    return false;
}

}  // namespace harrow
