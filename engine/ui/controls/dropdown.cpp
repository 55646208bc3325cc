/*
 * Opens a list by moving it to the root of the hierarchy above a blocker and filling it with
 * copies of a template row, then undoes all of that on closing. Show saves the list's place in
 * home_, and Hide puts it back from there. Clicking a row, pressing the blocker, the back key and
 * disabling the dropdown all end in Hide, which does nothing when the list is closed.
 */
#include "engine/ui/controls/dropdown.h"

#include <memory>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/rectangle.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_operations.h"

namespace harrow {
namespace {

constexpr Color kBlockerShade{0.141f, 0.078f, 0.169f, 0.35f};

}  // namespace

void DropdownBlocker::OnPointerDown(const PointerEvent&) {
    if (Dropdown* d = owner.TryGet()) d->Hide();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    if (open_) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::SetValueWithoutNotify(int index) {
    // With three options, 5 becomes 2 and -1 becomes 0; with no options the value is 0.
    value = options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    ShowCaption();
}

void Dropdown::SetValue(int index) {
    int before = value;
    SetValueWithoutNotify(index);
    // Compares after clamping, so asking for an index past the end while the last option is chosen
    // notifies nobody.
    if (value == before) return;
    valueChanged.Raise(value);
    InvokeWithValue(onValueChanged, std::to_string(value));
}

void Dropdown::SetOptions(std::vector<std::string> values) {
    options = std::move(values);
    // Keeps the chosen index where it still fits and clamps it otherwise, without notifying even
    // if the value changes.
    SetValueWithoutNotify(value);
}

void Dropdown::ShowCaption() {
    Text* caption = captionText.TryGet();
    if (!caption) return;
    bool valid = value >= 0 && value < static_cast<int>(options.size());
    caption->SetText(valid ? options[static_cast<size_t>(value)] : std::string());
}

void Dropdown::Show() {
    Rectangle* l = list.TryGet();
    if (open_ || !l) return;
    Transform* root = &GetTransform().Root();
    open_ = true;
    // Must be read before the list is moved, since the new parent changes these values.
    home_ = {Ref<Transform>(l->Parent()), l->SiblingIndex(), l->AnchorMin(), l->AnchorMax(), l->Pivot(),
             l->AnchoredPosition(),       l->SizeDelta()};
    // The blocker joins the root before the list becomes its last sibling, so the list draws over
    // it and is hit first.
    MakeBlocker(*root);
    l->Owner().SetActive(true);
    l->SetParentKeepingRect(root);
    l->SetAsLastSibling();
    BuildRows();
}

void Dropdown::MakeBlocker(Transform& root) {
    SceneObject& b = CreateObjectWith("Dropdown Blocker", std::make_unique<Rectangle>(), &root);
    auto& r = static_cast<Rectangle&>(b.GetTransform());
    // Anchors at opposite corners with no extra size make the blocker cover the whole root
    // rectangle.
    r.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    r.SetSizeDelta({});
    b.AddComponent<Image>().SetColor(kBlockerShade);
    b.AddComponent<DropdownBlocker>().owner = this;
    blocker_ = &b;
}

void Dropdown::BuildRows() {
    Rectangle* t = itemTemplate.TryGet();
    if (!t) return;
    // The template itself stays hidden; its copies are switched on one by one below.
    t->Owner().SetActive(false);
    for (size_t i = 0; i < options.size(); i++) {
        SceneObject& row = Instantiate(t->Owner(), t->Parent());
        row.SetName("Option " + options[i]);
        row.SetActive(true);
        if (Text* label = row.GetComponentInChildren<Text>()) label->SetText(options[i]);
        if (Transform* check = row.GetTransform().Find("Check")) check->Owner().SetActive(static_cast<int>(i) == value);
        if (auto* button = row.GetComponent<Button>()) {
            // Captured by value, because the click comes long after the loop has ended.
            int index = static_cast<int>(i);
            button->clicked.Add(this, [this, index] {
                // Listeners run while the list is still open; closing follows.
                SetValue(index);
                Hide();
            });
        }
        rows_.emplace_back(&row);
    }
}

void Dropdown::Hide() {
    if (!open_) return;
    open_ = false;
    for (const Ref<SceneObject>& row : rows_) {
        if (SceneObject* r = row.TryGet()) {
            // Inactive objects are skipped by drawing and hit tests, so the row is gone from view
            // whenever Destroy takes effect.
            r->SetActive(false);
            Destroy(*r);
        }
    }
    rows_.clear();
    if (SceneObject* b = blocker_.TryGet()) {
        b->SetActive(false);
        Destroy(*b);
    }
    blocker_ = nullptr;
    Rectangle* l = list.TryGet();
    if (!l) return;
    // The parent comes first, because the sibling index and the anchors are relative to it.
    l->SetParent(home_.parent.TryGet(), false);
    l->SetSiblingIndex(home_.sibling);
    l->SetAnchors(home_.anchorMin, home_.anchorMax);
    l->SetPivot(home_.pivot, false);
    l->SetSizeDelta(home_.size);
    l->SetAnchoredPosition(home_.position);
    l->Owner().SetActive(false);
}

void Dropdown::Update() {
    if (open_ && Input::BackPressedThisFrame()) Hide();
}

}  // namespace harrow
