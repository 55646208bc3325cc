// The scheduler's hidden host: one component on a persistent object named "CoroutineMedator", created on first
// use and kept across scene loads. Its late update advances the countdowns, the conditions, the updaters and
// one queued action a frame; it switches itself off while it has nothing to do. Routines started through
// CoroutineUtil run on it, so they outlive the object that asked for them.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "framework/core/events/condition_events_manager.h"
#include "framework/core/events/countdown_events_manager.h"
#include "framework/core/events/wait_util.h"

namespace harrow {

class CoroutineMediator final : public Component {
public:
    static CoroutineMediator& Instance();

    void WaitForSecond(const WaitUtil::CountdownPtr& e);
    void WaitForCondition(const WaitUtil::ConditionPtr& e);
    void AddUpdate(const std::shared_ptr<IUpdate>& u);
    void Enqueue(std::function<void()> action);
    void RemoveTimeAction(int id);
    void RemoveTimeAction(const WaitUtil::CountdownPtr& e);
    void RemoveTriggerAction(int id);
    void RemoveTriggerAction(const WaitUtil::ConditionPtr& e);
    void RemoveUpdate(const std::shared_ptr<IUpdate>& u);
    // Drops all work and switches the step off.
    void Clear();

protected:
    void LateUpdate() override;
    void OnPause(bool paused) override;

private:
    void RunUpdaters();
    void RunOneQueuedAction();
    bool HasWork() const;

    std::shared_ptr<CountdownEventsManager> countdowns_ = std::make_shared<CountdownEventsManager>();
    std::shared_ptr<ConditionEventsManager> conditions_ = std::make_shared<ConditionEventsManager>();
    std::vector<std::shared_ptr<IUpdate>> mUpdateList;
    std::deque<std::function<void()>> mListQueueActions;
};

}  // namespace harrow
