/*
 * Runs the world editor's screen: it lays out the bar and the status line, holds the selected
 * world and moves the user between the world list, the content popup and the group editor. The
 * popups change the shared world in memory and call back here to redraw one another, and Save
 * writes that world to its file. File helpers hand back a message on failure, which goes to the
 * status line. Start has to build the popups before any of the other methods use them.
 */
#include "tools/editor/screens/world/create_world_map_tool_panel.h"

#include "engine/core/log.h"
#include "engine/core/text/text.h"
#include "engine/core/time/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/rectangle.h"
#include "engine/ui/text/text.h"
#include "engine/ui/text/text_input.h"
#include "framework/core/scene_loader.h"
#include "game/config/config.h"
#include "tools/editor/files/editor_files.h"
#include "tools/editor/model/field_parsing.h"
#include "tools/editor/model/world_editing.h"

namespace harrow {
namespace {

constexpr float kBarHeight = 56.0f;

}  // namespace

// Without a Canvas object nothing is built and the error is logged.
void CreateWorldMapToolPanel::Start() {
    SceneObject* canvas = Owner().GetScene().Find("Canvas");
    if (!canvas) return Log::Error("WorldEditor: the scene has no Canvas object");
    canvas_ = dynamic_cast<Rectangle*>(&canvas->GetTransform());
    Rectangle& bar = ui_.Well(*canvas_, {0, 0, 1920, kBarHeight});
    txtNameStage = &ui_.Label(bar, "Not select world", {10, 6, 300, 44});
    ui_.MakeButton(bar, "Worlds", {320, 4, 128, 48}, [this] { popupCreateWorldUI.SetupInfo(); });
    ui_.MakeButton(bar, "Content", {454, 4, 128, 48}, [this] { ShowContent(); });
    btnSave = &ui_.MakeButton(
        bar, "Save", {588, 4, 128, 48}, [this] { BtnSave_OnClick(); }, "Ui/ButtonGreen");
    btnSaveAndTry = &ui_.MakeButton(
        bar, "Save & try", {722, 4, 128, 48}, [this] { BtnSaveAndTry_OnClick(); }, "Ui/ButtonOrange");
    popups_.SetBackButton(ui_.MakeButton(
        bar, "Back", {1920 - 134, 4, 128, 48}, [this] { Back(); }, "Ui/ButtonRed"));
    Rectangle& foot = ui_.StatusLine(*canvas_);
    status_ = &ui_.Label(foot, "", {10, 0, 1900, 40});
    popupCreateWorldUI.Build(*this, ui_, *canvas_);
    popupInfoWorldTool.Build(*this, ui_, *canvas_);
    popupAllGroupStage.Build(*this, ui_, *canvas_);
    // No world is selected yet, so the screen opens on the world list, once all three popups
    // exist.
    popupCreateWorldUI.SetupInfo();
}

// An empty message leaves the last one standing, so callers such as LoadWorld can pass theirs on
// without checking whether there is one.
void CreateWorldMapToolPanel::Say(const std::string& message) {
    if (!message.empty() && status_) status_->SetText(message);
}

void CreateWorldMapToolPanel::Open(Rectangle& popup) {
    popups_.Open(popup);
}

void CreateWorldMapToolPanel::Close(Rectangle& popup) {
    popups_.Close(popup);
}

void CreateWorldMapToolPanel::Back() {
    // The group editor stands in for the content, so leaving it goes back there.
    const Rectangle* top = popups_.CloseTop();
    // CloseTop's result is compared by address with the group editor's frame; a null result, or
    // another popup, needs nothing more.
    if (top && top == popupAllGroupStage.frame.TryGet()) ShowContent();
}

void CreateWorldMapToolPanel::Update() {
    if (Input::IsBackPressed()) Back();
}

bool CreateWorldMapToolPanel::BtnSave_OnClick() {
    // An id of 0 counts as no selection.
    if (!infoWorldStageNow || infoWorldStageNow->id == 0) {
        Say("Select a world first");
        return false;
    }
    std::string message;
    if (!SaveWorldFile(infoWorldStageNow->id, *infoWorldStageNow, message)) {
        Say(message);
        return false;
    }
    Say("Saved world " + IntText(infoWorldStageNow->id));
    return true;
}

void CreateWorldMapToolPanel::BtnSaveAndTry_OnClick() {
    // The battle is handed the world's id and not the edited object, so the trial waits for a
    // successful save.
    if (BtnSave_OnClick()) LoadGamePlayScreen();
}

void CreateWorldMapToolPanel::LoadGamePlayScreen() {
    if (!infoWorldStageNow || infoWorldStageNow->id <= 0) return;
    Time::SetTimeScale(1.0f);
    // These settings carry the trial over to the battle scene, so they are set before the load
    // starts.
    Config::gpTestWorld = true;
    Config::worldTryTest = infoWorldStageNow->id;
    Config::gpTestStage = true;
    if (!Scenes::IsKnown("GamePlay")) return Say("Saved; the battle scene \"GamePlay\" is not in this build yet");
    SceneLoader::LoadScene("GamePlay", false, true);
}

bool CreateWorldMapToolPanel::SaveWorld(int id, const InfoWorldStage& info) {
    std::string message;
    if (SaveWorldFile(id, info, message)) return true;
    Say(message);
    return false;
}

std::shared_ptr<InfoWorldStage> CreateWorldMapToolPanel::LoadWorld(int id) {
    std::string message;
    auto world = OpenWorldFile(id, message);
    Say(message);
    return world;
}

void CreateWorldMapToolPanel::DeleteFile(int pIndex) {
    std::string message;
    if (!DeleteEditorFile(EditorFileKind::World, pIndex, message)) Say(message);
}

// Being static, this has no status line to write to, so the error text ends here and the caller
// sees the returned pointer alone.
std::shared_ptr<InfoStage> CreateWorldMapToolPanel::LoadStage(int idStage) {
    std::string error;
    return LoadStageFile(idStage, error, "Load stage : ");
}

bool CreateWorldMapToolPanel::OkCreateWorld(int id) {
    std::string message;
    // Collects the ids already taken, from the rows shown and from the files. An id found in both
    // is simply listed twice: rows 1, 2 and files 1, 2, 3 give 1, 2, 1, 2, 3.
    std::vector<int> listed;
    for (const ItemUIWorldTool& row : popupCreateWorldUI.listStageUI) listed.push_back(row.idWorld);
    // The files as they are now as well: one may have appeared since the list was made.
    for (int other : ListEditorFiles(EditorFileKind::World).ids) listed.push_back(other);
    if (!harrow::CreateWorld(id, listed, message)) {
        Say(message);
        return false;
    }
    Say("Created world " + IntText(id));
    popupCreateWorldUI.SetupInfo();
    return true;
}

// Reads the file each time, so choosing the same world again brings back its saved state.
void CreateWorldMapToolPanel::EditWorldOnClick(int id) {
    auto world = LoadWorld(id);
    if (!world) {
        // No world is selected now, so no popup may go on editing the one that was.
        infoWorldStageNow = nullptr;
        txtNameStage->SetText("Not select world");
        popupInfoWorldTool.Hide();
        popupAllGroupStage.Hide();
        return;
    }
    // The selection is replaced before ShowContent, which opens whatever world is selected.
    infoWorldStageNow = world;
    txtNameStage->SetText("World " + IntText(id) + " Selected");
    Close(*popupCreateWorldUI.frame);
    ShowContent();
}

// The list is made again whether or not the file could be deleted.
void CreateWorldMapToolPanel::DeleteWorldOnClick(int id) {
    DeleteFile(id);
    popupCreateWorldUI.SetupInfo();
}

void CreateWorldMapToolPanel::ShowContent() {
    if (!infoWorldStageNow) return Say("Select a world first");
    popupInfoWorldTool.SetInfo(infoWorldStageNow);
}

void CreateWorldMapToolPanel::RefreshPopupGroupAll() {
    popupAllGroupStage.RefreshListInfo();
}

void CreateWorldMapToolPanel::CheckRefreshBonusEnemy() {
    popupInfoWorldTool.CheckAmountBonusStage();
}

// Redraws only; it does not fit the bonus rows to the pools. Code that adds or removes a pool
// calls CheckRefreshBonusEnemy first. The content popup must already have a world, as the group
// and pool lists are read from it directly.
void CreateWorldMapToolPanel::RefreshInfoWorldPopup() {
    popupInfoWorldTool.RefreshListInfoGroup();
    popupInfoWorldTool.RefreshListInfoPool();
    popupInfoWorldTool.RefreshListInfoBonus();
}

void CreateWorldMapToolPanel::ShowPopupAllGroup() {
    if (!infoWorldStageNow) return;
    // The group editor takes the content's place: side by side, each would hide the other's labels.
    popupInfoWorldTool.Hide();
    popupAllGroupStage.SetInfo(infoWorldStageNow);
}

}  // namespace harrow
