// A unit's trigger flags: each raised flag makes the trigger plans of its plan code candidates in the next
// plan choice. Raised by being hit, death, skills, stuns and mounts; cleared when such a plan starts (or by the
// part that raised them). One per unit, made by the plan controller's first set-up. Owned by the unit AI; main
// thread only.
#pragma once

#include <array>
#include <vector>

#include "engine/core/object.h"
#include "game/ai/plans/plant_action_data.h"

namespace harrow {

class ControlPlanAI;

class TriggerCheckActionAI {
public:
    // Appends, in array order, the index of every plan whose code's flag is raised.
    void GetTypeKHTrigger(std::vector<int>& listIndex, const std::vector<PlantActionData>& plans) const;
    // Clears the flag of a plan code that has just started, as the plan-code table says.
    void ActiveStartTrigger(int typeKH);
    void ResetPool() {
        for (bool* flag : Flags()) *flag = false;
    }
    // The game does not call it: set-up assigns controlPlan directly.
    void SetInfo(ControlPlanAI& controller);
    // One information line with the flags; a debugging aid.
    void logTrigger() const;

    bool hsTrigger = false;
    bool dieTrigger = false;
    bool dieExplosionTrigger = false;
    bool dungDoiTrigger = false;
    bool reloadTrigger = false;
    bool beHitTrigger = false;
    bool sitTrigger = false;
    bool moveToTrigger = false;
    bool moveFollowTargetTrigger = false;
    bool moveToDirection = false;
    bool dropOilTrigger = false;
    bool immExplosionTrigger = false;
    bool evadeTrigger = false;
    bool attackSkillTrigger = false;
    bool stunTrigger = false;
    bool appearTrigger = false;
    bool summonTrigger = false;
    bool firstAttackTrigger = false;
    bool allyMoveFinishTrigger = false;
    bool blinkTargetBackTrigger = false;
    bool activeSkillTuTat = false;
    // No plan code reads it.
    bool waitOffFireTrigger = false;
    bool rideMountTrigger = false;
    bool waitRideMountTrigger = false;
    bool dropOutMountTrigger = false;
    bool disobeyTrigger = false;
    Ref<ControlPlanAI> controlPlan;

    static constexpr int kFlagCount = 26;

private:
    std::array<bool*, kFlagCount> Flags() {
        return {&hsTrigger,
                &dieTrigger,
                &dieExplosionTrigger,
                &dungDoiTrigger,
                &reloadTrigger,
                &beHitTrigger,
                &sitTrigger,
                &moveToTrigger,
                &moveFollowTargetTrigger,
                &moveToDirection,
                &dropOilTrigger,
                &immExplosionTrigger,
                &evadeTrigger,
                &attackSkillTrigger,
                &stunTrigger,
                &appearTrigger,
                &summonTrigger,
                &firstAttackTrigger,
                &allyMoveFinishTrigger,
                &blinkTargetBackTrigger,
                &activeSkillTuTat,
                &waitOffFireTrigger,
                &rideMountTrigger,
                &waitRideMountTrigger,
                &dropOutMountTrigger,
                &disobeyTrigger};
    }
};

}  // namespace harrow
