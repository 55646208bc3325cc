// Brings work from the threads of outside services onto the main thread, and runs routines for code that is not a
// scene component. One hidden helper object, kept across scene loads, is made on demand; the queue and the callback
// lists are process-wide and outlive it. RunOnMainThread may be called from any thread; everything else here is
// for the main thread.
#pragma once

#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/scene/component.h"

namespace harrow {

class RuntimeHelper final : public Component {
public:
    using StateCallback = void (*)(bool);

    // The helper, made by Init when there is none.
    static RuntimeHelper& Instance();
    static void Init();
    static void InitIfNeeded() { Init(); }
    static bool IsInitialized();

    // Queues the action for the helper's next step; a null action throws std::invalid_argument ("action").
    // Without a helper the action is logged as an error and dropped.
    static void RunOnMainThread(std::function<void()> action);

    // Wraps an action so that calling the wrapper, from any thread, runs it with those arguments on the main
    // thread. A null action gives a wrapper that does nothing.
    template <class... A>
    static std::function<void(A...)> ToMainThread(std::function<void(A...)> action) {
        if (!action) return [](A...) {};
        return [action](A... args) { RunOnMainThread([action, args...] { action(args...); }); };
    }

    // Starts the routine on the helper (made if needed); its id, or 0 for an empty routine.
    static int RunCoroutine(Routine routine);
    static void EndCoroutine(int id);

    // Called in order with the application's new focus or pause state; a callback is listed once.
    static void AddFocusCallback(StateCallback callback);
    static void AddPauseCallback(StateCallback callback);
    static bool RemoveFocusCallback(StateCallback callback);
    static bool RemovePauseCallback(StateCallback callback);

    // Destroys the helper when nothing is queued and nobody listens for focus or pause; else nothing.
    static void DestroyProxy();

protected:
    void OnCreate() override;
    void Update() override;
    void OnDisable() override;
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;

private:
    std::vector<std::function<void()>> localToMainThreadQueue;
};

}  // namespace harrow
