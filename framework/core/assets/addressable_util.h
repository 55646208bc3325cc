// The framework's facade over the asset system, in two styles. Callback forms issue the request at once, return
// its handle, and report progress each frame and completion once through the scheduler (the completion never
// runs inside the call). Task forms (Wait...) return an AssetTask and take lists one element at a time, in
// order. The facade keeps nothing: every handle it gives belongs to the caller. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/asset_system.h"
#include "engine/assets/resources.h"
#include "engine/render/images/sprite.h"
#include "engine/render/images/texture.h"
#include "engine/scene/scene_object.h"
#include "framework/core/assets/asset_task.h"
#include "framework/core/assets/wrap_prefab.h"
#include "framework/core/debug.h"
#include "framework/core/events/wait_util.h"

namespace harrow {

using AssetReferenceSprite = AssetReferenceT<Sprite>;
using AssetReferenceGameObject = AssetReferenceT<SceneObject>;
using AssetReferenceTexture = AssetReferenceT<Texture>;
// Every texture of this engine is two-dimensional.
using AssetReferenceTexture2D = AssetReferenceT<Texture>;

// Accepts AssetReference itself as well as the types derived from it. Strings and vectors do not
// match, which keeps addresses and lists out of the overloads meant for a single reference.
template <class R>
concept AssetReferenceType = std::is_base_of_v<AssetReference, R>;

// The members are static and the class holds no data. Callback forms hand their handle to
// WaitLoadTask, or to WaitUnloadTask for a scene unload. Task forms for one item wrap a handle,
// list forms pass a single-item call to RunInOrder, and forms that want a component end in
// ComponentOf or Wrapped.
class AddressableUtil {
public:
    using Progress = std::function<void(float)>;

