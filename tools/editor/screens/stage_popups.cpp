// The stage list, stage creation, the per-stage popup and the background, door and unit choosers.
#include <algorithm>

#include "engine/assets/resources.h"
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

constexpr float kListW = 420.0f;
constexpr float kRowsH = 760.0f;

}  // namespace

void ToolCreateStageMapPanel::BuildStagePopups() {
    stageList_ = &ui_.Popup(*canvas_, "StageList", {8, 64, kListW, 880}, "Stages");
    stageRows_ = &ui_.Scroll(*stageList_, "Rows", {20, 56, kListW - 40, kRowsH});
    ui_.MakeButton(
        *stageList_, "New stage", {20, 824, 180, 44}, [this] { Open(*createStage_); }, "Ui/ButtonGreen");
    ui_.MakeButton(*stageList_, "Close", {220, 824, 180, 44}, [this] { Close(*stageList_); });

    createStage_ = &ui_.Popup(*canvas_, "CreateStage", {436, 64, 440, 250}, "New stage");
    Rectangle& create = *createStage_;
    ui_.Label(create, "Id", {20, 60, 80, 44});
    ui_.Input(create, {110, 60, 310, 44}, "", {}).Owner().SetName("StageId");
    ui_.Label(create, "Mode", {20, 114, 80, 44});
    ui_.Choice(create, {110, 114, 310, 44}, StageModeNames(), 0, {}).Owner().SetName("StageMode");
    ui_.MakeButton(
        create, "OK", {20, 180, 190, 48}, [this] { OkCreateStage(); }, "Ui/ButtonGreen");
    ui_.MakeButton(create, "Cancel", {230, 180, 190, 48}, [this] { Close(*createStage_); });

    stagePopup_ = &ui_.Popup(*canvas_, "StagePopup", {436, 64, 440, 190}, "");
    chooser_ = &ui_.Popup(*canvas_, "Chooser", {8, 64, 580, 520}, "");
    chooserRows_ = &ui_.Group(*chooser_, "Rows", {20, 56, 540, 390});
    chooserClose_ = &ui_.MakeButton(*chooser_, "Close", {20, 456, 200, 44}, [this] { Close(*chooser_); });
}

void ToolCreateStageMapPanel::ShowStageList() {
    EditorUi::ClearChildren(*stageRows_);
    const EditorListing listing = ListEditorFiles(EditorFileKind::Stage);
    float y = 0.0f;
    for (int id : listing.ids) {
        std::string error;
        auto stage = LoadStageFile(id, error);
        Button& row = ui_.MakeButton(
            *stageRows_, "Stage " + IntText(id), {0, y, kListW - 40, 40}, [this, id] { ShowStagePopup(id); },
            "Ui/ButtonGrey");
        EditorUi::Tint(dynamic_cast<Rectangle&>(row.GetTransform()),
                       StageModeColor(stage ? stage->typeModeGame : -1, stage != nullptr));
        y += 44.0f;
    }
    EditorUi::SetContentHeight(*stageRows_, y);
    if (listing.ids.empty()) ui_.Label(*stageRows_, "No stage files yet", {0, 0, kListW - 40, 40});
    for (const std::string& name : listing.skipped) Say("Skipped " + name + ": no stage id in its name");
    Open(*stageList_);
}

void ToolCreateStageMapPanel::OkCreateStage() {
    auto* input = createStage_->Owner().GetComponentInChildren<TextInput>(true);
    auto* mode = createStage_->Owner().GetComponentInChildren<Dropdown>(true);
    int id = 0;
    std::string message;
    if (!input || !mode || input->GetText().empty()) return;
    if (!ReadIntField("Stage id", input->GetText(), id, message)) return Say(message);
    const auto& modes = StageModes();
    const int index = mode->Value();
    if (index < 0 || index >= static_cast<int>(modes.size())) return Say("chua co : " + IntText(index));
    if (!session_.CreateStage(id, modes[static_cast<size_t>(index)].mode, ListEditorFiles(EditorFileKind::Stage).ids,
                              message)) {
        return Say(message);
    }
    Close(*createStage_);
    Say("Created stage " + IntText(id));
    ShowStageList();
}

