/*
 * A thin front to the scheduler: each call here ends in CoroutineMediator's single instance, and
 * no state is kept in this code. The Start overloads that take plain arguments build an event and
 * pass it to the overload that takes a pointer, which schedules it and returns the same pointer.
 * Callers can keep that pointer to remove the event later.
 */
#include "framework/core/events/wait_util.h"

#include "framework/core/events/coroutine_mediator.h"

namespace harrow {

void WaitUtil::CountdownEvent::Run() {
    // Restarting before scheduling lets the same event object be run again after an earlier
    // countdown.
    Restart();
    // The event must already be owned by a shared_ptr; on a stack object shared_from_this throws.
    WaitUtil::Start(shared_from_this());
}

void WaitUtil::ConditionEvent::Start() {
    WaitUtil::Start(shared_from_this());
}

WaitUtil::CountdownPtr WaitUtil::Start(CountdownPtr e) {
    // Passed without a move, because the pointer is also the return value.
    CoroutineMediator::Instance().WaitForSecond(e);
    return e;
}

WaitUtil::CountdownPtr WaitUtil::Start(float seconds, std::function<void(float)> action) {
    // The default is scaled time, so the countdown follows the game's time scale.
    return Start(seconds, false, std::move(action));
}

WaitUtil::CountdownPtr WaitUtil::Start(float seconds, bool unscaledTime, std::function<void(float)> action) {
    auto e = std::make_shared<CountdownEvent>(0);
    e->waitTime = seconds;
    e->unscaledTime = unscaledTime;
    // Called with the seconds by which the wait was overshot, not with the time elapsed.
    e->doSomething = std::move(action);
    return Start(std::move(e));
}

void WaitUtil::RemoveCountdownEvent(int id) {
    CoroutineMediator::Instance().RemoveTimeAction(id);
}

void WaitUtil::RemoveCountdownEvent(const CountdownPtr& e) {
    CoroutineMediator::Instance().RemoveTimeAction(e);
}

WaitUtil::ConditionPtr WaitUtil::Start(ConditionPtr e) {
    CoroutineMediator::Instance().WaitForCondition(e);
    return e;
}

WaitUtil::ConditionPtr WaitUtil::Start(ConditionalDelegate trigger, std::function<void()> action) {
    auto e = std::make_shared<ConditionEvent>(0);
    e->triggerCondition = std::move(trigger);
    e->onTrigger = std::move(action);
    // Moving the pointer selects the ConditionPtr overload, so both ways of starting a condition
    // share one path to the scheduler.
    return Start(std::move(e));
}

void WaitUtil::RemoveConditionEvent(int id) {
    CoroutineMediator::Instance().RemoveTriggerAction(id);
}

void WaitUtil::RemoveConditionEvent(const ConditionPtr& e) {
    CoroutineMediator::Instance().RemoveTriggerAction(e);
}

std::shared_ptr<IUpdate> WaitUtil::AddUpdate(std::shared_ptr<IUpdate> u) {
    CoroutineMediator::Instance().AddUpdate(u);
    return u;
}

void WaitUtil::RemoveUpdate(const std::shared_ptr<IUpdate>& u) {
    CoroutineMediator::Instance().RemoveUpdate(u);
}

void WaitUtil::Enqueue(std::function<void()> action) {
    CoroutineMediator::Instance().Enqueue(std::move(action));
}

}  // namespace harrow
