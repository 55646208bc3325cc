/*
 * Makes the editors' popups, buttons, fields and lists in code. Most makers create an object from
 * a template or as a bare rectangle, place it by a box measured from the parent's top left corner,
 * and return a reference to the part the caller goes on with. The scene holds the objects, so such
 * a reference lasts only until ClearChildren or another destroy removes them. Callbacks are
 * registered under owner_, and an empty one is allowed.
 */
#include "tools/editor/screens/editor_ui.h"

#include <algorithm>
#include <memory>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/scroll_bar.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/rectangle.h"
#include "engine/ui/mask.h"
#include "engine/ui/text/text.h"
#include "engine/ui/text/text_input.h"

namespace harrow {
namespace {

// When the template can't be loaded, a bare rectangle named after its path takes its place, so
// there is still something to position.
SceneObject& Make(const char* templatePath, Transform& parent) {
    Ref<SceneObject> source = Resources::Load<SceneObject>(templatePath);
    if (!source) return CreateObjectWith(templatePath, std::make_unique<Rectangle>(), &parent, nullptr);
    return Instantiate(*source, &parent);
}

// Boxes count y downwards while the interface counts it upwards, hence the minus: a box at (20,
// 56) is anchored at (20, -56).
void Place(Rectangle& rect, Box box) {
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f}, false);
    rect.SetSizeDelta({box.w, box.h});
    rect.SetAnchoredPosition({box.x, -box.y});
}

// The cast is to a reference, so an object whose transform is not a Rectangle throws
// std::bad_cast.
Rectangle& RectOf(SceneObject& object) {
    return dynamic_cast<Rectangle&>(object.GetTransform());
}

// Small type, and labels that use nearly the whole control.
void Dense(SceneObject& object) {
    for (Text* text : object.GetComponentsInChildren<Text>(true)) {
        text->SetFontSize(EditorUi::kFont);
        auto* rect = dynamic_cast<Rectangle*>(&text->GetTransform());
        // Only button labels that stretch to the right edge are resized; other texts just get the
        // font size. For a stretched label the size is relative to its parent, so -12 means 12
        // narrower than the button.
        if (rect && rect->AnchorMax().x == 1.0f && object.GetComponent<Button>()) {
            rect->SetSizeDelta({-12.0f, -6.0f});
            rect->SetAnchoredPosition({0.0f, 2.0f});
        }
    }
}

// The open list at least as wide as its longest choice needs, with rows of the editors' height.
void FitList(Dropdown& dropdown, float width) {
    constexpr float kMinListWidth = 260.0f;
    if (Rectangle* list = dropdown.list.TryGet()) {
        // Adds only what the control lacks of 260: a width of 100 adds 160, and a width of 300
        // adds nothing.
        list->SetSizeDelta({std::max(0.0f, kMinListWidth - width), list->SizeDelta().y});
    }
    Rectangle* item = dropdown.itemTemplate.TryGet();
    if (!item) return;
    // The rows are 16 narrower than the list: 244 for a control 100 wide, 284 for one 300 wide.
    item->SetSizeDelta({std::max(width, kMinListWidth) - 16.0f, EditorUi::kRow});
    for (Transform* child : item->Children()) {
        auto* rect = dynamic_cast<Rectangle*>(child);
        if (!rect) continue;
        // The tick mark keeps a fixed square, while the row's other parts are sized relative to
        // the row and leave 50 units free.
        if (child->Owner().Name() == "Check") {
            rect->SetSizeDelta({24.0f, 24.0f});
            rect->SetAnchoredPosition({20.0f, 0.0f});
        } else {
            rect->SetSizeDelta({-50.0f, 0.0f});
            rect->SetAnchoredPosition({18.0f, 0.0f});
        }
    }
}

}  // namespace

// The popup starts hidden, so it can be filled before it is shown. Its title is an ordinary child
// found by the name "Title", so ClearChildren removes it along with the rest.
Rectangle& EditorUi::Popup(Transform& parent, const std::string& name, Box box, const std::string& title) const {
    SceneObject& object = Make("Ui/Panel", parent);
    object.SetName(name);
    Rectangle& rect = RectOf(object);
    Place(rect, box);
    Label(rect, title, {20, 12, box.w - 40, 36}).Owner().SetName("Title");
    object.SetActive(false);
    return rect;
}

// A bare rectangle with no picture, for moving or hiding several controls together.
Rectangle& EditorUi::Group(Transform& parent, const std::string& name, Box box) const {
    SceneObject& object = CreateObjectWith(name, std::make_unique<Rectangle>(), &parent, nullptr);
    Rectangle& rect = RectOf(object);
    Place(rect, box);
    return rect;
}

