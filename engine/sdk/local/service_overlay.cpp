/*
 * Builds a canvas in the persistent scene and hangs rectangles, images, texts and buttons on it.
 * Ensure has to come before Root, which reads the object that Ensure made. The helpers rest on one
 * another: AddButton uses AddImage and AddText, and these use AddRect, which creates and places
 * the object. Showing and hiding switch the root object's active flag, and the destructor takes
 * the root away.
 */
#include "engine/sdk/local/service_overlay.h"

#include <memory>

#include "engine/assets/resources.h"
#include "engine/render/device/graphics.h"
#include "engine/render/images/sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/canvas_scaler.h"
#include "engine/ui/layout/rectangle.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/text/text.h"

namespace harrow {
namespace {

constexpr char kArtFolder[] = "Art/Services/";
constexpr float kBlockerAlpha = 0.86f;

// Both anchors on one point make the size delta the full size instead of an addition to the
// parent's. With anchor {0.5, 0}, position {-200, 40} and size {320, 120}, the rectangle's bottom
// lies 40 above the parent's bottom and its sides run from 360 to 40 left of the parent's middle.
void Place(Rectangle& r, const Placement& at) {
    r.SetAnchors(at.anchor, at.anchor);
    r.SetPivot(at.anchor, false);
    r.SetAnchoredPosition(at.position);
    r.SetSizeDelta(at.size);
}

// Anchors on opposite corners with a zero size delta keep the rectangle as large as its parent,
// also when the parent changes size.
void Stretch(Rectangle& r) {
    r.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    r.SetPivot({0.5f, 0.5f}, false);
    r.SetAnchoredPosition({});
    r.SetSizeDelta({});
}

}  // namespace

uint32_t TouchBlocker::PointerKinds() const {
    return kPointerDown | kPointerUp | kPointerClick | kPointerDrag | kPointerScroll;
}

ServiceOverlay::ServiceOverlay(std::string name, int sortOrder, bool modal)
    : name_(std::move(name)), sortOrder_(sortOrder), modal_(modal) {}

ServiceOverlay::~ServiceOverlay() {
    if (SceneObject* root = root_.TryGet()) {
        // Off at once, so that nothing on it is pressed before the end of the frame takes it.
        root->SetActive(false);
        Destroy(*root);
    }
}

bool ServiceOverlay::Built() const {
    return static_cast<bool>(root_);
}

bool ServiceOverlay::Ensure() {
    // Repeated calls keep the canvas that stands, so nothing is added to the root twice.
    if (root_) return true;
    SceneObject& root = CreateObjectWith(name_, std::make_unique<Rectangle>(), nullptr, &Scenes::Persistent());
    root.AddComponent<CanvasScaler>();
    root.AddComponent<Canvas>().sortOrder = sortOrder_;
    // Stored before the blocker is made, because Root() reads it.
    root_ = &root;
    if (modal_) {
        // The blocker is the root's first child, ahead of whatever the owner adds later. Its empty
        // placement is replaced at once by Stretch.
        Rectangle& blocker = AddRect(Root(), "Blocker", {});
        Stretch(blocker);
        blocker.Owner().AddComponent<Image>().SetColor(kInk.WithAlpha(kBlockerAlpha));
        blocker.Owner().AddComponent<TouchBlocker>();
    }
    return true;
}

void ServiceOverlay::SetVisible(bool visible) {
    SceneObject* root = root_.TryGet();
    if (!root || root->ActiveSelf() == visible) return;
    // Without a router nothing would reach the buttons; one that the scene has is enough.
    if (visible && !PointerRouter::Current() && !root->GetComponent<PointerRouter>()) {
        // The component test above covers a root that already got a router on an earlier showing
        // while none is current now.
        root->AddComponent<PointerRouter>();
    }
    root->SetActive(visible);
}

// Needs a standing canvas, as the pointer is not tested here. The cast holds because Ensure
// creates the object with a Rectangle as its transform.
Rectangle& ServiceOverlay::Root() {
    return static_cast<Rectangle&>(root_.TryGet()->GetTransform());
}

Rectangle& ServiceOverlay::AddRect(Rectangle& parent, std::string name, const Placement& at) {
    SceneObject& o = CreateObjectWith(std::move(name), std::make_unique<Rectangle>(), &parent);
    auto& r = static_cast<Rectangle&>(o.GetTransform());
    Place(r, at);
    return r;
}

Image& ServiceOverlay::AddImage(Rectangle& parent, std::string name, const Placement& at, std::string_view art,
                                Color color) {
    Rectangle& r = AddRect(parent, std::move(name), at);
    auto& image = r.Owner().AddComponent<Image>();
    image.SetColor(color);
    image.imageType = ImageType::Sliced;
    // The art name is relative to the services' folder: "panel" loads "Art/Services/panel". When
    // this is skipped, the image keeps just its colour.
    if (Graphics::Installed() && !art.empty())
        image.sprite = Resources::Load<Sprite>(std::string(kArtFolder) + std::string(art));
    return image;
}

Text& ServiceOverlay::AddText(Rectangle& parent, std::string name, const Placement& at, std::string text,
                              const TextStyle& style) {
    Rectangle& r = AddRect(parent, std::move(name), at);
    auto& t = r.Owner().AddComponent<Text>();
    t.SetText(std::move(text));
    t.fontSize = style.size;
    t.SetColor(style.color);
    t.outline = style.outline;
    // One style flag drives both effects, so a text without an outline has no shadow either.
    t.shadow = style.outline;
    t.wrap = true;
    if (style.body) t.font = std::string(kBodyFont);
    return t;
}

// Image and Button share one object, and the label is a child of it. The label's box is 40
// narrower and 30 lower than the button: a button of 320 by 120 gets a label area of 280 by 90.
Button& ServiceOverlay::AddButton(Rectangle& parent, std::string name, const Placement& at, std::string_view art,
                                  std::string label, std::function<void()> onClick) {
    Image& face = AddImage(parent, std::move(name), at, art);
    auto& button = face.Owner().AddComponent<Button>();
    button.targetGraphic = &face;
    button.clicked.Add(&button, std::move(onClick));
    // The label sits on the face, above the lip at the bottom.
    AddText(face.Rect(), "Label", {{0.5f, 0.5f}, {0.0f, 6.0f}, {at.size.x - 40.0f, at.size.y - 30.0f}},
            std::move(label), {});
    return button;
}

}  // namespace harrow
