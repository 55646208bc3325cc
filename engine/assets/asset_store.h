// The state behind AssetSystem, shared by its .cpp files: the locators, the assets held for their claims, the
// steps waiting for a later frame and the copies made from templates. One store for the process; main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/asset_system.h"

namespace harrow {

struct AssetStore {
    // One asset held for the handles that claim it.
    struct Entry {
        std::shared_ptr<Object> asset;
        int claims = 0;
        bool loading = false;
        std::vector<std::function<void()>> waiting;
    };

    std::vector<std::shared_ptr<ResourceLocator>> locators;
    std::map<std::string, Entry> entries;
    std::vector<std::function<void()>> pending;
    std::map<int, std::shared_ptr<AsyncOperation>> instances;
    int reads = 0;
    int sceneSerial = 0;
    int hook = 0;

    static AssetStore& Get();
    // Runs on a later frame, never inside the call that asked.
    static void Later(std::function<void()> step);
    // The first locator's first location of the key, or null.
    static LocationPtr FirstLocation(const std::string& key, std::type_index type);
    // Every locator's locations of the key, in locator order.
    static std::vector<LocationPtr> AllLocations(const std::string& key, std::type_index type);
};

}  // namespace harrow
