// The battle display's skill button. It serves the unit the display shows while that unit has a touch skill:
// it hands the unit its tap gesture and ready icon (the unit then fires, refuses and shows readiness by its own
// rules) and shows the cooldown as a fill that drains, with the whole seconds left on it ("5s"). A unit without a
// touch skill gets no button. On a hand-over the unit served before gives the button back and its hold ends; a
// press begun before the hand-over ends unheard, the new unit getting the button once the finger is up. A
// component of the display, on the parent of the button; main thread only.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/tap_gesture.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"

namespace harrow {

class BaseUnit;

class TouchSkillButton : public Component {
public:
    FIELDS(gesture, readyIcon, cooldownFill, secondsLeft)

    Ref<TapGesture> gesture;
    Ref<SceneObject> readyIcon;
    Ref<Image> cooldownFill;
    Ref<Text> secondsLeft;

protected:
    void Update() override;

private:
    static BaseUnit* ShownUnitWithTouchSkill();
    void Serve(BaseUnit* unit);
    void ShowCooldown(const BaseUnit& unit);

    Ref<BaseUnit> served_;
    int servedKey_ = 0;
    // Whether the served unit holds the button yet: not while a press from before the hand-over is down.
    bool attached_ = false;
    // Seconds the running cooldown started from, for the fill.
    float cooldownFrom_ = 0.0f;
};

}  // namespace harrow
