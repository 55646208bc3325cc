// The social service that the game uses when no real one is present: each app event becomes one JSON line in
// "social.jsonl" in the data folder. Made by Services (or by a test); steps with the loop.
#pragma once

#include "engine/sdk/deferred_calls.h"
#include "engine/sdk/frame_hook.h"
#include "engine/sdk/local/json_lines_file.h"
#include "engine/sdk/social_sdk.h"

namespace harrow {

inline constexpr char kSocialFile[] = "social.jsonl";

class LocalSocialSdk final : public SocialSdk {
public:
    LocalSocialSdk();

    void Initialize(std::function<void()> done) override;
    bool IsInitialized() const override { return initialized_; }
    void LogAppEvent(std::string_view name, std::optional<double> valueToSum = std::nullopt,
                     const SdkParameters& parameters = {}) override;

    // Delivers the answers that are due; the loop calls it after the updates of every frame.
    void Step() { answers_.Run(); }
    std::string Path() const { return file_.Path(); }

private:
    bool initialized_ = false;
    JsonLinesFile file_{kSocialFile};
    DeferredCalls answers_;
    FrameHook hook_;
};

}  // namespace harrow
