// The tile-bomb prototype's developer view and effects: with the developer switch on, the grid's lines, a
// square on every exploded cell and an outline of the cell under the pointer are drawn as debug shapes; a
// switch on screen turns them on and off. SampleBurst is the explosion's short flash. Owned by their objects.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/tilemap.h"
#include "engine/ui/text/text.h"

namespace harrow {

class BombGridView : public Component {
public:
    FIELDS(width, height, switchLabel)

    // Flips the developer switch that the debug shapes follow.
    void ToggleDebugShapes();

    int width = 0;
    int height = 0;
    Ref<Text> switchLabel;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PaintGizmos();
    void ShowSwitch();
};

// Grows and fades over `seconds`, then goes.
class SampleBurst : public Component {
public:
    FIELDS(seconds, growTo)

    float seconds = 0.45f;
    float growTo = 1.6f;

protected:
    void OnEnable() override;
    void Update() override;

private:
    float mAge = 0.0f;
};

}  // namespace harrow
