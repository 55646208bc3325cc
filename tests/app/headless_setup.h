// The set-up of an application started without a window for tests: one worker, a fixed seed, the given scene and
// folders.
#pragma once

#include <string>

#include "app/application.h"

namespace harrow {

inline AppSetup HeadlessSetup(const std::string& scene, const std::string& dataDir, const std::string& desktopDir) {
    AppSetup setup;
    setup.headless = true;
    setup.options.scene = scene;
    setup.options.dataDir = dataDir;
    setup.options.desktopDir = desktopDir;
    setup.workers = 1;
    setup.seed = 1;
    return setup;
}

}  // namespace harrow
