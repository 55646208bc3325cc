/*
 * Builds the stage editor's screen and keeps its toolbar, popups and markers in step with one
 * editing session. Start creates the frame, map, bar and popups in that order, then shows the
 * stage list. Toolbar buttons open choosers whose picks add items to the session and place a
 * marker for each. Popups go through Open and Close, which keep a stack that Back unwinds from the
 * top. Saving copies the marker positions into the session before it is written.
 */
#include "tools/editor/screens/tool_create_stage_map_panel.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/operations.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text.h"
#include "framework/core/scene_loader.h"
#include "game/config/config.h"
#include "game/config/config_gp.h"

namespace harrow {
namespace {

constexpr float kBarHeight = 56.0f;
constexpr float kButtonW = 128.0f;
constexpr float kGap = 6.0f;

}  // namespace

void ToolCreateStageMapPanel::Start() {
    BuildFrame();
    // Without a canvas there is nothing to build on, so every later step is skipped.
    if (!canvas_) return;
    BuildMap();
    BuildBar();
    BuildStagePopups();
    BuildSpawnPopups();
    BuildWavePopups();
    BuildDoorPopup();
    if (!session_.LoadDefaultSpawnPoints()) Say("No default spawn points: new stages start without any");
    ShowTitle();
    popupCreateStageFirst.SetupInfo();
}

void ToolCreateStageMapPanel::BuildFrame() {
    SceneObject* canvas = Owner().GetScene().Find("Canvas");
    if (!canvas) {
        Log::Error("StageEditor: the scene has no Canvas object");
        return;
    }
    canvas_ = dynamic_cast<Rectangle*>(&canvas->GetTransform());
    Rectangle& bar = ui_.Well(*canvas_, {0, 0, 1920, kBarHeight});
    title_ = &ui_.Label(bar, "", {10, 6, 250, 44});
    Rectangle& foot = ui_.StatusLine(*canvas_);
    // Title and status line are made before the rest, so that Say can show messages from the later
    // build steps.
    status_ = &ui_.Label(foot, "", {10, 0, 1900, 40});
}

void ToolCreateStageMapPanel::BuildBar() {
    Rectangle& bar = dynamic_cast<Rectangle&>(title_->GetTransform().Parent()->Owner().GetTransform());
    float x = 270.0f;
    // Short labels get narrow buttons, so the long ones have room inside the bar.
    auto add = [&](const std::string& label, std::function<void()> fn, const char* look = "Ui/ButtonGrey") -> Button& {
        // Works from the label's length: "Door" with 4 characters gets 94, "Stages" with 6 gets
        // 128 and "Spawn pts" with 9 gets 158.
        const float w = label.size() <= 4 ? kButtonW - 34.0f : label.size() >= 9 ? kButtonW + 30.0f : kButtonW;
        Button& b = ui_.MakeButton(bar, label, {x, 4, w, 48}, std::move(fn), look);
        x += w + kGap;
        return b;
    };
    add("Stages", [this] { popupCreateStageFirst.SetupInfo(); });
    add("Spawn pts", [this] { ShowPopupCreatePosSpawn(); });
    add("Waves", [this] { ShowWaves(kNormal); });
    add("Bg", [this] { ChooseBackground(); });
    add("Door", [this] {
        ChooseDoor([this](int type) {
            // The session creates the door first and the marker is tied to what it returns. The
            // view then moves to the origin.
            AddMarker(MarkerKind::Door, nullptr, nullptr, session_.AddDoor(type));
            MoveRig(0.0f, 0.0f);
        });
    });
    add(
        "Save", [this] { SaveStageMap(); }, "Ui/ButtonGreen");
    add("Add unit", [this] {
        ChooseUnit(false, [this](int id) {
            AddMarker(MarkerKind::Unit, nullptr, session_.AddStartUnit(id), nullptr);
            MoveRig(0.0f, 0.0f);
        });
    });
    Button& base = add("Add base", [this] {
        ChooseUnit(true, [this](int skin) {
            AddMarker(MarkerKind::Unit, nullptr, session_.AddBase(skin), nullptr);
            MoveRig(StageSession::kBaseX, StageSession::kBaseY);
        });
    });
    base.Owner().SetActive(!ConfigGP::listId1002.empty());
    // Takes back the room of the hidden button so that "Save & try" closes the gap. This fits only
    // while the "Add base" label has 5 to 8 characters and so gets the normal width.
    if (ConfigGP::listId1002.empty()) x -= kButtonW + kGap;
    add(
        "Save & try",
        [this] {
            // The battle is started with the stage's id, so it loads only after the save has
            // succeeded.
            if (SaveStageMap()) LoadGamePlayScreen();
        },
        "Ui/ButtonOrange");
    // The handler has to relabel its own button, which exists only after add returns. It is
    // therefore added without an action and connected afterwards.
    Ref<Button> unitsRef(&add("Hide Unit S", {}));
    unitsRef->clicked.Add(this, [this, unitsRef] {
        if (unitsRef) ToggleMarkers(MarkerKind::Unit, *unitsRef);
    });
    Button& spawns = add("Hide Pos", {});
    Ref<Button> spawnsRef(&spawns);
    spawns.clicked.Add(this, [this, spawnsRef] {
        if (spawnsRef) ToggleMarkers(MarkerKind::Spawn, *spawnsRef);
    });
    back_ = &ui_.MakeButton(
        bar, "Back", {1920 - kButtonW - 6, 4, kButtonW, 48}, [this] { Back(); }, "Ui/ButtonRed");
    back_->Owner().SetActive(false);
}

void ToolCreateStageMapPanel::Say(const std::string& message) {
    if (message.empty()) return;
    Log::Warning(message);
    if (status_) status_->SetText(message);
}

void ToolCreateStageMapPanel::ShowTitle() {
    if (!title_) return;
    const auto& stage = session_.Stage();
    title_->SetText(stage ? "STAGE " + IntText(stage->id) + "-Bg" + IntText(stage->idBG) : "No stage open");
}

void ToolCreateStageMapPanel::Open(Rectangle& popup) {
    // Removes any earlier entry first, so a popup stands in the stack once: with list and edit
    // open, opening the list again gives edit, list.
    Close(popup);
    Show(popup, true);
    popup.SetAsLastSibling();
    openPopups_.push_back(Ref<Rectangle>(&popup));
    if (back_) back_->Owner().SetActive(true);
}

void ToolCreateStageMapPanel::Close(Rectangle& popup) {
    Show(popup, false);
    // Entries whose popup no longer exists are dropped in the same pass, so they can't keep the
    // Back button showing.
    std::erase_if(openPopups_, [&](const Ref<Rectangle>& r) { return !r || r.TryGet() == &popup; });
    if (back_) back_->Owner().SetActive(!openPopups_.empty());
}

void ToolCreateStageMapPanel::Back() {
    while (!openPopups_.empty() && !openPopups_.back()) openPopups_.pop_back();
    if (openPopups_.empty()) return;
    Close(*openPopups_.back());
}

void ToolCreateStageMapPanel::Update() {
    // Held Escape closes one popup a frame for as long as it is held.
    if (Input::IsBackPressed()) Back();
    if (camera_ && rig_) drag_.Read(*camera_, *rig_);
}

void ToolCreateStageMapPanel::FixedStep() {
    if (rig_) drag_.Apply(*rig_);
}

bool ToolCreateStageMapPanel::SaveStageMap() {
    if (!session_.HasStage()) {
        Say("Open a stage first");
        return false;
    }
    // Dragging moves the markers, so their positions must reach the session before it saves.
    CopyMarkerPositions();
    std::string message;
    if (!session_.Save(message)) {
        Say(message);
        return false;
    }
    Say("Saved stage " + IntText(session_.Stage()->id));
    return true;
}

void ToolCreateStageMapPanel::LoadGamePlayScreen() {
    if (!session_.HasStage()) return;
    Time::SetTimeScale(1.0f);
    // Both values are set before the scene change, so they are in place when the battle scene
    // starts.
    Config::gpTestStage = true;
    Config::stageTryTest = session_.Stage()->id;
    if (!Scenes::IsKnown("GamePlay")) return Say("Saved; the battle scene \"GamePlay\" is not in this build yet");
    SceneLoader::LoadScene("GamePlay", false, true);
}

void ToolCreateStageMapPanel::ToggleMarkers(MarkerKind kind, Button& button) {
    // A reference to the member, so the flip below is remembered for the next press.
    bool& shown = kind == MarkerKind::Unit ? showUnits_ : showSpawns_;
    shown = !shown;
    const std::string what = kind == MarkerKind::Unit ? "Unit S" : "Pos";
    EditorUi::SetLabel(button, (shown ? "Hide " : "Show ") + what);
    for (Marker& m : markers_) {
        if (m.kind == kind && m.object) m.object->SetActive(shown);
    }
}

}  // namespace harrow
