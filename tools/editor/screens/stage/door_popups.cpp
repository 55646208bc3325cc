/*
 * Runs the door popup, whose widgets edit the door's type, size, open state, target stages and
 * conditions in place, with no OK step. Build makes the fixed widgets once; SetInfo then points
 * them at a door, builds the rest and opens the popup, so Build has to come first. A button that
 * adds or deletes a row changes the door's own list and rebuilds that section, and Layout then
 * stacks the three sections again and moves the bottom buttons. The row structs tie each row's
 * widgets to its entry.
 */
#include "tools/editor/screens/stage/door_popups.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text/text.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/rectangle.h"
#include "engine/ui/text/text.h"
#include "engine/ui/text/text_input.h"
#include "game/config/info/info_stage.h"
#include "tools/editor/files/editor_files.h"
#include "tools/editor/model/field_parsing.h"
#include "tools/editor/model/stage_modes.h"
#include "tools/editor/model/wave_editing.h"
#include "tools/editor/screens/create_map_assets_collection.h"
#include "tools/editor/screens/stage/tool_create_stage_map_panel.h"

namespace harrow {
namespace {

constexpr int kFirstStage = 101;
// The type given to a new door condition, shown as option 0 of a condition row's dropdown.
constexpr int kClearMap = 4;
constexpr float kWidth = 680.0f;
// A row's well is 44 high, which leaves 4 between rows.
constexpr float kRowHeight = 48.0f;
constexpr float kRowsTop = 160.0f;
// The lists scroll past this height, so that the popup's buttons stay on the screen.
constexpr float kMostRowsShown = 720.0f;

// Searches from the last entry to the first for this very condition.
bool RemoveSame(std::vector<std::shared_ptr<DKTriggerWave>>& list, const DKTriggerWave* item) {
    // The test comes before the decrement, so the unsigned index cannot wrap: two entries are
    // visited as 1, then 0, and an empty list not at all. Pointers are compared, so a condition
    // with equal values is not mistaken for this one.
    for (size_t i = list.size(); i-- > 0;) {
        if (list[i].get() == item) {
            list.erase(list.begin() + static_cast<long>(i));
            return true;
        }
    }
    return false;
}

Rectangle& RectOfButton(Button& button) {
    // The reference cast throws if the button's transform is not a Rectangle.
    return dynamic_cast<Rectangle&>(button.GetTransform());
}

}  // namespace

// Each widget is optional and is skipped when the row has none. The dropdown is set without
// notifying, so that showing a condition does not count as an edit.
void ItemDKDoorUITool::SetInfo(std::shared_ptr<DKTriggerWave> condition, std::shared_ptr<InfoDoor> door) {
    dKTrigger = std::move(condition);
    infoDoor = std::move(door);
    if (typeDKGroup && dKTrigger && dKTrigger->type == kClearMap) typeDKGroup->SetValueWithoutNotify(0);
    if (inputValue && dKTrigger) inputValue->SetText(FloatText(dKTrigger->value));
    if (inputWaveTrigger && dKTrigger) inputWaveTrigger->SetText(IntText(dKTrigger->indexWaveTrigger));
}

void ItemDKDoorUITool::Delete() {
    // The row does not know which list it belongs to, so the closing conditions are searched only
    // if the opening ones did not hold it.
    if (infoDoor && !RemoveSame(infoDoor->dkOpen, dKTrigger.get())) RemoveSame(infoDoor->dkClose, dKTrigger.get());
    if (row) Show(*row, false);
}

void ItemInfoDKTriggerWave::SetInfo(std::shared_ptr<DKTriggerWave> condition, std::shared_ptr<InfoEnemyWave> entry) {
    dKTriggerWave = std::move(condition);
    infoEnemyWave = std::move(entry);
    listDK = {"DIE", "RATE_HP", "START"};
    if (!typeDKGroup || !dKTriggerWave) return;
    // Options go in before the value, since the value is an index into them.
    typeDKGroup->SetOptions(listDK);
    const int type = dKTriggerWave->type;
    // Types start at 1 and options at 0, so RATE_HP, type 2, is option 1. Any other type leaves
    // the dropdown's selection alone.
    if (type >= 1 && type <= 3) typeDKGroup->SetValueWithoutNotify(type - 1);
    if (inputValue) inputValue->SetText(FloatText(dKTriggerWave->value));
    if (inputWaveTrigger) inputWaveTrigger->SetText(IntText(dKTriggerWave->indexWaveTrigger));
}

// Keeps a pointer to the list itself, which stays valid when the list grows, and a position in it,
// which is wrong once an earlier entry is erased. Rows must therefore be rebuilt after a deletion.
void ItemDoorStageMoveTo::SetInfo(int id, size_t index, std::vector<int>& list) {
    idStage = id;
    indexList = index;
    listRdStage = &list;
    if (inputStage) inputStage->SetText(IntText(id));
    RefreshColorBg();
}

void ItemDoorStageMoveTo::RefreshColorBg() {
    if (!bg) return;
    std::string error;
    // Reads the stage's file on every call. A failed load is not reported; it only shows in the
    // colour, which is asked for with mode -1.
    const auto stage = LoadStageFile(idStage, error);
    EditorUi::Tint(*bg, StageModeColor(stage ? stage->typeModeGame : -1, stage != nullptr));
}

void ItemDoorStageMoveTo::TypeStage(const std::string& text) {
    int value = 0;
    // Only a whole number above zero is stored. With 101 in the row, "abc" or "0" puts 101 back in
    // the field and leaves the list unchanged.
    if (!listRdStage || indexList >= listRdStage->size() || !ParseInt(text, value) || value <= 0) {
        if (inputStage) inputStage->SetText(IntText(idStage));
        return;
    }
    idStage = value;
    (*listRdStage)[indexList] = value;
    RefreshColorBg();
}

// Keeps the addresses of the panel, the ui and this object in callbacks, so all three must stay in
// place as long as the widgets live.
void PopupEdotDoor::Build(ToolCreateStageMapPanel& panel, EditorUi& ui, Transform& canvas) {
    panel_ = &panel;
    ui_ = &ui;
    compSelectAvatar = [this](int type) { SelectTypeDoor(type); };
    frame = &ui.Popup(canvas, "DoorPopup", {8, 64, 720, 900}, "");
    Rectangle& popup = *frame;
    txtTitle = &ui.Label(popup, "Door", {20, 12, 500, 36});
    ui.Label(popup, "Size", {20, 60, 70, 44});
    // The address is looked up through infoDoor instead of being fixed here, so the same field
    // serves each door shown later; it is null while there is none.
    inputSizeRdX = &panel.FloatInput(popup, {90, 60, 100, 44}, "Door width",
                                     [this]() -> float* { return infoDoor ? &infoDoor->size.x : nullptr; });
    inputSizeRdY = &panel.FloatInput(popup, {200, 60, 100, 44}, "Door height",
                                     [this]() -> float* { return infoDoor ? &infoDoor->size.y : nullptr; });
    ui.Label(popup, "Leads to", {20, 120, 200, 36});
    rowsContent = &ui.Scroll(popup, "DoorRows", {20, kRowsTop, kWidth, kMostRowsShown});
    // The offsets and heights of the three groups are placeholders until Layout sets them from the
    // rows.
    mRectListStageMoveContainer = &ui.Group(*rowsContent, "StageRows", {0, 0, kWidth, 40});
    mRectDKTriggerOpenContainer = &ui.Group(*rowsContent, "OpenRows", {0, 60, kWidth, 40});
    mRectDKTriggerCloseContainer = &ui.Group(*rowsContent, "CloseRows", {0, 120, kWidth, 40});
    btnDelete = &ui.MakeButton(
        popup, "Delete", {20, 340, 160, 44}, [this] { Delete(); }, "Ui/ButtonRed");
    btnBack = &ui.MakeButton(popup, "Close", {200, 340, 160, 44}, [this] { Back(); });
}

// The list is kept as a bare pointer for Delete, so it must outlive the popup's use of it. A null
// door leaves the popup unopened.
void PopupEdotDoor::SetInfo(std::shared_ptr<InfoDoor> door, std::vector<std::shared_ptr<InfoDoor>>* doors) {
    infoDoor = std::move(door);
    listDoor = doors;
    if (!infoDoor) return;
    const std::string title = DoorTitle(infoDoor->type);
    if (!title.empty()) txtTitle->SetText(title);
    SelectTypeDoor(infoDoor->type);
    inputSizeRdX->SetText(FloatText(infoDoor->size.x));
    inputSizeRdY->SetText(FloatText(infoDoor->size.y));
    // The toggle keeps its own state, so each opening gets one showing this door's.
    if (toggleIsOpen) Destroy(toggleIsOpen->Owner());
    toggleIsOpen = &ui_->Check(*frame, "Open", {320, 60, 160, 44}, infoDoor->isOpen, [this](bool on) {
        if (infoDoor) infoDoor->isOpen = on;
    });
    RefreshListStage();
    RefreshDKTriggerOpen();
    RefreshDKTriggerClose();
    panel_->Open(*frame);
}

// Used both when a door is shown and as the door chooser's callback. The button is made anew each
// time, as its label and picture belong to one type.
void PopupEdotDoor::SelectTypeDoor(int type) {
    if (!infoDoor) return;
    infoDoor->type = type;
    if (btnAvatarTypeDoor) Destroy(btnAvatarTypeDoor->Owner());
    btnAvatarTypeDoor = &ui_->MakeButton(*frame, "T:" + IntText(type), {560, 10, 140, 40},
                                         [this] { panel_->ShowListAllDoor(compSelectAvatar); });
    // Cleared first, so that without the assets it does not go on referring to the old button's
    // picture.
    iconAvatar = nullptr;
    if (const CreateMapAssetsCollection* assets = CreateMapAssetsCollection::instance()) {
        ui_->LeadPicture(*btnAvatarTypeDoor, assets->GetIconDoor(type));
        iconAvatar = btnAvatarTypeDoor->Owner().GetComponentInChildren<Image>(true);
    }
}

void PopupEdotDoor::RefreshListStage() {
    Rectangle& box = *mRectListStageMoveContainer;
    EditorUi::ClearChildren(box);
    // Cleared together with the widgets, so that a row's position here matches its position in the
    // door's list.
    mListStageMove.clear();
    float y = 0.0f;
    for (size_t i = 0; i < infoDoor->listRdMoveStage.size(); ++i) {
        AddStageRow(box, i, y);
        y += kRowHeight;
    }
    btnAddListStageMove = &ui_->MakeButton(box, "+Stage", {0, y, 140, 40}, [this] {
        infoDoor->listRdMoveStage.push_back(kFirstStage);
        RefreshListStage();
    });
    // Two stages put rows at 0 and 48 and the button at 96, which makes the box 144 high.
    box.SetSizeDelta({kWidth, y + kRowHeight});
    Layout();
}

void PopupEdotDoor::AddStageRow(Rectangle& box, size_t i, float y) {
    auto& list = infoDoor->listRdMoveStage;
    ItemDoorStageMoveTo row;
    row.bg = &ui_->Well(box, {0, y, 300, 44});
    row.inputStage = &ui_->Input(box, {4, y + 2, 200, 40}, IntText(list[i]), {});
    // The callback finds its row by position because `row` is a local that is moved into the list
    // below; its address would not last.
    const size_t index = mListStageMove.size();
    row.inputStage->valueChanged.Add(frame.Get(), [this, index](const std::string& text) {
        if (index < mListStageMove.size()) mListStageMove[index].TypeStage(text);
    });
    row.btnDel = &ui_->MakeButton(
        box, "Del", {210, y + 2, 86, 40},
        [this, i] {
            auto& stages = infoDoor->listRdMoveStage;
            // Later stages move up by one, so the rows are all rebuilt: after deleting the first
            // of 101, 102 and 103, the row at position 0 has to stand for 102.
            if (i < stages.size()) stages.erase(stages.begin() + static_cast<long>(i));
            RefreshListStage();
        },
        "Ui/ButtonRed");
    row.SetInfo(list[i], i, list);
    mListStageMove.push_back(std::move(row));
}

void PopupEdotDoor::RefreshDKTriggerOpen() {
    RefreshConditions(true);
}

void PopupEdotDoor::RefreshDKTriggerClose() {
    RefreshConditions(false);
}

// One routine for both sections; `open` picks the box, the rows and the door's list, which must be
// picked alike throughout.
void PopupEdotDoor::RefreshConditions(bool open) {
    Rectangle& box = open ? *mRectDKTriggerOpenContainer : *mRectDKTriggerCloseContainer;
    EditorUi::ClearChildren(box);
    (open ? mListDKTriggerOpen : mListDKTriggerClose).clear();
    ui_->Label(box, open ? "Opens when" : "Closes when", {0, 0, 200, 36});
    float y = 40.0f;
    for (const auto& condition : open ? infoDoor->dkOpen : infoDoor->dkClose) {
        AddConditionRow(box, open, condition, y);
        y += kRowHeight;
    }
    Button& add = ui_->MakeButton(box, open ? "+Open" : "+Close", {0, y, 140, 40}, [this, open] {
        // The new condition goes into the door's own list, as the conditional below yields a
        // reference and not a copy.
        auto condition = std::make_shared<DKTriggerWave>();
        condition->type = kClearMap;
        (open ? infoDoor->dkOpen : infoDoor->dkClose).push_back(condition);
        RefreshConditions(open);
    });
    (open ? btnAddDKTriggerOpen : btnAddDKTriggerClose) = &add;
    box.SetSizeDelta({kWidth, y + kRowHeight});
    Layout();
}

void PopupEdotDoor::AddConditionRow(Rectangle& box, bool open, const std::shared_ptr<DKTriggerWave>& condition,
                                    float y) {
    auto& rows = open ? mListDKTriggerOpen : mListDKTriggerClose;
    ItemDKDoorUITool row;
    // Must run first, as it gives the row the delete button that is used just below.
    panel_->ConditionRow(box, y, row, condition, true);
    const size_t index = rows.size();
    row.btnDel->clicked.Add(frame.Get(), [this, open, index] {
        // Delete takes the condition out of the door, and the rebuild then renews the rows, whose
        // positions have shifted.
        auto& items = open ? mListDKTriggerOpen : mListDKTriggerClose;
        if (index < items.size()) items[index].Delete();
        RefreshConditions(open);
    });
    // Gives the row the condition and the door that its Delete needs, before the row is moved into
    // the list.
    row.SetInfo(condition, infoDoor);
    rows.push_back(std::move(row));
}

// Runs after each section's refresh, so while a door is being loaded it may still count old
// heights of later sections; the last refresh settles them. Boxes of 144, 88 and 88 get tops at 0,
// 148 and 240 and a total of 332, which puts the buttons at 492 and makes the frame 556 high.
void PopupEdotDoor::Layout() {
    float rows = 0.0f;
    for (Rectangle* box :
         {mRectListStageMoveContainer.Get(), mRectDKTriggerOpenContainer.Get(), mRectDKTriggerCloseContainer.Get()}) {
        // Heights are added up downwards, while anchored positions count upwards, hence the minus
        // signs here and for the buttons.
        box->SetAnchoredPosition({0.0f, -rows});
        rows += box->SizeDelta().y + 4.0f;
    }
    const float shown = std::min(rows, kMostRowsShown);
    // The content's parent is the visible window. It gets the capped height and the content the
    // full one, so 900 of rows show 720 and scroll the rest.
    dynamic_cast<Rectangle&>(*rowsContent->Parent()).SetSizeDelta({kWidth, shown});
    EditorUi::SetContentHeight(*rowsContent, rows);
    const float y = kRowsTop + shown;
    RectOfButton(*btnDelete).SetAnchoredPosition({20.0f, -y});
    RectOfButton(*btnBack).SetAnchoredPosition({200.0f, -y});
    frame->SetSizeDelta({720.0f, y + 64.0f});
}

void PopupEdotDoor::Delete() {
    if (listDoor) {
        for (size_t i = listDoor->size(); i-- > 0;) {
            if ((*listDoor)[i] != infoDoor) continue;
            // Called before the door leaves the list; infoDoor still holds the door afterwards, so
            // the pointer stays valid throughout.
            if (ToolCreateStageMap* map = ToolCreateStageMap::instance()) map->ActiveDeleteDoor(infoDoor.get());
            listDoor->erase(listDoor->begin() + static_cast<long>(i));
            break;
        }
    }
    panel_->Close(*frame);
}

void PopupEdotDoor::Back() {
    panel_->Close(*frame);
    ToolCreateStageMap* map = ToolCreateStageMap::instance();
    // Passes the edited door to the map once the popup is closed; without a door or a map there is
    // nothing to refresh.
    if (infoDoor && map) map->RefreshDoor(infoDoor.get());
}

// Needs the canvas to exist already. The start unit's popup is only created here, as an empty
// frame.
void ToolCreateStageMapPanel::BuildDoorPopup() {
    startUnit_ = &ui_.Popup(*canvas_, "StartUnit", {8, 64, 1300, 400}, "");
    popupEditDoor.Build(*this, ui_, *canvas_);
}

void ToolCreateStageMapPanel::ShowPopupInfoDoor(const std::shared_ptr<InfoDoor>& door,
                                                std::vector<std::shared_ptr<InfoDoor>>& list) {
    popupEditDoor.SetInfo(door, &list);
}

}  // namespace harrow
