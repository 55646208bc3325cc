/*
 * Builds the world editor's screen in code and runs it through popups. Start makes the bar, the
 * status line and the popups, then opens the world list; from there a row leads to the actions
 * popup, and Edit loads the world into world_, which saving and trying work on. Popups are kept
 * and hidden, not rebuilt, and openPopups_ records the open ones with the latest last, so Back can
 * close them in turn. Button handlers report through Say, which reaches both the log and the
 * status line.
 */
#include "tools/editor/screens/create_world_map_tool_panel.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "framework/core/scene_loader.h"
#include "game/config/config.h"
#include "tools/editor/files/editor_files.h"
#include "tools/editor/model/field_parsing.h"
#include "tools/editor/model/world_editing.h"

namespace harrow {
namespace {

// Popups are placed at y 64, which leaves an 8 unit gap below the bar.
constexpr float kBarHeight = 56.0f;

}  // namespace

// Without a Canvas nothing is built. The order matters: ShowWorldList comes last because it fills
// worldRows_ and opens worldList_, and Open switches back_ on.
void CreateWorldMapToolPanel::Start() {
    SceneObject* canvas = Owner().GetScene().Find("Canvas");
    if (!canvas) return Log::Error("WorldEditor: the scene has no Canvas object");
    canvas_ = dynamic_cast<Rectangle*>(&canvas->GetTransform());
    Rectangle& bar = ui_.Well(*canvas_, {0, 0, 1920, kBarHeight});
    title_ = &ui_.Label(bar, "Not select world", {10, 6, 300, 44});
    ui_.MakeButton(bar, "Worlds", {320, 4, 128, 48}, [this] { ShowWorldList(); });
    ui_.MakeButton(bar, "Content", {454, 4, 128, 48}, [this] { ShowContent(); });
    ui_.MakeButton(
        bar, "Save", {588, 4, 128, 48}, [this] { BtnSave_OnClick(); }, "Ui/ButtonGreen");
    ui_.MakeButton(
        bar, "Save & try", {722, 4, 128, 48}, [this] { BtnSaveAndTry_OnClick(); }, "Ui/ButtonOrange");
    // The x of 1786 puts the right edge at 1914, 6 units short of the 1920 wide bar. Open and
    // Close show and hide this button, so it starts hidden like the popups.
    back_ = &ui_.MakeButton(
        bar, "Back", {1920 - 134, 4, 128, 48}, [this] { Back(); }, "Ui/ButtonRed");
    back_->Owner().SetActive(false);
    Rectangle& foot = ui_.StatusLine(*canvas_);
    status_ = &ui_.Label(foot, "", {10, 0, 1900, 40});

    worldList_ = &ui_.Popup(*canvas_, "WorldList", {8, 64, 420, 880}, "Worlds");
    worldRows_ = &ui_.Scroll(*worldList_, "Rows", {20, 56, 380, 760});
    ui_.MakeButton(
        *worldList_, "New world", {20, 824, 180, 44}, [this] { Open(*createWorld_); }, "Ui/ButtonGreen");
    ui_.MakeButton(*worldList_, "Close", {220, 824, 180, 44}, [this] { Close(*worldList_); });
    createWorld_ = &ui_.Popup(*canvas_, "CreateWorld", {436, 64, 440, 190}, "New world");
    ui_.Label(*createWorld_, "Id", {20, 60, 80, 44});
    // OkCreateWorld takes the first TextInput it finds under this popup, so a second field placed
    // before this one would be read in its place.
    ui_.Input(*createWorld_, {110, 60, 310, 44}, "", {}).Owner().SetName("WorldId");
    ui_.MakeButton(
        *createWorld_, "OK", {20, 120, 190, 48}, [this] { OkCreateWorld(); }, "Ui/ButtonGreen");
    ui_.MakeButton(*createWorld_, "Cancel", {230, 120, 190, 48}, [this] { Close(*createWorld_); });
    // The title is empty because ShowWorldActions clears the popup and labels it anew for each
    // world.
    worldActions_ = &ui_.Popup(*canvas_, "WorldActions", {436, 64, 440, 140}, "");
    content_ = &ui_.Popup(*canvas_, "Content", {8, 64, 1300, 960}, "");
    groups_ = &ui_.Popup(*canvas_, "Groups", {8, 64, 1100, 960}, "Groups");
    groupRows_ = &ui_.Scroll(*groups_, "Rows", {20, 56, 1060, 830});
    ShowWorldList();
}

// An empty message is dropped, so the last text stays in the status line. Successes are logged as
// warnings too, since there is one path for both.
void CreateWorldMapToolPanel::Say(const std::string& message) {
    if (message.empty()) return;
    Log::Warning(message);
    if (status_) status_->SetText(message);
}

// Closing first takes out an entry the popup may already have, so it stands in openPopups_ at most
// once and moves to the end when opened again. The end of the list and the front of the canvas
// then agree, which Back relies on.
void CreateWorldMapToolPanel::Open(Rectangle& popup) {
    Close(popup);
    Show(popup, true);
    popup.SetAsLastSibling();
    openPopups_.push_back(Ref<Rectangle>(&popup));
    if (back_) back_->Owner().SetActive(true);
}

// Entries whose popup no longer exists are swept out as well, so the Back button shows only while
// a live popup is open.
void CreateWorldMapToolPanel::Close(Rectangle& popup) {
    Show(popup, false);
    std::erase_if(openPopups_, [&](const Ref<Rectangle>& r) { return !r || r.TryGet() == &popup; });
    if (back_) back_->Owner().SetActive(!openPopups_.empty());
}

// Dead entries at the end are dropped first, because the last one is dereferenced below. Close
// erases the entry but only hides the popup, so top may still be compared afterwards.
void CreateWorldMapToolPanel::Back() {
    while (!openPopups_.empty() && !openPopups_.back()) openPopups_.pop_back();
    if (openPopups_.empty()) return;
    Rectangle& top = *openPopups_.back();
    Close(top);
    // The group editor stands in for the content, so leaving it goes back there.
    if (&top == groups_.TryGet()) ShowContent();
}

void CreateWorldMapToolPanel::Update() {
    if (Input::IsBackPressed()) Back();
}

// The result tells BtnSaveAndTry_OnClick whether to go on. No selection, an id of 0 and a failed
// write all give false, each with a message.
bool CreateWorldMapToolPanel::BtnSave_OnClick() {
    if (!world_ || world_->id == 0) {
        Say("Select a world first");
        return false;
    }
    std::string message;
    if (!SaveWorldFile(world_->id, *world_, message)) {
        Say(message);
        return false;
    }
    Say("Saved world " + IntText(world_->id));
    return true;
}

void CreateWorldMapToolPanel::BtnSaveAndTry_OnClick() {
    if (BtnSave_OnClick()) LoadGamePlayScreen();
}

// The battle is handed its world through the static Config fields, so they are set before the
// scene loads. The time scale is put back to 1 so that the battle starts at normal speed.
void CreateWorldMapToolPanel::LoadGamePlayScreen() {
    if (!world_ || world_->id <= 0) return;
    Time::SetTimeScale(1.0f);
    Config::gpTestWorld = true;
    Config::worldTryTest = world_->id;
    Config::gpTestStage = true;
    if (!Scenes::IsKnown("GamePlay")) return Say("Saved; the battle scene \"GamePlay\" is not in this build yet");
    SceneLoader::LoadScene("GamePlay", false, true);
}

// The rows are rebuilt from the files on each call, so callers run it again after creating or
// deleting a world. Each row takes 44 units: 20 worlds give a height of 880, more than the 760 in
// view, and the list scrolls.
void CreateWorldMapToolPanel::ShowWorldList() {
    EditorUi::ClearChildren(*worldRows_);
    const EditorListing listing = ListEditorFiles(EditorFileKind::World);
    float y = 0.0f;
    for (int id : listing.ids) {
        // The id is captured by value, since the loop variable is gone when the button is pressed.
        ui_.MakeButton(*worldRows_, "World " + IntText(id), {0, y, 380, 40}, [this, id] { ShowWorldActions(id); });
        y += 44.0f;
    }
    EditorUi::SetContentHeight(*worldRows_, y);
    if (listing.ids.empty()) ui_.Label(*worldRows_, "No world files yet", {0, 0, 380, 40});
    // Say replaces the status text each time, so with several skipped files the line shows the
    // last one and the log has them all.
    for (const std::string& name : listing.skipped) Say("Skipped " + name + ": no world id in its name");
    Open(*worldList_);
}

// One popup serves every world, so its old buttons, which hold the previous id, are cleared before
// the new ones are made.
void CreateWorldMapToolPanel::ShowWorldActions(int id) {
    Rectangle& popup = *worldActions_;
    EditorUi::ClearChildren(popup);
    ui_.Label(popup, "World " + IntText(id), {20, 12, 400, 36});
    ui_.MakeButton(
        popup, "Edit", {20, 70, 125, 48},
        [this, id] {
            Close(*worldActions_);
            EditWorldOnClick(id);
        },
        "Ui/ButtonGreen");
    ui_.MakeButton(
        popup, "Delete", {157, 70, 125, 48},
        [this, id] {
            std::string message;
            if (!DeleteEditorFile(EditorFileKind::World, id, message)) Say(message);
            Close(*worldActions_);
            ShowWorldList();
        },
        "Ui/ButtonRed");
    ui_.MakeButton(popup, "Close", {294, 70, 125, 48}, [this] { Close(*worldActions_); });
    Open(popup);
}

// An empty field is ignored without a message. A bad number or a refused id leaves the popup open
// with the typed text, so it can be corrected. The new world is listed but not selected; world_
// stays as it was.
void CreateWorldMapToolPanel::OkCreateWorld() {
    auto* input = createWorld_->Owner().GetComponentInChildren<TextInput>(true);
    int id = 0;
    std::string message;
    if (!input || input->GetText().empty()) return;
    if (!ReadIntField("World id", input->GetText(), id, message)) return Say(message);
    if (!harrow::CreateWorld(id, ListEditorFiles(EditorFileKind::World).ids, message)) return Say(message);
    Close(*createWorld_);
    Say("Created world " + IntText(id));
    ShowWorldList();
}

// A failed load drops the earlier selection too, so a later Save asks for a world and does not
// write the previous one. An empty message from the loader is reported as a missing file.
void CreateWorldMapToolPanel::EditWorldOnClick(int id) {
    std::string message;
    auto world = LoadWorldFile(id, message);
    if (!world) {
        world_ = nullptr;
        title_->SetText("Not select world");
        return Say(message.empty() ? "World " + IntText(id) + " has no file" : message);
    }
    world_ = world;
    title_->SetText("World " + IntText(id) + " Selected");
    Close(*worldList_);
    ShowContent();
}

}  // namespace harrow
