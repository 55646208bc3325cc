/*
 * Starts routines with the scheduler's host as their owner. A CustomWait keeps its state in the
 * object, which its routine reaches by pointer, and ends by running out, by its break condition or
 * by Kill.
 */
#include "framework/core/events/coroutine_util.h"

#include "engine/core/time/time.h"
#include "framework/core/debug.h"
#include "framework/core/events/coroutine_mediator.h"

namespace harrow {

int CoroutineUtil::StartCoroutine(Routine routine) {
    if (!routine) {
        Debug::LogError("routine is null");
        return 0;
    }
    return Routines::Start(std::move(routine), &CoroutineMediator::Instance());
}

void CoroutineUtil::StopCoroutine(int handle) {
    if (handle != 0) Routines::Stop(handle);
}

Routine CoroutineUtil::WaitForRealSeconds(float seconds) {
    const float start = Time::RealtimeSinceStartup();
    while (Time::RealtimeSinceStartup() < start + seconds) co_await NextFrame{};
}

void CustomWait::Run() {
    routine = CoroutineUtil::StartCoroutine(Wait(this));
}

void CustomWait::Kill() {
    // Stops the wait silently: neither onComplete nor onBreak is called.
    if (routine != 0 && Routines::IsRunning(routine)) Routines::Stop(routine);
    routine = 0;
    isRunning = false;
}

Routine CustomWait::Wait(CustomWait* self) {
    self->isRunning = true;
    if (self->onStart) self->onStart();
    // The offset counts as time already waited: 5 with an offset of 2 leaves 3.
    self->remainTime = self->waitTime - self->offsetTime;
    while (true) {
        self->remainTime -= Time::DeltaTime();
        // Tested before the break condition, so a wait that runs out in the same frame completes.
        if (self->remainTime <= 0.0f) {
            self->isRunning = false;
            self->routine = 0;
            if (self->onComplete) self->onComplete();
            co_return;
        }
        if (self->breakCondition && self->breakCondition()) {
            if (self->onBreak) self->onBreak();
            self->isRunning = false;
            self->routine = 0;
            co_return;
        }
        co_await NextFrame{};
    }
}

}  // namespace harrow
