// The world editor's group editor: one row per group with its id, moves, delete and its stage ids.
#include <algorithm>

#include "engine/core/text/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/rectangle.h"
#include "engine/ui/text/text.h"
#include "engine/ui/text/text_input.h"
#include "tools/editor/model/field_parsing.h"
#include "tools/editor/model/stage_modes.h"
#include "tools/editor/model/world_editing.h"
#include "tools/editor/screens/editor_ui.h"
#include "tools/editor/screens/world/create_world_map_tool_panel.h"
#include "tools/editor/screens/world/world_popups.h"

namespace harrow {
namespace {

const Color kError{1.0f, 0.4f, 0.4f, 1.0f};
// A group row: its id and buttons on one line, then its stage ids, ten to a line.
constexpr float kGroupHead = 48.0f;
constexpr size_t kStagesPerLine = 10;
// Ten cells at this pitch take 1000 of the row's 1060 width. The well itself is 96 wide, so 4 stay
// free between neighbours.
constexpr float kStageCell = 100.0f;
constexpr float kStageLine = 48.0f;

}  // namespace

// The group must not be null when the input exists, since the list is read before CheckBgStage
// makes its own null test. An index past the end leaves both the text and the colour as they were.
void GroupInfoStageUI::SetInfo(std::shared_ptr<InfoGroupStage> group, size_t index) {
    infoGroup = std::move(group);
    indexListStage = index;
    if (inputIdStage && indexListStage < infoGroup->listIdStage.size()) {
        inputIdStage->SetText(IntText(infoGroup->listIdStage[indexListStage]));
    }
    CheckBgStage();
}

// Loads the stage through the panel on each call and turns the result into a colour. A null stage
// is passed on as mode -1 with a false flag. It needs only bg, infoGroup and indexListStage, which
// lets StoreStageId run it on a cell without an input.
void GroupInfoStageUI::CheckBgStage() {
    if (!bg || !infoGroup || indexListStage >= infoGroup->listIdStage.size()) return;
    auto stage = CreateWorldMapToolPanel::LoadStage(infoGroup->listIdStage[indexListStage]);
    EditorUi::Tint(*bg, StageModeColor(stage ? stage->typeModeGame : -1, stage != nullptr));
}

// Keeps a plain pointer to the world but shares ownership of the group, so the world must outlive
// the row. The widgets have to be created before this call, because it fills only those that
// exist.
void ItemWorldGroupStage::SetInfo(InfoWorldStage& world, std::shared_ptr<InfoGroupStage> group) {
    listInfoGroup = &world;
    infoGroup = std::move(group);
    if (inputId) inputId->SetText(IntText(infoGroup->idGroup));
    // The check comes after both members are set; with either one missing, CheckSetId answers true
    // and no clash would show.
    if (txtError) txtError->SetText(CheckSetId(infoGroup->idGroup) ? "" : "Same id");
}

bool ItemWorldGroupStage::CheckSetId(int id) const {
    return !listInfoGroup || !infoGroup || GroupIdIsFree(*listInfoGroup, *infoGroup, id);
}

// Rebuilds the cells from the list in order, so a cell's position in mListInfoGroup equals its
// index in listIdStage. The container and infoGroup must be set beforehand.
void ItemWorldGroupStage::RefreshListInfo(CreateWorldMapToolPanel& panel, const EditorUi& ui) {
    EditorUi::ClearChildren(*mRectInfoContainer);
    mListInfoGroup.clear();
    for (size_t i = 0; i < infoGroup->listIdStage.size(); ++i) AddStageCell(panel, ui, i);
    // Only the height changes. It comes from the same function that AddGroupRow uses for the whole
    // row, which keeps the two in step.
    mRectInfoContainer->SetSizeDelta(
        {mRectInfoContainer->SizeDelta().x, StageLinesHeight(infoGroup->listIdStage.size())});
}

float ItemWorldGroupStage::StageLinesHeight(size_t stages) {
    // Adding nine before dividing rounds up, and an empty group still gets one line. So 0 and 10
    // stages give 48, while 11 stages give (11 + 9) / 10 = 2 lines, or 96.
    const size_t lines = std::max<size_t>(1, (stages + kStagesPerLine - 1) / kStagesPerLine);
    return static_cast<float>(lines) * kStageLine;
}

namespace {

// A typed stage id goes into its entry and recolours the cell by that stage's mode.
void StoreStageId(CreateWorldMapToolPanel& panel, const std::shared_ptr<InfoGroupStage>& group, size_t i,
                  const Ref<Rectangle>& bg, const std::string& text) {
    // The index was captured when the cell was built, so it is checked again in case the list has
    // become shorter since.
    if (i >= group->listIdStage.size()) return;
    std::string message;
    // Text that can't be read is reported and the cell keeps its colour.
    if (!ReadIntField("Stage id", text, group->listIdStage[i], message)) return panel.Say(message);
    // A temporary cell that borrows CheckBgStage for the colour. It has no input, and SetInfo is
    // not called, so the text being typed is not rewritten.
    GroupInfoStageUI cell;
    cell.bg = bg;
    cell.infoGroup = group;
    cell.indexListStage = i;
    cell.CheckBgStage();
}

}  // namespace

void ItemWorldGroupStage::AddStageCell(CreateWorldMapToolPanel& panel, const EditorUi& ui, size_t i) {
    // As many lines as the group needs, so that every stage id can be reached.
    const float x = static_cast<float>(i % kStagesPerLine) * kStageCell;
    // Whole division picks the line and the remainder the column: entry 13 lands at x 300, y 48.
    const float y = static_cast<float>(i / kStagesPerLine) * kStageLine;
    // The handlers hold the group itself and not this row, because AddGroupRow fills a local row
    // and then moves it into a vector, which would leave a captured this dangling.
    const std::shared_ptr<InfoGroupStage> group = infoGroup;
    GroupInfoStageUI cell;
    cell.bg = &ui.Well(*mRectInfoContainer, {x, y, 96, 44});
    // Copied out for the input's handler, as the cell is moved into mListInfoGroup at the end.
    Ref<Rectangle> bg = cell.bg;
    cell.inputIdStage =
        &ui.Input(*mRectInfoContainer, {x + 2, y + 2, 64, 40}, "",
                  [&panel, group, i, bg](const std::string& t) { StoreStageId(panel, group, i, bg, t); });
    cell.btnDelete = &ui.MakeButton(
        *mRectInfoContainer, "x", {x + 68, y + 2, 26, 40},
        [&panel, group, i] {
            // Erasing shifts every later entry down by one, so the indexes held by the later cells
            // no longer fit. The panel is asked for a refresh straight after.
            if (i < group->listIdStage.size())
                group->listIdStage.erase(group->listIdStage.begin() + static_cast<long>(i));
            panel.RefreshPopupGroupAll();
        },
        "Ui/ButtonRed");
    // Comes after the well and the input are made: the input starts empty and gets its id here,
    // together with the cell's colour.
    cell.SetInfo(group, i);
    mListInfoGroup.push_back(std::move(cell));
}

// Panel and ui are kept as plain pointers and the handlers capture this, so both must outlive the
// popup and the popup must not move after Build. The add button dereferences the world, which
// SetInfo supplies.
void PopupAllGroupStageTool::Build(CreateWorldMapToolPanel& panel, const EditorUi& ui, Transform& canvas) {
    panel_ = &panel;
    ui_ = &ui;
    frame = &ui.Popup(canvas, "Groups", {8, 64, 1100, 960}, "Groups");
    mRectInfoContainer = &ui.Scroll(*frame, "Rows", {20, 56, 1060, 830});
    btnAdd = &ui.MakeButton(
        *frame, "Add group", {20, 900, 180, 44},
        [this] {
            AddGroup(*listInfoGroup);
            RefreshListInfo();
        },
        "Ui/ButtonGreen");
    btnBack = &ui.MakeButton(*frame, "Groups done", {210, 900, 180, 44}, [this] {
        Hide();
        // The content popup made way for this one: it comes back with the groups as they are now.
        panel_->ShowContent();
    });
}

// The rows are rebuilt before the frame opens, so the previous world's groups don't show. Build
// must have run first.
void PopupAllGroupStageTool::SetInfo(std::shared_ptr<InfoWorldStage> world) {
    listInfoGroup = std::move(world);
    RefreshListInfo();
    panel_->Open(*frame);
}

void PopupAllGroupStageTool::Hide() {
    panel_->Close(*frame);
}

// Throws all rows away and stacks new ones, since a row's height depends on its stage count. A
// group with 11 stages takes 48 + 96 = 144, so the next row starts at 148. Null groups take no
// space, and without a world the list is just emptied.
void PopupAllGroupStageTool::RefreshListInfo() {
    EditorUi::ClearChildren(*mRectInfoContainer);
    mListInfoGroup.clear();
    if (!listInfoGroup) return;
    float y = 0.0f;
    for (const auto& group : listInfoGroup->listInfoGroup) {
        if (group) y += AddGroupRow(group, y) + 4.0f;
    }
    EditorUi::SetContentHeight(*mRectInfoContainer, y);
}

float PopupAllGroupStageTool::AddGroupRow(const std::shared_ptr<InfoGroupStage>& group, float y) {
    const float height = kGroupHead + ItemWorldGroupStage::StageLinesHeight(group->listIdStage.size());
    ItemWorldGroupStage row;
    row.row = &ui_->Group(*mRectInfoContainer, "Group", {0, y, 1060, height});
    // This step binds the group to the row through SetInfo; RefreshListInfo below reads it, so the
    // order matters.
    AddGroupId(row, group);
    AddGroupButtons(row, group);
    row.mRectInfoContainer = &ui_->Group(*row.row, "Stages", {0, kGroupHead, 1060, height - kGroupHead});
    row.RefreshListInfo(*panel_, *ui_);
    // The row is moved only once it is complete. Its handlers capture the group and copied Refs,
    // never the local row.
    mListInfoGroup.push_back(std::move(row));
    return height;
}

void PopupAllGroupStageTool::AddGroupId(ItemWorldGroupStage& row, const std::shared_ptr<InfoGroupStage>& group) {
    row.inputId = &ui_->Input(*row.row, {0, 2, 90, 40}, "", {});
    row.txtError = &ui_->Label(*row.row, "", {96, 0, 110, 44});
    row.txtError->color = kError;
    // Fills the id before the change handler is added, so this first text does not pass through
    // the handler as if it had been typed.
    row.SetInfo(*listInfoGroup, group);
    Ref<Text> error = row.txtError;
    row.inputId->valueChanged.Add(panel_, [this, group, error](const std::string& text) {
        std::string message;
        if (!ReadIntField("Group id", text, group->idGroup, message)) panel_->Say(message);
        // A taken id is marked, not refused: the value read stays in the group and the label shows
        // the clash.
        if (error) error->SetText(GroupIdIsFree(*listInfoGroup, *group, group->idGroup) ? "" : "Same id");
    });
}

// Each handler holds the group and not its position, so it still means the same group after others
// have moved. Up and Dn rebuild the list only when MoveGroup reports success.
void PopupAllGroupStageTool::AddGroupButtons(ItemWorldGroupStage& row, const std::shared_ptr<InfoGroupStage>& group) {
    Rectangle& line = *row.row;
    row.btnUp = &ui_->MakeButton(line, "Up", {210, 2, 70, 40}, [this, group] {
        if (MoveGroup(*listInfoGroup, *group, -1)) RefreshListInfo();
    });
    row.btnDown = &ui_->MakeButton(line, "Dn", {286, 2, 70, 40}, [this, group] {
        if (MoveGroup(*listInfoGroup, *group, +1)) RefreshListInfo();
    });
    row.btnDelete = &ui_->MakeButton(
        line, "Del", {362, 2, 80, 40},
        [this, group] {
            RemoveGroup(*listInfoGroup, *group);
            RefreshListInfo();
        },
        "Ui/ButtonRed");
    row.btnAdd = &ui_->MakeButton(line, "+Stage", {448, 2, 100, 40}, [this, group] {
        // The entry goes to the end, and the rebuild gives it a cell. Going from 10 to 11 stages
        // also adds a line and pushes the rows below down by 48.
        group->listIdStage.push_back(101);
        RefreshListInfo();
    });
}

}  // namespace harrow
