// The base of every component. A component belongs to one scene object, which owns it; other code keeps it only
// through Ref<T>. Callbacks, in a life: OnCreate (once, at the object's first activation), OnEnable, Start (once,
// before the first Update), then Update / FixedStep / LateUpdate while active and enabled, OnDisable, OnDestroy.
// OnPause, OnFocus and OnQuit reach every component, enabled or not.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/scene/component_type.h"
#include "engine/scene/routine.h"

namespace harrow {

class SceneObject;
class Transform;

class Component : public Object {
public:
    ~Component() override;

    SceneObject& Owner() const { return *owner_; }
    Transform& GetTransform() const;
    const ComponentType& Type() const { return *type_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Runs the routine's first step now; it ends when this component's object is deactivated or destroyed
    // (disabling the component alone does not stop it). The id stops it early.
    int StartRoutine(Routine routine);
    void StopRoutine(int id);
    void StopAllRoutines();

    // Calls `action` after `seconds` of scaled time unless cancelled; survives deactivation, not destruction.
    int Invoke(float seconds, std::function<void()> action);
    void CancelInvoke(int id);
    void CancelAllInvokes();

protected:
    Component() = default;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions mark the component as not needing that call, so the loop drops it after one try;
    // an override must not call them.
    virtual void Update() { wants_ &= ~kCallUpdate; }
    virtual void FixedStep() { wants_ &= ~kCallFixedStep; }
    virtual void LateUpdate() { wants_ &= ~kCallLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

private:
    friend class SceneObject;
    friend class SceneRuntime;

    SceneObject* owner_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool startQueued_ = false;
    bool destroyCalled_ = false;
    uint32_t wants_ = kCallUpdate | kCallFixedStep | kCallLateUpdate;
    uint32_t listed_ = 0;  // which per-frame lists hold it
};

template <class T>
const ComponentType& ComponentType::Of() {
    static const ComponentType type = [] {
        ComponentType t;
        t.name = typeid(T).name();
        t.type = typeid(T);
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            t.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        }
        if constexpr (HasFields<T> && !std::is_abstract_v<T>) {
            t.read = [](Component& c, FieldReader& r) { ReadFields(r, static_cast<T&>(c)); };
            t.write = [](Component& c, FieldWriter& w) { WriteFields(w, static_cast<T&>(c)); };
            t.copy = [](Component& dst, const Component& src) {
                CopyValue(static_cast<T&>(dst), static_cast<const T&>(src));
            };
            t.remap = [](Component& c, RefRemapper& m) { RemapValue(m, static_cast<T&>(c)); };
            t.fieldNames = []() -> const std::vector<std::string>& {
                static const std::vector<std::string> names = [] {
                    FieldNameCollector collector;
                    T probe;
                    probe.VisitFields(collector);
                    return collector.names;
                }();
                return names;
            };
        }
        return t;
    }();
    return type;
}

// Makes a component class known to scene files under `name`.
template <class T>
void RegisterComponent(std::string_view name) {
    ComponentType t = ComponentType::Of<T>();
    t.name = std::string(name);
    ComponentType::Register(t);
}

}  // namespace harrow
