// The game as one object: everything from finding resources to the first scene, one frame at a time, and the
// orderly end. The real program drives it from the window's event loop; playtest drives it on a virtual clock.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/options.h"
#include "engine/core/clock.h"

namespace harrow {

class RenderDevice;

struct AppSetup {
    Options options;
    // No window: drawing happens only when asked (playtest's shot).
    bool headless = false;
    // Headless, the frames of a scene switch are drawn all the same, so that the switch's logged time includes
    // drawing the new scene as a window would (benches).
    bool drawSwitches = false;
    // Null keeps the machine's clocks.
    std::shared_ptr<ClockSource> clock;
    // Worker threads for parallel jobs; 0 takes the machine's cores.
    int workers = 0;
    std::optional<uint32_t> seed;
};

class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Everything before the first frame; false with the reason logged.
    bool Start(const AppSetup& setup);
    // One frame of `seconds` of real time.
    void Frame(float seconds);
    // Draws the current frame into the device now (headless runs draw only when asked).
    void Draw();
    // Quit: every component hears it, saves are forced, the device closes. Safe to call twice.
    void Shutdown();

    RenderDevice& Device();
    bool Headless() const { return headless_; }

private:
    // Times each scene switch that a frame asks for, from that frame's start.
    void WatchSceneSwitches();

    struct State;
    std::unique_ptr<State> state_;
    bool headless_ = false;
    bool drawSwitches_ = false;
    bool started_ = false;
};

// The first scene of the game when none is asked for.
inline constexpr const char* kFirstScene = "SceneHome";

}  // namespace harrow
