/*
 * Registers the DevSetting asset by type and two debug components by type and text name, all in
 * one call.
 */
#include "framework/core/framework_core_types.h"

#include "engine/assets/data_asset.h"
#include "framework/core/debug/debug_draw_handles.h"
#include "framework/core/debug/fps_counter.h"
#include "framework/core/dev_setting.h"

namespace harrow {

void RegisterFrameworkCoreTypes() {
    RegisterDataAsset<DevSetting>();
    RegisterComponent<Benchmark>("Benchmark");
    RegisterComponent<DebugDrawHandlesExample>("DebugDrawHandlesExample");
}

}  // namespace harrow
