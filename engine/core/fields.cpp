/*
 * Keeps one process-wide table from a C++ type to the function that tests whether an object is of
 * that type, with a mutex held for each access.
 */
#include "engine/core/fields.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace harrow {
namespace {

struct Matchers {
    std::mutex mutex;
    std::unordered_map<std::type_index, ObjectMatcher> byType;
};

Matchers& Get() {
    static Matchers matchers;
    return matchers;
}

}  // namespace

void RegisterRefMatcher(const std::type_info& type, ObjectMatcher matcher) {
    std::lock_guard lock(Get().mutex);
    // Registering a type again replaces its matcher.
    Get().byType[type] = matcher;
}

ObjectMatcher FindRefMatcher(const std::type_info& type) {
    std::lock_guard lock(Get().mutex);
    auto it = Get().byType.find(type);
    return it == Get().byType.end() ? nullptr : it->second;
}

}  // namespace harrow