    // ---- callback forms ----
    static AsyncOperationHandle<int64_t> GetDownloadSizeAsync(const std::string& key,
                                                              std::function<void(int64_t)> pOnComplete);
    // By key or address, by locations, by keys merged by mode, by reference.
    static AsyncOperationHandleAny DownloadDependenciesAsync(const std::string& pKey, bool pAutoRelease = false,
                                                             Progress pOnDownload = {},
                                                             std::function<void()> pOnComplete = {});
    // The locations are requested separately and joined, so progress and completion concern the
    // whole list. An empty list completes successfully and still calls pOnComplete.
    static AsyncOperationHandleAny DownloadDependenciesAsync(const std::vector<LocationPtr>& locations,
                                                             bool pAutoRelease = false, Progress pOnDownload = {},
                                                             std::function<void()> pOnComplete = {});
    static AsyncOperationHandleAny DownloadDependenciesAsync(const std::vector<std::string>& pKeys, MergeMode mode,
                                                             bool pAutoRelease = false, Progress pOnDownload = {},
                                                             std::function<void()> pOnComplete = {});
    // Throws std::invalid_argument when the reference has an empty guid. In that case no request
    // is made and pOnComplete is not called.
    static AsyncOperationHandleAny DownloadDependenciesAsync(const AssetReference& pReference,
                                                             bool pAutoRelease = false, Progress pOnDownload = {},
                                                             std::function<void()> pOnComplete = {});
    // The SceneInstance given to the callback is what UnloadSceneAsync later takes, so keep it if
    // the scene is to be unloaded. The callback also runs after a failed load; check the handle's
    // status before using the instance.
    static AsyncOperationHandle<SceneInstance> LoadSceneAsync(const std::string& pAddress, LoadSceneMode pMode,
                                                              Progress pProgress = {},
                                                              std::function<void(SceneInstance)> pOnCompleted = {});
    // Reports whether the unload succeeded.
    static AsyncOperationHandle<SceneInstance> UnloadSceneAsync(const SceneInstance& pScene, Progress pProgress = {},
                                                                std::function<void(bool)> pOnCompleted = {});
    static AsyncOperationHandle<Ref<TextAsset>> LoadTextAssetAsync(
        const std::string& pAddress, Progress pProgress = {}, std::function<void(Ref<TextAsset>)> pOnCompleted = {}) {
        return LoadAssetAsync<TextAsset>(pAddress, std::move(pProgress), std::move(pOnCompleted));
    }
    // TObject appears only in the result and the callback, so callers name it:
    // LoadAssetAsync<Sprite>(address). The handle is copied into the waiting event, so the
    // returned one can be stored or dropped without ending the wait.
    template <class TObject>
    static AsyncOperationHandle<Ref<TObject>> LoadAssetAsync(const std::string& pAddress, Progress pProgress = {},
                                                             std::function<void(Ref<TObject>)> pOnCompleted = {}) {
        auto handle = AssetSystem::LoadAssetAsync<TObject>(pAddress);
        WaitLoadTask(handle, std::move(pProgress), std::move(pOnCompleted));
        return handle;
    }
    template <class TObject, AssetReferenceType TReference>
    static AsyncOperationHandle<Ref<TObject>> LoadAssetAsync(const TReference& pAsset, Progress pProgress = {},
                                                             std::function<void(Ref<TObject>)> pOnCompleted = {}) {
        // CheckedReference throws on an empty reference before anything is requested. It returns
        // the base type, so the load is the one AssetReference declares, even for a derived
        // TReference. The word template is required because the expression depends on a template
        // parameter.
        auto handle = CheckedReference(pAsset).template LoadAssetAsync<TObject>();
        WaitLoadTask(handle, std::move(pProgress), std::move(pOnCompleted));
        return handle;
    }
    // Lets TObject be deduced from a typed reference, so a call need not name the asset type. The
    // overload above cannot do that, since its TObject does not occur in the reference parameter.
    template <class TObject>
    static AsyncOperationHandle<Ref<TObject>> LoadAssetAsync(const AssetReferenceT<TObject>& pReference,
                                                             Progress pProgress = {},
                                                             std::function<void(Ref<TObject>)> pOnCompleted = {}) {
        // Naming both template arguments selects the overload with two parameters. This one has a
        // single parameter, so the call cannot come back here.
        return LoadAssetAsync<TObject, AssetReferenceT<TObject>>(pReference, std::move(pProgress),
                                                                 std::move(pOnCompleted));
    }
    static AsyncOperationHandle<Ref<Sprite>> LoadSpriteAsync(const AssetReferenceSprite& pReference,
                                                             Progress pProgress = {},
                                                             std::function<void(Ref<Sprite>)> pOnCompleted = {}) {
        return LoadAssetAsync<Sprite>(pReference, std::move(pProgress), std::move(pOnCompleted));
    }
    // Loads the object as an asset and gives a reference to that asset. To get a new object from
    // it, use InstantiateAsync.
    static AsyncOperationHandle<Ref<SceneObject>> LoadGameObjectAsync(
        const AssetReferenceGameObject& pAsset, Progress pProgress = {},
        std::function<void(Ref<SceneObject>)> pOnCompleted = {}) {
        return LoadAssetAsync<SceneObject>(pAsset, std::move(pProgress), std::move(pOnCompleted));
    }
    static AsyncOperationHandle<Ref<Texture>> LoadTextureAsync(const AssetReferenceTexture& pReference,
                                                               Progress pProgress = {},
                                                               std::function<void(Ref<Texture>)> pOnCompleted = {}) {
        return LoadAssetAsync<Texture>(pReference, std::move(pProgress), std::move(pOnCompleted));
    }
    // AssetReferenceTexture and AssetReferenceTexture2D are the same type, so the two loaders
    // differ in name only. They could not be overloads of one name, as their parameter lists would
    // be identical.
    static AsyncOperationHandle<Ref<Texture>> LoadTexture2DAsync(const AssetReferenceTexture2D& pReference,
                                                                 Progress pProgress = {},
                                                                 std::function<void(Ref<Texture>)> pOnCompleted = {}) {
        return LoadAssetAsync<Texture>(pReference, std::move(pProgress), std::move(pOnCompleted));
    }
    // The sprites found under the reference's key.
    static AsyncOperationHandle<std::vector<Ref<Sprite>>> LoadSpritesAsync(
        const AssetReference& pReference, Progress pProgress = {},
        std::function<void(std::vector<Ref<Sprite>>)> pOnCompleted = {});
    // The assets that carry both keys.
    template <class TObject>
    static AsyncOperationHandle<std::vector<Ref<TObject>>> LoadAssetsAsync(
        const std::string& pAddress, const std::string& pLabel, Progress pProgress = {},
        std::function<void(std::vector<Ref<TObject>>)> pOnCompleted = {}) {
        // Both strings go in as keys of equal rank. With Intersection, an asset found under
        // pAddress but not under pLabel is left out; Union would return it.
        auto handle = AssetSystem::LoadAssetsAsync<TObject>({pAddress, pLabel}, MergeMode::Intersection);
        WaitLoadTask(handle, std::move(pProgress), std::move(pOnCompleted));
        return handle;
    }
    static AsyncOperationHandle<Ref<SceneObject>> InstantiateAsync(
        const std::string& pAddress, Progress pProgress = {}, std::function<void(Ref<SceneObject>)> pOnCompleted = {});
    template <AssetReferenceType TReference>
    static AsyncOperationHandle<Ref<SceneObject>> InstantiateAsync(
        const TReference& pReference, Progress pProgress = {},
        std::function<void(Ref<SceneObject>)> pOnCompleted = {}) {
        // As in LoadAssetAsync, an empty reference throws here, before the request and before an
        // event is registered.
        auto handle = CheckedReference(pReference).InstantiateAsync(nullptr, false);
        WaitLoadTask(handle, std::move(pProgress), std::move(pOnCompleted));
        return handle;
    }
    // TComponent is deduced only from an actual std::function<void(Ref<TComponent>)>. A bare
    // lambda does not allow that, so wrap it or name both template arguments.
    template <AssetReferenceType TReference, class TComponent>
    static AsyncOperationHandle<Ref<SceneObject>> InstantiateAsync(const TReference& pReference, Progress pProgress,
                                                                   std::function<void(Ref<TComponent>)> pOnCompleted) {
        // ComponentOf turns the callback into one that takes the object, so this resolves to the
        // plain reference form above and does not recurse. The returned handle is for the whole
        // object, not for the component.
        return InstantiateAsync(pReference, std::move(pProgress), ComponentOf<TComponent>(std::move(pOnCompleted)));
    }
    // The handle stays with the asset system, unreleased.
    template <class TComponent>
    static void LoadPrefabAsync(const AssetReference& pReference, Progress pProgress = {},
                                std::function<void(Ref<TComponent>)> pOnCompleted = {}) {
        // This waits for the prefab asset itself, so the component passed on belongs to the loaded
        // asset and not to a fresh instance. No handle is returned, which leaves the callback as
        // the only way to learn of the result.
        auto handle = CheckedReference(pReference).LoadAssetAsync<SceneObject>();
        WaitLoadTask(handle, std::move(pProgress), ComponentOf<TComponent>(std::move(pOnCompleted)));
    }

