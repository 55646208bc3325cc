/*
 * Builds the map's drawn pieces as child objects of a given parent: squares, icons, labels and,
 * out of squares, a whole path grid. DrawPathGrid takes each cell's type, turns it into a tint
 * with NodeColor and adds the frame and outline strips through MakeSquare. Nothing made here is
 * remembered or removed again, so a second drawing under the same parent adds to the first.
 */
#include "tools/editor/screens/map_pieces.h"

#include "engine/render/device/renderer.h"
#include "engine/render/images/sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "tools/editor/model/path_grid.h"
#include "tools/editor/screens/editor_assets.h"

namespace harrow {
namespace {

constexpr float kOutline = 0.04f;
constexpr float kCellAlpha = 0.55f;
// Must stay the type that NodeColor paints black, as DrawPathGrid picks the wall's alpha and frame
// by it.
constexpr int kWallNode = 2;
// A wall is a near-opaque dark cell in a bright frame: the fill reads on light ground, the frame on dark.
constexpr float kWallAlpha = 0.85f;
// In world units, so the frame does not get thinner with smaller cells.
constexpr float kWallFrame = 0.05f;
const Color kWallFrameColor{1.0f, 0.85f, 0.1f, 1.0f};

// The strips lie inside the square: with side 0.96 and thickness 0.05 their centres are 0.455 out
// and their outer edges 0.48, half the side. They overlap at the corners, which stays unseen while
// the colour is opaque.
void DrawFrame(Transform& parent, Vector3 centre, float side, float thickness, Color color) {
    const float h = (side - thickness) / 2.0f;
    const float z = centre.z - 0.01f;
    MakeSquare(parent, "Frame", {centre.x, centre.y + h, z}, {side, thickness}, color);
    MakeSquare(parent, "Frame", {centre.x, centre.y - h, z}, {side, thickness}, color);
    MakeSquare(parent, "Frame", {centre.x - h, centre.y, z}, {thickness, side}, color);
    MakeSquare(parent, "Frame", {centre.x + h, centre.y, z}, {thickness, side}, color);
}

}  // namespace

// The renderer has to be added before SetSquare, which finds it on the object and would otherwise
// set nothing.
SceneObject& MakeSquare(Transform& parent, const std::string& name, Vector3 local, Vector2 size, Color color) {
    SceneObject& object = CreateObject(name, &parent);
    object.GetTransform().SetLocalPosition(local);
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.sprite = PlainSquare();
    SetSquare(object, size, color);
    return object;
}

SceneObject* MakeIcon(Transform& parent, Sprite* picture, Vector3 local, float height) {
    if (!picture) return nullptr;
    const Vector2 own = picture->WorldSize();
    // A picture of 2 by 4 units asked for at height 1 becomes 0.5 by 1. One with no height gets a
    // square instead of a division by zero.
    const Vector2 size = own.y > 0.0f ? Vector2{own.x * height / own.y, height} : Vector2{height, height};
    // Body-part pictures turn about a joint, not their middle; the marker wants the middle at `local`.
    const Vector2 pivot = picture->Pivot();
    SceneObject& object = CreateObject("Icon", &parent);
    // With the pivot at the bottom (y 0) the object goes half a height below `local`, which brings
    // the middle to it; a centred pivot moves nothing.
    object.GetTransform().SetLocalPosition(
        {local.x + (pivot.x - 0.5f) * size.x, local.y + (pivot.y - 0.5f) * size.y, local.z});
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.sprite = picture;
    sprite.size = size;
    return &object;
}

void SetSquare(SceneObject& square, Vector2 size, Color color) {
    if (auto* sprite = square.GetComponent<SpriteRenderer>()) {
        sprite->size = size;
        sprite->color = color;
    }
}

SceneObject& MakeWorldLabel(Transform& parent, const std::string& text, Vector3 local, float fontSize) {
    SceneObject& object = CreateObject("Label", &parent);
    object.GetTransform().SetLocalPosition(local);
    auto& label = object.AddComponent<TextRenderer>();
    label.fontSize = fontSize;
    label.SetText(text);
    return object;
}

void SetWorldLabel(SceneObject& label, const std::string& text) {
    if (auto* t = label.GetComponent<TextRenderer>()) t->SetText(text);
}

Color NodeColor(int type) {
    switch (type) {
        case 1:
            return Color{1.0f, 1.0f, 1.0f, 1.0f};
        case 2:
            return Color{0.0f, 0.0f, 0.0f, 1.0f};
        case 3:
            return Color{1.0f, 0.0f, 0.0f, 1.0f};
        case 4:
            return Color{0.0f, 0.0f, 1.0f, 1.0f};
        default:
            return Color{0.5f, 0.5f, 0.5f, 1.0f};
    }
}

void DrawPathGrid(Transform& parent, const Grid<GridNode>& grid) {
    const float cell = grid.GetCellSize();
    for (int x = 0; x < grid.GetWidth(); ++x) {
        for (int y = 0; y < grid.GetHeight(); ++y) {
            const int type = CellType(&grid, x, y);
            if (type == kGroundNode) continue;
            Color c = NodeColor(type);
            c.a = type == kWallNode ? kWallAlpha : kCellAlpha;
            // Cells are centred on their world positions, as the battle reads them.
            const Vector3 at = grid.GetWorldPosition(x, y);
            // The missing 4% leaves a gap between neighbours, so single cells can be told apart.
            MakeSquare(parent, "Cell", {at.x, at.y, 0.0f}, {cell * 0.96f, cell * 0.96f}, c);
            if (type == kWallNode) DrawFrame(parent, {at.x, at.y, 0.0f}, cell * 0.96f, kWallFrame, kWallFrameColor);
        }
    }
    const float w = static_cast<float>(grid.GetWidth()) * cell;
    const float h = static_cast<float>(grid.GetHeight()) * cell;
    // Position (0, 0) is the middle of the first cell, so half a cell back gives the grid's
    // corner. For 10 by 6 cells of size 1 starting at the origin, the corner is (-0.5, -0.5) and
    // the top edge is centred on (4.5, 5.5).
    const Vector3 o = grid.GetWorldPosition(0, 0) - Vector3{cell / 2.0f, cell / 2.0f, 0.0f};
    const Color line{1.0f, 1.0f, 1.0f, 0.8f};
    MakeSquare(parent, "Edge", {o.x + w / 2, o.y, 0.0f}, {w, kOutline}, line);
    MakeSquare(parent, "Edge", {o.x + w / 2, o.y + h, 0.0f}, {w, kOutline}, line);
    MakeSquare(parent, "Edge", {o.x, o.y + h / 2, 0.0f}, {kOutline, h}, line);
    MakeSquare(parent, "Edge", {o.x + w, o.y + h / 2, 0.0f}, {kOutline, h}, line);
}

}  // namespace harrow
