#include "framework/core/framework_core_types.h"

#include "engine/assets/data_asset.h"
#include "framework/core/dev_setting.h"

namespace harrow {

void RegisterFrameworkCoreTypes() {
    RegisterDataAsset<DevSetting>();
}

}  // namespace harrow
