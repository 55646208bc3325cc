// One trigger condition of a live unit that starts a trigger wave of the stage: made from an entry of the
// unit's wave entry, fired at most once. Owned by the unit that carries it; main thread only.
#pragma once

#include "game/config/info/info_stage.h"

namespace harrow {

class TriggerEventWave {
public:
    explicit TriggerEventWave(const DKTriggerWave& dk)
        : type(dk.type), value(dk.value), indexWaveTrigger(dk.indexWaveTrigger) {}

    // True while not yet fired.
    bool CheckActiveEvent() const { return !isActived; }
    // Marks it fired and starts its trigger wave.
    void ActiveEvent();

    // TypeManager TYPE_TRIGGERWAVE_.
    int type = 0;
    float value = 0.0f;
    // 1-based position in the stage's trigger waves.
    int indexWaveTrigger = 0;
    bool isActived = false;
};

}  // namespace harrow
