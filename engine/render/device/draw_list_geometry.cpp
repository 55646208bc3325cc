// The shapes of a sprite: a plain or partly filled quad, a nine-slice grid and a radial fill fan.
#include <algorithm>
#include <cmath>

#include "engine/render/device/draw_list.h"
#include "engine/render/images/sprite.h"

namespace harrow {
namespace {

constexpr float kTwoPi = 6.2831853f;

struct UvRect {
    float u0 = 0.0f;  // left
    float v0 = 0.0f;  // top
    float u1 = 1.0f;  // right
    float v1 = 1.0f;  // bottom
};

// Without a sprite the whole 0 to 1 range is used.
UvRect UvOf(const Sprite* s) {
    return s ? UvRect{s->U0(), s->V0(), s->U1(), s->V1()} : UvRect{};
}

// Texture coordinate of a point in the sprite's local rectangle.
Vector2 UvAt(Vector2 p, const Rect& local, const UvRect& uv) {
    float fx = local.width != 0.0f ? (p.x - local.x) / local.width : 0.0f;
    float fy = local.height != 0.0f ? (p.y - local.y) / local.height : 0.0f;
    // Local y runs up while v runs down, so the bottom edge (fy = 0) gets v1 and the top edge v0.
    return {uv.u0 + (uv.u1 - uv.u0) * fx, uv.v1 + (uv.v0 - uv.v1) * fy};
}

}  // namespace

void DrawList::AddSpriteGeometry(const SpriteDraw& draw, const Affine2& toPixels, Color32 color) {
    const Sprite* s = draw.sprite;
    // One non-zero component is enough to take the given size as it is; the sprite's own size
    // replaces it only when both are zero.
    Vector2 size = (draw.size.x != 0.0f || draw.size.y != 0.0f || !s) ? draw.size : s->WorldSize();
    Vector2 pivot = s ? s->Pivot() : Vector2{0.5f, 0.5f};
    // Places the pivot at the origin: size 2 by 4 with the pivot in the middle gives x -1, y -2.
    Rect local{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    if (draw.sliced && s && !s->Border().IsZero()) return AddSlicedGeometry(draw, toPixels, color, local);
    // A full radial fill needs no fan and falls through to the plain quad.
    if (draw.fill == FillMethod::Radial && draw.fillAmount < 1.0f) {
        return AddRadialGeometry(draw, toPixels, color, local);
    }

    UvRect uv = UvOf(s);
    float x0 = local.x, x1 = local.XMax(), y0 = local.y, y1 = local.YMax();
    float amount = std::clamp(draw.fillAmount, 0.0f, 1.0f);
    if (draw.fill == FillMethod::Horizontal && !draw.fillFromEnd) {
        // The edge and its texture coordinate move by the same share, so the image is cut off and
        // not squeezed. With u from 0.2 to 0.6 and amount 0.25, the quad keeps a quarter of its
        // width and u1 becomes 0.3.
        x1 = x0 + local.width * amount;
        uv.u1 = uv.u0 + (uv.u1 - uv.u0) * amount;
    } else if (draw.fill == FillMethod::Horizontal) {
        x0 = x1 - local.width * amount;
        uv.u0 = uv.u1 - (uv.u1 - uv.u0) * amount;
    } else if (draw.fill == FillMethod::Vertical && !draw.fillFromEnd) {
        y1 = y0 + local.height * amount;
        uv.v0 = uv.v1 + (uv.v0 - uv.v1) * amount;
    } else if (draw.fill == FillMethod::Vertical) {
        y0 = y1 - local.height * amount;
        uv.v1 = uv.v0 + (uv.v1 - uv.v0) * amount;
    }
    auto base = static_cast<uint32_t>(vertices_.size()) - items_.back().vertexStart;
    PushVertex(toPixels.Apply({x0, y0}), color, {uv.u0, uv.v1});
    PushVertex(toPixels.Apply({x1, y0}), color, {uv.u1, uv.v1});
    PushVertex(toPixels.Apply({x1, y1}), color, {uv.u1, uv.v0});
    PushVertex(toPixels.Apply({x0, y1}), color, {uv.u0, uv.v0});
    PushQuadIndices(base);
}

// Needs a sprite with a live page; AddSprite has returned before this when the page is gone.
void DrawList::AddSlicedGeometry(const SpriteDraw& draw, const Affine2& toPixels, Color32 color, Rect local) {
    const Sprite& s = *draw.sprite;
    const SpriteBorder& b = s.Border();
    const Texture* page = s.Page().TryGet();
    float ppu = s.PixelsPerUnit();
    // Borders wider than the drawn size shrink together, as the corners would otherwise overlap.
    float fitX = std::min(1.0f, std::abs(local.width) / std::max(1e-6f, (b.left + b.right) / ppu));
    // Borders of 30 and 30 at 100 pixels per unit take 0.6 units; a drawn height of 0.3 gives a
    // factor of 0.5. The small floor avoids dividing by zero when both borders are 0.
    float fitY = std::min(1.0f, std::abs(local.height) / std::max(1e-6f, (b.bottom + b.top) / ppu));
    float uPerRef = s.RasterScale() / static_cast<float>(page->Width());
    float vPerRef = s.RasterScale() / static_cast<float>(page->Height());
    UvRect uv = UvOf(&s);
    float xs[4] = {local.x, local.x + b.left / ppu * fitX, local.XMax() - b.right / ppu * fitX, local.XMax()};
    float ys[4] = {local.y, local.y + b.bottom / ppu * fitY, local.YMax() - b.top / ppu * fitY, local.YMax()};
    // Texture borders are not multiplied by the fit factor: a corner that has to shrink still
    // shows its whole picture.
    float us[4] = {uv.u0, uv.u0 + b.left * uPerRef, uv.u1 - b.right * uPerRef, uv.u1};
    float vs[4] = {uv.v1, uv.v1 - b.bottom * vPerRef, uv.v0 + b.top * vPerRef, uv.v0};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) PushVertex(toPixels.Apply({xs[col], ys[row]}), color, {us[col], vs[row]});
    }
    for (uint32_t row = 0; row < 3; ++row) {
        for (uint32_t col = 0; col < 3; ++col) {
            // Vertices lie in rows of four from the bottom left, so +1 is the right neighbour and
            // +4 the one above. Row 1, column 2 gives 6, 7, 11 and 6, 11, 10. The indices count
            // from 0, so the grid must be the first geometry of its item.
            uint32_t bl = row * 4 + col;
            const uint32_t quad[6] = {bl, bl + 1, bl + 5, bl, bl + 5, bl + 4};
            for (uint32_t i : quad) localIndices_.push_back(i);
        }
    }
}

