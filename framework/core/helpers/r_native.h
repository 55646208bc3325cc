// The bridge to the device's native helper. On this platform the engine's device layer answers for it: the
// milliseconds since boot (asleep included) that anchor the persistent timers, the online flag, the version
// code, toasts. Other applications and store pages are never visible from here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace harrow {

class RNative {
public:
    // Where the helper lives in the app's native part; kept for the native build.
    static constexpr const char* kHelperClass = "com/vospelk/game/util/RNative";

    // Set-up on first use; the device layer needs nothing more.
    static void config();
    static bool isAppInstalled(std::string_view pAppPackage);
    // Empty: there is no store application on this platform.
    static std::string getMarketLink(std::string_view pAppPackage);
    static bool isOnline();
    static int64_t getMillisSinceBoot();
    static void showToast(const std::string& pMessage);
    static int getVersionCode();

    static bool adr_initialized;
};

}  // namespace harrow
