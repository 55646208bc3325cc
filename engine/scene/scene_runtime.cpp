// The life-cycle calls of scene objects and components, the per-frame lists and the delayed calls.
#include "engine/scene/scene_runtime.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/time/time.h"

namespace harrow {
namespace {

// An exception escaping a callback is logged under the component's type and the callback's name.
template <class Callback>
void Guarded(const Component& c, const char* what, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Exception(e, c.Type().name + "." + what);
    }
}

}  // namespace

SceneRuntime& SceneRuntime::Get() {
    static SceneRuntime runtime;
    return runtime;
}

void SceneRuntime::Guard(const Component& c, const char* what, const std::function<void()>& fn) {
    Guarded(c, what, fn);
}

void SceneRuntime::Call(Component& c, const char* what, void (Component::*method)()) {
    Guarded(c, what, [&c, method] { (c.*method)(); });
}

// ---- activation ----

void SceneRuntime::Activate(SceneObject& object) {
    // The loop below runs only while this flag is set, so a callback that deactivates the object
    // also ends the walk over its components and children.
    object.activeInHierarchy_ = true;
    // Callbacks may add components, deactivate the object or destroy things: walk by index and recheck.
    for (size_t i = 0; i < object.components_.size() && object.activeInHierarchy_; i++) {
        Component& c = *object.components_[i];
        if (c.destroyCalled_) continue;
        if (!c.created_) {
            // Set before the call, so that an activation started from inside OnCreate does not
            // create the component a second time.
            c.created_ = true;
            Call(c, "OnCreate", &Component::OnCreate);
        }
        // A disabled component still gets OnCreate here, but no OnEnable. The flags are read again
        // because OnCreate may have changed them.
        if (object.activeInHierarchy_ && c.enabled_ && !c.enabledCalled_) EnableComponent(c);
    }
    // Walks a copy, since callbacks may attach or detach children.
    const std::vector<Transform*> children = object.transform_->Children();
    for (Transform* child : children) {
        if (!object.activeInHierarchy_) break;
        SceneObject& o = child->Owner();
        if (o.activeSelf_ && !o.activeInHierarchy_ && !o.destroying_) Activate(o);
    }
}

void SceneRuntime::Deactivate(SceneObject& object) {
    object.activeInHierarchy_ = false;
    for (size_t i = 0; i < object.components_.size(); i++) {
        Component& c = *object.components_[i];
        // Routines stop for disabled components too, not just for those about to get OnDisable.
        Routines::StopAllOf(&c);
        if (c.enabledCalled_) {
            // Cleared before the call, so a nested disable from OnDisable returns early and the
            // callback runs once per enable.
            c.enabledCalled_ = false;
            Call(c, "OnDisable", &Component::OnDisable);
        }
    }
    const std::vector<Transform*> children = object.transform_->Children();
    for (Transform* child : children) {
        SceneObject& o = child->Owner();
        if (o.activeInHierarchy_) Deactivate(o);
    }
}

void SceneRuntime::EnableComponent(Component& c) {
    if (!c.owner_->ActiveInHierarchy() || c.enabledCalled_ || c.destroyCalled_ || !c.enabled_) return;
    if (!c.created_) {
        c.created_ = true;
        Call(c, "OnCreate", &Component::OnCreate);
        // OnCreate may have disabled the component or deactivated its object; OnEnable must not
        // follow then.
        if (!c.enabled_ || !c.owner_->ActiveInHierarchy()) return;
    }
    c.enabledCalled_ = true;
    Call(c, "OnEnable", &Component::OnEnable);
    // The first enable only queues Start, and RunPendingStarts lists the component afterwards, so
    // no per-frame call comes before Start. Later enables list it directly. startQueued_ keeps a
    // component that is toggled before its Start from being queued twice.
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        pendingStarts_.emplace_back(&c);
    } else if (c.started_) {
        List(c);
    }
}

// The component stays in the per-frame lists: RunList skips it while enabledCalled_ is false, and
// Compact drops it after the pass.
void SceneRuntime::DisableComponent(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    Call(c, "OnDisable", &Component::OnDisable);
}

void SceneRuntime::ComponentAdded(Component& c) {
    if (c.owner_->ActiveInHierarchy()) EnableComponent(c);
}

void SceneRuntime::EndBuild(const std::vector<SceneObject*>& roots) {
    for (SceneObject* root : roots) pendingActivation_.emplace_back(root);
    // Builds nest and only the outermost end activates. With two open builds the inner call lowers
    // the count from 2 to 1 and returns, leaving its roots for the outer one.
    if (--building_ > 0) return;
    std::vector<Ref<SceneObject>> pending;
    // Emptied by a swap before activating, so a build run from a callback collects its roots in a
    // fresh list.
    pending.swap(pendingActivation_);
    for (const Ref<SceneObject>& root : pending) {
        if (root) root->RefreshActivity();
    }
}

// ---- per-frame lists ----

void SceneRuntime::List(Component& c) {
    // The bit in listed_ mirrors membership of one list, so a component disabled and enabled again
    // before Compact ran is not entered twice.
    auto add = [&](Listed& list, uint32_t bit) {
        if ((c.wants_ & bit) && !(c.listed_ & bit)) {
            c.listed_ |= bit;
            list.items.push_back(&c);
        }
    };
    add(updates_, kCallUpdate);
    add(fixedSteps_, kCallFixedStep);
    add(lateUpdates_, kCallLateUpdate);
}

