// The battle's picture registry, a designer data asset loaded once from "Collection/GPAssetsCollection": the
// background templates by background id and the door templates by door kind, both from 1. Main thread only.
#pragma once

#include <vector>

#include "engine/core/fields.h"
#include "engine/core/object.h"

namespace harrow {

class SceneObject;

class GPAssetsCollection : public Object {
public:
    FIELDS(templateBg, templateDoor)

    static constexpr const char* kPath = "Collection/GPAssetsCollection";

    // Loaded on first use; null, logged, when the asset is missing.
    static GPAssetsCollection* instance();
    // Entry pId - 1; an id past the end gives entry 0; null for an id below 1 or an empty list.
    SceneObject* GetTemplateBG(int pId) const;
    SceneObject* GetTemplateDoor(int pId) const;

    std::vector<Ref<SceneObject>> templateBg;
    std::vector<Ref<SceneObject>> templateDoor;
};

}  // namespace harrow
