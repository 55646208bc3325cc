// The base of every action class that carries out a step of a plan (wait, walk, attack, die, ride...). An
// action object is made once per action code of a unit's plan machine and reused every time that code runs,
// so it keeps its fields between runs. Actions move and animate nothing themselves: they call the unit's
// motion part, the unit and its event hub. Owned by the unit AI; main thread only.
#pragma once

namespace harrow {

class ActionAI;
struct BaseUnitData;

class ActionBase {
public:
    ActionBase() = default;
    ActionBase(const ActionBase&) = delete;
    ActionBase& operator=(const ActionBase&) = delete;
    virtual ~ActionBase() = default;

    virtual void StartAction(BaseUnitData& /*baseUnitData*/, ActionAI& /*actionAI*/) {}
    // Once per fixed step while the action runs, and once more in the step in which the planner ends it.
    virtual void UpdateAction(BaseUnitData& /*baseUnitData*/, ActionAI& /*actionAI*/, float /*deltaTime*/) {}
    // The common end: marks the action ended and runs its end codes (find target, join the battle, vanish).
    // Overrides do their own work and then call this.
    virtual void EndAction(BaseUnitData& baseUnitData, ActionAI& actionAI);
    // The forced end when the plan is cut off; sets no end flag.
    virtual void CuongCheEndAction(BaseUnitData& /*baseUnitData*/, ActionAI& /*actionAI*/) {}
};

// The act of the sit and drop-oil plans: the unit stops walking; at the end the plan's trigger is cleared.
class ActionActive : public ActionBase {
public:
    void StartAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
    void UpdateAction(BaseUnitData& baseUnitData, ActionAI& actionAI, float deltaTime) override;
    void EndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
    void CuongCheEndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
};

}  // namespace harrow
