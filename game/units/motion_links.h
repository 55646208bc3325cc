// The few calls of the movement code into the unit AI's path record and the battle camera. Those parts come
// with their own packages; a build without one of them leaves its call out. Private to the movement files.
#pragma once

#include "game/battle/main_game_play.h"
#include "game/units/base_unit.h"

#if __has_include("game/ai/pathfinding/info_pathfinding_unit.h")
#include "game/ai/pathfinding/info_pathfinding_unit.h"
#define HARROW_MOTION_HAS_PATHS 1
#endif
#if __has_include("game/presentation/camera_shake.h")
#include "game/presentation/camera_shake.h"
#define HARROW_MOTION_HAS_CAMERA 1
#endif

namespace harrow::motion_links {

// A unit walking on the grid stops following its path.
inline void StopPathFollowing([[maybe_unused]] BaseUnit& unit) {
#ifdef HARROW_MOTION_HAS_PATHS
    if (unit.baseUnitData.isActiveMovePathfinding && unit.infoPathfindingUnit) {
        unit.infoPathfindingUnit->SetStopFindPath();
    }
#endif
}

// The path is stored goal first, so the next node is one index down.
inline void NextPathNode([[maybe_unused]] BaseUnit& unit) {
#ifdef HARROW_MOTION_HAS_PATHS
    if (unit.baseUnitData.isActiveMovePathfinding && unit.infoPathfindingUnit) {
        unit.infoPathfindingUnit->pathFollow.pathIndex -= 1;
    }
#endif
}

inline void ShakeCameraNormal() {
#ifdef HARROW_MOTION_HAS_CAMERA
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    if (CameraShake* camera = battle ? battle->cameraShake.TryGet() : nullptr) camera->ShakeCameraNormal();
#endif
}

}  // namespace harrow::motion_links
