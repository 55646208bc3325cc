// The program: parses the options, starts the game in a window and runs frames until it is closed,
// interrupted or terminated. Minimising pauses the game; restoring resumes it.
#include <csignal>
#include <cstdio>

#include "app/application.h"
#include "app/frame_clock.h"
#include "engine/core/log.h"
#include "engine/input/sdl_input.h"
#include "engine/input/window_events.h"
#include "engine/render/render_device.h"
#include "engine/scene/loop.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void OnSignal(int) {
    stopRequested = 1;
}

}  // namespace

int main(int argc, char** argv) {
    harrow::Options options;
    int exitCode = 0;
    if (!harrow::ParseOptions(argc, argv, options, exitCode)) return exitCode;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    harrow::Application app;
    harrow::AppSetup setup;
    setup.options = options;
    if (!app.Start(setup)) return 1;

    harrow::SdlInput input(app.Device().NativeWindow());
    harrow::FrameClock clock;
    while (!stopRequested && !harrow::Loop::QuitRequested()) {
        harrow::WindowEvents events = harrow::PumpWindowEvents(input);
        if (events.quit) break;
        if (events.minimized) harrow::Loop::SetPaused(*events.minimized);
        if (events.focused) harrow::Loop::SetFocus(*events.focused);
        app.Frame(clock.Tick());
    }
    app.Shutdown();
    return 0;
}
