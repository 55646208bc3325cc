// Alpha and interactivity for a whole subtree: drawn alpha multiplies down, a non-interactable group makes the
// controls below it ignore presses, and one that does not block raycasts lets the pointer through. Owned by its
// scene object.
#pragma once

#include "engine/scene/component.h"

namespace harrow {

class CanvasGroup final : public Component {
public:
    FIELDS(alpha, interactable, blocksRaycasts)

    CanvasGroup();
    ~CanvasGroup() override;

    // Whether some group, enabled or not, is not interactable now: while none is, no control needs to look up.
    static bool AnyNotInteractable();

    void SetAlpha(float value) { alpha = value; }

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Whether every enabled group at and above this object is interactable.
bool GroupsAllowInteraction(const class SceneObject& object);

}  // namespace harrow
