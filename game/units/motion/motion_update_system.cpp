// One step of movement for every brain: list, forced-move job, walking job, apply.
#include "game/units/motion/motion_update_system.h"

#include "engine/core/parallel.h"
#include "game/ai/brain_unit.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/main_game_play.h"
#include "game/config/config_gp.h"
#include "game/units/base_unit.h"
#include "game/units/motion/motion_links.h"
#include "game/units/motion/motion_unit.h"

namespace harrow {

namespace {

// An idle unit without a target turns to face where its mount or its joystick points after this long.
constexpr float kSecondsBeforeIdleTurn = 0.5f;

// The records of a slot without a unit: it stays still.
const BaseUnitData kNoUnitData{};
const MotitionData kNoUnitMotion{};

}  // namespace

void MotionUpdateSystem::OnDestroy() {
    listBaseUnitData = {};
    listMotitionData = {};
    listTimeScale = {};
    listRangeListForeActive = {};
    listAllForeActiveData = {};
    listAllForeActiveData_CountTime = {};
    listAllForeActiveData_IsComplete = {};
    listIndexListBaseUnitOnListFore = {};
    listResulfPosAdd = {};
    listTimeActiveDust_CountTime = {};
    resultsActiveFlip = {};
    resultsPosMove = {};
    resultsDoneMove = {};
}

void MotionUpdateSystem::UpdateMotion(MotionUnit& motionUnit, float deltaTime) {
    UpdateActiveTimeScale(motionUnit, deltaTime);
    UpdateActiveStun(motionUnit, deltaTime);
}

// Counts down to zero or below, then lets the motion part end the scale. With 0.05 s left and
// steps of 0.02 s, the third call reaches -0.01 and ends it.
void MotionUpdateSystem::UpdateActiveTimeScale(MotionUnit& motionUnit, float deltaTime) {
    if (!motionUnit.isActiveTimeScale) return;
    motionUnit.countTimeActiveScale -= deltaTime;
    if (motionUnit.countTimeActiveScale <= 0.0f) motionUnit.RemoveActiveTimeScale();
}

void MotionUpdateSystem::UpdateActiveStun(MotionUnit& motionUnit, float deltaTime) {
    if (!motionUnit.isActiveStun) return;
    motionUnit.countTimeActiveStun -= deltaTime;
    if (motionUnit.countTimeActiveStun <= 0.0f) motionUnit.RemoveActiveStun();
}

// ListUnits appends, and entries of different lists belong together by index, so all lists are
// emptied together. clear() keeps their capacity for the next step.
void MotionUpdateSystem::ClearLists() {
    listBaseUnitData.clear();
    listMotitionData.clear();
    listTimeScale.clear();
    listRangeListForeActive.clear();
    listAllForeActiveData.clear();
    listAllForeActiveData_CountTime.clear();
    listAllForeActiveData_IsComplete.clear();
    listIndexListBaseUnitOnListFore.clear();
    listResulfPosAdd.clear();
    listTimeActiveDust_CountTime.clear();
    resultsActiveFlip.clear();
    resultsPosMove.clear();
    resultsDoneMove.clear();
}

// The jobs read the units' records by address, so ApplyUnit starts only after both are done. The
// brain list must keep its order and length throughout, since slot i links a brain to its results.
void MotionUpdateSystem::UpdateMoveUnit(const std::vector<Ref<BrainUnit>>& brainUnits, float deltaTime) {
    ClearLists();
    ListUnits(brainUnits);
    RunJobs(deltaTime);
    for (int i = 0; i < static_cast<int>(brainUnits.size()); i++) {
        ReadAheadBrains(brainUnits, i, 1);
        BrainUnit* brain = brainUnits[static_cast<size_t>(i)].TryGet();
        BaseUnit* unit = brain ? brain->baseUnit.TryGet() : nullptr;
        if (unit) ApplyUnit(*unit, i);
    }
}

// Adds one entry per brain, even for an empty slot, so that index i means the same unit in each
// per-unit list. Forced moves go into one flat list with a running offset: units with 2, 0 and 1
// of them get the ranges {0,2}, {2,2} and {2,3}.
void MotionUpdateSystem::ListUnits(const std::vector<Ref<BrainUnit>>& brainUnits) {
    const size_t n = brainUnits.size();
    listBaseUnitData.reserve(n);
    listMotitionData.reserve(n);
    listTimeScale.reserve(n);
    listRangeListForeActive.reserve(n);
    int first = 0;
    for (size_t i = 0; i < n; i++) {
        ReadAheadBrains(brainUnits, static_cast<int>(i), 1);
        BrainUnit* brain = brainUnits[i].TryGet();
        BaseUnit* unit = brain ? brain->baseUnit.TryGet() : nullptr;
        MotionUnit* motion = unit ? unit->motionUnit.TryGet() : nullptr;
        // A slot without a unit stays still: time scale 0 and no forced move.
        listBaseUnitData.push_back(unit ? &unit->baseUnitData : &kNoUnitData);
        listMotitionData.push_back(unit ? &unit->motitionData : &kNoUnitMotion);
        listTimeScale.push_back(unit ? brain->timeScale : 0.0f);
        const int k = motion ? static_cast<int>(motion->listForeActive.size()) : 0;
        listRangeListForeActive.push_back({first, first + k});
        for (int j = 0; j < k; j++) {
            listAllForeActiveData.push_back(motion->listForeActive[static_cast<size_t>(j)]);
            listIndexListBaseUnitOnListFore.push_back(static_cast<int>(i));
        }
        first += k;
    }
}

// The walking job sums the pushes that the forced-move job writes, so the first must finish before
// the second starts. Outputs are sized before their data() is taken, because resizing could move
// the memory.
void MotionUpdateSystem::RunJobs(float deltaTime) {
    const int m = static_cast<int>(listAllForeActiveData.size());
    listAllForeActiveData_CountTime.assign(static_cast<size_t>(m), 0.0f);
    // One byte per flag lets threads write neighbouring entries at the same time;
    // std::vector<bool> packs bits and would not.
    listAllForeActiveData_IsComplete.assign(static_cast<size_t>(m), BlittableBool{});
    listResulfPosAdd.assign(static_cast<size_t>(m), Vector3{});
    ForeUnitJob fore;
    fore.deltaTime = deltaTime;
    fore.listAllForeActiveData = &listAllForeActiveData;
    fore.listIndexListBaseUnitOnListFore = &listIndexListBaseUnitOnListFore;
    fore.listAllForeActiveData_CountTime = listAllForeActiveData_CountTime.data();
    fore.listAllForeActiveData_IsComplete = listAllForeActiveData_IsComplete.data();
    fore.listResulfPosAdd = listResulfPosAdd.data();
    ParallelFor(m, ConfigGP::LOOP_BATCH_FORE_UNIT, [&fore](int begin, int end) {
        for (int g = begin; g < end; g++) fore.Execute(g);
    });

    const int n = static_cast<int>(listBaseUnitData.size());
    listTimeActiveDust_CountTime.assign(static_cast<size_t>(n), 0.0f);
    resultsActiveFlip.assign(static_cast<size_t>(n), BlittableBool{});
    resultsPosMove.assign(static_cast<size_t>(n), Vector3{});
    resultsDoneMove.assign(static_cast<size_t>(n), BlittableBool{});
    MoveUnitJob move;
    move.listBaseUnitData = &listBaseUnitData;
    move.listMotitionData = &listMotitionData;
    move.listRangeListForeActive = &listRangeListForeActive;
    move.listTimeScale = &listTimeScale;
    move.deltaTime = deltaTime;
    move.listResulfPosAdd = listResulfPosAdd.data();
    move.listTimeActiveDust_CountTime = listTimeActiveDust_CountTime.data();
    move.resultsActiveFlip = resultsActiveFlip.data();
    move.resultsPosMove = resultsPosMove.data();
    move.resultsDoneMove = resultsDoneMove.data();
    ParallelFor(n, ConfigGP::LOOP_BATCH_MOVE_UNIT, [&move](int begin, int end) {
        for (int i = begin; i < end; i++) move.Execute(i);
    });
}

void MotionUpdateSystem::ApplyUnit(BaseUnit& unit, int index) {
    const size_t i = static_cast<size_t>(index);
    unit.baseUnitData.position = resultsPosMove[i];
    MotionUnit* motion = unit.motionUnit.TryGet();
    // TrFlip toggles the facing, so the flag means that the facing was wrong when the job ran, and
    // it must be used just once.
    if (resultsActiveFlip[i] && motion) motion->TrFlip();
    MotitionData& record = unit.motitionData;
    if (resultsDoneMove[i]) {
        record.completePosTarget = true;
        motion_links::NextPathNode(unit);
    }
    record.countTimeMoveActiveDust = listTimeActiveDust_CountTime[i];
    // The counter restarts from zero and drops the excess: with an interval of 0.3 s and steps of
    // 0.125 s the puff comes on every third step, at 0.375. An interval of 0 passes on each step,
    // walking or not.
    if (record.timeMoveActiveDust <= record.countTimeMoveActiveDust) {
        record.countTimeMoveActiveDust = 0.0f;
        if (MainGamePlay* battle = MainGamePlay::Instance.TryGet()) {
            if (ControlPoolsGP* pools = battle->controlPoolsGP.TryGet())
                pools->CreateDustEffect(unit.baseUnitData.position);
            battle->ActiveStepUnitMove(unit);
        }
    }
    if (!motion) return;
    const auto [first, end] = listRangeListForeActive[i];
    // Walks backwards so that an erase shifts only entries already handled. With three moves of
    // which 0 and 2 are complete, it erases 2, stores the time of 1, then erases 0.
    for (int j = end - first - 1; j >= 0; j--) {
        const size_t g = static_cast<size_t>(first + j);
        // The list can be shorter than when ListUnits copied it, for instance after
        // ClearForeOnUnit, and j would then point past its end.
        if (static_cast<size_t>(j) >= motion->listForeActive.size()) continue;
        if (listAllForeActiveData_IsComplete[g]) {
            motion->listForeActive.erase(motion->listForeActive.begin() + j);
        } else {
            motion->listForeActive[static_cast<size_t>(j)].countTime = listAllForeActiveData_CountTime[g];
        }
    }
}

// Tests the time before adding to it, so the step that crosses the limit still pushes in full and
// the move is dropped one step later. A move of 0.1 s with steps of 0.04 s pushes at 0, 0.04 and
// 0.08, then completes at 0.12. The unit's time scale does not slow a push.
void MotionUpdateSystem::ForeUnitJob::Execute(int index) const {
    const size_t g = static_cast<size_t>(index);
    const ForeActiveData& fore = (*listAllForeActiveData)[g];
    if (fore.countTime >= fore.timeActiveFore) {
        listAllForeActiveData_IsComplete[g] = true;
        listAllForeActiveData_CountTime[g] = fore.countTime;
        listResulfPosAdd[g] = Vector3{};
        return;
    }
    listAllForeActiveData_IsComplete[g] = false;
    listAllForeActiveData_CountTime[g] = fore.countTime + deltaTime;
    listResulfPosAdd[g] = Vector3{fore.distanceOn1s * deltaTime * fore.directionFore.x,
                                  fore.distanceOn1s * deltaTime * fore.directionFore.y, 0.0f};
}

// Pushes are added before the time scale is looked at, so a unit at time scale 0 is still pushed
// but neither walks nor turns.
void MotionUpdateSystem::MoveUnitJob::Execute(int index) const {
    const size_t i = static_cast<size_t>(index);
    const BaseUnitData& data = *(*listBaseUnitData)[i];
    const MotitionData& motion = *(*listMotitionData)[i];
    resultsActiveFlip[i] = false;
    resultsDoneMove[i] = false;
    Vector3 pushed;
    const auto [first, end] = (*listRangeListForeActive)[i];
    for (int g = first; g < end; g++) {
        pushed.x += listResulfPosAdd[g].x;
        pushed.y += listResulfPosAdd[g].y;
        pushed.z += listResulfPosAdd[g].z;
    }
    Vector3 p{data.position.x + pushed.x, data.position.y + pushed.y, data.position.z + pushed.z};
    // Carried over unchanged unless the unit walks, so the dust counter pauses while it stands.
    listTimeActiveDust_CountTime[i] = motion.countTimeMoveActiveDust;
    const float ts = (*listTimeScale)[i];
    const bool noTargetForAWhile = data.keyDicMainTarget < 0 && data.countTimeNotHasTarget > kSecondsBeforeIdleTurn;
    if (ts > 0.0f && motion.isActiveMoveTo) {
        const float s = deltaTime * ts;
        listTimeActiveDust_CountTime[i] = motion.countTimeMoveActiveDust + s;
        // With speeds adding up to 2.5, a surface of 0.8 and s = 0.02 the step is 0.04; a diagonal
        // direction of (0.5, 0.5) then moves 0.02 on each axis. A surface factor of 0, the field's
        // default before ResetValue, stops all walking.
        const float step = (motion.moveSpeed + motion.pWSpeed + motion.speedJoinBattle + motion.speedActiveSkill) *
                           motion.tileSpeedChange * s;
        if (motion.activeJoystick) {
            p.x += motion.directionJoystick.x * step;
            p.y += motion.directionJoystick.y * step;
            const float jx = motion.directionJoystick.x;
            // The joystick turns the unit only when it has had no target for a while; otherwise
            // the facing is left alone. A purely vertical direction keeps the facing too.
            if (noTargetForAWhile && ((jx > 0.0f && !data.facingRight) || (jx < 0.0f && data.facingRight))) {
                resultsActiveFlip[i] = true;
            }
        } else {
            p.x += motion.directionMove.x * step;
            p.y += motion.directionMove.y * step;
            const float dx = motion.directionMove.x;
            if ((dx < 0.0f && data.facingRight) || (dx > 0.0f && !data.facingRight)) resultsActiveFlip[i] = true;
            if (motion.isCheckCompleteMove) {
                // The sides were fixed when the leg began, so arrival means having passed the
                // target, not being near it, and a long step cannot miss it. On a leg to the right
                // ending at x = 3, a step from 2.9 to 3.1 counts, and the unit is not put back on
                // 3.
                const bool doneX = motion.isRight ? p.x >= motion.posTarget.x : p.x <= motion.posTarget.x;
                const bool doneY = motion.isUp ? p.y >= motion.posTarget.y : p.y <= motion.posTarget.y;
                if (doneX && doneY) resultsDoneMove[i] = true;
            }
        }
    } else if (ts > 0.0f) {
        // TrFlip of the linked unit writes facingRightMount, and a standing rider follows it here,
        // but only after the wait without a target.
        const bool rider = data.linkedMount && data.isOnMount;
        if (rider && noTargetForAWhile && data.facingRight != static_cast<bool>(data.facingRightMount)) {
            resultsActiveFlip[i] = true;
        }
    }
    resultsPosMove[i] = p;
}

}  // namespace harrow
