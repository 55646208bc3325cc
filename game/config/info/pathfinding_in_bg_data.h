// The path-grid record of one background: its size, origin and cell types, and the editor's four bound markers.
// The path-finding of the unit AI owns its meaning; it lives here because the battle configuration writes the
// default grid file of a trial and reads the desktop copies (Config::LoadPathFinding).
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "engine/math/vector.h"

namespace harrow {

struct NodeGirdPathfindingData {
    FIELDS(x, y, typeNode)

    // Copies a grid cell (a GridNode) for saving.
    template <class Cell>
    void SetInfo(const Cell& cell) {
        x = cell.x;
        y = cell.y;
        typeNode = cell.typeNode;
    }

    int x = 0;
    int y = 0;
    // TypeManager NODE_FINDPATH_.
    int typeNode = 0;
};

struct PathfindingInBgData {
    FIELDS(width, height, cellSize, originPosition, listNode, leftFindding, rightFindding, topFindding, bottFindding)

    // Reads a path-grid resource ("Datas/Pathfinding/Pathfinding_" + background id); null, logged with the
    // file's name, when it is missing, malformed or of a negative size.
    static std::shared_ptr<PathfindingInBgData> CreateFromJSON(std::string_view path);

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