void SceneRuntime::RunPendingStarts() {
    // Starts queued by these starts wait for the next pass.
    std::vector<Ref<Component>> queue;
    queue.swap(pendingStarts_);
    for (const Ref<Component>& ref : queue) {
        Component* c = ref.TryGet();
        if (!c) continue;
        // Cleared before the checks below: a component skipped because it is disabled can then be
        // queued again by its next enable.
        c->startQueued_ = false;
        if (c->started_ || !c->enabledCalled_ || c->destroyCalled_) continue;
        c->started_ = true;
        Call(*c, "Start", &Component::Start);
        // If Start disabled the component, the next EnableComponent lists it, as started_ is
        // already set.
        if (c->enabledCalled_) List(*c);
    }
}

void SceneRuntime::RunList(Listed& list, uint32_t bit, void (Component::*method)(), const char* what) {
    // The count is fixed up front, so components listed during the pass get their first call in
    // the next one. Indexing stays valid when List makes the vector grow.
    const size_t count = list.items.size();
    for (size_t i = 0; i < count; i++) {
        Component* c = list.items[i];
        if (!c || !c->enabledCalled_ || c->destroyCalled_ || !(c->wants_ & bit)) continue;
        Call(*c, what, method);
    }
    Compact(list, bit);
}

void SceneRuntime::Compact(Listed& list, uint32_t bit) {
    std::erase_if(list.items, [bit](Component* c) {
        bool keep = c->enabledCalled_ && !c->destroyCalled_ && (c->wants_ & bit);
        // Dropping the bit together with the entry lets List add the component again later.
        if (!keep) c->listed_ &= ~bit;
        return !keep;
    });
}

void SceneRuntime::RunFixedSteps() {
    RunList(fixedSteps_, kCallFixedStep, &Component::FixedStep, "FixedStep");
}
void SceneRuntime::RunUpdates() {
    RunList(updates_, kCallUpdate, &Component::Update, "Update");
}
void SceneRuntime::RunLateUpdates() {
    RunList(lateUpdates_, kCallLateUpdate, &Component::LateUpdate, "LateUpdate");
}

// ---- delayed calls ----

int SceneRuntime::AddInvoke(const Component& owner, float seconds, std::function<void()> action) {
    Invocation call;
    call.id = ++lastInvokeId_;
    call.owner = const_cast<Component*>(&owner);
    // An absolute time: 2.5 seconds asked for at 10.0 gives 12.5, and the first RunInvokes at or
    // after that runs the action.
    call.at = Time::TimeSinceStart() + seconds;
    call.action = std::move(action);
    invokes_.push_back(std::move(call));
    return lastInvokeId_;
}

void SceneRuntime::CancelInvoke(int id) {
    for (auto& call : invokes_) {
        // Only the action is emptied. The entry stays until RunInvokes sweeps it, because erasing
        // here would shift the indices of a pass that is under way.
        if (call.id == id) call.action = nullptr;
    }
}

void SceneRuntime::CancelInvokesOf(const Component& owner) {
    for (auto& call : invokes_) {
        if (call.owner.TryGet() == &owner) call.action = nullptr;
    }
}

void SceneRuntime::RunInvokes() {
    const float now = Time::TimeSinceStart();
    const size_t count = invokes_.size();
    for (size_t i = 0; i < count; i++) {
        if (!invokes_[i].action || now < invokes_[i].at) continue;
        Component* owner = invokes_[i].owner.TryGet();
        // Moved out before it runs, since the action may call AddInvoke and reallocate invokes_. A
        // moved-from function has no specified state, hence the explicit null that marks the entry
        // as done.
        std::function<void()> action = std::move(invokes_[i].action);
        invokes_[i].action = nullptr;
        // A call whose owner is gone is dropped. A disabled owner still gets its call.
        if (owner) Guard(*owner, "Invoke", action);
    }
    std::erase_if(invokes_, [](const Invocation& c) { return !c.action || !c.owner; });
}

void SceneRuntime::ForEachComponent(const std::function<void(Component&)>& fn) {
    for (Scene* scene : {persistent_.get(), active_.get()}) {
        if (!scene) continue;
        // The references are gathered before the first call for this scene, so fn may add or
        // remove components; those gone by their turn are skipped.
        std::vector<Ref<Component>> all;
        for (const auto& object : scene->objects_) {
            for (const auto& c : object->components_) all.emplace_back(c.get());
        }
        for (const Ref<Component>& c : all) {
            if (Component* p = c.TryGet()) fn(*p);
        }
    }
}

void SceneRuntime::Reset() {
    for (auto* scene : {&active_, &persistent_, &templates_}) {
        if (*scene) DestroyAll(**scene);
        scene->reset();
    }
    // Cleared after the scenes, because OnDisable and OnDestroy may still queue work.
    // lastInvokeId_ keeps counting, so an id from before the reset does not match a new call.
    updates_.items.clear();
    fixedSteps_.items.clear();
    lateUpdates_.items.clear();
    pendingStarts_.clear();
    destroyQueue_.clear();
    invokes_.clear();
    pendingActivation_.clear();
    building_ = 0;
}

}  // namespace harrow
