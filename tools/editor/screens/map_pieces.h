// Small world-space pieces the editors draw over the map: tinted squares, world labels and the cells of a path
// grid. Free functions; the caller owns what they make.
#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "game/ai/pathfinding/grid_node.h"

namespace harrow {

class SceneObject;
class Sprite;
class Transform;

SceneObject& MakeSquare(Transform& parent, const std::string& name, Vector3 local, Vector2 size, Color color);
SceneObject& MakeWorldLabel(Transform& parent, const std::string& text, Vector3 local, float fontSize = 22.0f);
// A picture `height` world units tall, in its own proportions; null without a picture.
SceneObject* MakeIcon(Transform& parent, Sprite* picture, Vector3 local, float height);
void SetSquare(SceneObject& square, Vector2 size, Color color);
void SetWorldLabel(SceneObject& label, const std::string& text);
// Walls, fire and water as tinted cells and the grid's outline; ground stays clear.
void DrawPathGrid(Transform& parent, const Grid<GridNode>& grid);
Color NodeColor(int type);

}  // namespace harrow
