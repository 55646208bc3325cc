/*
 * Issues requests to AssetSystem and connects each one to a callback or an AssetTask. In the
 * callback forms the request starts first, then WaitLoadTask or WaitUnloadTask registers a
 * condition event that watches a copy of the handle, and the handle goes back to the caller.
 * Downloads of several keys or locations are first joined into one handle by AllOf. The task forms
 * instead settle their AssetTask from the handle's own completion, or leave that to FromHandle and
 * RunInOrder. Nothing is stored between calls, so whatever a callback needs is captured by value.
 */
#include "framework/core/assets/addressable_util.h"

#include <stdexcept>

namespace harrow {
namespace {

// Done when every part is; failed with the first part that failed.
AsyncOperationHandleAny AllOf(const std::vector<AsyncOperationHandleAny>& parts) {
    auto op = std::make_shared<AsyncOperation>();
    // The counter is shared because the completions outlive this call. It starts at the full count
    // before any part is registered, so a part that completes during the loop cannot bring it to
    // zero early: with three parts it goes 3, 2, 1, 0.
    auto left = std::make_shared<size_t>(parts.size());
    // With no parts no completion would ever run, so the operation is completed here and an empty
    // download still reaches its callback.
    if (parts.empty()) op->Complete(true, true);
    for (const auto& part : parts) {
        part.Completed([op, left](AsyncOperationHandleAny done) {
            if (done.Status() == AsyncOperationStatus::Failed) op->Complete({}, false, done.OperationException());
            if (--*left == 0) op->Complete(true, true);
        });
    }
    return AsyncOperationHandleAny(op);
}

}  // namespace

// As a template defined in this source file, it can be instantiated only from here, where
// UnloadSceneAsync uses it. A template in the header that needed it would require the body to move
// there, as with WaitLoadTask.
template <class T>
void AddressableUtil::WaitUnloadTask(const AsyncOperationHandle<T>& operation, Progress pProgress,
                                     std::function<void(bool)> pOnCompleted) {
    auto e = std::make_shared<WaitUtil::ConditionEvent>(0);
    e->triggerCondition = [operation] { return operation.IsDone(); };
    e->onUpdate = [operation, pProgress] {
        if (pProgress) pProgress(operation.PercentComplete());
    };
    // The handle may be released by then; the status it ended with still tells how the unload went.
    e->onTrigger = [operation, pOnCompleted] {
        bool failed = operation.Status() == AsyncOperationStatus::Failed;
        // The callback is told of success, hence the negation: a Failed status gives false. It
        // runs before the error is logged.
        if (pOnCompleted) pOnCompleted(!failed);
        if (failed) Debug::LogError("Failed to unload asset: " + operation.OperationException());
    };
    WaitUtil::Start(e);
}

// Returns the same reference it was given, so the check can sit in front of a call in one
// expression. The result is typed as the base class, so the call that follows goes through
// AssetReference. Only the guid is examined; whether an asset exists for it shows later, in the
// handle.
const AssetReference& AddressableUtil::CheckedReference(const AssetReference& reference) {
    if (reference.guid.empty()) throw std::invalid_argument("AddressableUtil: the asset reference is empty");
    return reference;
}

AsyncOperationHandle<int64_t> AddressableUtil::GetDownloadSizeAsync(const std::string& key,
                                                                    std::function<void(int64_t)> pOnComplete) {
    auto handle = AssetSystem::GetDownloadSizeAsync(key);
    // The empty progress function is allowed, as WaitLoadTask tests it before each call.
    WaitLoadTask(handle, {}, std::move(pOnComplete));
    return handle;
}

AsyncOperationHandleAny AddressableUtil::DownloadDependenciesAsync(const std::string& pKey, bool pAutoRelease,
                                                                   Progress pOnDownload,
                                                                   std::function<void()> pOnComplete) {
    auto handle = AssetSystem::DownloadDependenciesAsync(pKey, pAutoRelease);
    WaitLoadTask(handle, std::move(pOnDownload), std::move(pOnComplete));
    return handle;
}

AsyncOperationHandleAny AddressableUtil::DownloadDependenciesAsync(const std::vector<LocationPtr>& locations,
                                                                   bool pAutoRelease, Progress pOnDownload,
                                                                   std::function<void()> pOnComplete) {
    std::vector<AsyncOperationHandleAny> parts;
    for (const LocationPtr& l : locations) {
        // A null location asks for an empty key instead of being dereferenced, and its request
        // still counts as one of the parts.
        parts.push_back(AssetSystem::DownloadDependenciesAsync(l ? l->primaryKey : std::string(), pAutoRelease));
    }
    auto handle = AllOf(parts);
    WaitLoadTask(handle, std::move(pOnDownload), std::move(pOnComplete));
    return handle;
}

AsyncOperationHandleAny AddressableUtil::DownloadDependenciesAsync(const std::vector<std::string>& pKeys,
                                                                   MergeMode mode, bool pAutoRelease,
                                                                   Progress pOnDownload,
                                                                   std::function<void()> pOnComplete) {
    std::vector<AsyncOperationHandleAny> parts;
    // The emptiness test guards front(). An empty list takes the other branch, adds no parts and
    // gives a handle that is already complete.
    if (mode == MergeMode::Intersection && !pKeys.empty()) {
        parts.push_back(AssetSystem::DownloadDependenciesAsync(pKeys.front(), pAutoRelease));
    } else {
        for (const std::string& k : pKeys) parts.push_back(AssetSystem::DownloadDependenciesAsync(k, pAutoRelease));
    }
    auto handle = AllOf(parts);
    WaitLoadTask(handle, std::move(pOnDownload), std::move(pOnComplete));
    return handle;
}

AsyncOperationHandleAny AddressableUtil::DownloadDependenciesAsync(const AssetReference& pReference, bool pAutoRelease,
                                                                   Progress pOnDownload,
                                                                   std::function<void()> pOnComplete) {
    // The check throws before any request is made. After that the reference is just its runtime
    // key, handled by the single-key form.
    return DownloadDependenciesAsync(CheckedReference(pReference).RuntimeKey(), pAutoRelease, std::move(pOnDownload),
                                     std::move(pOnComplete));
}

AsyncOperationHandle<SceneInstance> AddressableUtil::LoadSceneAsync(const std::string& pAddress, LoadSceneMode pMode,
                                                                    Progress pProgress,
                                                                    std::function<void(SceneInstance)> pOnCompleted) {
    auto handle = AssetSystem::LoadSceneAsync(pAddress, pMode, true, 100);
    WaitLoadTask(handle, std::move(pProgress), std::move(pOnCompleted));
    return handle;
}

AsyncOperationHandle<SceneInstance> AddressableUtil::UnloadSceneAsync(const SceneInstance& pScene, Progress pProgress,
                                                                      std::function<void(bool)> pOnCompleted) {
    auto handle = AssetSystem::UnloadSceneAsync(pScene, true);
    // The caller gets a handle that may already be released once the unload is over, so the
    // outcome is best taken from pOnCompleted.
    WaitUnloadTask(handle, std::move(pProgress), std::move(pOnCompleted));
    return handle;
}

AsyncOperationHandle<std::vector<Ref<Sprite>>> AddressableUtil::LoadSpritesAsync(
    const AssetReference& pReference, Progress pProgress, std::function<void(std::vector<Ref<Sprite>>)> pOnCompleted) {
    // One key can stand for several sprites, so the list form is used even for a single reference.
    // With just one key the union is simply what that key finds.
    auto handle = AssetSystem::LoadAssetsAsync<Sprite>({CheckedReference(pReference).RuntimeKey()}, MergeMode::Union);
    WaitLoadTask(handle, std::move(pProgress), std::move(pOnCompleted));
    return handle;
}

AsyncOperationHandle<Ref<SceneObject>> AddressableUtil::InstantiateAsync(
    const std::string& pAddress, Progress pProgress, std::function<void(Ref<SceneObject>)> pOnCompleted) {
    auto handle = AssetSystem::InstantiateAsync(pAddress, nullptr, false);
    WaitLoadTask(handle, std::move(pProgress), std::move(pOnCompleted));
    return handle;
}

AssetTask<int64_t> AddressableUtil::GetDownloadSizeAsync(const std::string& key) {
    // The task form asks for the key's dependency cache to be cleared before it measures, so it is
    // not a pure query. The callback form makes no such request.
    AssetSystem::ClearDependencyCacheAsync(key);
    AssetTask<int64_t> task;
    // The completion settles its own copy of the task while the caller holds another, which relies
    // on copies of an AssetTask sharing one outcome.
    AssetSystem::GetDownloadSizeAsync(key).Completed([task](AsyncOperationHandle<int64_t> done) {
        if (done.Status() == AsyncOperationStatus::Failed) {
            task.SetError(done.OperationException());
        } else {
            task.SetResult(done.Result());
        }
    });
    return task;
}

AssetTask<AsyncOperationHandle<Ref<SceneObject>>> AddressableUtil::WaitInstantiateAsync(const std::string& pAddress) {
    return AssetTask<AsyncOperationHandle<Ref<SceneObject>>>::FromHandle(AssetSystem::InstantiateAsync(pAddress));
}

AssetTask<std::vector<AsyncOperationHandle<Ref<SceneObject>>>> AddressableUtil::WaitInstantiateAsync(
    const std::vector<LocationPtr>& pLocations) {
    // The request is made inside the function handed to RunInOrder, not before it. Building the
    // handles up front would start all the instantiations together and lose the one-at-a-time
    // order.
    return RunInOrder<LocationPtr, AsyncOperationHandle<Ref<SceneObject>>>(pLocations, [](const LocationPtr& l) {
        return AssetTask<AsyncOperationHandle<Ref<SceneObject>>>::FromHandle(AssetSystem::InstantiateAsync(l));
    });
}

AssetTask<std::vector<LocationPtr>> AddressableUtil::WaitLoadResouceLocationAsync(const std::string& pLabel) {
    AssetTask<std::vector<LocationPtr>> task;
    AssetSystem::LoadResourceLocationsAsync(pLabel).Completed(
        [task](AsyncOperationHandle<std::vector<LocationPtr>> done) {
            if (done.Status() == AsyncOperationStatus::Failed) {
                task.SetError(done.OperationException());
                return;
            }
            // The task receives a vector of its own, separate from the handle's result. Only the
            // pointers are copied, so the locations themselves are still shared.
            std::vector<LocationPtr> copy = done.Result();
            task.SetResult(copy);
        });
    return task;
}

}  // namespace harrow
