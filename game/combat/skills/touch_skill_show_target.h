// Connects a unit's two touch areas to its touch skill: a touch on the first starts holding the skill, a touch
// on the second (or a touch elsewhere while holding) fires it. Also carries a tutorial arrow that a gesture can
// hide. A component on a unit with a touch skill; owned by the combat mechanics; main thread only.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "game/combat/skills/touch_area.h"

namespace harrow {

class BaseUnit;

class TouchSkillShowTarget : public Component {
public:
    FIELDS(touchStart, touchUp, arrowTutorial)

    // Replaces the areas' events with new ones, so that former listeners are dropped.
    void SetInfo(BaseUnit& baseUnit);
    void FinishTutPerk();

    Ref<TouchArea> touchStart;
    Ref<TouchArea> touchUp;
    Ref<SceneObject> arrowTutorial;
};

}  // namespace harrow