    // ---- task forms ----
    static AssetTask<int64_t> GetDownloadSizeAsync(const std::string& key);
    // The task's value is the handle, not the asset: read the asset with Result() and keep the
    // handle for as long as the asset is needed, since releasing it is up to the caller.
    template <class TObject>
    static AssetTask<AsyncOperationHandle<Ref<TObject>>> WaitLoadAssetAsync(const std::string& pAddress) {
        return AssetTask<AsyncOperationHandle<Ref<TObject>>>::FromHandle(
            AssetSystem::LoadAssetAsync<TObject>(pAddress));
    }
    template <class TObject>
    static AssetTask<std::vector<AsyncOperationHandle<Ref<TObject>>>> WaitLoadAssetAsync(
        const std::vector<std::string>& pAddresses) {
        // Each load starts inside the function, when RunInOrder reaches that address. The call
        // inside resolves to the single-address form, because a string does not satisfy
        // AssetReferenceType.
        return RunInOrder<std::string, AsyncOperationHandle<Ref<TObject>>>(
            pAddresses, [](const std::string& a) { return WaitLoadAssetAsync<TObject>(a); });
    }
    template <class TObject, AssetReferenceType M>
    static AssetTask<AsyncOperationHandle<Ref<TObject>>> WaitLoadAssetAsync(const M& pReference) {
        // The reference is used directly, without CheckedReference. An empty one is therefore not
        // turned into std::invalid_argument here, unlike in the callback forms.
        return AssetTask<AsyncOperationHandle<Ref<TObject>>>::FromHandle(pReference.template LoadAssetAsync<TObject>());
    }
    template <class TObject, AssetReferenceType M>
    static AssetTask<std::vector<AsyncOperationHandle<Ref<TObject>>>> WaitLoadAssetsAsync(
        const std::vector<M>& pReferences) {
        // M is named explicitly so that the single-reference form is chosen. The element type
        // stays M throughout, so a derived reference type uses its own LoadAssetAsync.
        return RunInOrder<M, AsyncOperationHandle<Ref<TObject>>>(
            pReferences, [](const M& r) { return WaitLoadAssetAsync<TObject, M>(r); });
    }
    static AssetTask<AsyncOperationHandle<Ref<SceneObject>>> WaitInstantiateAsync(const std::string& pAddress);
    template <AssetReferenceType M>
    static AssetTask<AsyncOperationHandle<Ref<SceneObject>>> WaitInstantiateAsync(const M& pReference) {
        return AssetTask<AsyncOperationHandle<Ref<SceneObject>>>::FromHandle(pReference.InstantiateAsync());
    }
    template <AssetReferenceType M>
    static AssetTask<std::vector<AsyncOperationHandle<Ref<SceneObject>>>> WaitInstantiateAsync(
        const std::vector<M>& pReferences) {
        // The function captures nothing and gets each reference as an argument, so it holds no
        // pointer into the caller's list.
        return RunInOrder<M, AsyncOperationHandle<Ref<SceneObject>>>(
            pReferences, [](const M& r) { return WaitInstantiateAsync<M>(r); });
    }
    static AssetTask<std::vector<AsyncOperationHandle<Ref<SceneObject>>>> WaitInstantiateAsync(
        const std::vector<LocationPtr>& pLocations);
    // TComponent comes first so that callers can name it alone and let M follow from the argument.
    // The result pairs the component with the operation that produced its object.
    template <class TComponent, AssetReferenceType M = AssetReference>
    static AssetTask<WrapPrefab<TComponent>> WaitInstantiateComponentAsync(const M& pReference) {
        return Wrapped<TComponent>(pReference.InstantiateAsync());
    }
    template <class TComponent, AssetReferenceType M = AssetReference>
    static AssetTask<std::vector<WrapPrefab<TComponent>>> WaitInstantiateComponentsAsync(
        const std::vector<M>& pReferences) {
        return RunInOrder<M, WrapPrefab<TComponent>>(
            pReferences, [](const M& r) { return WaitInstantiateComponentAsync<TComponent, M>(r); });
    }
    template <class TComponent>
    static AssetTask<std::vector<WrapPrefab<TComponent>>> WaitInstantiateComponentsAsync(
        const std::vector<LocationPtr>& pLocations) {
        // A location is not a reference, so the request goes straight to AssetSystem. From there
        // the handle takes the same path through Wrapped as the reference forms, with the same
        // errors.
        return RunInOrder<LocationPtr, WrapPrefab<TComponent>>(
            pLocations, [](const LocationPtr& l) { return Wrapped<TComponent>(AssetSystem::InstantiateAsync(l)); });
    }
    template <class TComponent, AssetReferenceType TReference = AssetReference>
    static AssetTask<WrapPrefab<TComponent>> WaitLoadPrefabAsync(const TReference& pReference) {
        // The handle comes from a load, so the wrapped component lies on the loaded asset.
        // WaitInstantiateComponentAsync wraps one on a new instance instead; the two results have
        // the same type and are easy to confuse.
        return Wrapped<TComponent>(pReference.template LoadAssetAsync<SceneObject>());
    }
    template <class TComponent, AssetReferenceType TReference = AssetReference>
    static AssetTask<std::vector<WrapPrefab<TComponent>>> WaitLoadPrefabsAsync(
        const std::vector<TReference>& pReferences) {
        // Here too the loads run one after another, so the total time is roughly the sum of the
        // single loads. Callers who want them to overlap can start WaitLoadPrefabAsync for each
        // reference themselves.
        return RunInOrder<TReference, WrapPrefab<TComponent>>(
            pReferences, [](const TReference& r) { return WaitLoadPrefabAsync<TComponent, TReference>(r); });
    }
    static AssetTask<std::vector<LocationPtr>> WaitLoadResouceLocationAsync(const std::string& pLabel);

