// The engine's side of scene objects: the life-cycle calls, the lists of components that want per-frame calls,
// the queue of pending starts, delayed calls and the destruction queue. Only the scene layer and the loop use it.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/scene.h"

namespace harrow {

class SceneRuntime {
public:
    static SceneRuntime& Get();

    // Life-cycle.
    void Activate(SceneObject& object);
    void Deactivate(SceneObject& object);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void ComponentAdded(Component& c);

    // While building a scene or a copy, objects stay inactive; EndBuild activates the given roots.
    void BeginBuild() { building_++; }
    void EndBuild(const std::vector<SceneObject*>& roots);
    bool Building() const { return building_ > 0; }

    // Per-frame calls, each guarded: an exception is logged and the next component goes on.
    void RunPendingStarts();
    void RunFixedSteps();
    void RunUpdates();
    void RunLateUpdates();
    void RunInvokes();
    void RunDestruction();

    void QueueDestroy(SceneObject& object, float delaySeconds);
    void QueueDestroy(Component& component, float delaySeconds);
    int AddInvoke(const Component& owner, float seconds, std::function<void()> action);
    void CancelInvoke(int id);
    void CancelInvokesOf(const Component& owner);

    // Every component of every running scene, enabled or not.
    void ForEachComponent(const std::function<void(Component&)>& fn);
    // Runs a callback with the loop's guard: an escaping exception is logged with `what` and swallowed.
    static void Guard(const Component& c, const char* what, const std::function<void()>& fn);
    static void CallPause(Component& c, bool paused) { c.OnPause(paused); }
    static void CallFocus(Component& c, bool focused) { c.OnFocus(focused); }
    static void CallQuit(Component& c) { c.OnQuit(); }

    // Frees every object of a scene now, with OnDisable and OnDestroy calls.
    void DestroyAll(Scene& scene);
    void DestroyNow(SceneObject& object);

    // Copies an object tree under `parent` (or into `scene`'s root), remapping inner references; see Instantiate.
    SceneObject& Copy(const SceneObject& original, Transform* parent, Scene& scene);
    static void CollectSubtree(SceneObject& object, std::vector<SceneObject*>& out);

    std::unique_ptr<Scene>& ActiveScene() { return active_; }
    std::unique_ptr<Scene>& PersistentScene() { return persistent_; }
    std::unique_ptr<Scene>& TemplateScene() { return templates_; }

    void Reset();

private:
    struct Listed {
        std::vector<Component*> items;
    };
    struct PendingDestroy {
        Ref<SceneObject> object;
        Ref<Component> component;
        float at = 0.0f;
    };
    struct Invocation {
        int id = 0;
        Ref<Component> owner;
        float at = 0.0f;
        std::function<void()> action;
    };

    // The copies made so far by Copy, with the map from each original to its copy.
    struct TreeCopy;
    SceneObject& CopyTree(const SceneObject& src, Transform* under, Scene& scene, TreeCopy& tree);
    void CopyComponents(const SceneObject& src, SceneObject& dst, TreeCopy& tree);

    void Call(Component& c, const char* what, void (Component::*method)());
    void RunList(Listed& list, uint32_t bit, void (Component::*method)(), const char* what);
    void List(Component& c);
    void Compact(Listed& list, uint32_t bit);
    void DestroyComponentNow(Component& c);
    // Stops its routines and, for a component that was created, calls OnDestroy once.
    void EndComponent(Component& c);
    void TearDown(SceneObject& object);
    void CompactAll();
    bool Due(const PendingDestroy& p) const;

    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> templates_;
    Listed updates_;
    Listed fixedSteps_;
    Listed lateUpdates_;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<PendingDestroy> destroyQueue_;
    std::vector<Invocation> invokes_;
    int lastInvokeId_ = 0;
    int building_ = 0;
    std::vector<Ref<SceneObject>> pendingActivation_;
};

}  // namespace harrow