void ToolCreateStageMapPanel::ShowStagePopup(int id) {
    std::string error;
    auto stage = LoadStageFile(id, error);
    if (!stage) return Say(error.empty() ? "Stage " + IntText(id) + " has no file any more" : error);
    Rectangle& popup = *stagePopup_;
    EditorUi::ClearChildren(popup);
    ui_.Label(popup, "Stage " + IntText(id), {20, 12, 400, 36});
    const int shown = StageModeIndex(stage->typeModeGame);
    if (shown < 0) Say("Error ko co typeModeGame nay : " + IntText(stage->typeModeGame));
    // Only a change by the designer rewrites the file; an unknown stored mode stays as it is.
    ui_.Choice(popup, {20, 60, 400, 44}, StageModeNames(), shown < 0 ? 0 : shown, [this, id](int index) {
        const auto& modes = StageModes();
        if (index < 0 || index >= static_cast<int>(modes.size())) return Say("chua co : " + IntText(index));
        std::string message;
        if (!session_.ChangeMode(id, modes[static_cast<size_t>(index)].mode, message)) return Say(message);
        ShowStageList();
        if (stagePopup_) Open(*stagePopup_);
    });
    ui_.MakeButton(
        popup, "Edit", {20, 120, 125, 48},
        [this, id] {
            Close(*stagePopup_);
            EditStageOnClick(id);
        },
        "Ui/ButtonGreen");
    ui_.MakeButton(
        popup, "Delete", {157, 120, 125, 48},
        [this, id] {
            std::string message;
            if (!DeleteEditorFile(EditorFileKind::Stage, id, message)) Say(message);
            Close(*stagePopup_);
            ShowStageList();
        },
        "Ui/ButtonRed");
    ui_.MakeButton(popup, "Close", {294, 120, 125, 48}, [this] { Close(*stagePopup_); });
    Open(popup);
}

void ToolCreateStageMapPanel::EditStageOnClick(int id) {
    std::string message;
    if (!session_.Open(id, message)) return Say(message);
    LoadBG(session_.Stage()->idBG);
    RebuildMarkers();
    ShowTitle();
    Close(*stageList_);
    Say("Opened stage " + IntText(id));
}

void ToolCreateStageMapPanel::ShowChooser(const std::string& title, std::vector<ChooserItem> choices,
                                          std::function<void(int)> pick) {
    Rectangle& rows = *chooserRows_;
    EditorUi::ClearChildren(rows);
    EditorUi::SetTitle(*chooser_, title);
    constexpr int kColumns = 4;
    constexpr float kCellW = 130.0f;
    const bool pictures = std::any_of(choices.begin(), choices.end(), [](const ChooserItem& c) { return c.icon; });
    const float cellH = pictures ? 110.0f : 44.0f;
    for (size_t i = 0; i < choices.size(); ++i) {
        const float x = static_cast<float>(i % kColumns) * (kCellW + 6.0f);
        const float y = static_cast<float>(i / kColumns) * (cellH + 6.0f);
        const int id = choices[i].id;
        auto onPick = [this, id, pick] {
            Close(*chooser_);
            pick(id);
        };
        if (pictures) {
            ui_.PictureButton(rows, choices[i].label, choices[i].icon, {x, y, kCellW, cellH}, onPick);
        } else {
            ui_.MakeButton(rows, choices[i].label, {x, y, kCellW, cellH}, onPick);
        }
    }
    if (choices.empty()) ui_.Label(rows, "Nothing to choose", {0, 0, 400, 44});
    // As tall as its rows, so that the map stays in view.
    const float rowsHeight =
        static_cast<float>(std::max<size_t>(1, (choices.size() + kColumns - 1) / kColumns)) * (cellH + 6.0f);
    chooser_->SetSizeDelta({580.0f, rowsHeight + 132.0f});
    chooserRows_->SetSizeDelta({540.0f, rowsHeight});
    dynamic_cast<Rectangle&>(chooserClose_->GetTransform()).SetAnchoredPosition({20.0f, -(rowsHeight + 68.0f)});
    Open(*chooser_);
}

void ToolCreateStageMapPanel::ChooseBackground() {
    if (!session_.HasStage()) return Say("Open a stage first");
    std::vector<ChooserItem> choices;
    for (int id = 1; id <= BackgroundCount(); ++id) choices.push_back({id, "Bg" + IntText(id)});
    ShowChooser("Background", choices, [this](int id) {
        LoadBG(id);
        session_.SetBackground(id);
        ShowTitle();
    });
}

void ToolCreateStageMapPanel::ChooseDoor(std::function<void(int)> pick) {
    if (!session_.HasStage()) return Say("Open a stage first");
    const CreateMapAssetsCollection* assets = CreateMapAssetsCollection::instance();
    // The registry's door pictures say how many door kinds there are.
    const int types = assets ? static_cast<int>(assets->iconDoor.source.size()) : kDoorTypes;
    std::vector<ChooserItem> choices;
    for (int type = 1; type <= types; ++type) {
        choices.push_back({type, "T:" + IntText(type), assets ? assets->GetIconDoor(type) : nullptr});
    }
    ShowChooser("Door type", choices, std::move(pick));
}

void ToolCreateStageMapPanel::ChooseUnit(bool bases, std::function<void(int)> pick) {
    if (!session_.HasStage()) return Say("Open a stage first");
    const CreateMapAssetsCollection* assets = CreateMapAssetsCollection::instance();
    std::vector<ChooserItem> choices;
    for (int id : bases ? ConfigGP::listId1002 : ConfigGP::listIdUnitToolCreate) {
        Sprite* icon = !assets ? nullptr : bases ? assets->GetIconBarrier1002(id) : assets->GetIconUnit(id);
        choices.push_back({id, "id:" + IntText(id), icon});
    }
    ShowChooser(bases ? "Base skin" : "Unit", choices, std::move(pick));
}

}  // namespace harrow
