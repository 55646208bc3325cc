// The frame loop. One frame: input, pending starts, fixed steps (1/60 s, catch-up capped), updates, routines,
// delayed calls, animators and tweens, late updates, layout, drawing, end-of-frame routines, destruction, scene
// change. Engine layers above the scene (input, widgets, drawing) join through phase hooks.
#pragma once

#include <functional>

#include "engine/core/event.h"

namespace harrow {

enum class LoopPhase { Input, BeforeFixedStep, AfterFixedStep, AfterUpdate, Layout, Draw, EndOfFrame };

class Loop {
public:
    // Hooks run in the order added; an exception is logged and the frame goes on.
    static int AddHook(LoopPhase phase, std::function<void()> hook);
    static void RemoveHook(int id);

    // Advances by `unscaledDelta` seconds of real time.
    static void RunFrame(float unscaledDelta);

    // Pause and focus reach every component, enabled or not. Quit reaches them all, then destroys everything.
    static void SetPaused(bool paused);
    static bool Paused();
    static void SetFocus(bool focused);
    static void RequestQuit();
    static bool QuitRequested();
    static void Quit();

    // Raised after pause, focus and quit have reached the components.
    static Event<bool>& PauseChanged();
    static Event<>& Quitting();

    // Back to a fresh process state; for tests and for playtest runs. Layers above hear it through Resetting.
    static void Reset();
    static Event<>& Resetting();
};

// A process-wide value, made on first use and set back to T{} by each Loop::Reset, so that every test and playtest
// run starts from fresh state. There is one value a type: callers name a record of their own file.
template <class T>
T& ResettingState() {
    static T value;
    static const bool hooked = [] {
        Loop::Resetting().Add([] { value = T{}; });
        return true;
    }();
    (void)hooked;
    return value;
}

}  // namespace harrow
