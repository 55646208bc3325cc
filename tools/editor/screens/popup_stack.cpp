/*
 * Keeps the open popups in order of opening and matches the back button to that list after every
 * change.
 */
#include "tools/editor/screens/popup_stack.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/rectangle.h"
#include "tools/editor/screens/editor_ui.h"

namespace harrow {

void PopupStack::SetBackButton(Button& back) {
    back_ = &back;
    ShowBack();
}

// Closing first removes an earlier entry, so a popup opened twice is listed once, as the newest.
void PopupStack::Open(Rectangle& popup) {
    Close(popup);
    Show(popup, true);
    popup.SetAsLastSibling();
    open_.push_back(Ref<Rectangle>(&popup));
    ShowBack();
}

void PopupStack::Close(Rectangle& popup) {
    Show(popup, false);
    // Dead entries go too, or they would keep the back button showing.
    std::erase_if(open_, [&](const Ref<Rectangle>& r) { return !r || r.TryGet() == &popup; });
    ShowBack();
}

Rectangle* PopupStack::CloseTop() {
    while (!open_.empty() && !open_.back()) open_.pop_back();
    if (open_.empty()) return nullptr;
    Rectangle& top = *open_.back();
    Close(top);
    return &top;
}

void PopupStack::ShowBack() {
    if (back_) back_->Owner().SetActive(!open_.empty());
}

}  // namespace harrow
