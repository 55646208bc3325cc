// The components a camera draws: sprites and world text. A renderer is listed while it is active and enabled;
// each frame every camera asks the listed renderers of its layers to add themselves to its DrawList. Larger z
// (from the transform) lies farther and is drawn first and sortingOrder breaks ties, unless the camera sorts along
// an axis (Camera::sortAxis), where sortingOrder is a layer.
#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/math/color.h"
#include "engine/render/device/draw_list.h"
#include "engine/render/images/sprite.h"
#include "engine/render/text/text_layout.h"
#include "engine/scene/component.h"

namespace harrow {

class Renderer : public Component {
public:
    FIELDS(sortingOrder)

    // Adds this renderer's quads; `worldToView` maps world units into the list's view.
    virtual void Submit(DrawList& list, const Affine2& worldToView) = 0;
    // Where it lies in the world, for culling and for tests that look at the screen.
    virtual Rect WorldBounds() = 0;
    // By depth alone.
    DrawOrder Order() const;
    // Its place in `list`: by depth, or by its sorting order as a layer and then along the list's sort axis.
    DrawOrder Order(const DrawList& list) const;

    static const std::vector<Renderer*>& Listed();

    int sortingOrder = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Where it stands in the listed renderers; -1 while not listed.
    int listedSlot_ = -1;
};

enum class SpriteDrawMode { Simple = 0, Sliced = 1 };

class SpriteRenderer : public Renderer {
public:
    FIELDS_WITH_BASE(Renderer, sprite, color, darkColor, useDarkColor, flipX, flipY, drawMode, size, grey, additive)

    void Submit(DrawList& list, const Affine2& worldToView) override;
    Rect WorldBounds() override;
    // The drawn size in world units: `size` when set, else the sprite's own.
    Vector2 DrawnSize() const;

    Ref<Sprite> sprite;
    Color color = Color::White();
    Color darkColor = Color::Black();
    bool useDarkColor = false;
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vector2 size;
    bool grey = false;
    bool additive = false;
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Text in the world (damage numbers, speech, labels on the map). Sizes are reference pixels, 100 a world unit;
// the box is centred on the object, `width` wide (0: as wide as the text).
class TextRenderer : public Renderer {
public:
    FIELDS_WITH_BASE(Renderer, text, fontSize, color, anchor, width, bold, outline, shadow, richText, useGradient,
                     gradientTop, gradientBottom)

    void Submit(DrawList& list, const Affine2& worldToView) override;
    Rect WorldBounds() override;
    // The text as a reader sees it, without tags.
    const std::string& PlainText();
    void SetText(std::string value);
    // Width of the longest line and height of all lines, in world units, when laid out wrapping at wrapWidth
    // reference pixels (0: unwrapped); zero without graphics.
    Vector2 PreferredSize(float wrapWidth);

    std::string text;
    float fontSize = 46.0f;
    Color color = Color::White();
    TextAnchor anchor = TextAnchor::MiddleCenter;
    float width = 0.0f;
    bool bold = true;
    bool outline = true;
    bool shadow = true;
    bool richText = true;
    bool useGradient = false;
    Color gradientTop = Color::White();
    Color gradientBottom = Color::White();

private:
    void Layout();
    TextSettings Settings() const;

    TextLayout layout_;
    std::string laidOut_;
    bool laid_ = false;
    uint64_t settingsHash_ = 0;
};

}  // namespace harrow
