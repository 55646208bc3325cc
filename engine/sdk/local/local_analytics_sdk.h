// The analytics service that the game uses when no real one is present: every call becomes one JSON line in
// "analytics.jsonl" in the data folder, so that a developer can read what would have been sent. Tests script the
// dependency check's answer. Made by Services (or by a test); steps with the loop.
#pragma once

#include <functional>
#include <vector>

#include "engine/sdk/analytics_sdk.h"
#include "engine/sdk/deferred_calls.h"
#include "engine/sdk/frame_hook.h"
#include "engine/sdk/local/json_lines_file.h"

namespace harrow {

inline constexpr char kAnalyticsFile[] = "analytics.jsonl";

class LocalAnalyticsSdk final : public AnalyticsSdk {
public:
    explicit LocalAnalyticsSdk(DependencyStatus status = DependencyStatus::Available);

    void SetDependencyStatus(DependencyStatus status) { status_ = status; }

    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    void SetCollectionEnabled(bool enabled) override;
    void LogEvent(std::string_view name, const SdkParameters& parameters = {}) override;
    void SetUserId(std::string_view id) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void CrashLog(std::string_view message) override;
    void CrashError(std::string_view error) override;
    void SetCrashKey(std::string_view key, std::string_view value) override;
    void SetCrashUserId(std::string_view id) override;

    // Delivers the answers that are due; the loop calls it after the updates of every frame.
    void Step();
    std::string Path() const { return file_.Path(); }

private:
    // One line: {"time": ..., "kind": kind, then the members given}.
    void Write(std::string_view kind, std::vector<JsonValue::Member> members);

    DependencyStatus status_;
    bool collecting_ = true;
    JsonLinesFile file_{kAnalyticsFile};
    DeferredCalls answers_;
    FrameHook hook_;
};

}  // namespace harrow
