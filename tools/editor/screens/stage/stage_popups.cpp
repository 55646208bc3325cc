// The stage list, stage creation and the per-stage popup; the choosers are in stage_choosers.cpp.
#include "engine/core/log.h"
#include "engine/core/text/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/layout/rectangle.h"
#include "engine/ui/text/text.h"
#include "engine/ui/text/text_input.h"
#include "tools/editor/files/editor_files.h"
#include "tools/editor/model/field_parsing.h"
#include "tools/editor/model/stage_modes.h"
#include "tools/editor/screens/stage/tool_create_stage_map_panel.h"

namespace harrow {
namespace {

constexpr float kListW = 420.0f;
// The rows start at 56 and end at 816, which leaves 8 above the buttons at 824.
constexpr float kRowsH = 760.0f;
// Rows are 40 high, so this step leaves a gap of 4 between them.
constexpr float kRowStep = 44.0f;

// The mode of a dropdown index of the mode table; another index is logged and keeps the mode.
bool TakeMode(int index, int& mode) {
    const auto& modes = StageModes();
    if (index < 0 || index >= static_cast<int>(modes.size())) {
        Log::Message("chua co : " + IntText(index));
        return false;
    }
    mode = modes[static_cast<size_t>(index)].mode;
    return true;
}

}  // namespace

// Reads the stage's file on each call, so the colour follows what is on disk. The error text is
// not shown; a file that fails to load is passed on as mode -1 with a false flag.
void StageUITool::SetInfo(int id) {
    idStage = id;
    if (txtId) txtId->SetText("Stage " + IntText(id));
    std::string error;
    auto stage = LoadStageFile(id, error);
    if (bg) EditorUi::Tint(*bg, StageModeColor(stage ? stage->typeModeGame : -1, stage != nullptr));
}

// Must run before the other methods, which use the widgets made here. The button actions capture
// this object and the child popups keep the panel's address, so neither may be moved or destroyed
// while the widgets live.
void PopupCreateStageFirst::Build(ToolCreateStageMapPanel& panel, const EditorUi& ui, Transform& canvas) {
    panel_ = &panel;
    ui_ = &ui;
    frame = &ui.Popup(canvas, "StageList", {8, 64, kListW, 880}, "Stages");
    mPickStagedView = &ui.Scroll(*frame, "Rows", {20, 56, kListW - 40, kRowsH});
    mPickStageContainer = mPickStagedView;
    btnAddStage = &ui.MakeButton(
        *frame, "New stage", {20, 824, 180, 44}, [this] { ShowPopupCreateStage(); }, "Ui/ButtonGreen");
    btnBack = &ui.MakeButton(*frame, "Close", {220, 824, 180, 44}, [this] { Hide(); });
    popupCreateStage.Build(panel, ui, canvas);
    popupEditStageUI.Build(panel, ui, canvas);
}

void PopupCreateStageFirst::SetupInfo() {
    EditorUi::ClearChildren(*mPickStageContainer);
    // AddStageRow takes a row's place from the size of this list, so it has to be empty before the
    // first row is added.
    listStageUI.clear();
    const EditorListing listing = ListEditorFiles(EditorFileKind::Stage);
    for (int id : listing.ids) AddStageRow(id);
    // Twenty stages need 880, more than the 760 in view, so the list scrolls.
    EditorUi::SetContentHeight(*mPickStageContainer, static_cast<float>(listStageUI.size()) * kRowStep);
    if (listing.ids.empty()) ui_->Label(*mPickStageContainer, "No stage files yet", {0, 0, kListW - 40, 40});
    for (const std::string& name : listing.skipped) panel_->Say("Skipped " + name + ": no stage id in its name");
    panel_->Open(*frame);
    // The list the editor starts on has no close of its own: a stage is opened or created first.
    btnBack->Owner().SetActive(opened_);
    // Set after the button is updated: the first call hides Close, and later ones, such as the
    // refresh after a stage is created, show it.
    opened_ = true;
}

void PopupCreateStageFirst::AddStageRow(int id) {
    // The row is appended at the end of this method, so the size is still the number of rows
    // above: the third row starts at 88.
    const float y = static_cast<float>(listStageUI.size()) * kRowStep;
    StageUITool row;
    row.btnMain = &ui_->MakeButton(
        *mPickStageContainer, "Stage " + IntText(id), {0, y, kListW - 40, 40}, [this, id] { ShowPopupEditStage(id); },
        "Ui/ButtonGrey");
    // A failed cast gives null here instead of throwing, and SetInfo skips the colour for a row
    // without a background.
    row.bg = dynamic_cast<Rectangle*>(&row.btnMain->GetTransform());
    row.txtId = EditorUi::LabelOf(*row.btnMain);
    row.SetInfo(id);
    listStageUI.push_back(std::move(row));
}

bool PopupCreateStageFirst::CheckHasIdStage(int id) const {
    // The test comes before the decrement, so the unsigned index stops at zero and an empty list
    // is never read. This looks at the rows as last listed, not at the files.
    for (size_t i = listStageUI.size(); i-- > 0;) {
        if (listStageUI[i].idStage == id) return true;
    }
    return false;
}

void PopupCreateStageFirst::RefreshStageUI(int id) {
    for (size_t i = listStageUI.size(); i-- > 0;) {
        if (listStageUI[i].idStage == id) return listStageUI[i].SetInfo(id);
    }
}

void PopupCreateStageFirst::ShowPopupEditStage(int id) {
    popupEditStageUI.SetInfo(id);
}

void PopupCreateStageFirst::ShowPopupCreateStage() {
    panel_->Open(*popupCreateStage.frame);
}

// A "New stage" form left open belongs to the chooser and goes with it.
void PopupCreateStageFirst::Hide() {
    // The form is closed before the list, and neither is destroyed, so both can be opened again.
    if (popupCreateStage.frame) panel_->Close(*popupCreateStage.frame);
    panel_->Close(*frame);
}

void PopupCreateStage::Build(ToolCreateStageMapPanel& panel, const EditorUi& ui, Transform& canvas) {
    panel_ = &panel;
    // The x of 436 is the list's left edge 8, its width 420 and a gap of 8, so the form opens
    // beside the list.
    frame = &ui.Popup(canvas, "CreateStage", {436, 64, 440, 250}, "New stage");
    ui.Label(*frame, "Id", {20, 60, 80, 44});
    idInput = &ui.Input(*frame, {110, 60, 310, 44}, "", {});
    idInput->Owner().SetName("StageId");
    ui.Label(*frame, "Mode", {20, 114, 80, 44});
    // Matches the dropdown's starting index 0, so that OK creates the mode on display even when
    // the dropdown was never touched.
    typeModeStage = StageModes().front().mode;
    typeStage = &ui.Choice(*frame, {110, 114, 310, 44}, StageModeNames(), 0,
                           [this](int index) { TakeMode(index, typeModeStage); });
    typeStage->Owner().SetName("StageMode");
    btnOk = &ui.MakeButton(
        *frame, "OK", {20, 180, 190, 48}, [this] { OkCreate(); }, "Ui/ButtonGreen");
    btnCancel = &ui.MakeButton(*frame, "Cancel", {230, 180, 190, 48}, [this] { panel_->Close(*frame); });
}

void PopupCreateStage::OkCreate() {
    // Text that is no whole number creates nothing, and the popup stays for another try.
    int id = 0;
    if (!idInput || !ParseInt(idInput->GetText(), id)) return;
    // The popup closes only when the panel reports success, so a refused id can be corrected in
    // place.
    if (panel_->OkCreateStage(id, typeModeStage)) panel_->Close(*frame);
}

void PopupEditStageUI::Build(ToolCreateStageMapPanel& panel, const EditorUi& ui, Transform& canvas) {
    panel_ = &panel;
    frame = &ui.Popup(canvas, "StagePopup", {436, 64, 440, 190}, "");
    txtTitle = &ui.Label(*frame, "", {20, 12, 400, 36});
    // Unlike in the creation form, a choice here takes effect at once: the panel changes the
    // stage's mode without waiting for another button.
    typeStage = &ui.Choice(*frame, {20, 60, 400, 44}, StageModeNames(), 0, [this](int index) {
        if (!TakeMode(index, typeModeStage)) return;
        panel_->ChangeTypeStage(idStageNow, typeModeStage);
    });
    btnEdit = &ui.MakeButton(
        *frame, "Edit", {20, 120, 125, 48},
        [this] {
            // The popup closes first, and stays closed even if the stage then fails to open. The
            // id is read at the click, so these buttons serve whichever stage SetInfo showed last.
            panel_->Close(*frame);
            panel_->EditStageOnClick(idStageNow);
        },
        "Ui/ButtonGreen");
    btnDelete = &ui.MakeButton(
        *frame, "Delete", {157, 120, 125, 48},
        [this] {
            panel_->Close(*frame);
            panel_->DeleteStageOnClick(idStageNow);
        },
        "Ui/ButtonRed");
    btnBack = &ui.MakeButton(*frame, "Close", {294, 120, 125, 48}, [this] { panel_->Close(*frame); });
}

void PopupEditStageUI::SetInfo(int idStage) {
    std::string error;
    auto stage = LoadStageFile(idStage, error);
    // A null stage with an empty error means that the file is gone; otherwise the loader's own
    // text is shown. The return comes before any field changes, so idStageNow keeps the earlier
    // stage.
    if (!stage) return panel_->Say(error.empty() ? "Stage " + IntText(idStage) + " has no file any more" : error);
    idStageNow = idStage;
    txtTitle->SetText("Stage " + IntText(idStage));
    const int shown = StageModeIndex(stage->typeModeGame);
    if (shown < 0) {
        const std::string line = "Error ko co typeModeGame nay : " + IntText(stage->typeModeGame);
        Log::Message(line);
        panel_->Say(line);
    }
    // Only a change by the designer rewrites the file; an unknown stored mode stays as it is, and so does the
    // dropdown.
    if (shown >= 0) typeStage->SetValueWithoutNotify(shown);
    // Mirrors the file even when the stored mode is not in the mode table.
    typeModeStage = stage->typeModeGame;
    panel_->Open(*frame);
}

// The panel's side: the files and the shared chooser frame.

void ToolCreateStageMapPanel::BuildStagePopups() {
    popupCreateStageFirst.Build(*this, ui_, *canvas_);
    // The heights here are provisional, as FitChooser sets them for each set of choices. The rows'
    // top offset of 56 is not, because FitChooser counts on it.
    chooser_ = &ui_.Popup(*canvas_, "Chooser", {8, 64, 580, 520}, "");
    chooserRows_ = &ui_.Group(*chooser_, "Rows", {20, 56, 540, 390});
    chooserClose_ = &ui_.MakeButton(*chooser_, "Close", {20, 456, 200, 44}, [this] { Close(*chooser_); });
}

bool ToolCreateStageMapPanel::OkCreateStage(int id, int mode) {
    std::string message;
    // The ids come from a new listing of the files, not from the rows on screen, so files added
    // since the list was drawn count too.
    if (!session_.CreateStage(id, mode, ListEditorFiles(EditorFileKind::Stage).ids, message)) {
        Say(message);
        return false;
    }
    Say("Created stage " + IntText(id));
    // The new stage gets its row by rebuilding the whole list, which also opens the list again.
    popupCreateStageFirst.SetupInfo();
    return true;
}

void ToolCreateStageMapPanel::ChangeTypeStage(int id, int mode) {
    std::string message;
    if (!session_.ChangeMode(id, mode, message)) return Say(message);
    // The row reads the file again for its colour, so this has to follow the mode change. After a
    // failed change the row is left as it was.
    popupCreateStageFirst.RefreshStageUI(id);
    Open(*popupCreateStageFirst.popupEditStageUI.frame);
}

void ToolCreateStageMapPanel::DeleteStageOnClick(int id) {
    std::string message;
    if (!DeleteEditorFile(EditorFileKind::Stage, id, message)) Say(message);
    // The list is rebuilt even after a failure, so it shows what is on disk: a stage whose file
    // could not be deleted keeps its row.
    popupCreateStageFirst.SetupInfo();
}

void ToolCreateStageMapPanel::EditStageOnClick(int id) {
    std::string message;
    // When opening fails, the map is not reloaded and the list stays up for another choice.
    if (!session_.Open(id, message)) return Say(message);
    ShowTitle();
    // The map gets the stage from the session, so this must come after the session has opened it.
    if (map_) map_->ActiveLoadStage(session_.Stage());
    popupCreateStageFirst.Hide();
    // A successful open can still leave a message, which is then shown instead of the plain
    // confirmation.
    Say(message.empty() ? "Opened stage " + IntText(id) : message);
}

}  // namespace harrow
