// Config's forwarders to the analytics services and its material lookup.
#include "game/config/config.h"

#include "engine/assets/resources.h"
#include "engine/ui/ui_material.h"
#include "services/firebase/fb_services.h"
#include "services/firebase/r_firebase_manager.h"

namespace harrow {

// Goes through FBServices, unlike the LogEvent overloads, which use RFirebaseManager. The false
// returned here and by those overloads is fixed and says nothing about whether the event was sent.
bool Config::LogEventFBRewardVideo(const std::string& pEventName, bool /*needLogin*/) {
    FBServices::LogEvent(pEventName);
    return false;
}

// needLogin is ignored in every overload; the manager receives false whatever the caller passes.
bool Config::LogEvent(const std::string& pEventName, bool /*needLogin*/) {
    RFirebaseManager::LogEvent(pEventName, false);
    return false;
}

bool Config::LogEvent(const std::string& pEventName, const std::string& pParamName, const std::string& value,
                      bool /*needLogin*/) {
    RFirebaseManager::LogEvent(pEventName, pParamName, value, false);
    return false;
}

bool Config::LogEvent(const std::string& pEventName, const std::string& pParamName, int64_t value, bool /*needLogin*/) {
    RFirebaseManager::LogEvent(pEventName, pParamName, value, false);
    return false;
}

// With only the int64_t and float versions, an int argument would be ambiguous, since both
// conversions rank equally.
bool Config::LogEvent(const std::string& pEventName, const std::string& pParamName, int value, bool /*needLogin*/) {
    RFirebaseManager::LogEvent(pEventName, pParamName, value, false);
    return false;
}

bool Config::LogEvent(const std::string& pEventName, const std::string& pParamName, float value, bool /*needLogin*/) {
    RFirebaseManager::LogEvent(pEventName, pParamName, value, false);
    return false;
}

// The lists are forwarded without comparing their lengths, so the caller must keep names and
// values matched.
bool Config::LogEvent(const std::string& pEventName, const std::vector<std::string>& pParamNames,
                      const std::vector<int>& pParamValues, bool /*needLogin*/) {
    RFirebaseManager::LogEvent(pEventName, pParamNames, pParamValues, false);
    return false;
}

bool Config::LogEvent(const std::string& pEventName, const std::vector<std::string>& pParamNames,
                      const std::vector<std::string>& pParamValues, bool /*needLogin*/) {
    RFirebaseManager::LogEvent(pEventName, pParamNames, pParamValues, false);
    return false;
}

UiMaterial* Config::GetGreyMat() {
    // Runs before the load on each call, so the material type is registered by the time Resources
    // needs it.
    RegisterUiMaterials();
    // Hands out a plain pointer instead of the handle; callers should test it for null.
    return Resources::Load<UiMaterial>("Greyscale").TryGet();
}

}  // namespace harrow
