// Scene changes with a progress report for a loading display. The load runs with its activation held while a
// routine on the scheduler's host reports progress (0, the load's own progress scaled to 0..1, then 1), and can
// stretch a quick load to a minimum time with a smooth tail so the display does not flicker. The completion
// callback runs before the new scene becomes active. The engine keeps one active scene, so "additive" only
// means "leave it alone when it is already the active one".
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/routine.h"
#include "engine/scene/scene.h"

namespace harrow {

class SceneLoader {
public:
    using Progress = std::function<void(float)>;
    using Completed = std::function<void()>;

    // Null when nothing was loaded: an additive request for the active scene, which reports 1 and completes.
    static std::shared_ptr<SceneLoad> LoadScene(const std::string& scene, bool additive, bool autoActive,
                                                Progress onProgress = {}, Completed onCompleted = {},
                                                float fixedLoadTime = 0.0f);
    // Loads at the end of this frame unless the scene is already the active one.
    static void LoadScene(const std::string& scene, bool additive);
    // A scene that is not loaded reports 1 and completes. The active scene cannot be unloaded on its own (load
    // another instead): that is logged and nothing is reported.
    static std::shared_ptr<SceneLoad> UnloadScene(const std::string& scene, Progress onProgress = {},
                                                  Completed onCompleted = {});

    static bool IsLoaded(const std::string& scene);

private:
    static Routine Report(std::shared_ptr<SceneLoad> load, bool autoActive, Progress onProgress, Completed onCompleted,
                          float fixedLoadTime);
};

}  // namespace harrow
