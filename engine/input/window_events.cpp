/*
 * Empties the SDL queue in one call and folds quit, minimise and focus changes into one result,
 * where the latest change wins. Every event except quit is also handed to SdlInput, window events
 * included, because it has its own work to do on a lost focus.
 */
#include "engine/input/window_events.h"

#include <SDL.h>

#include "engine/input/sdl_input.h"

namespace harrow {

WindowEvents PumpWindowEvents(SdlInput& input, int waitMilliseconds) {
    WindowEvents events;
    SDL_Event e;
    // A successful wait has already taken an event off the queue into e, so the flag sends that
    // one through the loop before polling starts.
    bool waited = waitMilliseconds > 0 && SDL_WaitEventTimeout(&e, waitMilliseconds) != 0;
    while (waited || SDL_PollEvent(&e)) {
        waited = false;
        if (e.type == SDL_QUIT) {
            events.quit = true;
            continue;
        }
        if (e.type == SDL_WINDOWEVENT) {
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                    events.minimized = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    events.minimized = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    events.focused = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    events.focused = false;
                    break;
                default:
                    break;
            }
        }
        input.Handle(e);
    }
    return events;
}

}  // namespace harrow
