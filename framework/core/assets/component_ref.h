// A designer-set reference to an addressable template that must carry a component of type C: the asset system
// asks ValidateAsset before it accepts an asset for the reference. Held by value in designer data.
#pragma once

#include <string>

#include "engine/assets/asset_system.h"
#include "engine/render/device/renderer.h"
#include "engine/scene/scene_object.h"

namespace harrow {

template <class C>
class ComponentRef : public AssetReference {
public:
    ComponentRef() = default;
    explicit ComponentRef(std::string guid) : AssetReference(std::move(guid)) {}

    // Starts the load; the handle is not kept, so the caller who wants the asset loads it again.
    void LoadAsset() const { AssetSystem::LoadAssetAsync<SceneObject>(RuntimeKey()); }

    // Only a template (not a live scene object) that carries a C qualifies.
    static bool ValidateAsset(const Object* object) {
        const auto* sceneObject = dynamic_cast<const SceneObject*>(object);
        return sceneObject && sceneObject->IsTemplate() && sceneObject->GetComponent<C>() != nullptr;
    }
    // A path alone cannot show which components the asset carries.
    static bool ValidateAsset(const std::string&) { return false; }
};

using ComponentRef_SpriteRenderer = ComponentRef<SpriteRenderer>;

}  // namespace harrow
