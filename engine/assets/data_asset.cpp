/*
 * Turns "@path" text into references to loaded resources and back, and can first gather such paths
 * by kind so that they are prepared together before they are loaded.
 */
#include "engine/assets/data_asset.h"

namespace harrow {

Ref<Object> LoadResourceOfType(const std::type_info& type, std::string_view path) {
    if (!Resources::HasLoader(type)) {
        Log::Error("no resource kind for a reference to " + std::string(path));
        return {};
    }
    return Resources::LoadAs(type, path);
}

bool ResourceRefResolver::Resolve(std::string_view path, const std::type_info& type, RefBase& ref) {
    if (path.empty()) {
        ref.Reset();
        return true;
    }
    // Without the "@" the reference is refused, and the reader of the file has to report it.
    if (path.front() != '@') return false;
    Ref<Object> target = LoadResourceOfType(type, path.substr(1));
    if (!target) return false;
    ref.Retarget(target.RawObject());
    return true;
}

// Accepts every path, even a malformed one, so that the gathering pass reaches all references; the
// resolving pass judges them.
bool ResourceRefCollector::Resolve(std::string_view path, const std::type_info& type, RefBase&) {
    if (!path.empty() && path.front() == '@') paths_[type].emplace_back(path.substr(1));
    return true;
}

void ResourceRefCollector::PrepareAll() const {
    for (const auto& [kind, paths] : paths_) Resources::Prepare(kind, paths);
}

std::string ResourceRefResolver::PathOf(const RefBase& ref) {
    std::string path = Resources::PathOf(ref.RawObject());
    return path.empty() ? std::string() : "@" + path;
}

}  // namespace harrow
