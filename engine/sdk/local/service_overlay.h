// The screens of the stand-in services, built from the engine's widgets on a canvas of their own in the
// persistent scene, so that they outlive scene changes and lie over every screen of the game. A modal one covers
// the screen with a dimming blocker: the pointer router hands the game beneath no press while it is up, the
// pointer-over-UI test says the pointer is taken, and playtest sees the game's controls as covered. Owned by the
// view that shows it; the objects go with it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/ui/control.h"

namespace harrow {

class Button;
class Image;
class Rectangle;
class SceneObject;
class Text;

// Takes every press that lands on it and does nothing with it; reported to tests as a control without text.
class TouchBlocker : public Control {
public:
    uint32_t PointerKinds() const override;
};

// Where a rectangle sits in its parent: anchored at `anchor` (fractions of the parent), its pivot there too.
struct Placement {
    Vector2 anchor{0.5f, 0.5f};
    Vector2 position;
    Vector2 size;
};

struct TextStyle {
    float size = 46.0f;
    Color color = Color::White();
    bool body = false;
    bool outline = true;
};

inline const Color kInk = Color::Hex(0x24142b);
inline const Color kCream = Color::Hex(0xfff1d0);
inline const Color kGold = Color::Hex(0xffc533);

class ServiceOverlay {
public:
    // Canvas sort orders: above any screen of the game.
    static constexpr int kBannerOrder = 30000;
    static constexpr int kModalOrder = 30001;

    ServiceOverlay(std::string name, int sortOrder, bool modal);
    ~ServiceOverlay();
    ServiceOverlay(const ServiceOverlay&) = delete;
    ServiceOverlay& operator=(const ServiceOverlay&) = delete;

    // Builds the canvas on first use; false when the scenes are gone (the process is ending).
    bool Ensure();
    bool Built() const;
    void SetVisible(bool visible);
    Rectangle& Root();

    Rectangle& AddRect(Rectangle& parent, std::string name, const Placement& at);
    // A sprite from the services' art, nine-sliced; a flat colour without art or when drawing is not set up.
    Image& AddImage(Rectangle& parent, std::string name, const Placement& at, std::string_view art,
                    Color color = Color::White());
    Text& AddText(Rectangle& parent, std::string name, const Placement& at, std::string text, const TextStyle& style);
    Button& AddButton(Rectangle& parent, std::string name, const Placement& at, std::string_view art, std::string label,
                      std::function<void()> onClick);

private:
    std::string name_;
    int sortOrder_;
    bool modal_;
    Ref<SceneObject> root_;
};

}  // namespace harrow