    // ---- list conversions ----
    template <class TComponent>
    static std::vector<Ref<TComponent>> GetPrefabs(const std::vector<WrapPrefab<TComponent>>& wraps) {
        std::vector<Ref<TComponent>> list;
        // Null prefabs are copied too, so entry i of the result belongs to wraps[i]. The
        // operations are left behind: keep the wraps if they still have to be released.
        for (const auto& w : wraps) list.push_back(w.prefab);
        return list;
    }
    template <class TObject>
    static std::vector<Ref<TObject>> GetObjects(const std::vector<AsyncOperationHandle<Ref<TObject>>>& operations) {
        std::vector<Ref<TObject>> list;
        // Result() is read without looking at the status, so pass handles that have finished.
        // Failed ones are not filtered out; the list keeps the length and order of the input.
        for (const auto& h : operations) list.push_back(h.Result());
        return list;
    }

private:
    // A missing reference is the caller's error, raised in the call, with nothing registered.
    static const AssetReference& CheckedReference(const AssetReference& reference);

    // One anonymous condition event: progress on every pass before the handle is done, then the completion once
    // (with the result as the operation gave it), then the failure, if any, in the gated log.
    template <class T, class Callback>
    static void WaitLoadTask(const AsyncOperationHandle<T>& operation, Progress pProgress, Callback pOnCompleted) {
        auto e = std::make_shared<WaitUtil::ConditionEvent>(0);
        // The functions capture the handle and the callbacks by value, because they run from the
        // scheduler after this call has returned and its parameters are gone.
        e->triggerCondition = [operation] { return operation.IsDone(); };
        e->onUpdate = [operation, pProgress] {
            if (pProgress) pProgress(operation.PercentComplete());
        };
        e->onTrigger = [operation, pOnCompleted] {
            // An empty std::function throws when called, so the callback is tested first. It runs
            // whether the operation succeeded or failed: a callback without parameters has to look
            // at the handle to tell the two apart.
            if (pOnCompleted) {
                // Decided at compile time from the callback's type. The download forms pass
                // std::function<void()> and take the first branch; a callback such as
                // std::function<void(int64_t)> takes the second. The branch not chosen is not
                // instantiated, so each callback needs to support only its own way of being
                // called.
                if constexpr (std::is_invocable_v<Callback>) {
                    pOnCompleted();
                } else {
                    pOnCompleted(operation.Result());
                }
            }
            if (operation.Status() == AsyncOperationStatus::Failed) {
                Debug::LogError("Failed to load asset: " + operation.OperationException());
            }
        };
        WaitUtil::Start(e);
    }
    // Kept apart from WaitLoadTask because its callback receives success or failure instead of a
    // result. The body is in the source file, so templates in this header cannot rely on it.
    template <class T>
    static void WaitUnloadTask(const AsyncOperationHandle<T>& operation, Progress pProgress,
                               std::function<void(bool)> pOnCompleted);

