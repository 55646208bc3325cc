/*
 * Shows the waves of the open stage on three tabs and lets the user add, reorder and open them.
 * Build has to run before anything else, as it makes the widgets and the three popups the list
 * leads to. SetInfo then takes the stage, selects the normal tab and opens the frame. Callbacks
 * write straight into the stage's InfoWave records, and adding, moving or deleting a wave ends in
 * RefreshCurrentList, which discards the rows and makes them again from the records. The panel
 * methods at the end are the stage editor's entry points.
 */
#include "tools/editor/screens/stage/wave_popups.h"

#include <algorithm>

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
#include "tools/editor/model/field_parsing.h"
#include "tools/editor/model/wave_editing.h"
#include "tools/editor/screens/create_map_assets_collection.h"
#include "tools/editor/screens/stage/tool_create_stage_map_panel.h"

namespace harrow {
namespace {

constexpr float kWaveW = 900.0f;
constexpr float kWaveRowsH = 780.0f;
const Color kTabOn{1.0f, 0.77f, 0.2f, 1.0f};
const Color kTabOff{1.0f, 1.0f, 1.0f, 1.0f};

// As many units as the row has room for, then how many more there are.
std::string Summary(const InfoWave& wave) {
    // Limit in characters. Units 1, 2 and 3 with 5, 3 and 4 pieces give "U1 x5 +2", because adding
    // "U2 x3" and its " +1" would take 14. With only the first two, "U1 x5 U2 x3" takes 11 and
    // fits.
    constexpr size_t kRoom = 12;
    const auto units = SummariseUnits(wave);
    std::string text;
    for (size_t i = 0; i < units.size(); ++i) {
        const std::string item = "U" + IntText(units[i].first) + " x" + IntText(units[i].second);
        const std::string more = i + 1 < units.size() ? " +" + IntText(static_cast<int64_t>(units.size() - i - 1)) : "";
        // The length of the remaining count is reserved before a unit is accepted, so the count
        // still fits if the next unit does not. The first unit is written whatever its length, so
        // the text never consists of a count alone.
        if (!text.empty() && text.size() + 1 + item.size() + more.size() > kRoom) {
            return text + " +" + IntText(static_cast<int64_t>(units.size() - i));
        }
        text += (text.empty() ? "" : " ") + item;
    }
    return text.empty() ? "no units" : text;
}

}  // namespace

void CheckSetId(int tab, WaveListOf& waves) {
    if (tab == kWaveTabNormal || tab == kWaveTabEvent) RenumberWaves(waves);
}

// The callbacks made here and in the three popups capture this, so the object must stay at one
// address once Build has run.
void PopupAllWave::Build(ToolCreateStageMapPanel& panel, EditorUi& ui, Transform& canvas) {
    panel_ = &panel;
    ui_ = &ui;
    frame = &ui.Popup(canvas, "WaveList", {8, 64, kWaveW, 960}, "Waves");
    const char* tabs[] = {"Normal", "Event", "Trigger"};
    Ref<Button>* toggles[] = {&toggleWaveNormal, &toggleWaveEvent, &toggleWaveTrigger};
    // The callback needs its own copy of i, and adding it to kWaveTabNormal relies on the tab
    // constants being consecutive in the order of the arrays.
    for (int i = 0; i < 3; ++i) {
        *toggles[i] = &ui.MakeButton(*frame, tabs[i], {240.0f + static_cast<float>(i) * 150.0f, 8, 144, 44},
                                     [this, i] { SelectTab(kWaveTabNormal + i); });
        (*toggles[i])->Owner().SetName(std::string("Tab") + tabs[i]);
    }
    mRectWaveContainer = &ui.Scroll(*frame, "Rows", {20, 64, kWaveW - 40, kWaveRowsH});
    btnAdd = &ui.MakeButton(
        *frame, "Add wave", {20, 896, 200, 44}, [this] { Add(); }, "Ui/ButtonGreen");
    btnBack = &ui.MakeButton(*frame, "Close", {240, 896, 200, 44}, [this] { panel_->Close(*frame); });
    popupEditWave.Build(panel, ui, canvas);
    popupCreateTypeWave.Build(panel, ui, canvas);
    popupEditUnitInWave.Build(panel, ui, canvas);
}

void PopupAllWave::SetInfo(std::shared_ptr<InfoStage> stage) {
    // Holding a share of the stage keeps its three lists alive, and ListOfTab hands out plain
    // pointers into them.
    infoStage = std::move(stage);
    SelectTab(kWaveTabNormal);
    panel_->Open(*frame);
}

WaveListOf* PopupAllWave::ListOfTab(int tab) const {
    if (!infoStage) return nullptr;
    if (tab == kWaveTabEvent) return &infoStage->listEventWaves;
    if (tab == kWaveTabTrigger) return &infoStage->listTriggerWaves;
    // Any tab that is neither event nor trigger ends up here, on the normal list.
    return &infoStage->waves;
}

void PopupAllWave::SelectTab(int tab) {
    indexTab = tab;
    const Ref<Button>* toggles[] = {&toggleWaveNormal, &toggleWaveEvent, &toggleWaveTrigger};
    for (int i = 0; i < 3; ++i) {
        if (*toggles[i]) {
            EditorUi::Tint(dynamic_cast<Rectangle&>((*toggles[i])->GetTransform()),
                           kWaveTabNormal + i == tab ? kTabOn : kTabOff);
        }
    }
    RefreshCurrentList();
}

void PopupAllWave::Add() {
    WaveListOf* waves = ListOfTab(indexTab);
    if (!waves) return;
    // A trigger wave needs a typed id, so the popup's Ok does the adding and the refresh; nothing
    // has changed yet at this point.
    if (indexTab == kWaveTabTrigger) return popupCreateTypeWave.SetInfo(waves);
    AddNumberedWave(*waves);
    RefreshCurrentList();
}

void PopupAllWave::RefreshCurrentList() {
    // Cleared before the list is looked up, so without a stage the popup shows no rows instead of
    // old ones.
    EditorUi::ClearChildren(*mRectWaveContainer);
    mListWaveInAllWave.clear();
    WaveListOf* waves = ListOfTab(indexTab);
    if (!waves) return;
    float y = 0.0f;
    for (const auto& wave : *waves) {
        if (!wave) continue;
        InfoWaveInAllWaveUI row;
        SetRow(row, indexTab, waves, wave);
        // y counts downwards while positions grow upwards, hence the minus: the third row, after
        // two steps of 48, sits at -96. A step is the row's height of 44 plus a gap of 4.
        row.row->SetAnchoredPosition({0.0f, -y});
        mListWaveInAllWave.push_back(std::move(row));
        y += 48.0f;
    }
    EditorUi::SetContentHeight(*mRectWaveContainer, y);
}

// The wave must not be null; RefreshCurrentList skips empty entries before calling. The row's
// infoWave and typeTab are set first because the helpers below read them.
void PopupAllWave::SetRow(InfoWaveInAllWaveUI& row, int tab, WaveListOf* list, std::shared_ptr<InfoWave> wave) {
    row.typeTab = tab;
    row.listWaves = list;
    row.infoWave = wave;
    row.row = &ui_->Group(*mRectWaveContainer, "Wave", {0, 0, kWaveW - 40, 44});
    Rectangle& box = *row.row;
    const int64_t shownId = WaveTitleNumber(*wave, tab == kWaveTabTrigger);
    row.txtTitle = &ui_->Label(box, "Wave " + IntText(shownId), {0, 0, 110, 44});
    // A new row's dropdown starts on its first entry; a kind it does not know leaves it there.
    const int shown = WaveKindIndex(wave->typeWave);
    row.typeWave = &ui_->Choice(box, {110, 2, 120, 40}, {"DELAY", "CLEAR"}, std::max(shown, 0),
                                [wave](int index) { TakeWaveKind(index, wave->typeWave); });
    AddRowDelays(row, box);
    AddRowButtons(row, box);
    row.mRectInfoUnitContainer = &ui_->Group(box, "Units", {724, 0, 140, 44});
    RefreshListInfoUnit(row);
}

void PopupAllWave::AddRowDelays(InfoWaveInAllWaveUI& row, Rectangle& box) {
    InfoWave& wave = *row.infoWave;
    // A trigger wave starts on its condition, so it has no wait of its own to show.
    if (row.typeTab != kWaveTabTrigger) {
        ui_->Label(box, "Wait", {238, 0, 60, 44});
        row.inputDelayWave = &panel_->FloatField(box, {292, 2, 80, 40}, "Wave delay", wave.delayWave);
    }
    ui_->Label(box, "Gap", {380, 0, 50, 44});
    row.inputDelaySpawn = &panel_->FloatField(box, {428, 2, 80, 40}, "Spawn delay", wave.delaySpawm);
}

void PopupAllWave::AddRowButtons(InfoWaveInAllWaveUI& row, Rectangle& box) {
    // The callbacks hold their own share of the wave and copies of the tab and list, never a
    // reference to row, which is moved into mListWaveInAllWave after SetRow returns.
    const std::shared_ptr<InfoWave> wave = row.infoWave;
    if (row.typeTab == kWaveTabNormal) {
        row.btnUp = &ui_->MakeButton(box, "Up", {516, 2, 60, 40}, [this, wave] { Move(wave, -1); });
        row.btnDown = &ui_->MakeButton(box, "Dn", {580, 2, 60, 40}, [this, wave] { Move(wave, +1); });
    }
    row.btnEdit = &ui_->MakeButton(
        box, "Edit", {646, 2, 70, 40},
        [this, tab = row.typeTab, list = row.listWaves, wave] { popupEditWave.SetInfo(tab, list, wave); });
}

void PopupAllWave::Move(const std::shared_ptr<InfoWave>& wave, int step) {
    if (WaveListOf* waves = ListOfTab(kWaveTabNormal)) {
        MoveWave(*waves, *wave, step);
        // Ids follow positions, so the swap is only complete after renumbering.
        CheckSetId(kWaveTabNormal, *waves);
    }
    // The refresh clears the row whose button was pressed, and wave refers to the copy in that
    // button's callback, so it must not be used after this.
    RefreshCurrentList();
}

void PopupAllWave::RefreshListInfoUnit(InfoWaveInAllWaveUI& row) {
    Rectangle& box = *row.mRectInfoUnitContainer;
    const InfoWave& wave = *row.infoWave;
    const CreateMapAssetsCollection* assets = CreateMapAssetsCollection::instance();
    const auto units = SummariseUnits(wave);
    // One missing picture sends the whole row to text. all_of is true for no units at all, so the
    // empty case is tested separately below.
    const bool pictured = assets && std::all_of(units.begin(), units.end(), [&](const auto& unit) {
                              return assets->GetIconUnit(unit.first) != nullptr;
                          });
    // Pictures with counts while they fit; text (which names every unit) otherwise.
    constexpr float kItem = 70.0f;
    const float width = box.SizeDelta().x;
    const float height = box.SizeDelta().y;
    // At 70 per unit, the container's width of 140 holds two units exactly; a third needs 210 and
    // switches to text.
    if (units.empty() || !pictured || static_cast<float>(units.size()) * kItem > width) {
        ui_->Label(box, Summary(wave), {0, 0, width, height});
        return;
    }
    float x = 0.0f;
    for (const auto& [id, total] : units) {
        ItemViewAmountUnit item;
        item.imgIcon = &ui_->Picture(box, assets->GetIconUnit(id), {x, 4, 32, height - 8});
        item.txtAmount = &ui_->Label(box, "x" + IntText(total), {x + 34, 0, kItem - 34, height});
        row.mListInfoUnitUnit.push_back(std::move(item));
        x += kItem;
    }
}

void PopupAllWave::ShowEditUnitInWave(const std::shared_ptr<InfoWave>& wave) {
    popupEditUnitInWave.SetInfo(indexTab, wave);
}

void ToolCreateStageMapPanel::BuildWavePopups() {
    popupAllWave.Build(*this, ui_, *canvas_);
}

void ToolCreateStageMapPanel::ShowWaves() {
    const auto& stage = session_.Stage();
    if (!stage) return Say("Open a stage first");
    popupAllWave.SetInfo(stage);
}

void ToolCreateStageMapPanel::RefreshListShowListWave() {
    popupAllWave.RefreshCurrentList();
}

// Rebuilds the entry forms only; the unit summaries in the wave list change with the next
// RefreshCurrentList, such as the one behind the Done button.
void ToolCreateStageMapPanel::RefreshListShowEditUnitInWave() {
    popupAllWave.popupEditUnitInWave.RefreshWave();
}

}  // namespace harrow
