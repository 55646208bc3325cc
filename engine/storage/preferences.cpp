/*
 * Keeps one process-wide store, opened on first use, and passes its failures on to an event that
 * outlives it.
 */
#include "engine/storage/preference_store.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace harrow {
namespace {
std::unique_ptr<PreferenceStore>& Instance() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}

std::unique_ptr<PreferenceStore> NewStore() {
    auto store = std::make_unique<PreferenceStore>();
    store->onFailure = [](const SaveFailure& failure) { Preferences::SaveFailed().Raise(failure); };
    return store;
}
}  // namespace

PreferenceStore& Preferences::Get() {
    auto& store = Instance();
    if (!store) {
        // The store is in place before Open, so a failure handler that calls Get receives this
        // same one. After a failed open it stays, working in memory.
        store = NewStore();
        std::string path = DataFolder() + "/preferences.db";
        std::string error = store->Open(path);
        if (!error.empty()) Log::Error(fmt::format("preferences will not be kept: {} ({})", error, path));
    }
    return *store;
}

std::string Preferences::UseFile(const std::string& path) {
    auto& store = Instance();
    // Ends the former store: its unsaved changes and references to it are gone.
    store = NewStore();
    return store->Open(path);
}

void Preferences::Close() {
    Instance().reset();
}

Event<const SaveFailure&>& Preferences::SaveFailed() {
    static Event<const SaveFailure&> failed;
    return failed;
}

}  // namespace harrow
