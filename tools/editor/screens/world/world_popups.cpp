/*
 * Lists the world files as buttons and leads from there to creating, editing or deleting a world.
 * Opening the list reads the files again and rebuilds the rows; a click on a row passes its id to
 * the actions popup, which closes itself and hands the id to the panel. The popups do no world
 * work themselves: the panel creates, edits and deletes. Build has to run before anything else,
 * and since the handlers capture this, the popup objects must stay where they are afterwards.
 */
#include "tools/editor/screens/world/world_popups.h"

#include "engine/core/text/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/rectangle.h"
#include "engine/ui/text/text.h"
#include "engine/ui/text/text_input.h"
#include "tools/editor/files/editor_files.h"
#include "tools/editor/model/field_parsing.h"
#include "tools/editor/screens/editor_ui.h"
#include "tools/editor/screens/world/create_world_map_tool_panel.h"

namespace harrow {
void ItemUIWorldTool::SetInfo(int id) {
    idWorld = id;
    if (txtId) txtId->SetText("World " + IntText(id));
}

void PopupCreateWorldId::Build(CreateWorldMapToolPanel& panel, const EditorUi& ui, Transform& canvas) {
    frame = &ui.Popup(canvas, "CreateWorld", {436, 64, 440, 190}, "New world");
    ui.Label(*frame, "Id", {20, 60, 80, 44});
    idInput = &ui.Input(*frame, {110, 60, 310, 44}, "", {});
    idInput->Owner().SetName("WorldId");
    btnOk = &ui.MakeButton(
        *frame, "OK", {20, 120, 190, 48},
        [&panel, this] {
            // OK on an empty field does nothing and gives no message.
            if (!idInput || idInput->GetText().empty()) return;
            int id = 0;
            std::string message;
            if (!ReadIntField("World id", idInput->GetText(), id, message)) return panel.Say(message);
            // Closes only when the panel accepts the id; after a refusal the popup stays open with
            // the typed text.
            if (panel.OkCreateWorld(id)) panel.Close(*frame);
        },
        "Ui/ButtonGreen");
    btnCancel = &ui.MakeButton(*frame, "Cancel", {230, 120, 190, 48}, [&panel, this] { panel.Close(*frame); });
}

void PopupEditWorldTool::Build(CreateWorldMapToolPanel& panel, const EditorUi& ui, Transform& canvas) {
    panel_ = &panel;
    frame = &ui.Popup(canvas, "WorldActions", {436, 64, 440, 140}, "");
    txtTitle = &ui.Label(*frame, "", {20, 12, 400, 36});
    btnEdit = &ui.MakeButton(
        *frame, "Edit", {20, 70, 125, 48},
        [this] {
            panel_->Close(*frame);
            // idNow is read at the click, not when the button is built, so one popup serves every
            // row.
            panel_->EditWorldOnClick(idNow);
        },
        "Ui/ButtonGreen");
    btnDelete = &ui.MakeButton(
        *frame, "Delete", {157, 70, 125, 48},
        [this] {
            panel_->Close(*frame);
            panel_->DeleteWorldOnClick(idNow);
        },
        "Ui/ButtonRed");
    btnBack = &ui.MakeButton(*frame, "Close", {294, 70, 125, 48}, [this] { panel_->Close(*frame); });
}

void PopupEditWorldTool::SetInfo(int id) {
    idNow = id;
    txtTitle->SetText("World " + IntText(id));
    panel_->Open(*frame);
}

void PopupCreateWorldUI::Build(CreateWorldMapToolPanel& panel, const EditorUi& ui, Transform& canvas) {
    panel_ = &panel;
    ui_ = &ui;
    frame = &ui.Popup(canvas, "WorldList", {8, 64, 420, 880}, "Worlds");
    mPickStagedView = &ui.Scroll(*frame, "Rows", {20, 56, 380, 760});
    mPickStageContainer = mPickStagedView;
    btnAddStage = &ui.MakeButton(
        *frame, "New world", {20, 824, 180, 44}, [this] { ShowPopupCreateStage(); }, "Ui/ButtonGreen");
    btnBack = &ui.MakeButton(*frame, "Close", {220, 824, 180, 44}, [this] { panel_->Close(*frame); });
    popupCreateWorldId.Build(panel, ui, canvas);
    popupEditWorldTool.Build(panel, ui, canvas);
}

void PopupCreateWorldUI::SetupInfo() {
    ClearListStageUI();
    LoadLocalInfoFile();
    panel_->Open(*frame);
    // The list the editor starts on has no close of its own: a world is opened or created first.
    btnBack->Owner().SetActive(opened_);
    opened_ = true;
}

void PopupCreateWorldUI::ClearListStageUI() {
    EditorUi::ClearChildren(*mPickStageContainer);
    listStageUI.clear();
}

void PopupCreateWorldUI::LoadLocalInfoFile() {
    // DirCount also creates the rows, so it must run before the height is taken from listStageUI.
    // Three files give 3 * 44 = 132.
    if (DirCount() == 0) ui_->Label(*mPickStageContainer, "No world files yet", {0, 0, 380, 40});
    EditorUi::SetContentHeight(*mPickStageContainer, static_cast<float>(listStageUI.size()) * 44.0f);
}

int PopupCreateWorldUI::DirCount() {
    const EditorListing listing = ListEditorFiles(EditorFileKind::World);
    for (int id : listing.ids) CreateScrollPickCell(id);
    for (const std::string& name : listing.skipped) panel_->Say("Skipped " + name + ": no world id in its name");
    return static_cast<int>(listing.ids.size());
}

void PopupCreateWorldUI::CreateScrollPickCell(int id) {
    ItemUIWorldTool row;
    // The rows made so far set the position, so the third row lands at y 88. This relies on
    // ClearListStageUI having emptied the vector along with the widgets.
    const float y = static_cast<float>(listStageUI.size()) * 44.0f;
    // The handler captures the id by value, as the local row is moved into the vector below.
    row.btnMain = &ui_->MakeButton(*mPickStageContainer, "World " + IntText(id), {0, y, 380, 40},
                                   [this, id] { ShowPopupEditStage(id); });
    row.txtId = EditorUi::LabelOf(*row.btnMain);
    row.SetInfo(id);
    listStageUI.push_back(std::move(row));
}

bool PopupCreateWorldUI::CheckHasIdWorld(int id) const {
    // Looks through the rows of the last listing, not the files. Testing before the decrement lets
    // the unsigned index stop at zero, and an empty list gives false.
    for (size_t i = listStageUI.size(); i-- > 0;) {
        if (listStageUI[i].idWorld == id) return true;
    }
    return false;
}

void PopupCreateWorldUI::ShowPopupEditStage(int id) {
    popupEditWorldTool.SetInfo(id);
}

void PopupCreateWorldUI::ShowPopupCreateStage() {
    panel_->Open(*popupCreateWorldId.frame);
}

}  // namespace harrow
