// The path-grid record of one background: its cells and the four search directions. The path-finding of the
// unit AI owns its meaning; it lives here because the battle configuration writes the default grid file of a
// trial and reads the desktop copies (Config::LoadPathFinding).
#pragma once

#include <vector>

#include "engine/core/fields.h"
#include "engine/math/vector.h"

namespace harrow {

struct NodeGirdPathfindingData {
    FIELDS(x, y, typeNode)

    int x = 0;
    int y = 0;
    // TypeManager NODE_FINDPATH_.
    int typeNode = 0;
};

struct PathfindingInBgData {
    FIELDS(width, height, cellSize, originPosition, listNode, leftFindding, rightFindding, topFindding, bottFindding)

    int width = 0;
    int height = 0;
    float cellSize = 0.0f;
    Vector3 originPosition;
    std::vector<NodeGirdPathfindingData> listNode;
    Vector3 leftFindding;
    Vector3 rightFindding;
    Vector3 topFindding;
    Vector3 bottFindding;
};

}  // namespace harrow
