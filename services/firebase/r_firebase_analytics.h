// The game's wrappers of the analytics and crash-report service: RFirebaseAnalytics sends events once it has been
// set up, RCrashlytics passes crash logs straight through. Process-wide; main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sdk/sdk_parameter.h"

namespace harrow {

class RFirebaseAnalytics {
public:
    static RFirebaseAnalytics& Instance();

    // Once: switches collection on and logs the service's login event.
    void Initialize();

    // The one-parameter forms do nothing until set up; the array forms trust their caller to have checked.
    void LogEvent(std::string_view name);
    void LogEvent(std::string_view name, std::string_view parameterName, std::string_view value);
    void LogEvent(std::string_view name, std::string_view parameterName, double value);
    void LogEvent(std::string_view name, std::string_view parameterName, float value);
    void LogEvent(std::string_view name, std::string_view parameterName, int64_t value);
    void LogEvent(std::string_view name, std::string_view parameterName, int value);
    void LogEvent(std::string_view name, const std::vector<std::string>& parameterNames,
                  const std::vector<std::string>& values);
    void LogEvent(std::string_view name, const std::vector<std::string>& parameterNames,
                  const std::vector<double>& values);
    void LogEvent(std::string_view name, const std::vector<std::string>& parameterNames,
                  const std::vector<float>& values);
    void LogEvent(std::string_view name, const std::vector<std::string>& parameterNames,
                  const std::vector<int>& values);
    void SetUserProperty(std::string_view name, std::string_view value);
    void SetUserId(std::string_view id);

    bool initialized = false;

private:
    void Send(std::string_view name, const SdkParameters& parameters);
};

class RCrashlytics {
public:
    static void Log(std::string_view message);
    static void LogException(std::string_view error);
    static void SetCustomKey(std::string_view key, std::string_view value);
    static void SetUserId(std::string_view id);
};

}  // namespace harrow
