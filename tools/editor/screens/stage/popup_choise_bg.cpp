/*
 * Fills a popup with a four-column grid of numbered buttons and passes the picked number to a
 * callback. Build must run first, since SetInfo empties and refills the container made there
 * before it shows the frame. A press leaves the frame open, so closing is up to the callback or
 * the Close button.
 */
#include "tools/editor/screens/stage/popup_choise_bg.h"

#include "engine/core/text/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/rectangle.h"
#include "engine/ui/text/text.h"
#include "tools/editor/screens/editor_assets.h"

namespace harrow {
namespace {

constexpr int kColumns = 4;
constexpr float kCellW = 130.0f;
constexpr float kCellH = 44.0f;

}  // namespace

void PopupChoiseBG::Build(Transform& parent, Box box) {
    frame = &ui_->Popup(parent, "PopupChoiseBG", box, "Background");
    mRectBGContainer = &ui_->Group(*frame, "Rows", {20, 56, box.w - 40, box.h - 120});
    btnBack = &ui_->MakeButton(*frame, "Close", {20, box.h - 58, 200, 44}, [this] { Hide(); });
}

void PopupChoiseBG::SetInfo(std::function<void(int)> pCompSelect) {
    compSelect = std::move(pCompSelect);
    EditorUi::ClearChildren(*mRectBGContainer);
    mListBgUI.clear();
    for (int id = 1; id <= BackgroundCount(); ++id) {
        // Ids start at 1 and cells at 0, hence id - 1: id 6 lands in column 1 of row 1, at x = 136
        // and y = 50.
        const float x = static_cast<float>((id - 1) % kColumns) * (kCellW + 6.0f);
        const float y = static_cast<float>((id - 1) / kColumns) * (kCellH + 6.0f);
        ItemChoiseBgUI row;
        row.idBg = id;
        row.compSelect = compSelect;
        row.btn = &ui_->MakeButton(*mRectBGContainer, "Bg" + IntText(id), {x, y, kCellW, kCellH}, [this, id] {
            // The action may reopen the chooser and so rebuild these rows: call a copy.
            const std::function<void(int)> select = compSelect;
            if (select) select(id);
        });
        row.txtId = EditorUi::LabelOf(*row.btn);
        mListBgUI.push_back(std::move(row));
    }
    Show(*frame, true);
}

void PopupChoiseBG::Hide() {
    if (frame) Show(*frame, false);
}

bool PopupChoiseBG::IsShown() const {
    // Before Build there is no frame, and the answer is false.
    return frame && Shown(*frame);
}

}  // namespace harrow
