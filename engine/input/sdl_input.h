// Turns the window's events into InputEvents on the InputQueue, mapping window points (which the window
// library gives in its own units, top-left origin) to screen pixels (the drawable's pixels, bottom-left
// origin) so that high-DPI displays work. Owned by whoever owns the window; one at a time, main thread only.
// Focus and quit are not input: Handle returns false for them and the window's owner acts on them, but a lost
// focus also cancels the touches here.
#pragma once

#include "engine/math/vector.h"

// The window library's own types, declared only so that its owner can hand them over.
struct SDL_Window;
union SDL_Event;

namespace harrow {

class SdlInput {
public:
    // Takes the sizes from the window now and after every resize; installs the text entry hook of Input.
    explicit SdlInput(SDL_Window* window);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // True when the event was input and has been queued.
    bool Handle(const SDL_Event& event);

    // Window size in the window library's units and the drawable's size in pixels; also sets Input's screen size.
    void SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
    Vector2 ToScreen(float windowX, float windowY) const;

private:
    void RefreshSizes();
    bool HandleWindow(const SDL_Event& event);

    SDL_Window* window_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float pixelHeight_ = 0.0f;
};

}  // namespace harrow
