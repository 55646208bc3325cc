// Gameplay and editor constants: job batch sizes, the map and out-of-map bounds, the names of the editor's
// desktop files and the editor's choosers. Owned by the battle configuration; the static fields are set by the
// editor on the main thread.
#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace harrow {

class ConfigGP {
public:
    ConfigGP() = delete;

    static constexpr bool isActiveMapWorld = true;
    static constexpr bool hasPathFinding = true;
    static constexpr bool isFireBulletFontWard = false;
    static constexpr bool isHasBlood = false;

    // The editor's folder on the desktop and the file-name parts below it.
    static constexpr const char* NAME_PROEJCT = "bracken_wise";
    static constexpr const char* nameFileFidingPath = "Pathfinding_";
    static constexpr const char* pathDirStage = "DataStage";
    static constexpr const char* nameFileStage = "stage";
    static constexpr const char* pathDirWorld = "DataWorld";
    static constexpr const char* nameFileWorld = "world";

    // Elements each worker takes per step of a parallel-for job.
    static constexpr int LOOP_BATCH_COUNTTIMEFINISH = 3;
    static constexpr int LOOP_BATCH_MOVE_BULLET_FIRST = 3;
    static constexpr int LOOP_BATCH_MOVE_BULLET = 3;
    static constexpr int LOOP_BATCH_CHECK_DIRECTION_MOVE_UNIT = 3;
    static constexpr int LOOP_BATCH_CONDITION_CHECK = 8;
    static constexpr int LOOP_BATCH_FORE_UNIT = 2;
    static constexpr int LOOP_BATCH_MOVE_UNIT = 3;
    static constexpr int LOOP_BATCH_PLANAI_UNIT = 3;
    static constexpr int LOOP_BATCH_FIND_TARGET = 5;

    static constexpr float speedYsoX = 1.0f;

    static constexpr float xMinOutMap = -60.0f;
    static constexpr float xMaxOutMap = 60.0f;
    static constexpr float yMinOutMap = -60.0f;
    static constexpr float yMaxOutMap = 60.0f;
    static constexpr float xMinMap = -60.0f;
    static constexpr float xMaxMap = 60.0f;
    static constexpr float yMinMap = -60.0f;
    static constexpr float yMaxMap = 60.0f;

    // Editor avatar pivot mode: 1 raises the avatar icon.
    static inline int typePivotNow = 0;
    static inline Vector2 sizeIconAvatarTool{1.0f, 1.0f};
    // Unit ids offered by the editor's unit chooser.
    static inline std::vector<int> listIdUnitToolCreate{1, 2, 3, 4, 5, 6, 7, 2001};
    // Ids offered for the zombie base; the editor shows its add-base button only when this is not empty.
    static inline std::vector<int> listId1002{};
    // Bounds of the drag marker.
    static inline float xMinDrag = -6.92f;
    static inline float xMaxDrag = 10.61f;
    static inline float yMinDrag = -3.37f;
    static inline float yMaxDrag = -1.22f;
};

// Out-of-map bounds read inside jobs; they never change after start. A unit that runs off the map or leaves its
// mount runs to xOutEnd when facing right, to xOutStart when facing left.
class ConfigJob {
public:
    ConfigJob() = delete;

    static inline float xOutStart = -60.0f;
    static inline float xOutEnd = 60.0f;
    static inline float yOutStart = -60.0f;
    static inline float yOutEnd = 60.0f;
};

}  // namespace harrow
