// A test fixture for loading the battle's picture templates (backgrounds, doors, icons): a small headless drawing
// device and every component type those templates name, with the resources folder of the source tree.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/animation_components.h"
#include "engine/assets/object_file.h"
#include "engine/assets/resources.h"
#include "engine/render/graphics.h"
#include "engine/render/render_device.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "framework/ui/framework_ui_components.h"

namespace harrow {

class BattlePictureFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(std::string(HARROWLINE_SOURCE_DIR) + "/resources");
        Loop::Reset();
        device = RenderDevice::OpenHeadless(16, 16);
        Graphics::Install(*device, false);
        RegisterSceneComponents();
        RegisterRenderComponents();
        RegisterAnimationComponents();
        RegisterFrameworkUiComponents();  // the battle's door picture carries its sound player
        InstallObjectFiles();
    }
    void TearDown() override {
        Graphics::Uninstall();
        Loop::Reset();
        Resources::UnloadAll();
    }
    std::unique_ptr<RenderDevice> device;
};

}  // namespace harrow
