/*
 * Assembles a scene object around its transform and works out whether it is active in the
 * hierarchy, leaving the work of a change to SceneRuntime.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/scene.h"
#include "engine/scene/scene_runtime.h"

namespace harrow {

SceneObject::SceneObject(std::string name, Scene& scene, std::unique_ptr<Transform> transform)
    : name_(std::move(name)), scene_(&scene), transform_(transform.get()) {
    transform->owner_ = this;
    if (!transform->type_) {
        // A derived transform (a UI rectangle) reads and copies its own fields.
        const ComponentType* own = ComponentType::FindByType(typeid(*transform));
        transform->type_ = own ? own : &ComponentType::Of<Transform>();
    }
    components_.push_back(std::move(transform));
}

SceneObject::~SceneObject() {
    // All components are marked before any is freed, as components_ is released only after this
    // body.
    for (auto& c : components_) c->MarkDestroyed();
    MarkDestroyed();
}

bool SceneObject::IsTemplate() const {
    return scene_->GetKind() == Scene::Kind::Templates;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    Transform* parent = transform_->Parent();
    // All conditions must hold: an object with activeSelf_ true stays inactive under an inactive
    // parent, in the template store or while a build is open.
    bool shouldBe = activeSelf_ && scene_->Runs() && !SceneRuntime::Get().Building() &&
                    (parent ? parent->Owner().ActiveInHierarchy() : true);
    if (shouldBe == activeInHierarchy_) return;
    if (shouldBe) {
        SceneRuntime::Get().Activate(*this);
    } else {
        SceneRuntime::Get().Deactivate(*this);
    }
}

Component& SceneObject::AddComponent(const ComponentType& type) {
    if (!type.create) throw std::logic_error("component type " + type.name + " cannot be made");
    std::unique_ptr<Component> c = type.create();
    c->owner_ = this;
    c->type_ = &type;
    Component& added = *c;
    components_.push_back(std::move(c));
    // Called last, once owner, type and list entry are set, so that the runtime receives a
    // complete component.
    SceneRuntime::Get().ComponentAdded(added);
    return added;
}

}  // namespace harrow
