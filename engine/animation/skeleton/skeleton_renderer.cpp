/*
 * Turns the animator's pose into sprites with a transform and a colour. ForEachPiece walks the
 * draw order and does the matrix work for both of its users: Submit makes a SpriteDraw of each
 * piece, and WorldBounds grows a box around them. An attachment's sprite is loaded on first use,
 * and SetPropertyBlock changes the tints that later walks apply.
 */
#include "engine/animation/skeleton/skeleton_renderer.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace harrow {
namespace {

// spriteTried is set before the load, so a path that gives no sprite is not loaded again every
// frame.
const Sprite* SpriteOf(const AttachmentData& a) {
    if (!a.spriteTried) {
        a.spriteTried = true;
        a.sprite = Resources::Load<Sprite>(a.spritePath);
    }
    return a.sprite.TryGet();
}

}  // namespace

template <class Fn>
void SkeletonRenderer::ForEachPiece(Fn&& fn) {
    SkeletonAnimator* animator = GetComponent<SkeletonAnimator>();
    if (!animator || !animator->Data()) return;
    const SkeletonPose& pose = animator->Pose();
    const Skeleton& data = *animator->Data();
    float ppu = data.PixelsPerUnit();
    // Rig units to the object's world units, and sprite world units to rig units.
    Affine2 objectToWorld = Affine2::FromMatrix4(GetTransform().LocalToWorld()) * Affine2::Scale({1 / ppu, 1 / ppu});
    Affine2 spriteToRig = Affine2::Scale({ppu, ppu});
    for (int slot : pose.drawOrder) {
        const AttachmentData* a = animator->AttachmentOf(slot);
        const Sprite* sprite = a ? SpriteOf(*a) : nullptr;
        if (!sprite) continue;
        const SlotPose& s = pose.slots[slot];
        Affine2 local = Affine2::TRS({a->x, a->y}, a->rotation, {a->scaleX, a->scaleY});
        // Read it from the right: at 100 pixels per unit, a sprite 0.5 world units wide becomes 50
        // rig units, is placed by its attachment and bone, and comes back to 0.5 through
        // objectToWorld if nothing else scales it.
        Affine2 toWorld = objectToWorld * pose.world[data.Slots()[slot].bone] * local * spriteToRig;
        fn(*sprite, toWorld, tint * animator->color * s.color);
    }
}

void SkeletonRenderer::Submit(DrawList& list, const Affine2& worldToView) {
    DrawOrder order = Order();
    ForEachPiece([&](const Sprite& sprite, const Affine2& toWorld, Color color) {
        // Fully transparent pieces are not drawn, though WorldBounds still counts them.
        if (color.a <= 0.0f) return;
        SpriteDraw draw;
        draw.sprite = &sprite;
        draw.transform = worldToView * toWorld;
        draw.tint = color;
        draw.dark = darkTint;
        draw.darkTint = useDarkTint;
        draw.grey = grey;
        draw.order = order;
        list.AddSprite(draw);
    });
}

bool SkeletonRenderer::HasColorProperty(std::string_view name) {
    return name == kTintProperty || name == kDarkTintProperty;
}

void SkeletonRenderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
    if (auto value = block.GetColor(kTintProperty)) tint = *value;
    if (auto value = block.GetColor(kDarkTintProperty)) {
        darkTint = *value;
        // A black dark colour changes nothing: spare the second pass.
        useDarkTint = darkTint.r > 0.0f || darkTint.g > 0.0f || darkTint.b > 0.0f;
    }
}

Rect SkeletonRenderer::WorldBounds() {
    bool any = false;
    Vector2 lo;
    Vector2 hi;
    ForEachPiece([&](const Sprite& sprite, const Affine2& toWorld, Color) {
        Vector2 size = sprite.WorldSize();
        Vector2 pivot = sprite.Pivot();
        // The pivot is a fraction of the size: for a size of 2 by 4 and a pivot of (0.5, 0.25) the
        // corner is (-1, -1).
        Vector2 corner{-size.x * pivot.x, -size.y * pivot.y};
        for (Vector2 c : {corner, corner + Vector2{size.x, 0}, corner + Vector2{0, size.y}, corner + size}) {
            Vector2 p = toWorld.Apply(c);
            // The first corner sets both ends; starting from a zero vector would pull the origin
            // into the box. All four corners are needed because the piece may be rotated.
            lo = any ? Vector2{std::min(lo.x, p.x), std::min(lo.y, p.y)} : p;
            hi = any ? Vector2{std::max(hi.x, p.x), std::max(hi.y, p.y)} : p;
            any = true;
        }
    });
    return any ? Rect::MinMax(lo, hi) : Rect{};
}

}  // namespace harrow
