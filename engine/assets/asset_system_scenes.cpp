// Scenes loaded and unloaded by name through asset handles. The engine keeps one active scene, so a scene
// replaces the last one and the active scene cannot be unloaded.
#include "engine/assets/asset_store.h"
#include "engine/assets/asset_system.h"
#include "engine/scene/scene.h"

namespace harrow {

// Refuses additive loads and unknown names with a handle that fails later. Otherwise it starts the
// load and polls it, passing on its progress until it has failed or is done.
AsyncOperationHandle<SceneInstance> AssetSystem::LoadSceneAsync(const std::string& key, LoadSceneMode mode,
                                                                bool activateOnLoad, int /*priority*/) {
    auto op = std::make_shared<AsyncOperation>();
    if (mode == LoadSceneMode::Additive || !Scenes::IsKnown(key)) {
        std::string why = mode == LoadSceneMode::Additive ? "scenes load one at a time, never added to another"
                                                          : "no scene is called '" + key + "'";
        AssetStore::Later([op, why] { op->Complete(SceneInstance{}, false, why); });
        return AsyncOperationHandle<SceneInstance>(op);
    }
    std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(key, activateOnLoad);
    // Each load that is started takes the next number, so two loads of the same scene give
    // different instances. Refused requests use none.
    int serial = ++AssetStore::Get().sceneSerial;
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [op, load, key, serial, poll] {
        op->SetProgress(load->progress);
        // Failure is tested first, so a load marked both failed and done is reported as failed.
        if (load->failed) {
            op->Complete(SceneInstance{}, false, "the scene '" + key + "' did not load");
        } else if (load->done) {
            op->Complete(SceneInstance{key, serial}, true);
        } else {
            AssetStore::Later(*poll);
        }
    };
    AssetStore::Later(*poll);
    return AsyncOperationHandle<SceneInstance>(op);
}

// Takes nothing down itself: a scene that is not active has already been replaced, so the request
// just succeeds. The active scene is recognised by name and not by serial. After loading Menu,
// Game and Menu again, the instance from the first Menu load is refused too.
AsyncOperationHandle<SceneInstance> AssetSystem::UnloadSceneAsync(const SceneInstance& scene, bool autoReleaseHandle) {
    auto op = std::make_shared<AsyncOperation>();
    AssetStore::Later([op, scene, autoReleaseHandle] {
        bool active = scene.IsValid() && Scenes::HasActive() && Scenes::Active().Name() == scene.name;
        if (!scene.IsValid()) {
            op->Complete(scene, false, "not a scene that was loaded");
        } else if (active) {
            op->Complete(scene, false, "the scene '" + scene.name + "' is the active one; load another in its place");
        } else {
            op->Complete(scene, true);
        }
        // Comes after Complete, so listeners added by then still see a valid handle.
        if (autoReleaseHandle) op->Release();
    });
    return AsyncOperationHandle<SceneInstance>(op);
}

}  // namespace harrow
