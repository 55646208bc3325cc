// A test fixture for loading the shipped unit templates: a small headless drawing device and every component
// type a unit template names, with the resources folder of the source tree.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/animation_components.h"
#include "engine/assets/object_file.h"
#include "engine/assets/resources.h"
#include "engine/physics/collider.h"
#include "engine/render/device/graphics.h"
#include "engine/render/device/render_device.h"
#include "engine/scene/loop.h"
#include "game/ai/ai_types.h"
#include "game/config/config_assets.h"
#include "game/presentation/presentation_components.h"
#include "game/units/unit_types.h"

namespace harrow {

class UnitContentFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Loop::Reset();
        Resources::SetRoot(std::string(HARROWLINE_SOURCE_DIR) + "/resources");
        device = RenderDevice::OpenHeadless(16, 16);
        Graphics::Install(*device, false);
        RegisterSceneComponents();
        RegisterRenderComponents();
        RegisterAnimationComponents();
        RegisterConfigTypes();
        RegisterUnitTypes();
        RegisterAiTypes();
        RegisterCombatPresentationComponents();
        RegisterComponent<BoxCollider>("BoxCollider");
        InstallObjectFiles();
    }
    void TearDown() override {
        Resources::UnloadAll();
        Graphics::Uninstall();
        Loop::Reset();
    }
    std::unique_ptr<RenderDevice> device;
};

}  // namespace harrow
