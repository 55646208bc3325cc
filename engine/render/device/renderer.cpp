/*
 * Keeps the list of enabled renderers and turns sprites and world text into draw list entries.
 * Enabling appends a renderer and disabling blanks its slot; reading the list closes the gaps.
 * Submit combines the object's transform with the view and attaches a draw order, which depends on
 * the list's sort axis. Text is laid out lazily: the methods that need the cached layout go
 * through Layout, which rebuilds it when the text or a hashed setting has changed.
 */
#include "engine/render/device/renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/device/graphics.h"
#include "engine/render/sorting_group.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace harrow {
namespace {

constexpr float kReferencePixelsPerUnit = 100.0f;

// Renderers leave the list by leaving a hole at their slot: a crowd's deaths and pool returns each cost a
// step, not a search of every renderer. The holes close, in order, when the list is next read.
struct RendererList {
    std::vector<Renderer*> listed;
    // Counts the null entries in the list. Listed relies on it to skip the pass when there are
    // none.
    int holes = 0;
};

RendererList& ListedRenderers() {
    static RendererList list;
    return list;
}

Rect BoundsOf(const Transform& t, Rect local) {
    const Matrix4& m = t.LocalToWorld();
    // All four corners are transformed because rotation can make any of them the extreme one: a
    // unit square turned by 45 degrees has bounds about 1.41 wide. Depth is dropped.
    Vector3 corners[4] = {m.MultiplyPoint({local.x, local.y, 0}), m.MultiplyPoint({local.XMax(), local.y, 0}),
                          m.MultiplyPoint({local.x, local.YMax(), 0}),
                          m.MultiplyPoint({local.XMax(), local.YMax(), 0})};
    Vector2 lo{corners[0].x, corners[0].y};
    Vector2 hi = lo;
    for (const Vector3& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Rect::MinMax(lo, hi);
}

}  // namespace

// Returns the live list, not a copy. While a caller walks it, enabling a renderer may reallocate
// it, and disabling one leaves a null at its slot.
const std::vector<Renderer*>& Renderer::Listed() {
    RendererList& list = ListedRenderers();
    if (list.holes == 0) return list.listed;
    size_t kept = 0;
    for (Renderer* r : list.listed) {
        if (!r) continue;
        // OnDisable finds a renderer by this slot, so it must follow the move. From [A, null, C],
        // C goes from slot 2 to slot 1.
        r->listedSlot_ = static_cast<int>(kept);
        list.listed[kept++] = r;
    }
    list.listed.resize(kept);
    list.holes = 0;
    return list.listed;
}

void Renderer::OnEnable() {
    RendererList& list = ListedRenderers();
    // Holes are not reused, so the list stays in the order of enabling.
    listedSlot_ = static_cast<int>(list.listed.size());
    list.listed.push_back(this);
}

void Renderer::OnDisable() {
    RendererList& list = ListedRenderers();
    // A renderer that is not listed has slot -1 and returns here, so a second disable cannot count
    // the same hole twice.
    if (listedSlot_ < 0 || static_cast<size_t>(listedSlot_) >= list.listed.size() ||
        list.listed[static_cast<size_t>(listedSlot_)] != this)
        return;
    list.listed[static_cast<size_t>(listedSlot_)] = nullptr;
    list.holes++;
    listedSlot_ = -1;
}

DrawOrder Renderer::Order() const {
    return {GetTransform().Position().z, sortingOrder};
}

DrawOrder Renderer::Order(const DrawList& list) const {
    Vector3 axis = list.SortAxis();
    // A zero axis means the list does not sort along a direction, and plain depth with
    // sortingOrder applies.
    if (axis.x == 0.0f && axis.y == 0.0f && axis.z == 0.0f) return Order();
    float depth = GetTransform().Position().z;
    const SortingGroup* group = Owner().GetComponentInParent<SortingGroup>();
    // Renderers under one sorting group measure from the group's position, so they share one
    // distance and are told apart only by their own depth and sortingOrder.
    Vector3 point = group ? group->GetTransform().Position() : GetTransform().Position();
    // The axis's z points at the viewer, while depth grows away from the viewer.
    float distance = axis.x * point.x + axis.y * point.y - axis.z * point.z;
    return {distance, 0, depth, sortingOrder};
}

// ---- sprites ----

Vector2 SpriteRenderer::DrawnSize() const {
    // One non-zero component is enough to override the sprite's own size; the other is then used
    // as it stands, even at zero.
    if (size.x != 0.0f || size.y != 0.0f) return size;
    const Sprite* s = sprite.TryGet();
    return s ? s->WorldSize() : Vector2{};
}

void SpriteRenderer::Submit(DrawList& list, const Affine2& worldToView) {
    const Sprite* s = sprite.TryGet();
    if (!s) return;
    SpriteDraw draw;
    draw.sprite = s;
    Affine2 flip = Affine2::Scale({flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
    // The flip is rightmost, so it mirrors the sprite about its local origin before the object's
    // rotation and position apply.
    draw.transform = worldToView * Affine2::FromMatrix4(GetTransform().LocalToWorld()) * flip;
    draw.size = size;
    draw.tint = color;
    draw.dark = darkColor;
    draw.darkTint = useDarkColor;
    draw.sliced = drawMode == SpriteDrawMode::Sliced;
    draw.grey = grey;
    draw.blend = additive ? BlendMode::Additive : BlendMode::Normal;
    draw.order = Order(list);
    list.AddSprite(draw);
}

Rect SpriteRenderer::WorldBounds() {
    const Sprite* s = sprite.TryGet();
    if (!s) return {};
    Vector2 drawn = DrawnSize();
    Vector2 pivot = s->Pivot();
    // The pivot is a fraction of the drawn size. A 2 x 4 sprite with pivot (0.5, 0.25) spans -1 to
    // 1 across and -1 to 3 up.
    return BoundsOf(GetTransform(), {-drawn.x * pivot.x, -drawn.y * pivot.y, drawn.x, drawn.y});
}

// ---- world text ----

TextSettings TextRenderer::Settings() const {
    TextSettings s;
    s.font = std::string(bold ? kDisplayFont : kBodyFont);
    s.size = fontSize;
    s.color = color;
    // Anchors run row by row, three to a row. Value 5 gives column 2 and row 1: right-aligned, in
    // the middle.
    int column = static_cast<int>(anchor) % 3;
    int row = static_cast<int>(anchor) / 3;
    s.align = column == 0 ? TextAlign::Left : column == 1 ? TextAlign::Center : TextAlign::Right;
    s.verticalAlign = row == 0   ? TextVerticalAlign::Top
                      : row == 1 ? TextVerticalAlign::Middle
                                 : TextVerticalAlign::Bottom;
    s.wrapWidth = width;
    s.outline = outline;
    s.shadow = shadow;
    s.richText = richText;
    if (useGradient) s.gradient = TextGradient{gradientTop, gradientTop, gradientBottom, gradientBottom};
    return s;
}

void TextRenderer::SetText(std::string value) {
    text = std::move(value);
}

void TextRenderer::Layout() {
    TextSettings s = Settings();
    uint64_t hash = std::hash<std::string>{}(text);
    for (float f : {s.size, s.color.r, s.color.g, s.color.b, s.color.a, s.wrapWidth}) {
        // Multiplying before each xor makes the order count, so swapping two colour channels
        // changes the hash.
        hash = hash * 1099511628211ull ^ std::hash<float>{}(f);
    }
    hash = hash * 31 + static_cast<uint64_t>(anchor) * 7 + (bold ? 1 : 0) + (outline ? 2 : 0) + (shadow ? 4 : 0) +
           (useGradient ? 8 : 0);
    // The text is compared in full as well, so a hash collision between two strings cannot keep
    // the old layout.
    if (laid_ && hash == settingsHash_ && laidOut_ == text) return;
    int column = static_cast<int>(anchor) % 3;
    // Shifts the box so that the object's position falls on the anchored side: a width of 400
    // starts at 0, -200 or -400.
    float left = column == 0 ? 0.0f : column == 1 ? -width * 0.5f : -width;
    layout_.Build(text, s, Graphics::Fonts(), {left, 0.0f, width, 0.0f});
    laidOut_ = text;
    settingsHash_ = hash;
    laid_ = true;
}

const std::string& TextRenderer::PlainText() {
    if (Graphics::Installed()) Layout();
    // Without installed graphics there are no fonts to lay out with, so the raw text is returned
    // unless an earlier layout exists.
    return laid_ ? layout_.PlainText() : text;
}

void TextRenderer::Submit(DrawList& list, const Affine2& worldToView) {
    if (text.empty()) return;
    Layout();
    // Layouts are in reference pixels, 100 to a world unit, so the scale is applied first: 50
    // pixels become half a unit.
    Affine2 toView = worldToView * Affine2::FromMatrix4(GetTransform().LocalToWorld()) *
                     Affine2::Scale({1.0f / kReferencePixelsPerUnit, 1.0f / kReferencePixelsPerUnit});
    layout_.Draw(list, toView, Order(list));
}

Vector2 TextRenderer::PreferredSize(float wrapWidth) {
    if (!Graphics::Installed() || text.empty()) return {};
    TextSettings s = Settings();
    s.wrapWidth = wrapWidth;
    // A separate layout is measured, so asking for another wrap width leaves the cached one
    // untouched.
    TextLayout measure;
    measure.Build(text, s, Graphics::Fonts(), {0.0f, 0.0f, wrapWidth, 0.0f});
    return measure.PreferredSize() * (1.0f / kReferencePixelsPerUnit);
}

Rect TextRenderer::WorldBounds() {
    if (!Graphics::Installed()) return {};
    Layout();
    Rect b = layout_.Bounds();
    float k = 1.0f / kReferencePixelsPerUnit;
    return BoundsOf(GetTransform(), {b.x * k, b.y * k, b.width * k, b.height * k});
}

}  // namespace harrow
