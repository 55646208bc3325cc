/*
 * Turns each cell of the object's Tilemap that has a loadable sprite into one sprite draw, placed
 * in the grid's local units and carried to the view by a single matrix computed once for the whole
 * map.
 */
#include "engine/render/tilemap_renderer.h"

#include "engine/assets/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/tilemap.h"
#include "engine/scene/transform.h"

namespace harrow {

void TilemapRenderer::Submit(DrawList& list, const Affine2& worldToView) {
    Tilemap* map = GetComponent<Tilemap>();
    Grid* grid = map ? map->LayoutGrid() : nullptr;
    if (!grid) return;
    Affine2 toView = worldToView * Affine2::FromMatrix4(grid->GetTransform().LocalToWorld());
    for (const auto& [cell, tile] : map->Cells()) {
        Ref<Sprite> sprite = Resources::Load<Sprite>(tile);
        if (!sprite) continue;
        Vector3 centre = grid->GetCellCenterLocal(cell);
        // A pivot of 0.5 adds no offset. With pivot.x 0 and a cell 2 wide, the draw's origin lands
        // 1 left of the cell's centre.
        Vector2 pivot = sprite->Pivot();
        Vector2 size = grid->cellSize;
        SpriteDraw draw;
        draw.sprite = sprite.TryGet();
        // The sprite's pivot sits where it would for a picture centred on the cell.
        draw.transform =
            toView * Affine2::Translate({centre.x + (pivot.x - 0.5f) * size.x, centre.y + (pivot.y - 0.5f) * size.y});
        draw.size = size;
        draw.tint = color;
        draw.order = Order(list);
        list.AddSprite(draw);
    }
}

}  // namespace harrow
