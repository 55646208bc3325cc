// The program: parses the options, starts the game in a window and runs frames until it is closed,
// interrupted or terminated. Minimising pauses the game and its frames, and the program sleeps until the window
// comes back; restoring resumes it. The time from the process's start to its first shown frame is logged.
#include <malloc.h>

#include <csignal>
#include <cstdint>

#include "app/application.h"
#include "app/frame_clock.h"
#include "engine/core/log.h"
#include "engine/core/text/text.h"
#include "engine/input/sdl_input.h"
#include "engine/input/window_events.h"
#include "engine/render/device/render_device.h"
#include "engine/scene/loop.h"

namespace {

// A minimised window still wakes this often, so that a signal to stop is seen.
constexpr int kMinimizedWaitMs = 250;

// Pictures are drawn into buffers of a few MiB that live only until they are packed. Left to itself the allocator
// raises the size it maps straight from the system each time such a buffer is freed, so that later ones are cut
// from a heap, whose free middle it cannot hand back: a fixed size keeps them mapped, and returned when freed.
constexpr int kMappedAllocationBytes = 1 << 20;

volatile std::sig_atomic_t stopRequested = 0;

void OnSignal(int) {
    stopRequested = 1;
}

// Frames until the window closes, a signal asks to stop or the game quits. A minimised window pauses the game
// and sleeps; coming back, the frame clock starts again so that the time away is not played.
void RunFrames(harrow::Application& app) {
    harrow::SdlInput input(app.Device().NativeWindow());
    harrow::FrameClock clock;
    bool minimized = false;
    bool shown = false;
    while (!stopRequested && !harrow::Loop::QuitRequested()) {
        harrow::WindowEvents events = harrow::PumpWindowEvents(input, minimized ? kMinimizedWaitMs : 0);
        if (events.quit) break;
        if (events.minimized && *events.minimized != minimized) {
            minimized = *events.minimized;
            harrow::Loop::SetPaused(minimized);
            if (!minimized) clock.Restart();
        }
        if (events.focused) harrow::Loop::SetFocus(*events.focused);
        if (minimized) continue;
        app.Frame(clock.Tick());
        if (!shown) {
            shown = true;
            auto ms = static_cast<int64_t>(harrow::SecondsSinceProcessStart() * 1000.0);
            harrow::Log::Message("first frame shown " + harrow::IntText(ms) + " ms after start");
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    harrow::Options options;
    int exitCode = 0;
    if (!harrow::ParseOptions(argc, argv, options, exitCode)) return exitCode;
    mallopt(M_MMAP_THRESHOLD, kMappedAllocationBytes);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    harrow::Application app;
    harrow::AppSetup setup;
    setup.options = options;
    if (!app.Start(setup)) return 1;
    RunFrames(app);
    app.Shutdown();
    return 0;
}