// Builds a fan around the centre: the edge point at the top, each corner the sweep has passed,
// then the edge point where the sweep ends.
void DrawList::AddRadialGeometry(const SpriteDraw& draw, const Affine2& toPixels, Color32 color, Rect local) {
    float hw = local.width * 0.5f;
    float hh = local.height * 0.5f;
    // Leaves the item without indices, and Build then skips it.
    if (hw == 0.0f || hh == 0.0f) return;
    Vector2 centre = local.Center();
    UvRect uv = UvOf(draw.sprite);
    float mirror = draw.fillFromEnd ? -1.0f : 1.0f;
    float sweep = std::clamp(draw.fillAmount, 0.0f, 1.0f) * kTwoPi;
    // Clockwise from the top: the point of the rectangle's edge in the direction of angle a.
    auto edge = [&](float a) {
        Vector2 dir{std::sin(a) * mirror, std::cos(a)};
        // An axis the direction doesn't move along gets a huge distance in place of a division by
        // zero, so the other axis decides.
        float tx = dir.x != 0.0f ? std::abs(hw / dir.x) : 1e30f;
        float ty = dir.y != 0.0f ? std::abs(hh / dir.y) : 1e30f;
        return centre + dir * std::min(tx, ty);
    };
    // Angle from the top to the first corner, 45 degrees for a square; the other three follow by
    // symmetry.
    float corner = std::atan2(std::abs(hw), std::abs(hh));
    const float corners[4] = {corner, kTwoPi * 0.5f - corner, kTwoPi * 0.5f + corner, kTwoPi - corner};

    PushVertex(toPixels.Apply(centre), color, UvAt(centre, local, uv));
    uint32_t count = 1;
    auto add = [&](float a) {
        Vector2 p = edge(a);
        PushVertex(toPixels.Apply(p), color, UvAt(p, local, uv));
        ++count;
    };
    add(0.0f);
    for (float c : corners) {
        // Without the passed corners the fan would cut straight across them. A half-filled square
        // has edge points at 0, 45, 135 and 180 degrees, which with the centre make 3 triangles.
        if (c < sweep) add(c);
    }
    add(sweep);
    for (uint32_t k = 1; k + 1 < count; ++k) {
        localIndices_.push_back(0);
        localIndices_.push_back(k);
        localIndices_.push_back(k + 1);
    }
}

}  // namespace harrow
