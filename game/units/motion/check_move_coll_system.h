// The movement-blocking job: for every unit, this step's offset (now minus the start of the step) and its
// direction scaled so that |x| + |y| = 1. The battle loop then asks each moving unit's CheckMoveColl which
// sides the path grid closes. One per battle, made by the battle context with its systems and disposed of when
// the context is disabled. Main thread only; the job completes inside UpdateCheckMoveColl.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "game/units/motion/check_move_coll.h"

namespace harrow {

class BrainUnit;

class CheckMoveCollSystem {
public:
    // Over unit indexes; writes only its own index.
    struct MoveCollJob {
        void Execute(int index) const;

        const std::vector<Vector3>* listPosOld = nullptr;
        const std::vector<Vector3>* listPosNew = nullptr;
        Vector2* resultDirectionMove = nullptr;
        Vector2* resultOffsetMove = nullptr;
    };

    CheckMoveCollSystem() = default;
    void OnDisable();

    void UpdateCheckMoveColl(const std::vector<Ref<BrainUnit>>& listBrainUnit,
                             std::vector<Vector2>& resultDirectionMove, std::vector<Vector2>& resultOffsetMove);
    // The job over the two position lists as they are filled.
    void RunJob(std::vector<Vector2>& resultDirectionMove, std::vector<Vector2>& resultOffsetMove);

    std::vector<Vector3> listPosOld;
    std::vector<Vector3> listPosNew;
};

// TypeManager NODE_FINDPATH_ of the path-grid cell at a position, -1 outside the grid.
using NodeTypeAt = std::function<int(Vector3)>;

// CheckMoveColl::ActiveCheck against a given grid: each axis is probed one full step ahead of the start.
void CheckMoveBlocks(CheckMoveColl& check, Vector3 pPosStart, Vector2 pDirectionMove, Vector2 pOffsetMove,
                     const NodeTypeAt& typeNodeAt);

}  // namespace harrow
