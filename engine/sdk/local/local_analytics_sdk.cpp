/*
 * Builds one JSON object for each analytics or crash call and appends it to a single file; Write
 * puts the time and the kind ahead of the call's own members. Only the dependency check has an
 * answer to give: it waits in answers_ until Step, run by the frame hook, delivers it.
 */
#include "engine/sdk/local/local_analytics_sdk.h"

namespace harrow {

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached for a value that no case names, such as one cast from a number.
    return "?";
}

// hook_ is the last member, so it is built after, and destroyed before, everything that Step uses.
LocalAnalyticsSdk::LocalAnalyticsSdk(DependencyStatus status)
    : status_(status), hook_(LoopPhase::AfterUpdate, [this] { Step(); }) {}

void LocalAnalyticsSdk::Write(std::string_view kind, std::vector<JsonValue::Member> members) {
    JsonValue line = JsonValue::Object();
    line.Set("time", UtcTimeText());
    line.Set("kind", kind);
    for (JsonValue::Member& m : members) line.Set(m.key, std::move(m.value));
    file_.Append(line);
}

// The status is copied at the call, so a later SetDependencyStatus does not change an answer
// already queued. The line is written on delivery, just before the callback.
void LocalAnalyticsSdk::CheckDependencies(std::function<void(DependencyStatus)> done) {
    DependencyStatus status = status_;
    answers_.Add([this, status, done = std::move(done)] {
        Write("dependencies", {{"status", DependencyStatusName(status)}});
        if (done) done(status);
    });
}

void LocalAnalyticsSdk::SetCollectionEnabled(bool enabled) {
    collecting_ = enabled;
    Write("collection", {{"enabled", enabled}});
}

// Switching collection off silences events alone: user, property and crash lines are still
// written.
void LocalAnalyticsSdk::LogEvent(std::string_view name, const SdkParameters& parameters) {
    if (!collecting_) return;
    Write("event", {{"name", name}, {"parameters", ParametersToJson(parameters)}});
}

void LocalAnalyticsSdk::SetUserId(std::string_view id) {
    Write("user", {{"id", id}});
}

void LocalAnalyticsSdk::SetUserProperty(std::string_view name, std::string_view value) {
    Write("userProperty", {{"name", name}, {"value", value}});
}

void LocalAnalyticsSdk::CrashLog(std::string_view message) {
    Write("crashLog", {{"message", message}});
}

void LocalAnalyticsSdk::CrashError(std::string_view error) {
    Write("crashError", {{"error", error}});
}

void LocalAnalyticsSdk::SetCrashKey(std::string_view key, std::string_view value) {
    Write("crashKey", {{"key", key}, {"value", value}});
}

void LocalAnalyticsSdk::SetCrashUserId(std::string_view id) {
    Write("crashUser", {{"id", id}});
}

void LocalAnalyticsSdk::Step() {
    answers_.Run();
}

}  // namespace harrow
