/*
 * Queued actions wait in one process-wide vector; at the helper's step Update swaps it out under
 * the lock and runs the batch with the lock released. Init has to come before RunOnMainThread,
 * because a flag set there decides whether an action is accepted or dropped. Focus and pause
 * callbacks are plain function pointers that are added, removed and called without the lock, so
 * those lists belong to the main thread. Losing the helper clears the flag but leaves the queue
 * and the lists for the next one.
 */
#include "services/runtime_helper.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "engine/core/log.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"

namespace harrow {
namespace {

struct Shared {
    std::mutex lock;
    std::vector<std::function<void()>> mToMainThreadQueue;
    // Read without the lock by the per-frame step, so that an empty frame never waits for a callback thread.
    std::atomic<bool> mIsToMainThreadQueueEmpty{true};
    std::vector<RuntimeHelper::StateCallback> mPauseCallbackQueue;
    std::vector<RuntimeHelper::StateCallback> mFocusCallbackQueue;
    Ref<RuntimeHelper> mInstance;
    // Whether a helper takes queued work; under the lock, as callback threads read it.
    bool live = false;
};

// Built on first use. The reset hook is registered once, through a second static, and needs no
// capture because the state it clears is itself static.
Shared& State() {
    static Shared shared;
    static const bool hooked = [] {
        // A fresh process state (tests, playtest runs) starts with nothing queued.
        Loop::Resetting().Add([] {
            std::lock_guard guard(shared.lock);
            shared.mToMainThreadQueue.clear();
            shared.mIsToMainThreadQueueEmpty.store(true);
            shared.mPauseCallbackQueue.clear();
            shared.mFocusCallbackQueue.clear();
            shared.mInstance = nullptr;
            shared.live = false;
        });
        return true;
    }();
    (void)hooked;
    return shared;
}

bool AddOnce(std::vector<RuntimeHelper::StateCallback>& list, RuntimeHelper::StateCallback callback) {
    if (!callback || std::find(list.begin(), list.end(), callback) != list.end()) return false;
    list.push_back(callback);
    return true;
}

bool RemoveFirst(std::vector<RuntimeHelper::StateCallback>& list, RuntimeHelper::StateCallback callback) {
    auto found = std::find(list.begin(), list.end(), callback);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

void CallAll(const std::vector<RuntimeHelper::StateCallback>& list, bool state) {
    // A copy: a callback may remove itself.
    std::vector<RuntimeHelper::StateCallback> copy = list;
    // A callback added during this pass is not in the copy and first hears the next change.
    for (RuntimeHelper::StateCallback callback : copy) callback(state);
}

}  // namespace

RuntimeHelper& RuntimeHelper::Instance() {
    Init();
    return *State().mInstance;
}

void RuntimeHelper::Init() {
    Shared& s = State();
    // A helper whose object is already being destroyed counts as none, so a new one replaces it at
    // once.
    if (s.mInstance && !s.mInstance->Owner().IsDestroying()) return;
    SceneObject& host = CreateObject("RuntimeHelper", &Scenes::Persistent());
    RuntimeHelper& helper = host.AddComponent<RuntimeHelper>();
    std::lock_guard guard(s.lock);
    s.mInstance = &helper;
    s.live = true;
}

bool RuntimeHelper::IsInitialized() {
    const Shared& s = State();
    return s.mInstance && !s.mInstance->Owner().IsDestroying();
}

void RuntimeHelper::RunOnMainThread(std::function<void()> action) {
    if (!action) throw std::invalid_argument("action");
    Shared& s = State();
    std::lock_guard guard(s.lock);
    // Callback threads test this flag and leave the instance reference to the main thread.
    if (!s.live) {
        Log::Error("Using RunOnMainThread without initializing Helper.");
        return;
    }
    s.mToMainThreadQueue.push_back(std::move(action));
    // Stored under the same lock as the push. Otherwise Update could swap between the two steps
    // and the flag would no longer match the queue.
    s.mIsToMainThreadQueueEmpty.store(false);
}

int RuntimeHelper::RunCoroutine(Routine routine) {
    if (!routine) return 0;
    return Instance().StartRoutine(std::move(routine));
}

void RuntimeHelper::EndCoroutine(int id) {
    // Id 0 is what RunCoroutine returns for an empty routine. With no helper there is nothing to
    // stop, and none is made for it.
    if (id == 0 || !IsInitialized()) return;
    State().mInstance->StopRoutine(id);
}

void RuntimeHelper::AddFocusCallback(StateCallback callback) {
    AddOnce(State().mFocusCallbackQueue, callback);
}

void RuntimeHelper::AddPauseCallback(StateCallback callback) {
    AddOnce(State().mPauseCallbackQueue, callback);
}

bool RuntimeHelper::RemoveFocusCallback(StateCallback callback) {
    return RemoveFirst(State().mFocusCallbackQueue, callback);
}

bool RuntimeHelper::RemovePauseCallback(StateCallback callback) {
    return RemoveFirst(State().mPauseCallbackQueue, callback);
}

void RuntimeHelper::DestroyProxy() {
    Shared& s = State();
    if (!s.mInstance) return;
    {
        // Held for the check alone: the mutex is not recursive, and OnDisable takes it too.
        std::lock_guard guard(s.lock);
        if (!s.mToMainThreadQueue.empty()) return;
    }
    if (!s.mFocusCallbackQueue.empty() || !s.mPauseCallbackQueue.empty()) return;
    Destroy(s.mInstance->Owner());
    std::lock_guard guard(s.lock);
    s.mInstance = nullptr;
    s.live = false;
}

void RuntimeHelper::OnCreate() {
    KeepAcrossLoads(Owner());
}

void RuntimeHelper::Update() {
    Shared& s = State();
    if (s.mIsToMainThreadQueueEmpty.load()) return;
    localToMainThreadQueue.clear();
    {
        std::lock_guard guard(s.lock);
        // Running the actions outside the lock lets one of them call RunOnMainThread without a
        // deadlock. If A and B are queued and A queues C, this step runs A and B, and C waits for
        // the next.
        localToMainThreadQueue.swap(s.mToMainThreadQueue);
        s.mIsToMainThreadQueueEmpty.store(true);
    }
    // Each action alone: one that fails is reported and the rest of the batch, ad rewards included, still runs.
    std::vector<std::function<void()>> batch = std::move(localToMainThreadQueue);
    localToMainThreadQueue.clear();
    for (auto& action : batch) {
        try {
            action();
        } catch (const std::exception& e) {
            Log::Exception(e, "RuntimeHelper queued action");
        } catch (...) {
            Log::Error("RuntimeHelper queued action: an unknown exception");
        }
    }
}

void RuntimeHelper::OnDisable() {
    Shared& s = State();
    // A replaced helper that is disabled late must not clear the state of its successor.
    if (s.mInstance.TryGet() != this) return;
    std::lock_guard guard(s.lock);
    s.mInstance = nullptr;
    s.live = false;
}

void RuntimeHelper::OnFocus(bool focused) {
    CallAll(State().mFocusCallbackQueue, focused);
}

void RuntimeHelper::OnPause(bool paused) {
    CallAll(State().mPauseCallbackQueue, paused);
}

}  // namespace harrow
