// Load handles of the asset manager kept by key, in the order the keys came. Shared by the manager and the
// label-load operation that fills its maps.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/async_operation.h"

namespace harrow {

class HandleMap {
public:
    bool Contains(const std::string& key) const { return Find(key) != nullptr; }
    const AsyncOperationHandleAny* Find(const std::string& key) const {
        for (const auto& [k, h] : items_) {
            if (k == key) return &h;
        }
        return nullptr;
    }
    // False, changing nothing, when the key is there already.
    bool TryAdd(const std::string& key, const AsyncOperationHandleAny& handle) {
        if (Contains(key)) return false;
        items_.emplace_back(key, handle);
        return true;
    }
    bool Remove(const std::string& key) {
        auto it = std::find_if(items_.begin(), items_.end(), [&](const auto& item) { return item.first == key; });
        if (it == items_.end()) return false;
        items_.erase(it);
        return true;
    }
    int Count() const { return static_cast<int>(items_.size()); }
    const std::vector<std::pair<std::string, AsyncOperationHandleAny>>& Items() const { return items_; }
    void Clear() { items_.clear(); }

private:
    std::vector<std::pair<std::string, AsyncOperationHandleAny>> items_;
};

}  // namespace harrow
