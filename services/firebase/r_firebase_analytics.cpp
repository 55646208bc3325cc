/*
 * Sends analytics events and crash data to the object behind Services::Analytics(). Initialize
 * opens the gate: it switches collection on, sets the flag that the single-value and user calls
 * test, and reports the login. Event calls bring their values to text, int64_t or double, pack
 * them as parameters and go through Send, which writes a debug line first. The crash calls hold no
 * state and skip the gate.
 */
#include "services/firebase/r_firebase_analytics.h"

#include "engine/core/text/text.h"
#include "engine/scene/loop.h"
#include "engine/sdk/services.h"
#include "framework/core/debug.h"

namespace harrow {
namespace {

constexpr char kLoginEvent[] = "login";

// Pairs names and values by position and stops at the shorter list: names {a, b, c} with values
// {1, 2} give a=1 and b=2, and c is left out. An empty list on either side gives no parameters.
template <class T>
SdkParameters Zip(const std::vector<std::string>& names, const std::vector<T>& values) {
    SdkParameters parameters;
    // Values beyond the names are ignored; names beyond the values have nothing to send.
    for (size_t i = 0; i < names.size() && i < values.size(); i++) parameters.emplace_back(names[i], values[i]);
    return parameters;
}

}  // namespace

RFirebaseAnalytics& RFirebaseAnalytics::Instance() {
    static RFirebaseAnalytics instance;
    // The static makes the lambda run once, however often Instance is called, so a single reset
    // hook is added. The hook assigns a new value to the same object, so references handed out
    // earlier stay valid and see initialized as false again.
    static const bool hooked = [] {
        Loop::Resetting().Add([] { instance = RFirebaseAnalytics(); });
        return true;
    }();
    (void)hooked;
    return instance;
}

void RFirebaseAnalytics::Initialize() {
    if (initialized) return;
    Services::Analytics()->SetCollectionEnabled(true);
    initialized = true;
    // Goes to the service directly, not through Send, so no debug line is written for it.
    Services::Analytics()->LogEvent(kLoginEvent);
}

void RFirebaseAnalytics::Send(std::string_view name, const SdkParameters& parameters) {
    Debug::Log(Format("LogEvent_{0}", name));
    Services::Analytics()->LogEvent(name, parameters);
}

void RFirebaseAnalytics::LogEvent(std::string_view name) {
    if (initialized) Send(name, {});
}
void RFirebaseAnalytics::LogEvent(std::string_view name, std::string_view parameterName, std::string_view value) {
    if (initialized) Send(name, {{std::string(parameterName), std::string(value)}});
}
void RFirebaseAnalytics::LogEvent(std::string_view name, std::string_view parameterName, double value) {
    if (initialized) Send(name, {{std::string(parameterName), value}});
}
// Widened to double, so the service gets the float's exact value: 0.1f arrives as about
// 0.1000000015.
void RFirebaseAnalytics::LogEvent(std::string_view name, std::string_view parameterName, float value) {
    if (initialized) Send(name, {{std::string(parameterName), static_cast<double>(value)}});
}
void RFirebaseAnalytics::LogEvent(std::string_view name, std::string_view parameterName, int64_t value) {
    if (initialized) Send(name, {{std::string(parameterName), value}});
}
void RFirebaseAnalytics::LogEvent(std::string_view name, std::string_view parameterName, int value) {
    if (initialized) Send(name, {{std::string(parameterName), static_cast<int64_t>(value)}});
}
// The flag is not tested here. RFirebaseManager's Route and LoadFailedEvents test it before they
// reach the array forms, and a new caller has to do the same.
void RFirebaseAnalytics::LogEvent(std::string_view name, const std::vector<std::string>& parameterNames,
                                  const std::vector<std::string>& values) {
    Send(name, Zip(parameterNames, values));
}
void RFirebaseAnalytics::LogEvent(std::string_view name, const std::vector<std::string>& parameterNames,
                                  const std::vector<double>& values) {
    Send(name, Zip(parameterNames, values));
}
void RFirebaseAnalytics::LogEvent(std::string_view name, const std::vector<std::string>& parameterNames,
                                  const std::vector<float>& values) {
    std::vector<double> doubles(values.begin(), values.end());
    Send(name, Zip(parameterNames, doubles));
}
void RFirebaseAnalytics::LogEvent(std::string_view name, const std::vector<std::string>& parameterNames,
                                  const std::vector<int>& values) {
    // Copied to int64_t so that whole numbers in a list arrive in the same type as a single int
    // does.
    std::vector<int64_t> longs(values.begin(), values.end());
    Send(name, Zip(parameterNames, longs));
}

void RFirebaseAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    if (!initialized) return;
    Debug::Log(Format("SetUserProperty_{0}_{1}", name, value));
    Services::Analytics()->SetUserProperty(name, value);
}

void RFirebaseAnalytics::SetUserId(std::string_view id) {
    if (initialized) Services::Analytics()->SetUserId(id);
}

void RCrashlytics::Log(std::string_view message) {
    Services::Analytics()->CrashLog(message);
}
void RCrashlytics::LogException(std::string_view error) {
    Services::Analytics()->CrashError(error);
}
void RCrashlytics::SetCustomKey(std::string_view key, std::string_view value) {
    Services::Analytics()->SetCrashKey(key, value);
}
void RCrashlytics::SetUserId(std::string_view id) {
    Services::Analytics()->SetCrashUserId(id);
}

}  // namespace harrow
