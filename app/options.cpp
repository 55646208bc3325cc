#include "app/options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>

namespace harrow {

std::optional<std::pair<int, int>> ParseWindowSize(const std::string& text) {
    size_t x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    int w = 0;
    int h = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    auto [p1, e1] = std::from_chars(begin, begin + x, w);
    auto [p2, e2] = std::from_chars(begin + x + 1, end, h);
    if (e1 != std::errc() || e2 != std::errc() || p1 != begin + x || p2 != end) return std::nullopt;
    constexpr int kMinSide = 200;
    constexpr int kMaxSide = 16384;
    if (w < kMinSide || h < kMinSide || w > kMaxSide || h > kMaxSide) return std::nullopt;
    return std::make_pair(w, h);
}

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
        exitCode = app.exit(e);
        if (exitCode != 0) exitCode = 2;
        return false;
    }
    if (version) {
        std::printf("harrowline %s\n", HARROWLINE_VERSION);
        exitCode = 0;
        return false;
    }
    if (!window.empty()) {
        auto size = ParseWindowSize(window);
        if (!size) {
            std::fprintf(stderr, "--window: \"%s\" is not a size such as 1280x720\n", window.c_str());
            exitCode = 2;
            return false;
        }
        options.windowWidth = size->first;
        options.windowHeight = size->second;
    }
    return true;
}

}  // namespace harrow
