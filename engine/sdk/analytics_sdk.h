// The analytics and crash-report service as the game's analytics code uses it: a dependency check that must pass
// before anything else, events with parameters, the user's id and properties, and crash logs, errors and keys.
// Main thread only; the check answers later, on the main thread. Services::Analytics() gives the current one.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/sdk/sdk_parameter.h"

namespace harrow {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };

class AnalyticsSdk {
public:
    virtual ~AnalyticsSdk() = default;

    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    // Events are dropped while collection is off; it is on until switched off.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(std::string_view name, const SdkParameters& parameters = {}) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;

    virtual void CrashLog(std::string_view message) = 0;
    virtual void CrashError(std::string_view error) = 0;
    virtual void SetCrashKey(std::string_view key, std::string_view value) = 0;
    virtual void SetCrashUserId(std::string_view id) = 0;
};

// "Available", "UnavailableDisabled" and so on, as the game logs the status.
const char* DependencyStatusName(DependencyStatus status);

}  // namespace harrow
