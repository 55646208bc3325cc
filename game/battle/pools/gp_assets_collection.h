// The battle's picture registry, a designer data asset loaded once from "Collection/GPAssetsCollection": the
// background templates by background id and the door templates by door kind, both from 1, the ability icons by
// ability id and the gun icons. A background is a large set of art, so only the one a stage asks for is loaded,
// on first use. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/object.h"

namespace harrow {

class SceneObject;
class Sprite;

class GPAssetsCollection : public Object {
public:
    FIELDS(iconAbilitiesSkill, templateBg, templateDoor, templateGPPool, iconGuns)

    static constexpr const char* kPath = "Collection/GPAssetsCollection";

    // Loaded on first use; null, logged, when the asset is missing.
    static GPAssetsCollection* instance();
    // Entry pId - 1; an id outside the list gives entry 0, since a stage may name any background id; null for
    // an empty list.
    SceneObject* GetTemplateBG(int pId) const;
    // Entry pId - 1; null outside the list.
    SceneObject* GetTemplateDoor(int pId) const;
    Sprite* GetIconAbilitiesSkill(int pId) const;
    // Guns 17, 18, 19 and 24 take entries 0 to 3; any other id takes entry pId - 1. Null outside the list.
    Sprite* GetIconGun(int pId) const;

    std::vector<Ref<Sprite>> iconAbilitiesSkill;
    // Resource references ("@Templates/Battle/Background1"), loaded by GetTemplateBG.
    std::vector<std::string> templateBg;
    std::vector<Ref<SceneObject>> templateDoor;
    // Not read.
    Ref<SceneObject> templateGPPool;
    std::vector<Ref<Sprite>> iconGuns;
};

}  // namespace harrow
