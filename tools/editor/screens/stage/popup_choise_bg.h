// The background chooser: a grid of one row per battle background that calls back with the chosen id. Whoever
// opened it decides whether choosing also closes it. Owned by an editor screen, which builds it once.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "tools/editor/screens/editor_ui.h"

namespace harrow {

class Button;
class Rectangle;
class Text;

struct ItemChoiseBgUI {
    Ref<Button> btn;
    Ref<Text> txtId;
    int idBg = 0;
    std::function<void(int)> compSelect;
};

class PopupChoiseBG {
public:
    explicit PopupChoiseBG(const EditorUi& ui) : ui_(&ui) {}

    // Builds the hidden frame under `parent`.
    void Build(Transform& parent, Box box);
    // Lists the backgrounds and shows the chooser; a row calls compSelect with its id.
    void SetInfo(std::function<void(int)> pCompSelect);
    void Hide();
    bool IsShown() const;

    Ref<Rectangle> frame;
    Ref<Button> btnBack;
    std::function<void(int)> compSelect;
    Ref<Rectangle> mRectBGContainer;
    std::vector<ItemChoiseBgUI> mListBgUI;

private:
    const EditorUi* ui_;
};

}  // namespace harrow
