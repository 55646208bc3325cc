// Draws the pose of the SkeletonAnimator on its object: each slot's attachment as a sprite, back to front in the
// pose's draw order, with the two-colour tint (tint, and the dark colour that replaces black) that status effects
// use. Owned by its object.
#pragma once

#include <string_view>

#include "engine/animation/skeleton/skeleton_animator.h"
#include "engine/render/device/material_property_block.h"
#include "engine/render/device/renderer.h"

namespace harrow {

class SkeletonRenderer : public Renderer {
public:
    FIELDS_WITH_BASE(Renderer, tint, darkTint, useDarkTint, grey)

    void Submit(DrawList& list, const Affine2& worldToView) override;
    Rect WorldBounds() override;

    // The material's colour properties: the tint multiplies every piece; the dark colour replaces its black.
    static constexpr std::string_view kTintProperty = "_Color";
    static constexpr std::string_view kDarkTintProperty = "_Black";
    static bool HasColorProperty(std::string_view name);
    // Takes the block's values of the properties above; other names are not this material's and are left.
    void SetPropertyBlock(const MaterialPropertyBlock& block);

    Color tint = Color::White();
    Color darkTint = Color::Black();
    bool useDarkTint = false;
    bool grey = false;

private:
    // Calls fn(sprite, sprite space to world, colour) for each visible attachment in draw order.
    template <class Fn>
    void ForEachPiece(Fn&& fn);
};

}  // namespace harrow
