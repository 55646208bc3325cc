/*
 * Sends named app events to the social SDK, with an optional number to sum and optional
 * parameters. Each LogEvent overload ends in Send, which drops the event while the SDK is not
 * initialised; nothing is queued for later. The overloads that take arrays first pair names with
 * values through Zip.
 */
#include "services/firebase/fb_services.h"

#include "engine/core/log.h"
#include "engine/sdk/services.h"

namespace harrow {
namespace {

void Send(const std::string& name, std::optional<double> valueToSum, const SdkParameters& parameters) {
    std::shared_ptr<SocialSdk> social = Services::Social();
    if (social->IsInitialized()) social->LogAppEvent(name, valueToSum, parameters);
}

// A value array shorter than the names would be read past its end; such an event is refused by name.
template <class T>
bool Zip(const std::string& event, const std::vector<std::string>& names, const std::vector<T>& values,
         SdkParameters& out) {
    // Only a shortage is refused. Two names with three values send two parameters, and the extra
    // value is ignored.
    if (values.size() < names.size()) {
        Log::Error("App event " + event + ": fewer values than parameter names; not sent.");
        return false;
    }
    for (size_t i = 0; i < names.size(); i++) out.emplace_back(names[i], values[i]);
    return true;
}

}  // namespace

void FBServices::LogEvent(const std::string& name) {
    Send(name, std::nullopt, {});
}

void FBServices::LogEvent(const std::string& name, float valueToSum) {
    // Widening keeps the float's rounding: 0.1f arrives as about 0.1000000015.
    Send(name, static_cast<double>(valueToSum), {});
}

void FBServices::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
    Send(name, std::nullopt, {{parameter, value}});
}

void FBServices::LogEvent(const std::string& name, const std::string& parameter, int64_t value) {
    Send(name, std::nullopt, {{parameter, value}});
}

void FBServices::LogEvent(const std::string& name, const std::string& parameter, double value) {
    Send(name, std::nullopt, {{parameter, value}});
}

void FBServices::LogEvent(const std::string& name, const std::vector<std::string>& names,
                          const std::vector<int>& values) {
    // Send would drop the event anyway; testing first avoids building the list and logging a
    // length error for an event that could not go out.
    if (!Services::Social()->IsInitialized()) return;
    SdkParameters parameters;
    if (Zip(name, names, values, parameters)) Send(name, std::nullopt, parameters);
}

void FBServices::LogEvent(const std::string& name, const std::vector<std::string>& names,
                          const std::vector<std::string>& values) {
    if (!Services::Social()->IsInitialized()) return;
    SdkParameters parameters;
    if (Zip(name, names, values, parameters)) Send(name, std::nullopt, parameters);
}

}  // namespace harrow
