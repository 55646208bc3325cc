// Loads and questions by key across every locator: several keys merged into one load, the locations of a key,
// and the download questions, which local assets answer at once.
#include <algorithm>

#include "engine/assets/asset_store.h"
#include "engine/assets/asset_system.h"

namespace harrow {
namespace {

// Two locations count as one when their internalId matches, whatever else differs. Neither pointer
// may be null.
bool SameFile(const LocationPtr& a, const LocationPtr& b) {
    return a->internalId == b->internalId;
}

bool Holds(const std::vector<LocationPtr>& list, const LocationPtr& l) {
    return std::any_of(list.begin(), list.end(), [&](const LocationPtr& m) { return SameFile(m, l); });
}

// The first key's locations, then each further key's added (union) or kept only where shared (intersection).
std::vector<LocationPtr> MergedLocations(std::type_index type, const std::vector<std::string>& keys, MergeMode mode) {
    std::vector<LocationPtr> merged;
    for (size_t k = 0; k < keys.size(); ++k) {
        std::vector<LocationPtr> found = AssetStore::AllLocations(keys[k], type);
        // None merges like Union. With A giving files 1 and 2 and B giving 2 and 3, a union is 1,
        // 2, 3 and an intersection is 2. The first key always fills the list, or an intersection
        // would have nothing to cut down.
        if (k == 0 || mode == MergeMode::Union || mode == MergeMode::None) {
            for (const LocationPtr& l : found) {
                if (!Holds(merged, l)) merged.push_back(l);
            }
        } else {
            std::erase_if(merged, [&](const LocationPtr& l) { return !Holds(found, l); });
        }
    }
    return merged;
}

bool Known(const std::string& key) {
    return !AssetStore::AllLocations(key, typeid(void)).empty();
}

// Local assets have nothing to download: known keys answer at once, on a later frame.
template <class T>
AsyncOperationHandle<T> Answer(const std::string& key, T value) {
    auto op = std::make_shared<AsyncOperation>();
    // The key is looked up inside the deferred call, so the answer reflects the locators at that
    // time, not at the time of the request.
    AssetStore::Later([op, key, value] {
        if (Known(key)) {
            op->Complete(value, true);
        } else {
            op->Complete(T{}, false, "no asset has the key '" + key + "'");
        }
    });
    return AsyncOperationHandle<T>(op);
}

}  // namespace

// Starts one load for each merged location and completes when they are done, with the objects in
// merged order. A failed part fails the whole, with that part's error. Releasing the operation
// releases every part, the loaded ones included.
std::shared_ptr<AsyncOperation> AssetSystem::LoadMany(std::type_index type, const std::vector<std::string>& keys,
                                                      MergeMode mode,
                                                      std::function<std::any(const std::vector<Object*>&)> wrap) {
    auto op = std::make_shared<AsyncOperation>();
    auto parts = std::make_shared<std::vector<std::shared_ptr<AsyncOperation>>>();
    for (const LocationPtr& l : MergedLocations(type, keys, mode)) {
        parts->push_back(Load(type, {}, l, [](Object* o) { return std::any(o); }));
    }
    op->onRelease = [parts] {
        for (auto& part : *parts) part->Release();
    };
    // Weak, because op holds the parts through onRelease and the parts hold this listener.
    auto finish = [weak = std::weak_ptr<AsyncOperation>(op), parts, wrap] {
        auto self = weak.lock();
        if (!self || self->IsDone()) return;
        std::vector<Object*> all;
        for (auto& part : *parts) {
            // Parts are checked in order, so a failure is reported only once the parts before it
            // are done: if the second fails while the first still loads, this returns here and the
            // first one's completion reports it.
            if (!part->IsDone()) return;
            if (part->Status() == AsyncOperationStatus::Failed) {
                // wrap with an empty list gives the failed operation a result of the same type as
                // a successful one.
                self->Complete(wrap({}), false, part->OperationException());
                return;
            }
            all.push_back(std::any_cast<Object*>(part->Result()));
        }
        self->Complete(wrap(all), true);
    };
    // With no parts no listener would ever call finish, so the operation is completed here.
    if (parts->empty()) {
        AssetStore::Later([op, wrap] { op->Complete(wrap({}), false, "no asset matches the keys"); });
    }
    // Runs after the list is full: a part that is already done calls finish at once, and with a
    // half-filled list the load would look complete too early.
    for (auto& part : *parts) part->OnCompleted([finish](AsyncOperation&) { finish(); });
    return op;
}

// A key without locations is no failure here: the operation succeeds with whatever list the lookup
// gives, even an empty one.
AsyncOperationHandle<std::vector<LocationPtr>> AssetSystem::LoadResourceLocationsAsync(const std::string& key,
                                                                                       std::type_index type) {
    auto op = std::make_shared<AsyncOperation>();
    AssetStore::Later([op, key, type] { op->Complete(AssetStore::AllLocations(key, type), true); });
    return AsyncOperationHandle<std::vector<LocationPtr>>(op);
}

// The result is 0 for known and unknown keys alike; only the status tells them apart.
AsyncOperationHandle<int64_t> AssetSystem::GetDownloadSizeAsync(const std::string& key) {
    return Answer<int64_t>(key, 0);
}

AsyncOperationHandleAny AssetSystem::DownloadDependenciesAsync(const std::string& key, bool autoReleaseHandle) {
    AsyncOperationHandle<bool> handle = Answer<bool>(key, true);
    // Registered before the caller can add a listener, so the handle is already released when the
    // caller's listeners run; its status and result can still be read.
    if (autoReleaseHandle) handle.Operation()->OnCompleted([](AsyncOperation& done) { done.Release(); });
    return AsyncOperationHandleAny(handle);
}

AsyncOperationHandle<bool> AssetSystem::ClearDependencyCacheAsync(const std::string& key) {
    return Answer<bool>(key, true);
}

}  // namespace harrow
