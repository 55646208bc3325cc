// A screen element whose background blinks black and white three times when a value is added to what it shows.
// Started from screen events; its blink runs on the battle's timer service. Owned by its screen; main thread
// only.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace harrow {

class Image;

class EfectAddValue : public Component {
public:
    FIELDS(bg, timeNhay, maxCount)

    // Ignored only during the first black phase of a blink; later it restarts the blink.
    void SetActiveNhay();
    void SetColorFill(int pKeyDicCt);
    void ResetColor(int pKeyDicCt);

    Ref<Image> bg;
    int ectNhay = 0;
    // Seconds per phase.
    float timeNhay = 0.1f;
    int maxCount = 3;
    int countNhay = 0;
    bool isActiveNhay = true;

private:
    void Arm(void (EfectAddValue::*next)(int));
};

}  // namespace harrow
