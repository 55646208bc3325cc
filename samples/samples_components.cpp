/*
 * Registers the sample components and their named operations with the engine through one public
 * call, RegisterSampleComponents. The work is split between two file-local helpers, one for the
 * demo and one for the prototypes, and neither depends on the other having run.
 */
#include "samples/samples_components.h"

#include "engine/scene/operations.h"
#include "samples/demo/example_game_data.h"
#include "samples/demo/example_pools_manager.h"
#include "samples/demo/sample_panels.h"
#include "samples/prototypes/bomb_grid_view.h"
#include "samples/prototypes/brick_breaker.h"

namespace harrow {
namespace {

// Each component is registered under its own class name, and the panel subclasses need their own
// entries beside their base AnimatedSamplePanel. A new demo component needs a line here as well.
void RegisterDemo() {
    RegisterComponent<ExampleGameData>("ExampleGameData");
    RegisterComponent<AnimatedSamplePanel>("AnimatedSamplePanel");
    RegisterComponent<Panel1>("Panel1");
    RegisterComponent<Panel1A>("Panel1A");
    RegisterComponent<Panel1B>("Panel1B");
    RegisterComponent<Panel2>("Panel2");
    RegisterComponent<Panel3>("Panel3");
    RegisterComponent<Panel4>("Panel4");
    RegisterComponent<Panel5>("Panel5");
    RegisterComponent<DemoDataPanel>("DemoDataPanel");
    RegisterComponent<MainPanel>("MainPanel");
    RegisterComponent<ControlsHUD>("ControlsHUD");
    RegisterComponent<ExamplePoolsManager>("ExamplePoolsManager");
    RegisterComponent<ExampleSpawner>("ExampleSpawner");
    RegisterComponent<SampleToss>("SampleToss");
    RegisterComponent<ExampleScene>("ExampleScene");
    RegisterComponent<DemoScene>("DemoScene");
    // An operation ties a component name and an operation name to a member function. The first
    // string has to match the name the component was registered under above.
    RegisterOperation<ExampleGameData>("ExampleGameData", "RandomizeData", &ExampleGameData::RandomizeData);
    RegisterOperation<ExampleGameData>("ExampleGameData", "Log", &ExampleGameData::Log);
    RegisterOperation<ExampleGameData>("ExampleGameData", "LogAll", &ExampleGameData::LogAll);
}

void RegisterPrototypes() {
    RegisterComponent<Brick>("Brick");
    RegisterComponent<Ball>("Ball");
    RegisterComponent<GameEnd>("GameEnd");
    RegisterComponent<MouseClickBomb>("MouseClickBomb");
    RegisterComponent<ToggleHeightLevel>("ToggleHeightLevel");
    RegisterComponent<HideTilemapColliderOnPlay>("HideTilemapColliderOnPlay");
    RegisterComponent<BombGridView>("BombGridView");
    RegisterComponent<SampleBurst>("SampleBurst");
    // Makes the debug switch available by name, so that a control can flip it without code that
    // refers to BombGridView.
    RegisterOperation<BombGridView>("BombGridView", "ToggleDebugShapes", &BombGridView::ToggleDebugShapes);
}

}  // namespace

void RegisterSampleComponents() {
    RegisterDemo();
    RegisterPrototypes();
}

}  // namespace harrow
