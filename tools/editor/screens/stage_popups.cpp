// The stage list, stage creation, the per-stage popup and the background, door and unit choosers.
#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "game/config/config_gp.h"
#include "tools/editor/files/editor_files.h"
#include "tools/editor/model/field_parsing.h"
#include "tools/editor/model/stage_modes.h"
#include "tools/editor/screens/create_map_assets_collection.h"
#include "tools/editor/screens/editor_assets.h"
#include "tools/editor/screens/tool_create_stage_map_panel.h"

namespace harrow {
namespace {

// The popup frame is this wide, and its rows are 40 narrower to leave 20 on each side. The rows
// view runs from y 56 to 816, just above the two buttons at 824, so a change to either height has
// to keep that gap.
constexpr float kListW = 420.0f;
constexpr float kRowsH = 760.0f;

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

// Gives null when the reference no longer holds a button, so a chooser entry may end up without a
// label.
Text* LabelOf(const Ref<Button>& button) {
    return button ? button->Owner().GetComponentInChildren<Text>(true) : nullptr;
}

}  // namespace

// Reads the stage file again on each call, so the row's tint shows the mode stored on disk rather
// than one held in memory. A stage that can't be loaded is passed on as mode -1 with a false flag.
void StageUITool::SetInfo(int id) {
    idStage = id;
    if (txtId) txtId->SetText("Stage " + IntText(id));
    std::string error;
    auto stage = LoadStageFile(id, error);
    if (bg) EditorUi::Tint(*bg, StageModeColor(stage ? stage->typeModeGame : -1, stage != nullptr));
}

// Creates the widgets once and keeps the addresses of the panel and its UI helper, which SetupInfo
// and the button callbacks use later. It therefore has to run before any other method here, and
// both arguments must outlive this object.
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

// Rebuilds the list from the files on disk and opens it. It runs at start, from the Stages button
// and after a stage is created or deleted, so rows are never added or removed one at a time.
void PopupCreateStageFirst::SetupInfo() {
    EditorUi::ClearChildren(*mPickStageContainer);
    // Emptied together with the widgets, because the old entries refer to the buttons cleared
    // above.
    listStageUI.clear();
    const EditorListing listing = ListEditorFiles(EditorFileKind::Stage);
    // Rows are 40 high with a gap of 4, so y also ends up as the content height: three stages sit
    // at 0, 44 and 88 and give 132.
    float y = 0.0f;
    for (int id : listing.ids) {
        StageUITool row;
        row.btnMain = &ui_->MakeButton(
            *mPickStageContainer, "Stage " + IntText(id), {0, y, kListW - 40, 40},
            [this, id] { ShowPopupEditStage(id); }, "Ui/ButtonGrey");
        row.bg = dynamic_cast<Rectangle*>(&row.btnMain->GetTransform());
        row.txtId = row.btnMain->Owner().GetComponentInChildren<Text>(true);
        // Has to follow the assignments above, since it writes the title into txtId and the tint
        // into bg.
        row.SetInfo(id);
        listStageUI.push_back(std::move(row));
        y += 44.0f;
    }
    EditorUi::SetContentHeight(*mPickStageContainer, y);
    if (listing.ids.empty()) ui_->Label(*mPickStageContainer, "No stage files yet", {0, 0, kListW - 40, 40});
    for (const std::string& name : listing.skipped) panel_->Say("Skipped " + name + ": no stage id in its name");
    panel_->Open(*frame);
    // The list the editor starts on has no close of its own: a stage is opened or created first.
    btnBack->Owner().SetActive(opened_);
    // Set after the Close button has read it: the first showing passes false and hides the button,
    // each later one passes true.
    opened_ = true;
}

bool PopupCreateStageFirst::CheckHasIdStage(int id) const {
    // Counts down with an unsigned index: the test compares before the decrement, so three rows
    // visit 2, 1, 0 and an empty list ends at once without wrapping round.
    for (size_t i = listStageUI.size(); i-- > 0;) {
        if (listStageUI[i].idStage == id) return true;
    }
    return false;
}

// Updates a single row in place, which leaves the list's order and the open popups alone. An id
// without a row changes nothing.
void PopupCreateStageFirst::RefreshStageUI(int id) {
    for (size_t i = listStageUI.size(); i-- > 0;) {
        if (listStageUI[i].idStage == id) return listStageUI[i].SetInfo(id);
    }
}

void PopupCreateStageFirst::ShowPopupEditStage(int id) {
    // The popup opens itself at the end of SetInfo, and only if the stage's file could be loaded.
    popupEditStageUI.SetInfo(id);
}

void PopupCreateStageFirst::ShowPopupCreateStage() {
    panel_->Open(*popupCreateStage.frame);
}

void PopupCreateStageFirst::Hide() {
    panel_->Close(*frame);
}

void PopupCreateStage::Build(ToolCreateStageMapPanel& panel, const EditorUi& ui, Transform& canvas) {
    panel_ = &panel;
    frame = &ui.Popup(canvas, "CreateStage", {436, 64, 440, 250}, "New stage");
    ui.Label(*frame, "Id", {20, 60, 80, 44});
    idInput = &ui.Input(*frame, {110, 60, 310, 44}, "", {});
    idInput->Owner().SetName("StageId");
    ui.Label(*frame, "Mode", {20, 114, 80, 44});
    // Matches the dropdown's starting index 0. The callback below runs on a change, so without
    // this line pressing OK with the dropdown untouched would not use the mode on show. The mode
    // table must not be empty.
    typeModeStage = StageModes().front().mode;
    typeStage = &ui.Choice(*frame, {110, 114, 310, 44}, StageModeNames(), 0,
                           [this](int index) { TakeMode(index, typeModeStage); });
    typeStage->Owner().SetName("StageMode");
    btnOk = &ui.MakeButton(
        *frame, "OK", {20, 180, 190, 48}, [this] { OkCreate(); }, "Ui/ButtonGreen");
    btnCancel = &ui.MakeButton(*frame, "Cancel", {230, 180, 190, 48}, [this] { panel_->Close(*frame); });
}

// An empty id is ignored without a message, and text that doesn't read as an integer is reported.
void PopupCreateStage::OkCreate() {
    if (!idInput || idInput->GetText().empty()) return;
    int id = 0;
    std::string message;
    if (!ReadIntField("Stage id", idInput->GetText(), id, message)) return panel_->Say(message);
    // The popup closes only on success, so after a refusal the designer can correct the id and try
    // again. By then the panel has already rebuilt the list with the new stage.
    if (panel_->OkCreateStage(id, typeModeStage)) panel_->Close(*frame);
}

// One frame serves every stage: the callbacks read idStageNow when they are pressed, not when they
// are built, so SetInfo only has to replace that id.
void PopupEditStageUI::Build(ToolCreateStageMapPanel& panel, const EditorUi& ui, Transform& canvas) {
    panel_ = &panel;
    frame = &ui.Popup(canvas, "StagePopup", {436, 64, 440, 190}, "");
    txtTitle = &ui.Label(*frame, "", {20, 12, 400, 36});
    typeStage = &ui.Choice(*frame, {20, 60, 400, 44}, StageModeNames(), 0, [this](int index) {
        if (!TakeMode(index, typeModeStage)) return;
        // A change of mode goes to the stage at once, with no separate confirm step.
        panel_->ChangeTypeStage(idStageNow, typeModeStage);
    });
    btnEdit = &ui.MakeButton(
        *frame, "Edit", {20, 120, 125, 48},
        [this] {
            // This popup closes first; the list behind it is hidden by the panel only once the
            // stage has opened, so after a failure another one can be picked.
            panel_->Close(*frame);
            panel_->EditStageOnClick(idStageNow);
        },
        "Ui/ButtonGreen");
    btnDelete = &ui.MakeButton(
        *frame, "Delete", {157, 120, 125, 48},
        [this] {
            // Closed before the delete, so the popup doesn't stay up for a stage that may be gone
            // when the list is rebuilt.
            panel_->Close(*frame);
            panel_->DeleteStageOnClick(idStageNow);
        },
        "Ui/ButtonRed");
    btnBack = &ui.MakeButton(*frame, "Close", {294, 120, 125, 48}, [this] { panel_->Close(*frame); });
}

void PopupEditStageUI::SetInfo(int idStage) {
    std::string error;
    auto stage = LoadStageFile(idStage, error);
    // On failure nothing has been changed yet: idStageNow still names the earlier stage and the
    // popup is not opened. An empty error is taken to mean that the file is missing.
    if (!stage) return panel_->Say(error.empty() ? "Stage " + IntText(idStage) + " has no file any more" : error);
    idStageNow = idStage;
    txtTitle->SetText("Stage " + IntText(idStage));
    const int shown = StageModeIndex(stage->typeModeGame);
    if (shown < 0) panel_->Say("Error ko co typeModeGame nay : " + IntText(stage->typeModeGame));
    // Only a change by the designer rewrites the file; an unknown stored mode stays as it is, and so does the
    // dropdown.
    if (shown >= 0) typeStage->SetValueWithoutNotify(shown);
    typeModeStage = stage->typeModeGame;
    panel_->Open(*frame);
}

void PopupChoiseDoor::SetInfo(ToolCreateStageMapPanel& panel, std::function<void(int)> pCompSelect) {
    compSelect = std::move(pCompSelect);
    const CreateMapAssetsCollection* assets = CreateMapAssetsCollection::instance();
    // The registry's door pictures say how many door kinds there are.
    const int types = assets ? static_cast<int>(assets->iconDoor.source.size()) : kDoorTypes;
    std::vector<ChooserItem> choices;
    for (int type = 1; type <= types; ++type) {
        choices.push_back({type, "T:" + IntText(type), assets ? assets->GetIconDoor(type) : nullptr});
    }
    // ShowChooser clears the shared rows, so the buttons remembered from the last showing must not
    // be kept.
    mListUI.clear();
    for (const auto& [id, button] : panel.ShowChooser("Door type", choices, compSelect)) {
        mListUI.push_back({button, LabelOf(button), id, compSelect});
    }
}

void PopupChooseUnit::SetInfo(ToolCreateStageMapPanel& panel, std::function<void(int)> pCompSelect,
                              int pTypeChooseUnit) {
    compSelect = std::move(pCompSelect);
    typeChooseUnit = pTypeChooseUnit;
    const CreateMapAssetsCollection* assets = CreateMapAssetsCollection::instance();
    const bool bases = typeChooseUnit == TYPE_CHOOSE_1002;
    std::vector<ChooserItem> choices;
    // Any other chooser type leaves the choices empty, and the chooser then says that there is
    // nothing to choose.
    if (typeChooseUnit == TYPE_CHOOSE_UNIT_NORMAL || bases) {
        for (int id : bases ? ConfigGP::listId1002 : ConfigGP::listIdUnitToolCreate) {
            // The icon source must follow the same switch as the id list above, as base skins and
            // units are looked up by different functions.
            Sprite* icon = !assets ? nullptr : bases ? assets->GetIconBarrier1002(id) : assets->GetIconUnit(id);
            choices.push_back({id, "id:" + IntText(id), icon});
        }
    }
    mListUnitInWave.clear();
    for (const auto& [id, button] : panel.ShowChooser(bases ? "Base skin" : "Unit", choices, compSelect)) {
        mListUnitInWave.push_back({button, LabelOf(button), id, compSelect});
    }
}

// The panel's side: the files and the shared chooser frame.

void ToolCreateStageMapPanel::BuildStagePopups() {
    popupCreateStageFirst.Build(*this, ui_, *canvas_);
    chooser_ = &ui_.Popup(*canvas_, "Chooser", {8, 64, 580, 520}, "");
    // The cells have a group of their own, so clearing them between uses spares the title and the
    // Close button. Backgrounds, doors and units all share this one frame.
    chooserRows_ = &ui_.Group(*chooser_, "Rows", {20, 56, 540, 390});
    chooserClose_ = &ui_.MakeButton(*chooser_, "Close", {20, 456, 200, 44}, [this] { Close(*chooser_); });
}

bool ToolCreateStageMapPanel::OkCreateStage(int id, int mode) {
    std::string message;
    // The ids in use are listed from disk at this moment, not taken from the rows on screen, which
    // may be older than the files.
    if (!session_.CreateStage(id, mode, ListEditorFiles(EditorFileKind::Stage).ids, message)) {
        Say(message);
        return false;
    }
    Say("Created stage " + IntText(id));
    popupCreateStageFirst.SetupInfo();
    return true;
}

void ToolCreateStageMapPanel::ChangeTypeStage(int id, int mode) {
    std::string message;
    if (!session_.ChangeMode(id, mode, message)) return Say(message);
    popupCreateStageFirst.RefreshStageUI(id);
    // Opening it again moves the stage popup back to the top of the stack. A refused change
    // returns earlier and leaves the row as it was.
    Open(*popupCreateStageFirst.popupEditStageUI.frame);
}

void ToolCreateStageMapPanel::DeleteStageOnClick(int id) {
    std::string message;
    if (!DeleteEditorFile(EditorFileKind::Stage, id, message)) Say(message);
    // Rebuilt after a failure too, so the list shows what is really on disk.
    popupCreateStageFirst.SetupInfo();
}

void ToolCreateStageMapPanel::EditStageOnClick(int id) {
    std::string message;
    if (!session_.Open(id, message)) return Say(message);
    ShowTitle();
    if (map_) map_->ActiveLoadStage(session_.Stage());
    popupCreateStageFirst.Hide();
    // Opening can succeed and still leave a message; that message then takes the place of the
    // plain confirmation.
    Say(message.empty() ? "Opened stage " + IntText(id) : message);
}

std::vector<std::pair<int, Ref<Button>>> ToolCreateStageMapPanel::ShowChooser(const std::string& title,
                                                                              std::vector<ChooserItem> choices,
                                                                              std::function<void(int)> pick) {
    std::vector<std::pair<int, Ref<Button>>> cells;
    Rectangle& rows = *chooserRows_;
    EditorUi::ClearChildren(rows);
    EditorUi::SetTitle(*chooser_, title);
    constexpr int kColumns = 4;
    constexpr float kCellW = 130.0f;
    // One icon is enough to give every cell the tall picture form, so all rows keep the same
    // height.
    const bool pictures = std::any_of(choices.begin(), choices.end(), [](const ChooserItem& c) { return c.icon; });
    const float cellH = pictures ? 110.0f : 44.0f;
    for (size_t i = 0; i < choices.size(); ++i) {
        // Cells fill from left to right. The fifth text choice has index 4, so it lands in column
        // 0 of row 1, at x 0 and y 50. Four columns take 4 * 136 - 6 = 538 of the 540 available.
        const float x = static_cast<float>(i % kColumns) * (kCellW + 6.0f);
        const float y = static_cast<float>(i / kColumns) * (cellH + 6.0f);
        const int id = choices[i].id;
        auto onPick = [this, id, pick] {
            // Closed before the pick runs, so a pick that opens this chooser again doesn't have it
            // shut straight afterwards.
            Close(*chooser_);
            pick(id);
        };
        Button& cell = pictures
                           ? ui_.PictureButton(rows, choices[i].label, choices[i].icon, {x, y, kCellW, cellH}, onPick)
                           : ui_.MakeButton(rows, choices[i].label, {x, y, kCellW, cellH}, onPick);
        cells.emplace_back(id, Ref<Button>(&cell));
    }
    if (choices.empty()) ui_.Label(rows, "Nothing to choose", {0, 0, 400, 44});
    // As tall as its rows, so that the map stays in view.
    const float rowsHeight =
        static_cast<float>(std::max<size_t>(1, (choices.size() + kColumns - 1) / kColumns)) * (cellH + 6.0f);
    // The 132 covers 56 above the rows and 76 below them: a gap of 12, the Close button's 44 and a
    // margin of 20. The button's offset of 68 follows from the same numbers, so change them
    // together.
    chooser_->SetSizeDelta({580.0f, rowsHeight + 132.0f});
    chooserRows_->SetSizeDelta({540.0f, rowsHeight});
    dynamic_cast<Rectangle&>(chooserClose_->GetTransform()).SetAnchoredPosition({20.0f, -(rowsHeight + 68.0f)});
    Open(*chooser_);
    return cells;
}

void ToolCreateStageMapPanel::ChooseBackground() {
    if (!session_.HasStage()) return Say("Open a stage first");
    std::vector<ChooserItem> choices;
    for (int id = 1; id <= BackgroundCount(); ++id) choices.push_back({id, "Bg" + IntText(id)});
    // The title follows the choice, not the background shown when the chooser opened.
    ShowChooser("Background", choices, [this](int id) {
        if (map_) map_->ActiveChangeBg(id);
        ShowTitle();
    });
}

void ToolCreateStageMapPanel::ShowListAllDoor(std::function<void(int)> compSelect) {
    if (!session_.HasStage()) return Say("Open a stage first");
    popupChoiseDoor.SetInfo(*this, std::move(compSelect));
}

void ToolCreateStageMapPanel::ShowListAllUnit(std::function<void(int)> compSelect, int typeChooseUnit) {
    if (!session_.HasStage()) return Say("Open a stage first");
    popupChooseUnit.SetInfo(*this, std::move(compSelect), typeChooseUnit);
}

}  // namespace harrow
