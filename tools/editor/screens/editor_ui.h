// Builds the editors' plain, dense controls from the shared UI templates: buttons, labels, inputs, dropdowns,
// toggles and popup frames placed at fixed reference-pixel rectangles from a parent's top left. The editor
// screens own what it makes; handlers are tied to the screen's life.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace harrow {

class Button;
class Dropdown;
class Image;
class Rectangle;
class Sprite;
class Text;
class TextInput;
class Transform;

// x, y from the parent's top left, in reference pixels.
struct Box {
    float x = 0, y = 0, w = 0, h = 0;
};

class EditorUi {
public:
    // `owner` ties every handler to its life.
    explicit EditorUi(const Component& owner) : owner_(&owner) {}

    static constexpr float kFont = 24.0f;
    static constexpr float kRow = 44.0f;

    // A frame with a title; hidden until shown.
    Rectangle& Popup(Transform& parent, const std::string& name, Box box, const std::string& title) const;
    // A plain container (no picture) for rows that are rebuilt.
    Rectangle& Group(Transform& parent, const std::string& name, Box box) const;
    // A clipped, vertically scrolling area; rows go into the returned content, which SetContentHeight sizes.
    Rectangle& Scroll(Transform& parent, const std::string& name, Box box) const;
    static void SetContentHeight(Rectangle& content, float height);
    Rectangle& Well(Transform& parent, Box box) const;
    // A full-width well of one row at the bottom of the screen, whatever its shape.
    Rectangle& StatusLine(Transform& canvas) const;
    Button& MakeButton(Transform& parent, const std::string& label, Box box, std::function<void()> onClick,
                       const char* look = "Ui/ButtonGrey") const;
    // A button with a picture above its label; without a picture, a plain button.
    Button& PictureButton(Transform& parent, const std::string& label, Sprite* picture, Box box,
                          std::function<void()> onClick) const;
    // Puts a picture at the button's left end and its label beside it; nothing without a picture.
    void LeadPicture(Button& button, Sprite* picture) const;
    // A picture that keeps its proportions and takes no presses.
    Image& Picture(Transform& parent, Sprite* picture, Box box) const;
    Text& Label(Transform& parent, const std::string& text, Box box, bool left = true) const;
    TextInput& Input(Transform& parent, Box box, const std::string& text,
                     std::function<void(const std::string&)> onChange) const;
    Dropdown& Choice(Transform& parent, Box box, std::vector<std::string> options, int value,
                     std::function<void(int)> onChange) const;
    Button& Check(Transform& parent, const std::string& label, Box box, bool on,
                  std::function<void(bool)> onChange) const;

    static void SetLabel(Button& button, const std::string& text);
    // The text of a button made here.
    static Text* LabelOf(Button& button);
    static void SetTitle(Rectangle& popup, const std::string& text);
    static void Tint(Rectangle& rect, Color color);
    // Destroys every child at the frame's end; their handlers stop at once.
    static void ClearChildren(Transform& parent);

private:
    const Component* owner_;
};

void Show(Transform& t, bool shown);
bool Shown(const Transform& t);

}  // namespace harrow
