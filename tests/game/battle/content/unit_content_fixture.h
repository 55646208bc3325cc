// Loading the shipped unit templates in a test: the set-up they need, and a fixture that makes it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/animation_components.h"
#include "engine/assets/object_file.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_resources.h"
#include "engine/physics/collider.h"
#include "engine/render/device/graphics.h"
#include "engine/render/device/render_device.h"
#include "engine/scene/loop.h"
#include "framework/ui/framework_ui_components.h"
#include "game/ai/ai_types.h"
#include "game/config/config_assets.h"
#include "game/presentation/presentation_components.h"
#include "game/units/unit_types.h"

namespace harrow {

// What loading a shipped unit template needs: the resources folder of the source tree, a small headless drawing
// device (kept alive by the caller) and every component type a unit template names.
inline std::unique_ptr<RenderDevice> InstallShippedUnitContent() {
    Resources::SetRoot(std::string(HARROWLINE_SOURCE_DIR) + "/resources");
    std::unique_ptr<RenderDevice> device = RenderDevice::OpenHeadless(16, 16);
    Graphics::Install(*device, false);
    RegisterSceneComponents();
    RegisterRenderComponents();
    RegisterAnimationComponents();
    RegisterAudioResources();
    RegisterFrameworkUiComponents();
    RegisterConfigTypes();
    RegisterUnitTypes();
    RegisterAiTypes();
    RegisterCombatPresentationComponents();
    RegisterComponent<BoxCollider>("BoxCollider");
    InstallObjectFiles();
    return device;
}

inline void UninstallShippedUnitContent() {
    Resources::UnloadAll();
    Graphics::Uninstall();
}

class UnitContentFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Loop::Reset();
        device = InstallShippedUnitContent();
    }
    void TearDown() override {
        UninstallShippedUnitContent();
        Loop::Reset();
    }
    std::unique_ptr<RenderDevice> device;
};

}  // namespace harrow
