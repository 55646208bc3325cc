/*
 * Runs the popups for a stage's spawn points: the list, the creation dialog, the select and delete
 * dialog, and the property editor. The popups gather and check input, then hand the work to the
 * panel, whose functions at the end change the stage's record, the map's marker and the list.
 * Records are changed before the marker is told, and marker work is skipped when there is no map.
 * BuildSpawnPopups must run before any popup is shown, since showing one uses the panel pointer
 * and widgets set there.
 */
#include "tools/editor/screens/stage/spawn_popups.h"

#include "engine/core/log.h"
#include "engine/core/text/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/layout/rectangle.h"
#include "engine/ui/text/text.h"
#include "engine/ui/text/text_input.h"
#include "tools/editor/model/field_parsing.h"
#include "tools/editor/screens/stage/tool_create_stage_map_panel.h"

namespace harrow {
namespace {

// Index 1 of the kind dropdowns, stored as 2. It is the one kind for which the property editor
// reads the size fields.
constexpr int kRandomPoint = 2;

// 1, 2 or 3 for the first indices of a kind dropdown; another index is logged and keeps the kind.
void TakeKind(int index, int count, int& kind) {
    if (index < 0 || index >= count) return Log::Message("chua co : " + IntText(index));
    kind = index + 1;
}

}  // namespace

void PosSpawnUITool::SetInfo(std::shared_ptr<InfoPosSpawn> point) {
    infoPosSpawn = std::move(point);
    if (txtId && infoPosSpawn) txtId->SetText("Point " + IntText(infoPosSpawn->id));
}

// Also builds the creation dialog and the select and delete dialog, which are members of this
// popup. The property editor is built separately by the panel.
void PopupCreatePosSpawn::Build(ToolCreateStageMapPanel& panel, const EditorUi& ui, Transform& canvas) {
    panel_ = &panel;
    ui_ = &ui;
    frame = &ui.Popup(canvas, "SpawnList", {8, 64, 420, 700}, "Spawn points");
    mRectPosContainer = &ui.Scroll(*frame, "Rows", {20, 56, 380, 570});
    btnAddPosSpawn = &ui.MakeButton(
        *frame, "New point", {20, 640, 180, 44}, [this] { ShowPopupCreateStage(); }, "Ui/ButtonGreen");
    btnBack = &ui.MakeButton(*frame, "Close", {220, 640, 180, 44}, [this] { Hide(); });
    popupCreatePosSpawnType.Build(panel, ui, canvas);
    popupEditPosSpawnUI.Build(panel, ui, canvas);
}

// Keeps a pointer to the stage's own vector, so a later RefreshList sees points added or removed
// since. The pointer is good only while that stage record exists.
void PopupCreatePosSpawn::SetupInfo(std::vector<std::shared_ptr<InfoPosSpawn>>* points) {
    listPosSpawn = points;
    RefreshList();
    panel_->Open(*frame);
}

void PopupCreatePosSpawn::RefreshList() {
    EditorUi::ClearChildren(*mRectPosContainer);
    mListPosSpawn.clear();
    if (!listPosSpawn) return;
    float y = 0.0f;
    for (const auto& point : *listPosSpawn) {
        // A null point is skipped without leaving a gap, as y advances only for rows that are
        // made.
        if (!point) continue;
        PosSpawnUITool row;
        // The button carries the id alone; selecting and deleting later go by that id.
        const int id = point->id;
        row.btnMain = &ui_->MakeButton(*mRectPosContainer, "Point " + IntText(id), {0, y, 380, 40},
                                       [this, id] { panel_->ShowPopupEditPosSpawn(id); });
        row.txtId = EditorUi::LabelOf(*row.btnMain);
        row.SetInfo(point);
        mListPosSpawn.push_back(std::move(row));
        y += 44.0f;
    }
    // Each row takes 44, so three points give a content height of 132.
    EditorUi::SetContentHeight(*mRectPosContainer, y);
}

// Answers for the list last given to SetupInfo, and false when there is none. The creation dialog
// relies on it to keep ids unique.
bool PopupCreatePosSpawn::CheckHasIdPosSpawn(int id) const {
    if (!listPosSpawn) return false;
    for (const auto& point : *listPosSpawn) {
        if (point && point->id == id) return true;
    }
    return false;
}

void PopupCreatePosSpawn::ShowPopupEditStage(int id) {
    popupEditPosSpawnUI.SetInfo(id);
}

void PopupCreatePosSpawn::ShowPopupCreateStage() {
    // Neither the id nor the kind is reset here.
    panel_->Open(*popupCreatePosSpawnType.frame);
}

void PopupCreatePosSpawn::Hide() {
    panel_->Close(*frame);
}

void PopupCreatePosSpawnType::Build(ToolCreateStageMapPanel& panel, const EditorUi& ui, Transform& canvas) {
    panel_ = &panel;
    listType = {"POS_SINGLE", "POS_RANDOM", "POS_CUSTOM"};
    frame = &ui.Popup(canvas, "CreateSpawn", {436, 64, 440, 250}, "New spawn point");
    ui.Label(*frame, "Id", {20, 60, 80, 44});
    idInput = &ui.Input(*frame, {110, 60, 310, 44}, "", {});
    idInput->Owner().SetName("PointId");
    ui.Label(*frame, "Kind", {20, 114, 80, 44});
    // Matches index 0 shown by the dropdown, so pressing OK without touching it creates a point of
    // the first kind.
    typeModePosSpawn = 1;
    typePosSpawn = &ui.Choice(*frame, {110, 114, 310, 44}, listType, 0, [this](int index) {
        TakeKind(index, static_cast<int>(listType.size()), typeModePosSpawn);
    });
    btnOk = &ui.MakeButton(
        *frame, "OK", {20, 180, 190, 48}, [this] { OkCreate(); }, "Ui/ButtonGreen");
    btnCancel = &ui.MakeButton(*frame, "Cancel", {230, 180, 190, 48}, [this] { panel_->Close(*frame); });
}

// An empty id is ignored without a message, while an unreadable, taken or non-positive one is
// reported. Every refusal returns before the Close at the end, so the dialog stays open for
// another try.
void PopupCreatePosSpawnType::OkCreate() {
    if (!idInput || idInput->GetText().empty()) return;
    int id = 0;
    std::string message;
    if (!ReadIntField("Spawn point id", idInput->GetText(), id, message)) return panel_->Say(message);
    // Typing 0 is refused here, and so is 5 when the list already has a point 5.
    if (id <= 0 || panel_->popupCreatePosSpawn.CheckHasIdPosSpawn(id)) {
        return panel_->Say("Spawn point " + IntText(id) + " is taken or below 1");
    }
    // The panel has already reported the reason when this fails.
    if (!panel_->OkCreatePosSpam(id, typeModePosSpawn)) return;
    panel_->Close(*frame);
}

void PopupEditPosSpawnUI::Build(ToolCreateStageMapPanel& panel, const EditorUi& ui, Transform& canvas) {
    panel_ = &panel;
    frame = &ui.Popup(canvas, "SpawnPopup", {436, 64, 440, 200}, "");
    txtTitle = &ui.Label(*frame, "", {20, 12, 400, 36});
    btnSelect = &ui.MakeButton(*frame, "Select", {20, 70, 125, 48}, [this] {
        // The id is read at the press, so these buttons, built once, act on whichever point
        // SetInfo named last.
        panel_->SelectPosSpawnOnClick(idPosSpawnNow);
        panel_->Close(*frame);
    });
    btnDelete = &ui.MakeButton(
        *frame, "Delete", {157, 70, 125, 48},
        [this] {
            panel_->Close(*frame);
            panel_->DeletePosSpawnOnClick(idPosSpawnNow);
        },
        "Ui/ButtonRed");
    btnBack = &ui.MakeButton(*frame, "Close", {294, 70, 125, 48}, [this] { panel_->Close(*frame); });
}

void PopupEditPosSpawnUI::SetInfo(int id) {
    idPosSpawnNow = id;
    txtTitle->SetText("Point " + IntText(id));
    panel_->Open(*frame);
}

void PopupEditInfoPosSpawn::Build(ToolCreateStageMapPanel& panel, const EditorUi& ui, Transform& canvas) {
    panel_ = &panel;
    frame = &ui.Popup(canvas, "SpawnProps", {8, 64, 440, 320}, "");
    txtTitle = &ui.Label(*frame, "", {20, 12, 400, 36});
    // Offers two kinds, so TakeKind gets a count of 2 and can store only 1 or 2; a third kind
    // cannot be chosen here.
    typeType = &ui.Choice(*frame, {20, 60, 400, 44}, {"POS_SINGLE", "POS_RANDOM"}, 0,
                          [this](int index) { TakeKind(index, 2, typePos); });
    ui.Label(*frame, "Size", {20, 116, 80, 44});
    sizeXInput = &ui.Input(*frame, {110, 116, 150, 44}, "", {});
    sizeYInput = &ui.Input(*frame, {270, 116, 150, 44}, "", {});
    btnOK = &ui.MakeButton(
        *frame, "OK", {20, 240, 190, 48}, [this] { Ok(); }, "Ui/ButtonGreen");
    btnCancel = &ui.MakeButton(*frame, "Cancel", {230, 240, 190, 48}, [this] { panel_->Close(*frame); });
}

void PopupEditInfoPosSpawn::SetInfo(std::shared_ptr<InfoPosSpawn> point) {
    // A null point leaves the popup and the point it held as they were.
    if (!point) return;
    infoPosSpawn = std::move(point);
    // A working copy of the kind: the dropdown changes it, and the point itself is written only in
    // Ok, so Cancel discards it. The dropdown is set without a notification because index 0 would
    // otherwise replace a custom point's 3 with 1.
    typePos = infoPosSpawn->type;
    txtTitle->SetText("ID: " + IntText(infoPosSpawn->id));
    // A custom point shows the first kind but keeps its own until the kind is changed.
    typeType->SetValueWithoutNotify(typePos == kRandomPoint ? 1 : 0);
    sizeXInput->SetText(FloatText(infoPosSpawn->sizeRd.x));
    sizeYInput->SetText(FloatText(infoPosSpawn->sizeRd.y));
    panel_->Open(*frame);
}

void PopupEditInfoPosSpawn::Ok() {
    if (!infoPosSpawn) return;
    Vector2 size;
    std::string message;
    // Both sizes go into a local first, so a good x with a bad y changes nothing in the point. For
    // the other kinds the fields are not read, and whatever was typed there cannot block OK.
    if (typePos == kRandomPoint && (!ReadFloatField("Size x", sizeXInput->GetText(), size.x, message) ||
                                    !ReadFloatField("Size y", sizeYInput->GetText(), size.y, message))) {
        return panel_->Say(message);
    }
    // The point is updated before the panel is called, because the map is handed the point itself.
    infoPosSpawn->type = typePos;
    infoPosSpawn->sizeRd = size;
    panel_->ChangeInfoPosSpawn(infoPosSpawn);
    panel_->Close(*frame);
}

// The panel's side: the record and marker work the popups ask for.

void ToolCreateStageMapPanel::BuildSpawnPopups() {
    popupCreatePosSpawn.Build(*this, ui_, *canvas_);
    popupEditInfoPosSpawn.Build(*this, ui_, *canvas_);
}

void ToolCreateStageMapPanel::ShowPopupCreatePosSpawn() {
    // The list popup works on the open stage's vector, so there must be a stage before its address
    // is taken.
    if (!session_.HasStage()) return Say("Open a stage first");
    popupCreatePosSpawn.SetupInfo(&session_.Stage()->arrInfoPosSpawn);
}

// Adds the point to the stage, then its marker, then refreshes the list. It does not look for a
// duplicate id itself; OkCreate does that before calling. False tells the dialog to stay open.
bool ToolCreateStageMapPanel::OkCreatePosSpam(int id, int type) {
    auto point = session_.AddSpawnPoint(id, type);
    if (!point) {
        Say("Open a stage first");
        return false;
    }
    if (map_) map_->CreatePosSpawn(point);
    popupCreatePosSpawn.RefreshList();
    return true;
}

void ToolCreateStageMapPanel::ShowPopupEditPosSpawn(int id) {
    popupCreatePosSpawn.ShowPopupEditStage(id);
}

void ToolCreateStageMapPanel::SelectPosSpawnOnClick(int id) {
    if (!session_.HasStage()) return;
    if (map_) map_->SelectPosSpawnUI(id);
    // The list is hidden even when there is no map to select on.
    popupCreatePosSpawn.Hide();
}

void ToolCreateStageMapPanel::DeletePosSpawnOnClick(int id) {
    // The marker is deleted only if the record was really removed. The list is rebuilt in either
    // case.
    if (session_.RemoveSpawnPoint(id) && map_) map_->DeletePosSpawnUI(id);
    popupCreatePosSpawn.RefreshList();
}

void ToolCreateStageMapPanel::ShowPopupEditInfoPosSpawn(const std::shared_ptr<InfoPosSpawn>& point) {
    popupEditInfoPosSpawn.SetInfo(point);
}

void ToolCreateStageMapPanel::ChangeInfoPosSpawn(const std::shared_ptr<InfoPosSpawn>& point) {
    // The point already holds the new values, so only the marker is left to bring in line.
    if (map_) map_->ChangeInfoPosSpawn(point.get());
}

}  // namespace harrow
