// The game as a whole started and ended more than once in one process, as the benches and the scene tests do.
#include "app/application.h"

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "tests/app/headless_setup.h"
#include "tests/engine/storage/temp_folder.h"

namespace harrow {
namespace {

// Each run's shutdown must take its scenes with it; a later run that kept them would carry a whole battle's
// objects along.
TEST(ApplicationTest, EveryRunInOneProcessTearsItsScenesDownAtShutdown) {
    for (int run = 1; run <= 3; ++run) {
        TempFolder data;
        AppSetup setup = HeadlessSetup("WidgetCheck", data.Path(), data.Path());
        Application app;
        ASSERT_TRUE(app.Start(setup)) << "run " << run;
        app.Frame(1.0f / 60.0f);
        Ref<SceneObject> marker = &CreateObject("marker", &Scenes::Active());
        app.Shutdown();
        EXPECT_FALSE(marker) << "run " << run;
    }
}

}  // namespace
}  // namespace harrow
