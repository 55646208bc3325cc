// How scene objects and components end: the destruction queue, then OnDisable and OnDestroy, children before
// their parents, and the objects freed at the end of the frame.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time/time.h"
#include "engine/scene/scene_runtime.h"

namespace harrow {

void SceneRuntime::QueueDestroy(SceneObject& object, float delaySeconds) {
    if (object.destroying_) return;
    // An immediate request marks the object at once, so repeated requests are ignored and Activate
    // passes it over as a child. A delayed one leaves it unmarked until TearDown.
    if (delaySeconds <= 0.0f) object.destroying_ = true;
    destroyQueue_.push_back({Ref<SceneObject>(&object), {}, Time::TimeSinceStart() + delaySeconds});
}

void SceneRuntime::QueueDestroy(Component& component, float delaySeconds) {
    destroyQueue_.push_back({{}, Ref<Component>(&component), Time::TimeSinceStart() + delaySeconds});
}

bool SceneRuntime::Due(const PendingDestroy& p) const {
    return Time::TimeSinceStart() >= p.at;
}

void SceneRuntime::RunDestruction() {
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& p : destroyQueue_) (Due(p) ? due : later).push_back(std::move(p));
    // Swapped before anything is destroyed: requests made by OnDisable or OnDestroy land in the
    // member queue and wait for the next run, even when already due.
    destroyQueue_.swap(later);
    for (auto& p : due) {
        // The reference is empty when an earlier entry of this pass already freed the object, for
        // instance along with its parent.
        if (SceneObject* o = p.object.TryGet()) {
            DestroyNow(*o);
        } else if (Component* c = p.component.TryGet()) {
            DestroyComponentNow(*c);
        }
    }
}

void SceneRuntime::DestroyComponentNow(Component& c) {
    if (dynamic_cast<Transform*>(&c)) {
        Log::Error("a transform cannot be removed from its object: " + c.Owner().Name());
        return;
    }
    SceneObject& owner = c.Owner();
    // The order matters: OnDisable, then OnDestroy, then out of the per-frame lists, which hold
    // raw pointers, and only then is the component freed.
    DisableComponent(c);
    EndComponent(c);
    CompactAll();
    std::erase_if(owner.components_, [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
}

void SceneRuntime::TearDown(SceneObject& object) {
    object.destroying_ = true;
    // Deactivate walks down the active children itself, so their OnDisable calls come before the
    // first OnDestroy of the tree.
    if (object.activeInHierarchy_) Deactivate(object);
    // Children go first, so that a parent's OnDestroy still sees a whole object of its own.
    const std::vector<Transform*> children = object.transform_->Children();
    for (Transform* child : children) TearDown(child->Owner());
    for (size_t i = 0; i < object.components_.size(); i++) EndComponent(*object.components_[i]);
}

void SceneRuntime::EndComponent(Component& c) {
    Routines::StopAllOf(&c);
    if (c.created_ && !c.destroyCalled_) {
        c.destroyCalled_ = true;
        Call(c, "OnDestroy", &Component::OnDestroy);
    }
    // Also marks a component that was never created, so EnableComponent refuses it from now on.
    c.destroyCalled_ = true;
}

void SceneRuntime::CompactAll() {
    Compact(updates_, kCallUpdate);
    Compact(fixedSteps_, kCallFixedStep);
    Compact(lateUpdates_, kCallLateUpdate);
}

void SceneRuntime::DestroyNow(SceneObject& object) {
    if (object.destroyed_) return;
    TearDown(object);
    // The lists must let go of the components before the objects that own them are freed below.
    CompactAll();
    std::vector<SceneObject*> subtree;
    CollectSubtree(object, subtree);
    for (SceneObject* o : subtree) o->destroyed_ = true;
    Transform& t = *object.transform_;
    Scene& scene = *object.scene_;
    // Unlinked from the parent or the scene's roots first, so neither keeps a pointer to a freed
    // transform.
    if (t.parent_) {
        t.parent_->RemoveChild(&t);
    } else {
        std::erase(scene.roots_, &t);
    }
    // The marks set above let one pass over the scene free the whole subtree.
    std::erase_if(scene.objects_, [](const std::unique_ptr<SceneObject>& p) { return p->destroyed_; });
}

void SceneRuntime::CollectSubtree(SceneObject& object, std::vector<SceneObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.transform_->Children()) CollectSubtree(child->Owner(), out);
}

void SceneRuntime::DestroyAll(Scene& scene) {
    // A copy, since callbacks may change the scene's roots during the walk.
    const std::vector<Transform*> roots = scene.roots_;
    for (Transform* root : roots) TearDown(root->Owner());
    CompactAll();
    scene.roots_.clear();
    scene.objects_.clear();
}

}  // namespace harrow
