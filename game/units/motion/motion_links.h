// The few calls of the movement code into the unit AI's path record and the battle camera. Private to the
// movement files.
#pragma once

#include "game/ai/pathfinding/info_pathfinding_unit.h"
#include "game/battle/main_game_play.h"
#include "game/presentation/camera_shake.h"
#include "game/units/base_unit.h"

namespace harrow::motion_links {

// A unit walking on the grid stops following its path.
inline void StopPathFollowing(BaseUnit& unit) {
    if (unit.baseUnitData.isActiveMovePathfinding && unit.infoPathfindingUnit) {
        unit.infoPathfindingUnit->SetStopFindPath();
    }
}

// The path is stored goal first, so the next node is one index down.
inline void NextPathNode(BaseUnit& unit) {
    if (unit.baseUnitData.isActiveMovePathfinding && unit.infoPathfindingUnit) {
        unit.infoPathfindingUnit->pathFollow.pathIndex -= 1;
    }
}

inline void ShakeCameraNormal() {
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    if (CameraShake* camera = battle ? battle->cameraShake.TryGet() : nullptr) camera->ShakeCameraNormal();
}

}  // namespace harrow::motion_links
