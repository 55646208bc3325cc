// One frame's drawing for one view (a camera, or the screen-space UI): game code submits sprites, quads and flat
// shapes in any order; Build sorts them (smaller layer first, then larger depth, then larger tie depth, then sorting
// order, then submission order) and merges
// neighbours of one texture, blend and clip into batches that the RenderDevice draws with one call each.
// The list belongs to whoever draws the view and is reused frame after frame, so that nothing allocates once the
// buffers have grown.
//
// Two-colour tint is exact: a second, additive pass draws an inverted copy of the page modulated by the dark colour,
// adding (1 - texture) * dark * alpha on top of texture * tint. Such a quad never shares a batch with its
// neighbours, since the two passes of overlapping quads must not interleave.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/render/affine2.h"
#include "engine/render/images/texture.h"

namespace harrow {

class Sprite;

enum class BlendMode : uint8_t { Normal, Additive };
enum class FillMethod : uint8_t { None, Horizontal, Vertical, Radial };

struct DrawOrder {
    // Larger is farther and drawn first.
    float depth = 0.0f;
    // Larger is drawn later among equal depths and tie depths.
    int sortingOrder = 0;
    // Larger is drawn first among equal depths, before the sorting order counts.
    float tieDepth = 0.0f;
    // Larger is drawn later, whatever the depths: a layer over the smaller ones.
    int layer = 0;
};

struct SpriteDraw {
    // Null draws a flat rectangle in the tint colour.
    const Sprite* sprite = nullptr;
    // Sprite space (world units, origin at the pivot, y up) to the list's view space. A negative scale mirrors.
    Affine2 transform;
    // World units; zero takes the sprite's own size.
    Vector2 size;
    Color tint;
    // With darkTint set: colour = texture * tint + (1 - texture) * dark (dark's alpha is unused). Additive quads
    // ignore it.
    Color dark = Color::Black();
    bool darkTint = false;
    // Nine-slice by the sprite's border: corners keep their size, edges and centre stretch.
    bool sliced = false;
    // Shows only part of the sprite, for progress bars and cooldowns. Horizontal grows from the left, vertical from
    // the bottom, radial clockwise from the top; fillFromEnd reverses each. Ignored when sliced.
    FillMethod fill = FillMethod::None;
    float fillAmount = 1.0f;
    bool fillFromEnd = false;
    bool grey = false;
    BlendMode blend = BlendMode::Normal;
    DrawOrder order;
};

// Position in target pixels (y down), colour, texture coordinates.
struct DrawVertex {
    Vector2 position;
    Color32 color;
    Vector2 uv;
};

// A clip in target pixels.
struct ClipRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct DrawBatch {
    const Texture* texture = nullptr;
    TextureVariant variant = TextureVariant::Normal;
    BlendMode blend = BlendMode::Normal;
    // Index into Clips(), or -1 for none.
    int clip = -1;
    int indexStart = 0;
    int indexCount = 0;
};

class DrawList {
public:
    void Clear();
    // View space to target pixels; applies to what is submitted after it (a camera's WorldToScreen).
    void SetView(const Affine2& viewToPixels) { view_ = viewToPixels; }
    const Affine2& View() const { return view_; }
    // The axis along which the renderers that fill the list place themselves (Camera::sortAxis); zero for depth.
    void SetSortAxis(Vector3 axis) { sortAxis_ = axis; }
    Vector3 SortAxis() const { return sortAxis_; }

    // Clips later submissions to a view-space rectangle (its pixel bounds), within any clip already pushed.
    void PushClip(const Rect& viewRect);
    void PopClip();

    void AddSprite(const SpriteDraw& draw);
    // A textured quad with a colour a corner, for text. Corners in local space: bottom-left, bottom-right,
    // top-right, top-left; uvs in the same order.
    void AddQuad(const Texture* texture, const Affine2& transform, std::span<const Vector2, 4> corners,
                 std::span<const Vector2, 4> uvs, std::span<const Color32, 4> colors, BlendMode blend, DrawOrder order);
    // Flat triangles, three points each, in local space.
    void AddTriangles(std::span<const Vector2> points, Color color, const Affine2& transform, DrawOrder order);
    // A flat line pixelWidth target pixels wide, for debug drawing.
    void AddLine(Vector2 from, Vector2 to, float pixelWidth, Color color, const Affine2& transform, DrawOrder order);

    // Sorts and batches; after it the spans below are valid until the next submission or Clear.
    void Build();
    bool IsBuilt() const { return built_; }
    size_t ItemCount() const { return items_.size(); }

    std::span<const DrawVertex> Vertices() const { return vertices_; }
    std::span<const int> Indices() const { return indices_; }
    std::span<const DrawBatch> Batches() const { return batches_; }
    std::span<const ClipRect> Clips() const { return clips_; }

private:
    struct Item {
        const Texture* texture;
        uint32_t vertexStart;
        uint32_t localIndexStart;
        uint32_t indexCount;
        // Start of the dark pass's vertices, or -1 without one.
        int32_t darkVertexStart;
        int32_t clip;
        TextureVariant variant;
        BlendMode blend;
    };
    struct SortEntry {
        uint64_t layerAndDepth;
        uint64_t tieAndSorting;
        uint32_t item;
    };

    // Opens an item whose vertices and local indices the caller appends next.
    Item& BeginItem(const Texture* texture, TextureVariant variant, BlendMode blend, DrawOrder order);
    void PushVertex(Vector2 pixel, Color32 color, Vector2 uv) { vertices_.push_back({pixel, color, uv}); }
    void PushQuadIndices(uint32_t base);
    void AddSpriteGeometry(const SpriteDraw& draw, const Affine2& toPixels, Color32 color);
    void AddSlicedGeometry(const SpriteDraw& draw, const Affine2& toPixels, Color32 color, Rect local);
    void AddRadialGeometry(const SpriteDraw& draw, const Affine2& toPixels, Color32 color, Rect local);
    void AddDarkPass(Item& item, const SpriteDraw& draw);
    void Emit(const Texture* texture, TextureVariant variant, BlendMode blend, int clip, uint32_t vertexStart,
              const Item& item);

    Affine2 view_;
    Vector3 sortAxis_;
    std::vector<Item> items_;
    std::vector<SortEntry> order_;
    std::vector<DrawVertex> vertices_;
    std::vector<uint32_t> localIndices_;
    std::vector<int> indices_;
    std::vector<DrawBatch> batches_;
    std::vector<ClipRect> clips_;
    std::vector<int> clipStack_;
    bool built_ = false;
};

}  // namespace harrow