    template <class TComponent>
    static std::function<void(Ref<SceneObject>)> ComponentOf(std::function<void(Ref<TComponent>)> pOnCompleted) {
        return [pOnCompleted](Ref<SceneObject> object) {
            // The test for an empty callback is needed again here: the returned function is itself
            // not empty, so the test in WaitLoadTask passes. Without an object the callback still
            // runs, with a null reference.
            if (pOnCompleted) pOnCompleted(Ref<TComponent>(object ? object->GetComponent<TComponent>() : nullptr));
        };
    }
    template <class TComponent>
    static AssetTask<WrapPrefab<TComponent>> Wrapped(const AsyncOperationHandle<Ref<SceneObject>>& handle) {
        AssetTask<WrapPrefab<TComponent>> task;
        WrapPrefab<TComponent> wrap;
        // The lambda is mutable because it fills in its own copy of wrap, and captured copies are
        // const otherwise. The captured task has to share its outcome with the one returned below.
        handle.Completed([task, wrap, keep = handle](AsyncOperationHandle<Ref<SceneObject>> done) mutable {
            if (done.Status() == AsyncOperationStatus::Failed) {
                task.SetError(done.OperationException());
                return;
            }
            Ref<SceneObject> object = done.Result();
            // A load can succeed and still give no object. That becomes an error of the task,
            // since the next step would go through a null reference.
            if (!object) {
                task.SetError("the loaded asset is not an object");
                return;
            }
            // Whether a component was found is not checked here and does not make the task fail,
            // so test prefab before using it.
            wrap.prefab = object->GetComponent<TComponent>();
            // The handle travels with the component in untyped form, so whoever receives the wrap
            // can also release what was loaded or instantiated for it.
            wrap.operation = AsyncOperationHandleAny(done);
            task.SetResult(wrap);
        });
        return task;
    }
};

}  // namespace harrow
