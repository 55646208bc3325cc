/*
 * Drives each frame from one process-wide LoopState, which holds the hooks, the fixed-step backlog
 * and the pause and quit flags. RunFrame alternates the runtime's passes with the hooks of each
 * phase, and RunFixedSteps turns uneven frame times into whole steps. Quit and Reset both clear
 * the routines and shut the scenes down, but only Reset puts the flags back for another run.
 */
#include "engine/scene/loop.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/time/time.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_runtime.h"

namespace harrow {
namespace {

// At most this many fixed steps catch up in one frame; the rest of the backlog is dropped.
constexpr int kMaxFixedStepsPerFrame = 8;

struct Hook {
    int id;
    LoopPhase phase;
    std::function<void()> run;
};

struct LoopState {
    std::vector<Hook> hooks;
    int lastHookId = 0;
    float fixedBacklog = 0.0f;
    bool paused = false;
    bool quitRequested = false;
    bool quit = false;
    Event<bool> pauseChanged;
    Event<> quitting;
    Event<> resetting;
};

// Never destroyed: holders in statics of other files remove their hooks from the exit handlers, which may run
// after this file's statics are gone. A union member is not destroyed with the union.
union StateHolder {
    LoopState state;
    StateHolder() : state() {}
    ~StateHolder() {}
};

LoopState& State() {
    static StateHolder holder;
    return holder.state;
}

void RunHooks(LoopPhase phase) {
    // A copy: hooks may add or remove hooks.
    std::vector<Hook> hooks = State().hooks;
    // A hook removed by an earlier one in this pass still runs from the copy, so what it captures
    // must outlive the pass. One added now waits for the phase's next turn.
    for (const Hook& h : hooks) {
        if (h.phase != phase) continue;
        try {
            h.run();
        } catch (const std::exception& e) {
            Log::Exception(e, "loop hook");
        }
    }
}

// Time short of a whole step carries over to the next frame. With a step of 1/60 s, a delta of
// 0.04 runs two steps and keeps about 0.007.
void RunFixedSteps(SceneRuntime& runtime) {
    LoopState& s = State();
    s.fixedBacklog += Time::DeltaTime();
    const float step = Time::FixedDeltaTime();
    int steps = 0;
    while (s.fixedBacklog >= step && steps < kMaxFixedStepsPerFrame) {
        // A time scale set to 0 by a step stops the steps after it.
        if (Time::TimeScale() <= 0.0f) break;
        s.fixedBacklog -= step;
        steps++;
        // The break above comes before this call, so stopping early does not leave a begun step
        // without its EndFixedStep.
        Time::BeginFixedStep();
        RunHooks(LoopPhase::BeforeFixedStep);
        runtime.RunFixedSteps();
        RunHooks(LoopPhase::AfterFixedStep);
        Time::EndFixedStep();
    }
    // A delta of 0.2 is worth twelve steps: eight run and the other four are dropped, so that one
    // slow frame does not burden the next ones. A remainder smaller than a step is kept.
    if (steps == kMaxFixedStepsPerFrame && s.fixedBacklog >= step) s.fixedBacklog = 0.0f;
    if (Time::TimeScale() <= 0.0f) s.fixedBacklog = 0.0f;
}

}  // namespace

int Loop::AddHook(LoopPhase phase, std::function<void()> hook) {
    LoopState& s = State();
    // Ids start at 1 and are not reused, not even after Reset, which leaves the hooks and this
    // counter alone.
    s.hooks.push_back({++s.lastHookId, phase, std::move(hook)});
    return s.lastHookId;
}

void Loop::RemoveHook(int id) {
    std::erase_if(State().hooks, [id](const Hook& h) { return h.id == id; });
}

void Loop::RunFrame(float unscaledDelta) {
    SceneRuntime& runtime = SceneRuntime::Get();
    Time::BeginFrame(unscaledDelta);
    RunHooks(LoopPhase::Input);
    runtime.RunPendingStarts();
    RunFixedSteps(runtime);
    // A second pass, so that components whose start was queued during the fixed steps are started
    // before the updates.
    runtime.RunPendingStarts();
    runtime.RunUpdates();
    Routines::ResumeFrame();
    runtime.RunInvokes();
    RunHooks(LoopPhase::AfterUpdate);
    runtime.RunLateUpdates();
    RunHooks(LoopPhase::Layout);
    RunHooks(LoopPhase::Draw);
    Routines::ResumeEndOfFrame();
    RunHooks(LoopPhase::EndOfFrame);
    // Destruction and scene loads come last, after the frame's passes over the components and its
    // drawing are done.
    runtime.RunDestruction();
    Scenes::ProcessLoads();
}

void Loop::SetPaused(bool paused) {
    LoopState& s = State();
    if (s.paused == paused) return;
    // Set before the callbacks, so Paused() already gives the new answer inside them.
    s.paused = paused;
    SceneRuntime::Get().ForEachComponent(
        [paused](Component& c) { SceneRuntime::Guard(c, "OnPause", [&] { SceneRuntime::CallPause(c, paused); }); });
    s.pauseChanged.Raise(paused);
}

bool Loop::Paused() {
    return State().paused;
}

// Keeps no state, unlike SetPaused, so a repeated value reaches the components again.
void Loop::SetFocus(bool focused) {
    SceneRuntime::Get().ForEachComponent(
        [focused](Component& c) { SceneRuntime::Guard(c, "OnFocus", [&] { SceneRuntime::CallFocus(c, focused); }); });
}

void Loop::RequestQuit() {
    // Only records the request: RunFrame does not look at it, and the shutdown itself happens in
    // Quit.
    State().quitRequested = true;
}
bool Loop::QuitRequested() {
    return State().quitRequested;
}

void Loop::Quit() {
    LoopState& s = State();
    if (s.quit) return;
    // Set first, so a Quit called from OnQuit or from a Quitting listener returns at once.
    s.quit = true;
    SceneRuntime::Get().ForEachComponent(
        [](Component& c) { SceneRuntime::Guard(c, "OnQuit", [&] { SceneRuntime::CallQuit(c); }); });
    // Listeners run before Scenes::Shutdown, while the scenes are still there.
    s.quitting.Raise();
    Routines::Clear();
    Scenes::Shutdown();
}

Event<bool>& Loop::PauseChanged() {
    return State().pauseChanged;
}
Event<>& Loop::Quitting() {
    return State().quitting;
}

Event<>& Loop::Resetting() {
    return State().resetting;
}

void Loop::Reset() {
    State().resetting.Raise();
    Routines::Clear();
    Scenes::Shutdown();
    LoopState& s = State();
    s.fixedBacklog = 0.0f;
    s.paused = false;
    s.quitRequested = false;
    s.quit = false;
    Time::Reset();
}

}  // namespace harrow
