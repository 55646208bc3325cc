// Moves every unit once per fixed step: lists each unit's state record, movement record, time scale and forced
// moves (the records by address: nothing writes them while the jobs run), runs the forced-move job and then the
// walking job over them, and writes positions,
// flips, arrivals, dust puffs and the forced-move bookkeeping back into the units. Also counts down each unit's
// timed time scale and stun. One per battle, made and disposed of by the battle context; the class is no
// engine component. Main thread only; its jobs run and complete inside UpdateMoveUnit.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "game/config/rows/blittable_bool.h"
#include "game/units/motion/motition_data.h"
#include "game/units/records/base_unit_data.h"

namespace harrow {

class ActionUnit;
class BaseUnit;
class BrainUnit;
class MotionUnit;

class MotionUpdateSystem {
public:
    // Over forced-move indexes; writes only its own index.
    struct ForeUnitJob {
        void Execute(int index) const;

        float deltaTime = 0.0f;
        const std::vector<ForeActiveData>* listAllForeActiveData = nullptr;
        const std::vector<int>* listIndexListBaseUnitOnListFore = nullptr;
        float* listAllForeActiveData_CountTime = nullptr;
        BlittableBool* listAllForeActiveData_IsComplete = nullptr;
        Vector3* listResulfPosAdd = nullptr;
    };

    // Over unit indexes; writes only its own index.
    struct MoveUnitJob {
        void Execute(int index) const;

        const std::vector<const BaseUnitData*>* listBaseUnitData = nullptr;
        const std::vector<const MotitionData*>* listMotitionData = nullptr;
        const std::vector<std::pair<int, int>>* listRangeListForeActive = nullptr;
        const std::vector<float>* listTimeScale = nullptr;
        float deltaTime = 0.0f;
        const Vector3* listResulfPosAdd = nullptr;
        float* listTimeActiveDust_CountTime = nullptr;
        BlittableBool* resultsActiveFlip = nullptr;
        Vector3* resultsPosMove = nullptr;
        BlittableBool* resultsDoneMove = nullptr;
    };

    MotionUpdateSystem() = default;
    void OnDestroy();

    // The timed time scale and stun of one unit, in unscaled step time.
    void UpdateMotion(MotionUnit& motionUnit, float deltaTime);
    void UpdateActiveTimeScale(MotionUnit& motionUnit, float deltaTime);
    void UpdateActiveStun(MotionUnit& motionUnit, float deltaTime);
    void UpdateAttack(BaseUnit& /*baseUnit*/, ActionUnit& /*actionUnit*/) {}
    // The movement of one step for every brain of the list.
    void UpdateMoveUnit(const std::vector<Ref<BrainUnit>>& brainUnits, float deltaTime);

    // The two jobs over the lists as they are filled; sizes the outputs. Used by UpdateMoveUnit.
    void RunJobs(float deltaTime);

    // ---- lists, cleared and refilled every step ----
    // The units' own records; a slot without a unit points at a record in its reset state.
    std::vector<const BaseUnitData*> listBaseUnitData;
    std::vector<const MotitionData*> listMotitionData;
    std::vector<float> listTimeScale;
    // [first, end) of listAllForeActiveData.
    std::vector<std::pair<int, int>> listRangeListForeActive;
    std::vector<ForeActiveData> listAllForeActiveData;
    std::vector<float> listAllForeActiveData_CountTime;
    std::vector<BlittableBool> listAllForeActiveData_IsComplete;
    std::vector<int> listIndexListBaseUnitOnListFore;
    std::vector<Vector3> listResulfPosAdd;
    std::vector<float> listTimeActiveDust_CountTime;
    std::vector<BlittableBool> resultsActiveFlip;
    std::vector<Vector3> resultsPosMove;
    std::vector<BlittableBool> resultsDoneMove;

private:
    void ClearLists();
    void ListUnits(const std::vector<Ref<BrainUnit>>& brainUnits);
    void ApplyUnit(BaseUnit& unit, int index);
};

}  // namespace harrow
