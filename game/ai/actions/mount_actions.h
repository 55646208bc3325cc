// The actions of the mount plans: getting on a mount, a mount waiting for its rider, falling off, and a
// mount throwing its rider. The unit object does the ride itself; these only start it and, for the two ways
// down, finish it, also when the plan is cut off. Owned by the unit AI; main thread only.
#pragma once

#include "engine/core/object.h"
#include "game/ai/action_base.h"

namespace harrow {

class BaseUnit;

// The fields every mount action keeps: the unit and its mount when the action started (none without a link).
class MountActionBase : public ActionBase {
public:
    Ref<BaseUnit> baseUnit;
    Ref<BaseUnit> baseUnitMount;

protected:
    // Looks up the unit and the other end of its first mount link; false when the unit is gone.
    bool FindUnits(const BaseUnitData& baseUnitData);
};

// Code 24: the rider gets on.
class ActionRideOnMount : public MountActionBase {
public:
    void StartAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
};

// Code 25: the mount takes its rider.
class ActionWaitRideOnMount : public MountActionBase {
public:
    void StartAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
};

// Code 26: the rider falls off; finished at the end and at a forced end.
class ActionDropOutMount : public MountActionBase {
public:
    void StartAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
    void EndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
    void CuongCheEndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
};

// Code 27: the mount throws its rider; finished at the end and at a forced end.
class ActionDisobeyMount : public MountActionBase {
public:
    void StartAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
    void EndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
    void CuongCheEndAction(BaseUnitData& baseUnitData, ActionAI& actionAI) override;
};

}  // namespace harrow
