/*
 * Searches scene hierarchies by name, sizes images from their sprites, and does the arithmetic for
 * transforms and UI rectangles. The image functions write the rectangle's size delta and return
 * what they wrote. The rectangle functions build on BotLeft: Center adds half the size to it, and
 * Bounds is laid out around Center.
 */
#include "framework/core/helpers/component_extension.h"

#include <algorithm>

namespace harrow {

SceneObject* ComponentExtension::FindChildObject(SceneObject& root, std::string_view name, bool contain) {
    if (contain ? Contains(root.Name(), name) : root.Name() == name) return &root;
    // Depth first: a match deep under the first child wins over the second child itself.
    for (Transform* child : root.GetTransform().Children()) {
        if (SceneObject* found = FindChildObject(child->Owner(), name, contain)) return found;
    }
    return nullptr;
}

Vector2 ComponentExtension::SketchByWidth(Image& image, float width, bool preferNative) {
    const Sprite* sprite = image.GetSprite();
    if (!sprite) return {};
    Vector2 native = NativeSize(*sprite);
    // A 200x100 sprite at width 300 becomes 300x150, or stays 200x100 with preferNative. A sprite
    // wider than the width is scaled down either way.
    Vector2 size = preferNative && native.x < width ? native : Vector2{width, native.y * width / native.x};
    image.Rect().SetSizeDelta(size);
    return size;
}

Vector2 ComponentExtension::SetNativeSize(Image& image, Vector2 max) {
    const Sprite* sprite = image.GetSprite();
    Vector2 size = max;
    if (sprite) {
        Vector2 native = NativeSize(*sprite);
        // Each axis is cut on its own: 400x100 with a max of 200x200 gives 200x100.
        size = {std::min(native.x, max.x), std::min(native.y, max.y)};
    }
    image.Rect().SetSizeDelta(size);
    return size;
}

Transform& TransformExtension::SetPosX(Transform& t, float x) {
    Vector3 p = t.Position();
    // The position is written back whole, so the other two world coordinates keep their values.
    t.SetPosition({x, p.y, p.z});
    return t;
}

Transform& TransformExtension::SetPosY(Transform& t, float y) {
    Vector3 p = t.Position();
    t.SetPosition({p.x, y, p.z});
    return t;
}

Transform& TransformExtension::SetPosZ(Transform& t, float z) {
    Vector3 p = t.Position();
    t.SetPosition({p.x, p.y, z});
    return t;
}

void TransformExtension::SetX(Rectangle& rect, float x) {
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

Vector2 TransformExtension::TopRight(const Rectangle& rect) {
    // The pivot is the fraction of the size lying left of and below the anchored position. At (10,
    // 0) with size 100x40 and pivot (0.5, 0.5), this gives (60, 20) and BotLeft gives (-40, -20).
    return rect.AnchoredPosition() + Vector2::Scale(Vector2{1, 1} - rect.Pivot(), rect.Size());
}

Vector2 TransformExtension::BotLeft(const Rectangle& rect) {
    return rect.AnchoredPosition() - Vector2::Scale(rect.Pivot(), rect.Size());
}

Vector2 TransformExtension::Center(const Rectangle& rect) {
    return BotLeft(rect) + rect.Size() / 2.0f;
}

harrow::Rect TransformExtension::Bounds(const Rectangle& rect) {
    Vector2 size = rect.Size();
    Vector2 centre = Center(rect);
    return {centre.x - size.x / 2.0f, centre.y - size.y / 2.0f, size.x, size.y};
}

Vector2 TransformExtension::CovertAnchoredPosFromChildToParent(const Rectangle& item, const Rectangle& content) {
    const Vector2 half{0.5f, 0.5f};
    Vector2 size = content.Size();
    // Content 1000 high with pivot y 1, and an item anchored at the top (anchor y 1) at y -300,
    // give 500 + 300 - 500 = 300, so the content moves up by 300.
    return Vector2::Scale(size, content.Pivot() - half) - item.AnchoredPosition() -
           Vector2::Scale(size, item.AnchorMax() - half);
}

}  // namespace harrow
