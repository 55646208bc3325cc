// The blocking job and the per-unit block flags against the path grid.
#include "game/units/motion/check_move_coll_system.h"

#include <cmath>

#include "engine/core/parallel.h"
#include "game/ai/brain_unit.h"
#include "game/battle/main_game_play.h"
#include "game/config/config_gp.h"
#include "game/units/base_unit.h"

namespace harrow {

// Clearing alone keeps the capacity, so the lists are also asked to give their memory back.
void CheckMoveCollSystem::OnDisable() {
    listPosOld.clear();
    listPosOld.shrink_to_fit();
    listPosNew.clear();
    listPosNew.shrink_to_fit();
}

void CheckMoveCollSystem::UpdateCheckMoveColl(const std::vector<Ref<BrainUnit>>& listBrainUnit,
                                              std::vector<Vector2>& resultDirectionMove,
                                              std::vector<Vector2>& resultOffsetMove) {
    const size_t n = listBrainUnit.size();
    // Both lists are refilled with zeros at full length so that index i stays the unit's index in
    // listBrainUnit. A slot whose brain or unit is gone keeps two equal positions and so yields a
    // zero offset and a zero direction.
    listPosOld.assign(n, Vector3{});
    listPosNew.assign(n, Vector3{});
    for (size_t i = 0; i < n; i++) {
        ReadAheadBrains(listBrainUnit, static_cast<int>(i), 1);
        BrainUnit* brain = listBrainUnit[i].TryGet();
        BaseUnit* unit = brain ? brain->baseUnit.TryGet() : nullptr;
        if (!unit) continue;
        listPosOld[i] = unit->baseUnitData.positionOld;
        listPosNew[i] = unit->baseUnitData.position;
    }
    RunJob(resultDirectionMove, resultOffsetMove);
}

void CheckMoveCollSystem::RunJob(std::vector<Vector2>& resultDirectionMove, std::vector<Vector2>& resultOffsetMove) {
    const size_t n = listPosOld.size();
    // The results must have their final size before data() is taken below, because growing a
    // vector afterwards could move its storage and leave the job with stale pointers.
    resultDirectionMove.assign(n, Vector2{});
    resultOffsetMove.assign(n, Vector2{});
    MoveCollJob job;
    job.listPosOld = &listPosOld;
    job.listPosNew = &listPosNew;
    job.resultDirectionMove = resultDirectionMove.data();
    job.resultOffsetMove = resultOffsetMove.data();
    // The ranges can run side by side without locks because each index reads shared inputs and
    // writes only its own two result slots. The lambda refers to the local job, so the work has to
    // finish before this method returns.
    ParallelFor(static_cast<int>(n), ConfigGP::LOOP_BATCH_CHECK_DIRECTION_MOVE_UNIT, [&job](int begin, int end) {
        for (int i = begin; i < end; i++) job.Execute(i);
    });
}

void CheckMoveCollSystem::MoveCollJob::Execute(int index) const {
    const size_t i = static_cast<size_t>(index);
    const Vector3 from = (*listPosOld)[i];
    const Vector3 to = (*listPosNew)[i];
    const Vector2 offset{to.x - from.x, to.y - from.y};
    // The sum of the absolute parts serves as the length, which needs no square root. Going from
    // (2, 5) to (5, 4) gives the offset (3, -1), e = 4 and the direction (0.75, -0.25). z plays no
    // part.
    const float e = std::fabs(offset.x) + std::fabs(offset.y);
    resultOffsetMove[i] = offset;
    // A unit that did not move has e = 0, and dividing by it would give NaN.
    resultDirectionMove[i] = e == 0.0f ? Vector2{} : Vector2{offset.x / e, offset.y / e};
}

namespace {

bool Blocked(int typeMove, Vector3 probe, const NodeTypeAt& typeNodeAt) {
    const int node = typeNodeAt(probe);
    // Node types below 1, which include the -1 for outside the grid, are closed to every move
    // type; only the others are put to CheckCanMove.
    return node < 1 || !BattleMainGame::CheckCanMove(typeMove, node);
}

// A unit already on a wall or water cell it may not enter, or off the grid (cut over an obstacle's corner,
// pushed by a crowd or a hit) would find every side of it closed, since each probe lands in that same cell or
// off the grid too: it is let walk out.
bool StandsOnClosedCell(int typeMove, Vector3 at, const NodeTypeAt& typeNodeAt) {
    return Blocked(typeMove, at, typeNodeAt);
}

}  // namespace

void CheckMoveBlocks(CheckMoveColl& check, Vector3 pPosStart, Vector2 pDirectionMove, Vector2 pOffsetMove,
                     const NodeTypeAt& typeNodeAt) {
    // An inactive record keeps the flags of its last check, so a reader must look at isActive too
    // or call ResetValue.
    if (!check.isActive) return;
    const Vector3 s = pPosStart;
    if (StandsOnClosedCell(check.typeMove, s, typeNodeAt)) {
        check.rightBlock = check.leftBlock = check.topBlock = check.botBlock = false;
        return;
    }
    // Only the sign of the direction matters here; the probe distance comes from the offset. With
    // s.x = 2 and an x offset of -0.3, the cell at x = 1.7 and the unchanged y decides leftBlock,
    // and rightBlock opens. The side away from the move is opened without a probe.
    if (pDirectionMove.x == 0.0f) {
        check.rightBlock = check.leftBlock = false;
    } else if (pDirectionMove.x > 0.0f) {
        check.leftBlock = false;
        check.rightBlock = Blocked(check.typeMove, Vector3{s.x + std::fabs(pOffsetMove.x), s.y, s.z}, typeNodeAt);
    } else if (pDirectionMove.x < 0.0f) {
        check.rightBlock = false;
        check.leftBlock = Blocked(check.typeMove, Vector3{s.x - std::fabs(pOffsetMove.x), s.y, s.z}, typeNodeAt);
    }
    // y is judged apart from x, again from the start position, so a diagonal step can find one
    // axis closed and the other open.
    if (pDirectionMove.y == 0.0f) {
        check.topBlock = check.botBlock = false;
    } else if (pDirectionMove.y > 0.0f) {
        check.botBlock = false;
        check.topBlock = Blocked(check.typeMove, Vector3{s.x, s.y + std::fabs(pOffsetMove.y), s.z}, typeNodeAt);
    } else if (pDirectionMove.y < 0.0f) {
        check.topBlock = false;
        check.botBlock = Blocked(check.typeMove, Vector3{s.x, s.y - std::fabs(pOffsetMove.y), s.z}, typeNodeAt);
    }
}

void CheckMoveColl::ActiveCheck(Vector3 pPosStart, Vector2 pDirectionMove, Vector2 pOffsetMove) {
    // The plain pointer is captured by the lookup below, which is used only during this call and
    // is not stored.
    const BattleMainGame* battle = MainGamePlay::Instance.TryGet();
    // Without a battle there is no grid, and outside the grid every side is closed.
    NodeTypeAt typeNodeAt = [battle](Vector3 p) { return battle ? battle->GetTypeNodeFindingpath(p) : -1; };
    CheckMoveBlocks(*this, pPosStart, pDirectionMove, pOffsetMove, typeNodeAt);
}

}  // namespace harrow
