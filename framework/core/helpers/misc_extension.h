// Null-safe calls of callbacks that may be empty, used across the framework.
#pragma once

#include <functional>
#include <utility>

namespace harrow {

class MiscExtension {
public:
    // Calls the callback with the arguments when it is set; does nothing otherwise.
    template <class... Params, class... Args>
    static void Raise(const std::function<void(Params...)>& callback, Args&&... args) {
        if (callback) callback(std::forward<Args>(args)...);
    }
};

}  // namespace harrow
