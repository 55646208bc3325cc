/*
 * Writes app events to a JSON lines file once the service is initialised; Initialize only queues
 * that change, and Step carries it out.
 */
#include "engine/sdk/local/local_social_sdk.h"

#include <string>

#include "engine/core/log.h"

namespace harrow {

LocalSocialSdk::LocalSocialSdk() : hook_(LoopPhase::AfterUpdate, [this] { Step(); }) {}

void LocalSocialSdk::Initialize(std::function<void()> done) {
    answers_.Add([this, done = std::move(done)] {
        initialized_ = true;
        if (done) done();
    });
}

// Events logged between Initialize and the step that answers it are dropped too.
void LocalSocialSdk::LogAppEvent(std::string_view name, std::optional<double> valueToSum,
                                 const SdkParameters& parameters) {
    if (!initialized_) {
        Log::Warning("Social events: \"" + std::string(name) + "\" dropped before initialisation.");
        return;
    }
    JsonValue line = JsonValue::Object();
    line.Set("time", UtcTimeText());
    line.Set("name", name);
    // Tests for presence, so a value of 0 is still written.
    if (valueToSum) line.Set("valueToSum", *valueToSum);
    line.Set("parameters", ParametersToJson(parameters));
    file_.Append(line);
}

}  // namespace harrow
