// The framework's scheduler facade. Any code, scene-bound or not, can run work later without a
// per-frame callback of its own: countdowns in scaled or unscaled seconds, conditions polled once a frame,
// per-frame updaters, and actions queued for the main thread. Everything is driven by the hidden host
// (CoroutineMediator), which is created on first use and lives for the whole process.
//
// Events are shared records: the caller may keep one, change its fields after registering it, and remove it by
// identity. The scheduler keeps each registered event alive until it ends or is removed.
#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>

namespace harrow {

// A callback without arguments that answers a question; used for trigger and break conditions.
using ConditionalDelegate = std::function<bool()>;

// One operation called every frame with the unscaled frame time in seconds.
class IUpdate {
public:
    virtual ~IUpdate() = default;
    virtual void Update(float deltaTime) = 0;
};

class WaitUtil {
public:
    class CountdownEvent : public std::enable_shared_from_this<CountdownEvent> {
    public:
        explicit CountdownEvent(int id = 0) : id(id) {}

        float Elapsed() const { return mElapsed; }
        float ElapsedOffset() const { return mElapsedOffset; }
        bool IsTimeOut() const { return mElapsed >= waitTime; }
        float Remain() const { return waitTime - mElapsed > 0.0f ? waitTime - mElapsed : 0.0f; }

        void AddElapsedTime(float seconds) { mElapsed += seconds; }
        void Restart() {
            mElapsed = 0.0f;
            mElapsedOffset = 0.0f;
        }
        void SetElapsedOffset(float seconds) { mElapsedOffset = seconds; }
        void SetId(int newId) { id = newId; }
        // Restarts the event and registers it again; the event must be held by a shared_ptr.
        void Run();

        // 0 is anonymous; a non-zero id replaces a registered event with the same id.
        int id = 0;
        // Receives the overshoot in seconds (elapsed minus wait time).
        std::function<void(float)> doSomething;
        // Tested every frame after the time is added; true ends the event without its action.
        ConditionalDelegate breakCondition;
        float waitTime = 0.0f;
        bool unscaledTime = false;
        bool autoRestart = false;
        float mElapsed = 0.0f;
        // Kept for the caller; the scheduler never reads it.
        float mElapsedOffset = 0.0f;
    };

    class ConditionEvent : public std::enable_shared_from_this<ConditionEvent> {
    public:
        explicit ConditionEvent(int id = 0) : id(id) {}
        // Registers this event; it must be held by a shared_ptr.
        void Start();

        int id = 0;
        // Polled once a frame; must be set.
        ConditionalDelegate triggerCondition;
        // Run once, on the first frame the condition holds; must be set.
        std::function<void()> onTrigger;
        // Run on every frame the condition does not hold (progress reports); may be empty.
        std::function<void()> onUpdate;
    };

    using CountdownPtr = std::shared_ptr<CountdownEvent>;
    using ConditionPtr = std::shared_ptr<ConditionEvent>;

    static CountdownPtr Start(CountdownPtr e);
    static CountdownPtr Start(float seconds, std::function<void(float)> action);
    static CountdownPtr Start(float seconds, bool unscaledTime, std::function<void(float)> action);
    static void RemoveCountdownEvent(int id);
    static void RemoveCountdownEvent(const CountdownPtr& e);

    static ConditionPtr Start(ConditionPtr e);
    static ConditionPtr Start(ConditionalDelegate trigger, std::function<void()> action);
    static void RemoveConditionEvent(int id);
    static void RemoveConditionEvent(const ConditionPtr& e);

    static std::shared_ptr<IUpdate> AddUpdate(std::shared_ptr<IUpdate> u);
    static void RemoveUpdate(const std::shared_ptr<IUpdate>& u);

    // Runs on the main thread in a later frame; one queued action a frame.
    static void Enqueue(std::function<void()> action);

    // Calls onFinished on the main thread in the first step after the task completed (value or error).
    template <class T>
    static std::shared_future<T> WaitTask(std::shared_future<T> task, std::function<void()> onFinished) {
        Start([task] { return task.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
              std::move(onFinished));
        return task;
    }
};

}  // namespace harrow
