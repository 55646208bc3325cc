// Draws the tiles of its object's Tilemap: each tile's picture (loaded by the tile's name) stretched over its
// cell, in the grid's space, tinted by `color`. Owned by its object.
#pragma once

#include "engine/math/color.h"
#include "engine/render/device/renderer.h"

namespace harrow {

class TilemapRenderer : public Renderer {
public:
    FIELDS_WITH_BASE(Renderer, color)

    void Submit(DrawList& list, const Affine2& worldToView) override;
    // Zero width: not culled (tiles may lie anywhere on the grid).
    Rect WorldBounds() override { return {}; }

    Color color = Color::White();
};

}  // namespace harrow