// Returns the content, not the view around it: rows are added to the content, and its parent is
// the view whose box clips them. SetContentHeight depends on that parent.
Rectangle& EditorUi::Scroll(Transform& parent, const std::string& name, Box box) const {
    SceneObject& view = CreateObjectWith(name + "View", std::make_unique<Rectangle>(), &parent, nullptr);
    Place(RectOf(view), box);
    // A clear picture so that drags and the wheel over empty rows reach the scroll view.
    view.AddComponent<Image>().color = Color{1.0f, 1.0f, 1.0f, 0.0f};
    // The mask cuts rows off at the view's box without drawing its own picture.
    view.AddComponent<Mask>().showGraphic = false;
    auto& scroll = view.AddComponent<ScrollView>();
    scroll.horizontal = false;
    scroll.movementType = ScrollMovement::Clamped;
    SceneObject& content = CreateObjectWith(name, std::make_unique<Rectangle>(), &view.GetTransform(), nullptr);
    Rectangle& rect = RectOf(content);
    Place(rect, {0, 0, box.w, box.h});
    scroll.content = &rect;
    return rect;
}

// The content is never made shorter than the view. In a view 760 high, 132 units of rows give 760
// and 880 give 880.
void EditorUi::SetContentHeight(Rectangle& content, float height) {
    const float shown = content.Parent() ? dynamic_cast<Rectangle&>(*content.Parent()).SizeDelta().y : height;
    content.SetSizeDelta({content.SizeDelta().x, std::max(height, shown)});
}

Rectangle& EditorUi::Well(Transform& parent, Box box) const {
    SceneObject& object = Make("Ui/Well", parent);
    Rectangle& rect = RectOf(object);
    Place(rect, box);
    return rect;
}

