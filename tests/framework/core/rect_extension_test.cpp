/*
 * Checks the geometry helpers for rectangles and images: sizing from a sprite, corners and centre
 * from pivot and position, and the offset that scrolls an item into view. MakeRect creates an
 * object whose transform is a Rectangle, and MakeImage puts an image on such an object. Most
 * checks look at both the value a helper returns and the state it leaves on the rectangle.
 */
#include <memory>

#include "framework/core/helpers/component_extension.h"
#include "tests/framework/core/core_fixture.h"

namespace harrow {
namespace {

class RectExtensionTest : public CoreTest {
protected:
    Rectangle& MakeRect(const char* name, Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
        SceneObject& object = CreateObjectWith(name, std::make_unique<Rectangle>(), nullptr);
        // The cast holds because the object was created with a Rectangle as its transform just
        // above.
        auto& rect = static_cast<Rectangle&>(object.GetTransform());
        rect.SetSizeDelta(size);
        rect.SetPivot(pivot, false);
        return rect;
    }
    Image& MakeImage(Sprite* sprite) {
        Image& image = MakeRect("Icon", {10, 10}).Owner().AddComponent<Image>();
        image.SetSprite(sprite);
        return image;
    }

    // A member of the fixture, because images are given its address and must not outlive it. Its
    // 2:1 shape makes the expected heights easy to follow.
    Sprite wide{"wide", nullptr, Rect{0, 0, 100, 50}, SpriteSettings{}};
};

TEST_F(RectExtensionTest, ImagesAreSizedFromTheirSpritesPixels) {
    EXPECT_EQ(ComponentExtension::NativeSize(wide), (Vector2{100, 50}));
    struct Case {
        float width;
        bool preferNative;
        Vector2 expected;
    };
    // Height follows the sprite's ratio: width 200 gives 200 x 100. With preferNative a width
    // above the sprite's own 100 falls back to 100 x 50, while a smaller width still shrinks it to
    // 50 x 25.
    for (Case c : {Case{200, false, {200, 100}}, Case{200, true, {100, 50}}, Case{50, false, {50, 25}},
                   Case{50, true, {50, 25}}}) {
        Image& image = MakeImage(&wide);
        EXPECT_EQ(ComponentExtension::SketchByWidth(image, c.width, c.preferNative), c.expected) << c.width;
        EXPECT_EQ(image.Rect().SizeDelta(), c.expected) << c.width;
    }
    Image& clamped = MakeImage(&wide);
    // Each axis is capped by itself: the width 100 is cut to 80, the height 50 already fits, and
    // the ratio is not kept.
    EXPECT_EQ(ComponentExtension::SetNativeSize(clamped, {80, 80}), (Vector2{80, 50}));
    EXPECT_EQ(clamped.Rect().SizeDelta(), (Vector2{80, 50}));

    Image& blank = MakeImage(nullptr);
    // Without a sprite there is no ratio to follow, so the result is zero and the rectangle keeps
    // its 10 x 10. SetNativeSize returns the given limit instead.
    EXPECT_EQ(ComponentExtension::SketchByWidth(blank, 200, false), (Vector2{}));
    EXPECT_EQ(blank.Rect().SizeDelta(), (Vector2{10, 10}));
    EXPECT_EQ(ComponentExtension::SetNativeSize(blank, {80, 80}), (Vector2{80, 80}));

    blank.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    ComponentExtension::SetAlpha(blank, 0.25f);
    EXPECT_EQ(blank.GetColor(), (Color{0.2f, 0.4f, 0.6f, 0.25f}));
}

TEST_F(RectExtensionTest, CornersAndCentreFollowThePivot) {
    struct Case {
        Vector2 pivot;
        Vector2 topRight;
        Vector2 botLeft;
        Vector2 center;
    };
    // A 100 x 40 rectangle whose pivot sits at (10, 10).
    for (Case c : {Case{{0.5f, 0.5f}, {60, 30}, {-40, -10}, {10, 10}}, Case{{0, 0}, {110, 50}, {10, 10}, {60, 30}},
                   Case{{1, 0.5f}, {10, 30}, {-90, -10}, {-40, 10}}}) {
        Rectangle& rect = MakeRect("Panel", {100, 40}, c.pivot);
        rect.SetAnchoredPosition({10, 10});
        EXPECT_EQ(TransformExtension::TopRight(rect), c.topRight) << c.pivot.x;
        EXPECT_EQ(TransformExtension::BotLeft(rect), c.botLeft) << c.pivot.x;
        EXPECT_EQ(TransformExtension::Center(rect), c.center) << c.pivot.x;
        Rect box = TransformExtension::Bounds(rect);
        EXPECT_EQ(box.Center(), c.center);
        EXPECT_EQ(box.Size(), (Vector2{100, 40}));
    }
    Rectangle& moved = MakeRect("Row", {10, 10});
    moved.SetAnchoredPosition({3, 7});
    TransformExtension::SetX(moved, -5);
    EXPECT_EQ(moved.AnchoredPosition(), (Vector2{-5, 7}));
}

TEST_F(RectExtensionTest, TheScrollOffsetBringsTheItemIntoView) {
    Rectangle& content = MakeRect("Content", {400, 1000}, {0.5f, 1.0f});
    Rectangle& item = MakeRect("Item", {400, 100});
    item.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    // The item's centre lies 350 below the content's top edge, so the content has to move up by
    // 350: the sign turns around.
    item.SetAnchoredPosition({0, -350});
    // 400 x 0 and 1000 x 0.5 from the pivot, the item's offset undone, 1000 x 0.5 from its anchor.
    EXPECT_EQ(TransformExtension::CovertAnchoredPosFromChildToParent(item, content), (Vector2{0, 350}));
}

}  // namespace
}  // namespace harrow
