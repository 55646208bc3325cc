#include "framework/core/dev_setting.h"

#include "engine/assets/data_asset.h"

namespace harrow {
namespace {

constexpr const char* kPath = "DevSetting";

}  // namespace

DevSetting& DevSetting::Instance() {
    static Ref<DevSetting> loaded;
    static DevSetting fallback;
    if (loaded) return *loaded;
    if (!Resources::HasLoader(typeid(DevSetting))) RegisterDataAsset<DevSetting>();
    // Tried again only while a file is there to read, so a missing asset does not log on every call.
    if (Resources::Exists(kPath, {".asset.json"})) loaded = Resources::Load<DevSetting>(kPath);
    return loaded ? *loaded : fallback;
}

}  // namespace harrow