Rectangle& EditorUi::StatusLine(Transform& canvas) const {
    constexpr float kHeight = 40.0f;
    Rectangle& rect = Well(canvas, {0, 0, 0, kHeight});
    // Well has anchored the line at the top left, so this has to come after it. With anchors at
    // both sides, a width of 0 means the full width of the canvas.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect.SetPivot({0.0f, 0.0f}, false);
    rect.SetSizeDelta({0.0f, kHeight});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

// The object is named after its label, and look is the path of the template to copy.
Button& EditorUi::MakeButton(Transform& parent, const std::string& label, Box box, std::function<void()> onClick,
                             const char* look) const {
    SceneObject& object = Make(look, parent);
    object.SetName(label);
    Dense(object);
    Place(RectOf(object), box);
    Button* button = object.GetComponent<Button>();
    SetLabel(*button, label);
    button->clicked.Add(owner_, [fn = std::move(onClick)] {
        if (fn) fn();
    });
    return *button;
}

// The label gets the lowest 30 units and the picture the space above. At a height of 120 the label
// gives up 90 and moves down by 45, and the picture is 82 high. Without a picture it stays a plain
// button.
Button& EditorUi::PictureButton(Transform& parent, const std::string& label, Sprite* picture, Box box,
                                std::function<void()> onClick) const {
    Button& button = MakeButton(parent, label, box, std::move(onClick));
    if (!picture) return button;
    constexpr float kLabelHeight = 30.0f;
    for (Text* text : button.Owner().GetComponentsInChildren<Text>(true)) {
        if (auto* rect = dynamic_cast<Rectangle*>(&text->GetTransform())) {
            rect->SetSizeDelta({-12.0f, -(box.h - kLabelHeight)});
            rect->SetAnchoredPosition({0.0f, -(box.h - kLabelHeight) / 2.0f});
        }
    }
    Picture(button.GetTransform(), picture, {6.0f, 6.0f, box.w - 12.0f, box.h - kLabelHeight - 8.0f});
    return button;
}

// Puts a square picture at the left and moves the label out of its way. A button 40 high gets a
// picture of 34, and its label loses 46 in width and moves 20 to the right. A null picture leaves
// the button as it is.
void EditorUi::LeadPicture(Button& button, Sprite* picture) const {
    auto* rect = dynamic_cast<Rectangle*>(&button.GetTransform());
    if (!picture || !rect) return;
    const float side = rect->SizeDelta().y - 6.0f;
    for (Text* text : button.Owner().GetComponentsInChildren<Text>(true)) {
        if (auto* r = dynamic_cast<Rectangle*>(&text->GetTransform())) {
            r->SetSizeDelta({-(side + 12.0f), -6.0f});
            r->SetAnchoredPosition({(side + 6.0f) / 2.0f, 2.0f});
        }
    }
    Picture(*rect, picture, {3.0f, 3.0f, side, side});
}

Image& EditorUi::Picture(Transform& parent, Sprite* picture, Box box) const {
    SceneObject& object = CreateObjectWith("Picture", std::make_unique<Rectangle>(), &parent, nullptr);
    Place(RectOf(object), box);
    auto& image = object.AddComponent<Image>();
    image.SetSprite(picture);
    image.preserveAspect = true;
    // Presses pass through the picture to the button below it.
    image.raycastTarget = false;
    return image;
}

Text& EditorUi::Label(Transform& parent, const std::string& text, Box box, bool left) const {
    SceneObject& object = Make("Ui/Body", parent);
    Place(RectOf(object), box);
    Text* label = object.GetComponent<Text>();
    label->SetFontSize(kFont);
    label->alignment = left ? TextAlignment::MiddleLeft : TextAlignment::MiddleCenter;
    label->SetText(text);
    return *label;
}

TextInput& EditorUi::Input(Transform& parent, Box box, const std::string& text,
                           std::function<void(const std::string&)> onChange) const {
    SceneObject& object = Make("Ui/TextInput", parent);
    Dense(object);
    Place(RectOf(object), box);
    TextInput* input = object.GetComponent<TextInput>();
    // The text is set before the callback is added, so filling the field does not report a change.
    input->SetText(text);
    input->valueChanged.Add(owner_, [fn = std::move(onChange)](const std::string& value) {
        if (fn) fn(value);
    });
    return *input;
}

Dropdown& EditorUi::Choice(Transform& parent, Box box, std::vector<std::string> options, int value,
                           std::function<void(int)> onChange) const {
    SceneObject& object = Make("Ui/Dropdown", parent);
    Dense(object);
    Place(RectOf(object), box);
    Dropdown* dropdown = object.GetComponent<Dropdown>();
    // A narrow caption left of a small arrow, so short boxes still read.
    if (Text* caption = dropdown->captionText.TryGet()) {
        auto& rect = dynamic_cast<Rectangle&>(caption->GetTransform());
        rect.SetSizeDelta({-44.0f, -6.0f});
        rect.SetAnchoredPosition({-16.0f, 2.0f});
    }
    for (Transform* child : object.GetTransform().Children()) {
        if (child->Owner().Name() != "Arrow") continue;
        auto& rect = dynamic_cast<Rectangle&>(*child);
        rect.SetSizeDelta({20.0f, 14.0f});
        rect.SetAnchoredPosition({-18.0f, 2.0f});
    }
    FitList(*dropdown, box.w);
    // The options go in before the value, which is an index into them. The value is set without
    // notifying, so only a later choice reaches onChange.
    dropdown->SetOptions(std::move(options));
    dropdown->SetValueWithoutNotify(value);
    dropdown->valueChanged.Add(owner_, [fn = std::move(onChange)](int index) {
        if (fn) fn(index);
    });
    return *dropdown;
}

// The button keeps its own state, started from on, and does not follow later changes made
// elsewhere to the value it stands for. "Open" starts as "Open: no"; a press makes it "Open: yes"
// and calls onChange with true.
Button& EditorUi::Check(Transform& parent, const std::string& label, Box box, bool on,
                        std::function<void(bool)> onChange) const {
    // A button that names its state reads better in a dense row than a box with a label beside it.
    auto state = std::make_shared<bool>(on);
    auto text = [label](bool value) { return label + (value ? ": yes" : ": no"); };
    Button& button = MakeButton(parent, text(on), box, {});
    // MakeButton named the object after the text with its state, so it is renamed to the part that
    // does not change.
    button.Owner().SetName(label);
    Ref<Button> self(&button);
    button.clicked.Add(owner_, [state, text, self, fn = std::move(onChange)] {
        *state = !*state;
        // The label is updated before the callback, which may rebuild the popup and destroy this
        // button.
        if (self) SetLabel(*self, text(*state));
        if (fn) fn(*state);
    });
    return button;
}

// Writes to every text under the button, including inactive ones, so a button with several texts
// shows the same words in each.
void EditorUi::SetLabel(Button& button, const std::string& text) {
    for (Text* label : button.Owner().GetComponentsInChildren<Text>(true)) label->SetText(text);
}

// Null when the button has no text.
Text* EditorUi::LabelOf(Button& button) {
    return button.Owner().GetComponentInChildren<Text>(true);
}

// Does nothing for a rectangle without a picture.
void EditorUi::Tint(Rectangle& rect, Color color) {
    if (Image* image = rect.Owner().GetComponent<Image>()) image->color = color;
}

void EditorUi::ClearChildren(Transform& parent) {
    // A copy, because destroying children may change the parent's own list during the loop.
    const std::vector<Transform*> children = parent.Children();
    for (Transform* child : children) {
        // Hiding comes first so that the child leaves the screen at once, whenever Destroy takes
        // effect.
        child->Owner().SetActive(false);
        Destroy(child->Owner());
    }
}

// Only the first child named "Title" is written. A popup whose children were cleared has none, and
// the call then does nothing.
void EditorUi::SetTitle(Rectangle& popup, const std::string& text) {
    for (Transform* child : popup.Children()) {
        if (child->Owner().Name() != "Title") continue;
        if (Text* label = child->Owner().GetComponent<Text>()) label->SetText(text);
        return;
    }
}

void Show(Transform& t, bool shown) {
    t.Owner().SetActive(shown);
}

// Reads the object's own flag, so a popup under a hidden parent still counts as shown.
bool Shown(const Transform& t) {
    return t.Owner().ActiveSelf();
}

}  // namespace harrow
