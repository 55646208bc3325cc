// A unit's step requests: things asked for in the middle of a battle step (by hub handlers, timers, taps and
// jobs) that the step applies at its fixed points and then clears, so that no unit changes target, dies or is
// deleted while another system walks the units. One per unit, made with it and never replaced. Owned by the
// battle units; main thread only.
#pragma once

#include <cstdint>

namespace harrow {

class TriggerMethodBaseUnitData {
public:
    void SetTarget(int pKeyDicMainTarget) {
        keyDicMainTarget = pKeyDicMainTarget;
        setTargetNow = true;
    }
    void SetHsUnit() { isHsUnit = true; }
    void SetClearTarget() { isClearTarget = true; }
    void triggerUpdatePos() { isTriggerUpdatePos = true; }
    void ResetValue() {
        activeSkill = areaFireWaitHide = touchEventSkill = deleteUnit = false;
        setTargetNull = findTarget = setTargetNow = false;
        keyDicMainTarget = -1;
        dieBienMatLuon = isClearTarget = isHsUnit = isTriggerUpdatePos = false;
    }

    bool activeSkill = false;
    bool areaFireWaitHide = false;
    bool touchEventSkill = false;
    bool deleteUnit = false;
    // Wins over setTargetNow when both are raised in one step.
    bool setTargetNull = false;
    bool findTarget = false;
    bool setTargetNow = false;
    // -1 when no target is requested.
    int32_t keyDicMainTarget = -1;
    bool dieBienMatLuon = false;
    bool isClearTarget = false;
    bool isHsUnit = false;
    // The overlap removal moved the unit this step.
    bool isTriggerUpdatePos = false;
};

}  // namespace harrow
