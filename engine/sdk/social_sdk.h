// The social service as the game's analytics code uses it: initialisation, then app events with an optional value
// to sum and named parameters. Main thread only; initialisation answers later, on the main thread.
// Services::Social() gives the current one.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/sdk/sdk_parameter.h"

namespace harrow {

class SocialSdk {
public:
    virtual ~SocialSdk() = default;

    virtual void Initialize(std::function<void()> done) = 0;
    virtual bool IsInitialized() const = 0;
    // Dropped, with a warning, before initialisation has finished.
    virtual void LogAppEvent(std::string_view name, std::optional<double> valueToSum = std::nullopt,
                             const SdkParameters& parameters = {}) = 0;
};

}  // namespace harrow
