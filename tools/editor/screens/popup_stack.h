// The popups an editor panel has open, newest last, and the bar's back button, which shows while any is open.
// Owned by the stage and world editor panels; Back and held Escape close the newest popup.
#pragma once

#include <vector>

#include "engine/core/object.h"

namespace harrow {

class Button;
class Rectangle;

class PopupStack {
public:
    void SetBackButton(Button& back);
    // Shows the popup on top of the others.
    void Open(Rectangle& popup);
    void Close(Rectangle& popup);
    // Closes the newest open popup and gives it, or null when none is open.
    Rectangle* CloseTop();

private:
    void ShowBack();

    std::vector<Ref<Rectangle>> open_;
    Ref<Button> back_;
};

}  // namespace harrow
