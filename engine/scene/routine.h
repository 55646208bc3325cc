// A coroutine that runs across frames.
//
//     Routine Blink(Ref<Image> image, int times) {   // parameters by value: the caller's frame is gone later
//         for (int i = 0; i < times; i++) {
//             image->SetAlpha(0.0f);
//             co_await Seconds{0.1f};
//             image->SetAlpha(1.0f);
//             co_await NextFrame{};
//         }
//     }
//     StartRoutine(Blink(image, 3));
//
// The first step runs inside StartRoutine. A routine waits for the next frame, for scaled or real seconds, for the
// end of the frame, for a condition, or for another routine (whose first step runs at once). It ends when its
// owner's object is deactivated or destroyed, when stopped, or when an exception escapes it (logged).
//
// Trap: g++ 12 destroys a closure with captures written inside a co_await expression twice. Name the condition
// first: `Until ready{[flag] { return *flag; }}; co_await std::move(ready);`.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace harrow {

class Component;

struct NextFrame {};
struct EndOfFrame {};
struct Seconds {
    float value = 0.0f;
};
struct RealSeconds {
    float value = 0.0f;
};
// Not an aggregate: g++ 12 destroys a temporary aggregate holding a std::function, written inside co_await, twice.
struct Until {
    Until() = default;
    explicit Until(std::function<bool()> test) : done(std::move(test)) {}
    std::function<bool()> done;
};

enum class RoutineWait { None, NextFrame, EndOfFrame, ScaledTime, RealTime, Condition, Child };

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct ChildAwaiter {
        Handle child;
        Handle parent;
        bool await_ready() const noexcept { return !child || child.done(); }
        bool await_suspend(std::coroutine_handle<>) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineWait wait = RoutineWait::None;
        long long frame = 0;
        float until = 0.0f;
        std::function<bool()> condition;
        int childId = 0;
        int id = 0;
        const Component* owner = nullptr;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        WaitAwaiter await_transform(NextFrame);
        WaitAwaiter await_transform(EndOfFrame);
        WaitAwaiter await_transform(Seconds s);
        WaitAwaiter await_transform(RealSeconds s);
        WaitAwaiter await_transform(Until u);
        ChildAwaiter await_transform(Routine&& child);
        ChildAwaiter await_transform(Routine& child) { return await_transform(std::move(child)); }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    explicit operator bool() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Runs every routine of the process. Owners are components; a routine with no owner lives until it ends.
class Routines {
public:
    static int Start(Routine routine, const Component* owner = nullptr);
    static void Stop(int id);
    static void StopAllOf(const Component* owner);
    static bool IsRunning(int id);
    static int Count();

    // Called by the loop: routines waiting for a frame, a time, a condition; then those waiting for its end.
    static void ResumeFrame();
    static void ResumeEndOfFrame();
    // Ends everything without running it; used at shutdown and between tests.
    static void Clear();
};

}  // namespace harrow
