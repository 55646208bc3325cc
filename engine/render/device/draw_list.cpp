/*
 * Turns submitted shapes into vertices in target pixels at once, and leaves their order to Build.
 * Each submission opens an item and a sort entry through BeginItem, appends vertices and indices
 * counted from the item's first vertex, then sets the index count. Build sorts the entries, not
 * the geometry, and Emit writes absolute indices into batches. The view and the clip in force at
 * submission are thereby fixed in the item, so both must be set beforehand.
 */
#include "engine/render/device/draw_list.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/render/images/color_bytes.h"
#include "engine/render/images/sprite.h"

namespace harrow {
namespace {

// A float as an unsigned integer that orders the other way round: larger floats give smaller integers.
uint32_t Descending(float value) {
    // Adding zero turns -0 into +0, which must tie with it.
    float v = std::isnan(value) ? 0.0f : value + 0.0f;
    uint32_t bits = std::bit_cast<uint32_t>(v);
    // Positive floats already order like integers, so they only need the top bit set to stand
    // above the negatives; negatives order backwards, so all their bits flip. For example 1.0
    // (0x3F800000) ends as 0x407FFFFF and 2.0 (0x40000000) as 0x3FFFFFFF, so the farther 2.0 sorts
    // first.
    uint32_t ascending = (bits & 0x80000000u) ? ~bits : (bits | 0x80000000u);
    return ~ascending;
}

uint32_t Ascending(int value) {
    // Flipping the sign bit makes unsigned order match signed order: -1 becomes 0x7FFFFFFF and 0
    // becomes 0x80000000.
    return static_cast<uint32_t>(value) ^ 0x80000000u;
}

// Smaller layer sorts first, then larger depth; then larger tie depth, then smaller sorting order. Each pair is
// packed so that one integer compare orders it.
uint64_t LayerAndDepthKey(DrawOrder order) {
    return (static_cast<uint64_t>(Ascending(order.layer)) << 32) | Descending(order.depth);
}

uint64_t TieAndSortingKey(DrawOrder order) {
    return (static_cast<uint64_t>(Descending(order.tieDepth)) << 32) | Ascending(order.sortingOrder);
}

ClipRect Intersect(ClipRect a, ClipRect b) {
    int x0 = std::max(a.x, b.x);
    int y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.width, b.x + b.width);
    int y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that don't meet give a size of zero, never a negative one.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

// Empties the buffers but keeps the view and the sort axis, which stay until they are set again.
void DrawList::Clear() {
    items_.clear();
    order_.clear();
    vertices_.clear();
    localIndices_.clear();
    indices_.clear();
    batches_.clear();
    clips_.clear();
    clipStack_.clear();
    built_ = false;
}

void DrawList::PushClip(const Rect& viewRect) {
    // All four corners are mapped because the view may flip or rotate the rectangle, so that its
    // minimum need not stay the minimum in pixels.
    Vector2 corners[4] = {view_.Apply(viewRect.Min()), view_.Apply({viewRect.XMax(), viewRect.y}),
                          view_.Apply(viewRect.Max()), view_.Apply({viewRect.x, viewRect.YMax()})};
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vector2& p : corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // Rounds outwards so that partly covered pixels stay inside: 10.4 to 20.2 becomes x 10 and
    // width 11.
    auto ix0 = static_cast<int>(std::floor(x0));
    auto iy0 = static_cast<int>(std::floor(y0));
    ClipRect clip{ix0, iy0, static_cast<int>(std::ceil(x1)) - ix0, static_cast<int>(std::ceil(y1)) - iy0};
    if (!clipStack_.empty()) clip = Intersect(clip, clips_[static_cast<size_t>(clipStack_.back())]);
    clips_.push_back(clip);
    // The stack holds indices into clips_, and popping leaves the clip itself in place, since
    // items already submitted still refer to it.
    clipStack_.push_back(static_cast<int>(clips_.size()) - 1);
}

void DrawList::PopClip() {
    if (!clipStack_.empty()) clipStack_.pop_back();
}

// The index count starts at 0, and Build skips the item until the caller sets it. The returned
// reference holds only until the next BeginItem, which may move the items.
DrawList::Item& DrawList::BeginItem(const Texture* texture, TextureVariant variant, BlendMode blend, DrawOrder order) {
    built_ = false;
    order_.push_back({LayerAndDepthKey(order), TieAndSortingKey(order), static_cast<uint32_t>(items_.size())});
    items_.push_back({texture, static_cast<uint32_t>(vertices_.size()), static_cast<uint32_t>(localIndices_.size()), 0,
                      -1, clipStack_.empty() ? -1 : clipStack_.back(), variant, blend});
    return items_.back();
}

void DrawList::PushQuadIndices(uint32_t base) {
    const uint32_t quad[6] = {0, 1, 2, 0, 2, 3};
    for (uint32_t i : quad) localIndices_.push_back(base + i);
}

void DrawList::AddSprite(const SpriteDraw& draw) {
    const Texture* page = draw.sprite ? draw.sprite->Page().TryGet() : nullptr;
    // A sprite whose page is gone draws nothing rather than a flat block.
    if (draw.sprite && !page) return;
    // Written as a negated comparison so that a NaN amount also draws nothing.
    if (draw.fill != FillMethod::None && !draw.sliced && !(draw.fillAmount > 0.0f)) return;
    auto variant = draw.grey ? TextureVariant::Grey : TextureVariant::Normal;
    Item& item = BeginItem(page, variant, draw.blend, draw.order);
    // Must follow BeginItem directly: the geometry code numbers its vertices from the start of the
    // newest item.
    AddSpriteGeometry(draw, view_ * draw.transform, PackColor(draw.tint));
    item.indexCount = static_cast<uint32_t>(localIndices_.size()) - item.localIndexStart;
    if (draw.darkTint && page && draw.blend == BlendMode::Normal) AddDarkPass(item, draw);
}

void DrawList::AddDarkPass(Item& item, const SpriteDraw& draw) {
    Color32 dark = PackColor(draw.dark.WithAlpha(draw.tint.a));
    auto start = static_cast<uint32_t>(vertices_.size());
    // Copies the vertices with the same positions and texture coordinates, so the item's local
    // indices serve both passes. The dark colour takes its alpha from the tint, and so fades
    // together with the sprite.
    for (uint32_t i = item.vertexStart; i < start; ++i) {
        DrawVertex v = vertices_[i];
        v.color = dark;
        vertices_.push_back(v);
    }
    item.darkVertexStart = static_cast<int32_t>(start);
}

void DrawList::AddQuad(const Texture* texture, const Affine2& transform, std::span<const Vector2, 4> corners,
                       std::span<const Vector2, 4> uvs, std::span<const Color32, 4> colors, BlendMode blend,
                       DrawOrder order) {
    Item& item = BeginItem(texture, TextureVariant::Normal, blend, order);
    Affine2 toPixels = view_ * transform;
    for (size_t i = 0; i < 4; ++i) PushVertex(toPixels.Apply(corners[i]), colors[i], uvs[i]);
    PushQuadIndices(0);
    item.indexCount = 6;
}

void DrawList::AddTriangles(std::span<const Vector2> points, Color color, const Affine2& transform, DrawOrder order) {
    // Points left over after the last full triangle are dropped: 7 points draw 2 triangles.
    size_t count = points.size() / 3 * 3;
    if (count == 0) return;
    Item& item = BeginItem(nullptr, TextureVariant::Normal, BlendMode::Normal, order);
    Affine2 toPixels = view_ * transform;
    Color32 packed = PackColor(color);
    for (size_t i = 0; i < count; ++i) {
        PushVertex(toPixels.Apply(points[i]), packed, {});
        localIndices_.push_back(static_cast<uint32_t>(i));
    }
    item.indexCount = static_cast<uint32_t>(count);
}

void DrawList::AddLine(Vector2 from, Vector2 to, float pixelWidth, Color color, const Affine2& transform,
                       DrawOrder order) {
    Affine2 toPixels = view_ * transform;
    Vector2 a = toPixels.Apply(from);
    Vector2 b = toPixels.Apply(to);
    // The direction is taken after the change to pixels, so the width stays the same at every
    // zoom.
    Vector2 dir = (b - a).Normalized();
    if (dir == Vector2{}) dir = {1.0f, 0.0f};
    Vector2 side = Vector2{-dir.y, dir.x} * (pixelWidth * 0.5f);
    Item& item = BeginItem(nullptr, TextureVariant::Normal, BlendMode::Normal, order);
    Color32 packed = PackColor(color);
    for (Vector2 p : {a - side, b - side, b + side, a + side}) PushVertex(p, packed, {});
    PushQuadIndices(0);
    item.indexCount = 6;
}

void DrawList::Emit(const Texture* texture, TextureVariant variant, BlendMode blend, int clip, uint32_t vertexStart,
                    const Item& item) {
    // Only the latest batch is a candidate; joining an earlier one would break the sorted order.
    bool merge = !batches_.empty() && batches_.back().texture == texture && batches_.back().variant == variant &&
                 batches_.back().blend == blend && batches_.back().clip == clip;
    if (!merge) batches_.push_back({texture, variant, blend, clip, static_cast<int>(indices_.size()), 0});
    const uint32_t* local = localIndices_.data() + item.localIndexStart;
    for (uint32_t i = 0; i < item.indexCount; ++i) indices_.push_back(static_cast<int>(vertexStart + local[i]));
    batches_.back().indexCount += static_cast<int>(item.indexCount);
}

void DrawList::Build() {
    std::sort(order_.begin(), order_.end(), [](const SortEntry& a, const SortEntry& b) {
        // Submission order settles full ties, which std::sort alone would leave in no defined
        // order.
        if (a.layerAndDepth != b.layerAndDepth) return a.layerAndDepth < b.layerAndDepth;
        return a.tieAndSorting != b.tieAndSorting ? a.tieAndSorting < b.tieAndSorting : a.item < b.item;
    });
    indices_.clear();
    batches_.clear();
    for (const SortEntry& entry : order_) {
        const Item& item = items_[entry.item];
        if (item.indexCount == 0) continue;
        Emit(item.texture, item.variant, item.blend, item.clip, item.vertexStart, item);
        if (item.darkVertexStart >= 0) {
            auto inverted =
                item.variant == TextureVariant::Grey ? TextureVariant::InvertedGrey : TextureVariant::Inverted;
            // The second pass goes right after its own first pass, with the same local indices
            // moved to the dark vertices.
            Emit(item.texture, inverted, BlendMode::Additive, item.clip, static_cast<uint32_t>(item.darkVertexStart),
                 item);
        }
    }
    built_ = true;
}

}  // namespace harrow
