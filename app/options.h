// The program's command line: ./play [options], playtest adds its own on top.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace harrow {

struct Options {
    std::string scene;  // empty: the game's first scene
    int windowWidth = 1280;
    int windowHeight = 720;
    bool fullscreen = false;
    std::string dataDir;
    std::string desktopDir;
};

// Parses the game's options. On --help or --version prints and sets `exitCode` 0; on a bad option prints a
// message that names it and sets `exitCode` 2. Returns whether the program should go on.
bool ParseOptions(int argc, char** argv, Options& options, int& exitCode);

}  // namespace harrow
