/*
 * Forwards device queries to the engine's Device layer. Apart from the version code, each call
 * passes through config() first, which sets the shared adr_initialized flag; repeating it is
 * harmless, as it just stores true again.
 */
#include "framework/core/helpers/r_native.h"

#include "engine/device/device.h"

namespace harrow {

bool RNative::adr_initialized = false;

void RNative::config() {
    adr_initialized = true;
}

bool RNative::isAppInstalled(std::string_view pAppPackage) {
    config();
    return Device::IsAppInstalled(pAppPackage);
}

std::string RNative::getMarketLink(std::string_view) {
    config();
    return {};
}

bool RNative::isOnline() {
    config();
    return Device::IsOnline();
}

int64_t RNative::getMillisSinceBoot() {
    config();
    return Device::BootMillis();
}

void RNative::showToast(const std::string& pMessage) {
    config();
    Device::ShowToast(pMessage);
}

int RNative::getVersionCode() {
    return Device::VersionCode();
}

}  // namespace harrow
