// Data assets: designer-set records stored as "<path>.asset.json", loaded by path and kept for the process.
//
//     class DevSetting : public Object { public: FIELDS(enableLog, crashEmail) ... };
//     RegisterDataAsset<DevSetting>();
//     Ref<DevSetting> settings = Resources::Load<DevSetting>("DevSetting");
//
// References inside them name other resources with "@path".
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/text/json.h"

namespace harrow {

// Resolves "@path" references to resources; anything else is an error of the file being read.
class ResourceRefResolver : public JsonRefResolver {
public:
    bool Resolve(std::string_view path, const std::type_info& type, RefBase& ref) override;
    std::string PathOf(const RefBase& ref) override;
};

// Notes the "@path" references of a reading without loading them, so that their resources can be prepared
// together (sprites are rasterised on the workers at once) before the reading that loads them one by one.
class ResourceRefCollector : public JsonRefResolver {
public:
    bool Resolve(std::string_view path, const std::type_info& type, RefBase& ref) override;
    std::string PathOf(const RefBase&) override { return {}; }
    // Hands the paths noted to Resources::Prepare, one call a kind of resource.
    void PrepareAll() const;

private:
    std::map<std::type_index, std::vector<std::string>> paths_;
};

// Loads a resource of a kind known only by its type_info; used for "@path" references.
Ref<Object> LoadResourceOfType(const std::type_info& type, std::string_view path);

// Reads a data asset's text into `asset`; false, logged with the file and field, when it is malformed.
template <class T>
bool ReadDataAsset(std::string_view path, std::string_view text, T& asset) {
    {
        // A first reading into a scratch record only gathers the references, with their kinds.
        ResourceRefCollector collector;
        T scratch;
        if (JsonRead(text, scratch, nullptr, path, &collector)) collector.PrepareAll();
    }
    ResourceRefResolver resolver;
    JsonError error;
    if (JsonRead(text, asset, &error, path, &resolver)) return true;
    Log::Error(error.ToString());
    return false;
}

template <class T>
void RegisterDataAsset() {
    Resources::RegisterLoader(typeid(T), [](std::string_view path) -> std::shared_ptr<Object> {
        auto file = Resources::FindFile(path, {".asset.json"});
        if (file.empty()) return nullptr;
        std::string text;
        if (!Resources::ReadFile(file, text)) return nullptr;
        auto asset = std::make_shared<T>();
        if (!ReadDataAsset(file.string(), text, *asset)) return nullptr;
        return asset;
    });
}

}  // namespace harrow
