/*
 * Loads scenes in the background and reports their progress to callbacks. LoadScene starts the
 * engine's load, passes its handle to the Report coroutine and returns the same handle to the
 * caller. Report raises progress once per frame, fills up any minimum time, and then signals
 * completion before it allows activation.
 */
#include "framework/core/scene_loader.h"

#include <algorithm>

#include "engine/core/time/time.h"
#include "engine/math/mathf.h"
#include "framework/core/debug.h"
#include "framework/core/events/coroutine_util.h"
#include "framework/core/helpers/misc_extension.h"

namespace harrow {
namespace {

// The engine's load progress stops here while activation is held.
constexpr float kHeldProgress = 0.9f;
// With a minimum time, the load itself fills the bar up to 1 - kTail and the tail the rest.
constexpr float kTail = 0.2f;

}  // namespace

bool SceneLoader::IsLoaded(const std::string& scene) {
    // Only the active scene's name is compared.
    return Scenes::HasActive() && Scenes::Active().Name() == scene;
}

std::shared_ptr<SceneLoad> SceneLoader::LoadScene(const std::string& scene, bool additive, bool autoActive,
                                                  Progress onProgress, Completed onCompleted, float fixedLoadTime) {
    // Here the callbacks run before the method returns, and the result is null, so callers must
    // check the handle. A non-additive request for the active scene still loads it again.
    if (additive && IsLoaded(scene)) {
        MiscExtension::Raise(onProgress, 1.0f);
        MiscExtension::Raise(onCompleted);
        return nullptr;
    }
    std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(scene, false);
    CoroutineUtil::StartCoroutine(
        Report(load, autoActive, std::move(onProgress), std::move(onCompleted), fixedLoadTime));
    return load;
}

void SceneLoader::LoadScene(const std::string& scene, bool) {
    if (!IsLoaded(scene)) Scenes::Load(scene);
}

std::shared_ptr<SceneLoad> SceneLoader::UnloadScene(const std::string& scene, Progress onProgress,
                                                    Completed onCompleted) {
    // A scene that is not active counts as already unloaded and completes at once; for the active
    // one neither callback runs.
    if (!IsLoaded(scene)) {
        MiscExtension::Raise(onProgress, 1.0f);
        MiscExtension::Raise(onCompleted);
        return nullptr;
    }
    Debug::LogError("cannot unload the active scene " + scene + "; load another scene instead");
    return nullptr;
}

Routine SceneLoader::Report(std::shared_ptr<SceneLoad> load, bool autoActive, Progress onProgress,
                            Completed onCompleted, float fixedLoadTime) {
    MiscExtension::Raise(onProgress, 0.0f);
    const float start = Time::UnscaledTime();
    const float offset = fixedLoadTime > 0.0f ? kTail : 0.0f;
    float progress = 0.0f;
    do {
        // Rescales the held range to a full one: 0.45 becomes 0.5, shown as 0.3 when a minimum
        // time is set.
        progress = Mathf::Clamp01(load->progress / kHeldProgress);
        // The offset would start the bar below 0; a display never shows less than nothing.
        MiscExtension::Raise(onProgress, std::max(0.0f, progress - offset));
        co_await NextFrame{};
    } while (!load->done && progress < 1.0f);

    // Without a minimum time this is zero or less, and the tail is skipped.
    const float remaining = fixedLoadTime - (Time::UnscaledTime() - start);
    if (remaining > 0.0f) {
        float counter = 0.0f;
        while (true) {
            counter += Time::DeltaTime();
            if (counter > remaining) break;
            // Runs from 0.8 to 1: with 2 seconds remaining, a counter of 1 shows 0.9.
            MiscExtension::Raise(onProgress, (1.0f - kTail) + counter / remaining * kTail);
            co_await NextFrame{};
        }
    }
    MiscExtension::Raise(onProgress, 1.0f);
    MiscExtension::Raise(onCompleted);
    // Comes last, so the completion callback runs before activation is allowed. Without
    // autoActive, the holder of the handle has to set this flag.
    if (autoActive) load->allowActivation = true;
}

}  // namespace harrow
