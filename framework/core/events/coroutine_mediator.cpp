/*
 * Collects work in lists and runs it in LateUpdate in a fixed order: countdowns, conditions,
 * updaters, then a single queued action. Adding work switches the component on. Removing work does
 * not switch it off; the next LateUpdate finds the lists empty and does so.
 */
#include "framework/core/events/coroutine_mediator.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time/time.h"
#include "engine/scene/scene.h"

namespace harrow {
namespace {

Ref<CoroutineMediator>& Stored() {
    static Ref<CoroutineMediator> instance;
    return instance;
}

}  // namespace

CoroutineMediator& CoroutineMediator::Instance() {
    Ref<CoroutineMediator>& stored = Stored();
    // A host already being destroyed would take new work down with it, so another is made in its
    // place.
    if (!stored || stored->Owner().IsDestroying()) {
        // The persistent scene keeps it across loads; it is never written with a scene.
        SceneObject& host = CreateObject("CoroutineMedator", &Scenes::Persistent());
        stored = &host.AddComponent<CoroutineMediator>();
    }
    return *stored;
}

void CoroutineMediator::WaitForSecond(const WaitUtil::CountdownPtr& e) {
    countdowns_->Register(e);
    // The step may have switched itself off while idle, and without this the new countdown would
    // not advance.
    SetEnabled(true);
}

void CoroutineMediator::WaitForCondition(const WaitUtil::ConditionPtr& e) {
    conditions_->Register(e);
    SetEnabled(true);
}

void CoroutineMediator::AddUpdate(const std::shared_ptr<IUpdate>& u) {
    // An updater added twice would otherwise run twice a frame.
    if (u && std::find(mUpdateList.begin(), mUpdateList.end(), u) == mUpdateList.end()) mUpdateList.push_back(u);
    SetEnabled(true);
}

void CoroutineMediator::Enqueue(std::function<void()> action) {
    mListQueueActions.push_back(std::move(action));
    SetEnabled(true);
}

void CoroutineMediator::RemoveTimeAction(int id) {
    countdowns_->UnRegister(id);
}
void CoroutineMediator::RemoveTimeAction(const WaitUtil::CountdownPtr& e) {
    countdowns_->UnRegister(e);
}
void CoroutineMediator::RemoveTriggerAction(int id) {
    conditions_->UnRegister(id);
}
void CoroutineMediator::RemoveTriggerAction(const WaitUtil::ConditionPtr& e) {
    conditions_->UnRegister(e);
}

void CoroutineMediator::RemoveUpdate(const std::shared_ptr<IUpdate>& u) {
    auto found = std::find(mUpdateList.begin(), mUpdateList.end(), u);
    if (found != mUpdateList.end()) mUpdateList.erase(found);
}

void CoroutineMediator::Clear() {
    countdowns_ = std::make_shared<CountdownEventsManager>();
    conditions_ = std::make_shared<ConditionEventsManager>();
    mUpdateList.clear();
    mListQueueActions.clear();
    SetEnabled(false);
}

bool CoroutineMediator::HasWork() const {
    return !countdowns_->IsEmpty() || !conditions_->IsEmpty() || !mUpdateList.empty() || !mListQueueActions.empty();
}

void CoroutineMediator::RunUpdaters() {
    // Last registered first; the list is read again at each index, as updaters may remove themselves.
    for (size_t i = mUpdateList.size(); i > 0;) {
        i = std::min(i, mUpdateList.size());
        if (i == 0) break;
        // Keeps the updater alive through its call even if it removes itself.
        std::shared_ptr<IUpdate> u = mUpdateList[--i];
        try {
            // Unscaled time, so updaters keep advancing when the game's time scale is 0.
            u->Update(Time::UnscaledDeltaTime());
        } catch (const std::exception& ex) {
            // The updater stays listed and runs again next frame, unlike a condition event, which
            // is dropped when it throws.
            Log::Exception(ex, "scheduled updater");
        }
    }
}

void CoroutineMediator::RunOneQueuedAction() {
    if (mListQueueActions.empty()) return;
    std::function<void()> action = mListQueueActions.front();
    // Removed before it runs, so an action that throws is not repeated and one that calls Clear or
    // Enqueue finds the queue consistent.
    mListQueueActions.pop_front();
    try {
        if (action) action();
    } catch (const std::exception& ex) {
        Log::Exception(ex, "queued action");
    }
}

void CoroutineMediator::LateUpdate() {
    // Held locally: Clear from inside a callback swaps the lists without pulling them from under the walk.
    std::shared_ptr<CountdownEventsManager> countdowns = countdowns_;
    std::shared_ptr<ConditionEventsManager> conditions = conditions_;
    countdowns->LateUpdate();
    conditions->LateUpdate();
    RunUpdaters();
    RunOneQueuedAction();
    // Asked after the callbacks have run, so work they added keeps the step on, and a Clear among
    // them leaves it off.
    SetEnabled(HasWork());
}

void CoroutineMediator::OnPause(bool paused) {
    // Only the countdowns are told of a pause; conditions and updaters are not.
    countdowns_->OnApplicationPause(paused);
}

}  // namespace harrow
