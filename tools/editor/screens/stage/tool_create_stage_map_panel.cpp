/*
 * Builds the stage editor's bar and map view, starts the building of its popups, and turns button
 * presses into work for the session and the map. An addition goes first to session_, which returns
 * the new record, and then to map_, which gives it a marker. A save runs the other way: the map
 * collects positions and calls SaveStage here to write the file. Popups open and close through
 * popups_, so Back and Escape close the top one. The numeric inputs write straight into the fields
 * they are bound to.
 */
#include "tools/editor/screens/stage/tool_create_stage_map_panel.h"

#include "engine/core/log.h"
#include "engine/core/text/text.h"
#include "engine/core/time/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/operations.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/layout/rectangle.h"
#include "engine/ui/text/text.h"
#include "engine/ui/text/text_input.h"
#include "framework/core/scene_loader.h"
#include "game/config/config.h"
#include "game/config/config_gp.h"
#include "tools/editor/files/editor_files.h"
#include "tools/editor/model/field_parsing.h"

namespace harrow {
namespace {

constexpr float kBarHeight = 56.0f;
constexpr float kButtonW = 128.0f;
constexpr float kGap = 6.0f;
// The order fixes the stored kind, because ConditionRow saves the index plus one: DIE is 1,
// RATE_HP is 2, START is 3. Moving an entry would change what a choice writes.
const std::vector<std::string> kUnitConditions = {"DIE", "RATE_HP", "START"};

Ref<ToolCreateStageMapPanel> mInstance;

}  // namespace

ToolCreateStageMapPanel* ToolCreateStageMapPanel::instance() {
    return mInstance.TryGet();
}

void ToolCreateStageMapPanel::OnCreate() {
    if (!mInstance) mInstance = this;
}

void ToolCreateStageMapPanel::Start() {
    // The frame comes first, because the bar is found through title_ and messages need status_.
    // Without a canvas nothing else is built, and map_ stays null.
    BuildFrame();
    if (!canvas_) return;
    map_ = &CreateObject("Map", &Owner().GetScene()).AddComponent<ToolCreateStageMap>();
    BuildBar();
    BuildStagePopups();
    BuildSpawnPopups();
    BuildWavePopups();
    BuildDoorPopup();
    // Missing defaults do not stop the editor; they are only reported.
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
    status_ = &ui_.Label(foot, "", {10, 0, 1900, 40});
}

void ToolCreateStageMapPanel::BuildBar() {
    // BuildFrame keeps no reference to the bar, so it is reached as the title's parent. The title
    // must therefore stay a direct child of the bar.
    Rectangle& bar = dynamic_cast<Rectangle&>(title_->GetTransform().Parent()->Owner().GetTransform());
    // The title covers x 10 to 260, so the first button starts just after it.
    barX_ = 270.0f;
    BuildContentButtons(bar);
    BuildTrialButtons(bar);
    BuildMarkerToggles(bar);
    // Placed from the right edge at 1920 - 128 - 6 = 1786, apart from the row that barX_ tracks.
    popups_.SetBackButton(ui_.MakeButton(
        bar, "Back", {1920 - kButtonW - 6, 4, kButtonW, 48}, [this] { Back(); }, "Ui/ButtonRed"));
}

Button& ToolCreateStageMapPanel::AddBarButton(Rectangle& bar, const std::string& label, std::function<void()> onClick,
                                              const char* look) {
    // Short labels get narrow buttons, so the long ones have room inside the bar.
    const float w = label.size() <= 4 ? kButtonW - 34.0f : label.size() >= 9 ? kButtonW + 30.0f : kButtonW;
    Button& button = ui_.MakeButton(bar, label, {barX_, 4, w, 48}, std::move(onClick), look);
    // The next button starts one gap further on. "Save" is 94 wide and moves barX_ by 100,
    // "Stages" is 128 wide and moves it by 134, and "Spawn pts" is 158 wide and moves it by 164.
    barX_ += w + kGap;
    return button;
}

void ToolCreateStageMapPanel::BuildContentButtons(Rectangle& bar) {
    btnShowStage = &AddBarButton(bar, "Stages", [this] { popupCreateStageFirst.SetupInfo(); });
    btnShowPosSpawn = &AddBarButton(bar, "Spawn pts", [this] { ShowPopupCreatePosSpawn(); });
    btnShowWave = &AddBarButton(bar, "Waves", [this] { ShowWaves(); });
    btnShowBG = &AddBarButton(bar, "Bg", [this] { ChooseBackground(); });
    btnShowDoor = &AddBarButton(bar, "Door", [this] { ShowListAllDoor([this](int type) { OkCreateDoor(type); }); });
}

void ToolCreateStageMapPanel::BuildTrialButtons(Rectangle& bar) {
    AddBarButton(
        bar, "Save",
        [this] {
            if (map_) map_->SaveStageMap();
        },
        "Ui/ButtonGreen");
    btnAddUnitStart = &AddBarButton(bar, "Add unit", [this] {
        ShowListAllUnit([this](int id) { OkCreateUnitStart(id); }, PopupChooseUnit::TYPE_CHOOSE_UNIT_NORMAL);
    });
    btnAdd1002 = &AddBarButton(bar, "Add base", [this] {
        ShowListAllUnit([this](int skin) { OkCreate1002(skin); }, PopupChooseUnit::TYPE_CHOOSE_1002);
    });
    // The zombies' base skins are configured empty, so the button and its place in the bar go.
    btnAdd1002->Owner().SetActive(!ConfigGP::listId1002.empty());
    // Gives back exactly what AddBarButton took, which holds because "Add base" has eight letters
    // and so the plain width. A label of up to four or of nine or more letters would need another
    // amount.
    if (ConfigGP::listId1002.empty()) barX_ -= kButtonW + kGap;
    AddBarButton(
        bar, "Save & try",
        [this] {
            // The battle starts only after a successful write, so a refused or failed save leaves
            // the editor open with its message.
            if (map_ && map_->SaveStageMap()) LoadGamePlayScreen();
        },
        "Ui/ButtonOrange");
}

// These come last in the row. With "Add base" shown, "Hide Pos" ends at x 1726 and Back begins at
// 1786, so there is no room for another button, even a narrow one.
void ToolCreateStageMapPanel::BuildMarkerToggles(Rectangle& bar) {
    btnShowHideUnitStart = &AddBarButton(bar, "Hide Unit S", [this] { ToggleUnitStart(); });
    txtBtnShowHideUnitStart = EditorUi::LabelOf(*btnShowHideUnitStart);
    btnShowHidePosSpawn = &AddBarButton(bar, "Hide Pos", [this] { TogglePosSpawn(); });
    txtBtnShowHidePosSpawn = EditorUi::LabelOf(*btnShowHidePosSpawn);
}

void ToolCreateStageMapPanel::Say(const std::string& message) {
    // An empty message leaves the last one standing, and before BuildFrame has made the status
    // line a message is dropped.
    if (!message.empty() && status_) status_->SetText(message);
}

void ToolCreateStageMapPanel::ShowTitle() {
    if (!title_) return;
    const auto& stage = session_.Stage();
    // The text is a copy, so this has to be called again after the stage or its background
    // changes. Stage 3 on background 2 reads "STAGE 3-Bg2".
    title_->SetText(stage ? "STAGE " + IntText(stage->id) + "-Bg" + IntText(stage->idBG) : "No stage open");
}

void ToolCreateStageMapPanel::Open(Rectangle& popup) {
    popups_.Open(popup);
}

void ToolCreateStageMapPanel::Close(Rectangle& popup) {
    popups_.Close(popup);
}

void ToolCreateStageMapPanel::Back() {
    Rectangle* closed = popups_.CloseTop();
    // With no popup open, Back does nothing; it does not leave the editor.
    if (!closed) return;
    const Rectangle& top = *closed;
    // Closed by Back or Escape, a popup still shows its edits where its own close button would: the wave list's
    // rows for a wave or its units, the map for a start unit or a door.
    if (&top == popupAllWave.popupEditWave.frame.TryGet() || &top == popupAllWave.popupEditUnitInWave.frame.TryGet()) {
        popupAllWave.RefreshCurrentList();
    }
    if (!map_) return;
    // The form is held by a unique pointer that may still be empty, so it is tested before its
    // entry is read.
    if (&top == startUnit_.TryGet() && popupEditEnemyStart) {
        map_->RefreshUnitStart(popupEditEnemyStart->infoEnemyWave.get());
    }
    if (&top == popupEditDoor.frame.TryGet() && popupEditDoor.infoDoor) map_->RefreshDoor(popupEditDoor.infoDoor.get());
}

void ToolCreateStageMapPanel::Update() {
    // Held Escape closes one popup a frame for as long as it is held.
    if (Input::IsBackPressed()) Back();
}

bool ToolCreateStageMapPanel::SaveStage(int idStage, const InfoStage& infoStage) {
    std::string message;
    if (!SaveStageFile(idStage, infoStage, message)) {
        Say(message);
        return false;
    }
    Say("Saved stage " + IntText(idStage));
    return true;
}

void ToolCreateStageMapPanel::OkCreateUnitStart(int idUnit) {
    // The session makes the record and the map is handed the same shared pointer, so the marker
    // shows the entry itself, not a copy. A null entry means there was nothing to add it to, and
    // the view stays where it is.
    auto entry = session_.AddStartUnit(idUnit);
    if (!entry || !map_) return Say("Open a stage first");
    map_->MoveRig(0.0f, 0.0f);
    map_->CreateUnitStart(entry);
}

void ToolCreateStageMapPanel::OkCreate1002(int id1002) {
    auto entry = session_.AddBase(id1002);
    if (!entry || !map_) return Say("Open a stage first");
    // The view goes to the base's fixed place instead of the origin, so the new marker is in
    // sight.
    map_->MoveRig(StageSession::kBaseX, StageSession::kBaseY);
    map_->CreateUnitStart(entry);
}

void ToolCreateStageMapPanel::OkCreateDoor(int typeDoor) {
    auto door = session_.AddDoor(typeDoor);
    if (!door || !map_) return Say("Open a stage first");
    map_->MoveRig(0.0f, 0.0f);
    map_->CreateDoor(door);
}

void ToolCreateStageMapPanel::LoadGamePlayScreen() {
    if (!session_.HasStage()) return;
    // The battle starts at normal speed whatever scale was in force before.
    Time::SetTimeScale(1.0f);
    Config::gpTestStage = true;
    Config::stageTryTest = session_.Stage()->id;
    // The wording relies on the caller having saved first, as "Save & try" does. The trial
    // settings above are already made when this returns.
    if (!Scenes::IsKnown("GamePlay")) return Say("Saved; the battle scene \"GamePlay\" is not in this build yet");
    SceneLoader::LoadScene("GamePlay", false, true);
}

void ToolCreateStageMapPanel::ToggleUnitStart() {
    isShowUnitStart = !isShowUnitStart;
    // The label names what the next press will do, so it reads "Hide" while the markers are shown.
    if (txtBtnShowHideUnitStart) txtBtnShowHideUnitStart->SetText(isShowUnitStart ? "Hide Unit S" : "Show Unit S");
    if (!map_) return;
    if (isShowUnitStart) return map_->ShowUnitStart();
    map_->HideUnitStart();
}

void ToolCreateStageMapPanel::TogglePosSpawn() {
    isShowPosSpawn = !isShowPosSpawn;
    if (txtBtnShowHidePosSpawn) txtBtnShowHidePosSpawn->SetText(isShowPosSpawn ? "Hide Pos" : "Show Pos");
    if (!map_) return;
    if (isShowPosSpawn) return map_->ShowPosSpawn();
    map_->HidePosSpawn();
}

TextInput& ToolCreateStageMapPanel::IntField(Transform& parent, Box box, const std::string& name, int& field) {
    // The callback keeps the field's address, so the field must outlive the input. A popup showing
    // another record needs its inputs built again.
    int* target = &field;
    TextInput& input = ui_.Input(parent, box, IntText(field), [this, name, target](const std::string& text) {
        std::string message;
        if (!ReadIntField(name, text, *target, message)) Say(message);
    });
    input.Owner().SetName(name);
    return input;
}

TextInput& ToolCreateStageMapPanel::FloatField(Transform& parent, Box box, const std::string& name, float& field) {
    float* target = &field;
    // The plain address is wrapped as a finder that always gives the same field, so the lifetime
    // rule of IntField applies here too.
    return FloatInput(parent, box, name, [target] { return target; });
}

TextInput& ToolCreateStageMapPanel::FloatInput(Transform& parent, Box box, const std::string& name,
                                               std::function<float*()> field) {
    // Read before `field` is moved into the callback below, after which it can no longer be called
    // here. A finder that gives null shows 0.
    float* now = field();
    TextInput& input = ui_.Input(parent, box, FloatText(now ? *now : 0.0f),
                                 [this, name, field = std::move(field)](const std::string& text) {
                                     // Looked up for each text, so the input follows a record that
                                     // was replaced after it was built.
                                     float* target = field();
                                     std::string message;
                                     if (target && !ReadFloatField(name, text, *target, message)) Say(message);
                                 });
    input.Owner().SetName(name);
    return input;
}

float ToolCreateStageMapPanel::ConditionRow(Transform& parent, float y, DKTriggerRow& row,
                                            const std::shared_ptr<DKTriggerWave>& condition, bool door,
                                            std::function<void()> remove) {
    row.row = &ui_.Group(parent, "Condition", {8, y, 900, 44});
    Rectangle& box = *row.row;
    // A door gets a list of one, which also sets the count that the callback checks against.
    const std::vector<std::string> kinds = door ? std::vector<std::string>{"CLEAR_MAP"} : kUnitConditions;
    // Index to kind: the door's one choice is the cleared stage; a unit's are die, health rate and start.
    row.typeDKGroup = &ui_.Choice(box, {0, 2, 200, 40}, kinds, 0, [condition, door, count = kinds.size()](int index) {
        // An index outside the list is logged and the condition keeps its kind.
        if (index < 0 || static_cast<size_t>(index) >= count) return Log::Message("chua co : " + IntText(index));
        // The door's single choice is stored as 4; for a unit, RATE_HP at index 1 is stored as 2.
        // The callback holds the shared pointer, so the condition lives as long as the callback
        // does, while the two inputs below keep plain addresses into it.
        condition->type = door ? 4 : index + 1;
    });
    ui_.Label(box, "Value", {210, 0, 70, 44});
    row.inputValue = &FloatField(box, {280, 2, 90, 40}, "Condition value", condition->value);
    ui_.Label(box, "Wave", {380, 0, 64, 44});
    row.inputWaveTrigger = &IntField(box, {444, 2, 90, 40}, "Condition wave", condition->indexWaveTrigger);
    row.btnDel = &ui_.MakeButton(box, "Del", {544, 2, 70, 40}, std::move(remove), "Ui/ButtonRed");
    // The y for the next row: 44 for this one and 2 between them, so a row at 10 puts the next at
    // 56.
    return y + 46.0f;
}

}  // namespace harrow
