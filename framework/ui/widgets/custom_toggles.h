// Toggles with a look of their own. CustomToggleGroup slides a highlight onto the toggle chosen (followed while
// it moves). CustomToggleSlider moves a knob between two places and can swap contents and colours. The slide's
// tween carries the group's instance id, so a new slide replaces a running one. Owned by their scene objects.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/rectangle.h"
#include "engine/ui/text/text.h"

namespace harrow {

class CustomToggleGroup : public ToggleGroup {
public:
    FIELDS_WITH_BASE(ToggleGroup, dynamicBackground)

    // A duration of 0 places the highlight at once.
    void SetTarget(Ref<Rectangle> target, float duration);

    Ref<Rectangle> dynamicBackground;
};

class CustomToggleSlider : public Toggle {
public:
    FIELDS_WITH_BASE(Toggle, txtLabel, toggleTransform, onPosition, offPosition, enableOnOffContent, onObject,
                     offObject, enableOnOffColor, onColor, offColor)

    void Refresh();

    Ref<Text> txtLabel;
    Ref<Rectangle> toggleTransform;
    Vector2 onPosition;
    Vector2 offPosition;
    bool enableOnOffContent = false;
    Ref<SceneObject> onObject;
    Ref<SceneObject> offObject;
    bool enableOnOffColor = false;
    Color onColor = Color::White();
    Color offColor = Color::White();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnValueChanged(bool value);
};

}  // namespace harrow
