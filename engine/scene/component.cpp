/*
 * Keeps the process-wide table of component types by name, and passes a component's enabling,
 * routines and delayed calls on to SceneRuntime and Routines, with the component itself as their
 * owner.
 */
#include "engine/scene/component.h"

#include <map>
#include <mutex>

#include "engine/scene/scene_object.h"
#include "engine/scene/scene_runtime.h"

namespace harrow {
namespace {

// Built on first use, so registrations made during static initialisation work in whatever order
// the files run. The transparent std::less<> lets a string_view be looked up without building a
// string.
std::map<std::string, ComponentType, std::less<>>& Registry() {
    static std::map<std::string, ComponentType, std::less<>> registry;
    return registry;
}

}  // namespace

const ComponentType* ComponentType::Find(std::string_view name) {
    auto& registry = Registry();
    auto it = registry.find(name);
    return it == registry.end() ? nullptr : &it->second;
}

const ComponentType* ComponentType::FindByType(std::type_index type) {
    for (const auto& [name, t] : Registry()) {
        if (t.type == type) return &t;
    }
    return nullptr;
}

void ComponentType::Register(const ComponentType& type) {
    // A name registered again overwrites its entry in place, so pointers from Find stay valid but
    // show the new contents.
    Registry()[type.name] = type;
}

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return owner_->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (enabled) {
        SceneRuntime::Get().EnableComponent(*this);
    } else {
        SceneRuntime::Get().DisableComponent(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    // A component not yet attached to an object has no owner and counts as inactive.
    return enabled_ && owner_ && owner_->ActiveInHierarchy();
}

int Component::StartRoutine(Routine routine) {
    return Routines::Start(std::move(routine), this);
}
void Component::StopRoutine(int id) {
    Routines::Stop(id);
}
void Component::StopAllRoutines() {
    Routines::StopAllOf(this);
}

int Component::Invoke(float seconds, std::function<void()> action) {
    return SceneRuntime::Get().AddInvoke(*this, seconds, std::move(action));
}
void Component::CancelInvoke(int id) {
    SceneRuntime::Get().CancelInvoke(id);
}
void Component::CancelAllInvokes() {
    SceneRuntime::Get().CancelInvokesOf(*this);
}

}  // namespace harrow
