/*
 * Builds the popups that edit a stage's waves and keeps them in step with each other. The list
 * popup shows one tab's waves as rows; from there the user reaches a box for one wave, a box that
 * makes a trigger wave, and the unit entries of a wave. All of them work on the InfoWave records
 * the stage itself holds, so an edit lands in the open stage at once and closing a popup has
 * nothing to copy back. After an add, move or delete the rows are built again from the list. The
 * popups have to be built on the canvas before a stage is shown in them.
 */
#include "tools/editor/screens/wave_popups.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "game/config/info_stage.h"
#include "tools/editor/model/field_parsing.h"
#include "tools/editor/model/wave_editing.h"
#include "tools/editor/screens/create_map_assets_collection.h"
#include "tools/editor/screens/tool_create_stage_map_panel.h"

namespace harrow {
namespace {

constexpr float kWaveW = 900.0f;
constexpr float kWaveRowsH = 780.0f;
const Color kTabOn{1.0f, 0.77f, 0.2f, 1.0f};
const Color kTabOff{1.0f, 1.0f, 1.0f, 1.0f};

// Index 0 is a delay wave, 1 a wave that waits for the field to clear; other kinds show the first.
int KindIndex(int typeWave) {
    return typeWave == 2 ? 1 : 0;
}

// These must stay consecutive and in this order: the tab buttons compute their tab as kNormalTab +
// i, and the edit popup picks its title by tab - kNormalTab.
constexpr int kNormalTab = 2;
constexpr int kEventTab = 3;
constexpr int kTriggerTab = 4;

// Index 0 sets a delay wave, 1 a clear wave; another index is logged and keeps the kind.
void TakeKind(int index, int& kind) {
    if (index < 0 || index > 1) return Log::Message("chua co : " + IntText(index));
    // The dropdown counts from 0 and the stored kind from 1: index 1 stores kind 2, which
    // KindIndex turns back into index 1.
    kind = index + 1;
}

// Takes the address of the owner's wave pointer, not a wave, so a change goes to whichever wave
// the owner holds at that moment, and to none when it is null. The pointer has to outlive the
// dropdown.
Dropdown& KindChoice(EditorUi& ui, Transform& parent, Box box, std::vector<std::string> names,
                     std::shared_ptr<InfoWave>* wave) {
    return ui.Choice(parent, box, std::move(names), 0, [wave](int index) {
        if (*wave) TakeKind(index, (*wave)->typeWave);
    });
}

// As many units as the row has room for, then how many more there are.
std::string Summary(const InfoWave& wave) {
    constexpr size_t kRoom = 12;
    const auto units = SummariseUnits(wave);
    std::string text;
    for (size_t i = 0; i < units.size(); ++i) {
        const std::string item = "U" + IntText(units[i].first) + " x" + IntText(units[i].second);
        const std::string more = i + 1 < units.size() ? " +" + IntText(static_cast<int64_t>(units.size() - i - 1)) : "";
        // Room is kept for the "+n" that would have to follow, and the first unit goes in whatever
        // its length. Units 1 x3 and 2 x2 give "U1 x3 U2 x2", 11 characters. With a third unit the
        // second would need 5 + 1 + 5 + 3 = 14, over 12, so the text ends as "U1 x3 +2".
        if (!text.empty() && text.size() + 1 + item.size() + more.size() > kRoom) {
            return text + " +" + IntText(static_cast<int64_t>(units.size() - i));
        }
        text += (text.empty() ? "" : " ") + item;
    }
    return text.empty() ? "no units" : text;
}

}  // namespace

// Trigger waves keep the id typed for them, so their list passes through unchanged; the other two
// are renumbered after a move or delete.
void CheckSetId(int tab, WaveListOf& waves) {
    if (tab == kNormalTab || tab == kEventTab) RenumberWaves(waves);
}

void PopupAllWave::Build(ToolCreateStageMapPanel& panel, EditorUi& ui, Transform& canvas) {
    panel_ = &panel;
    ui_ = &ui;
    frame = &ui.Popup(canvas, "WaveList", {8, 64, kWaveW, 960}, "Waves");
    const char* tabs[] = {"Normal", "Event", "Trigger"};
    Ref<Button>* toggles[] = {&toggleWaveNormal, &toggleWaveEvent, &toggleWaveTrigger};
    // Each button captures i by value, so the one made at i = 2 goes on selecting tab 4.
    for (int i = 0; i < 3; ++i) {
        *toggles[i] = &ui.MakeButton(*frame, tabs[i], {240.0f + static_cast<float>(i) * 150.0f, 8, 144, 44},
                                     [this, i] { SelectTab(kNormalTab + i); });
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

// The stage is stored before the tab is selected, because selecting a tab fills the rows from
// infoStage. Each opening starts on the Normal tab.
void PopupAllWave::SetInfo(std::shared_ptr<InfoStage> stage) {
    infoStage = std::move(stage);
    SelectTab(kNormalTab);
    panel_->Open(*frame);
}

// The result points into the stage infoStage holds, so it is good only while that stage lives. It
// is null without a stage, and a tab number that is neither event nor trigger gives the normal
// waves.
WaveListOf* PopupAllWave::ListOfTab(int tab) const {
    if (!infoStage) return nullptr;
    if (tab == kEventTab) return &infoStage->listEventWaves;
    if (tab == kTriggerTab) return &infoStage->listTriggerWaves;
    return &infoStage->waves;
}

// indexTab is set first, since RefreshCurrentList and Add read it to find their list.
void PopupAllWave::SelectTab(int tab) {
    indexTab = tab;
    const Ref<Button>* toggles[] = {&toggleWaveNormal, &toggleWaveEvent, &toggleWaveTrigger};
    for (int i = 0; i < 3; ++i) {
        if (*toggles[i]) {
            EditorUi::Tint(dynamic_cast<Rectangle&>((*toggles[i])->GetTransform()),
                           kNormalTab + i == tab ? kTabOn : kTabOff);
        }
    }
    RefreshCurrentList();
}

// A trigger wave needs an id and a kind from the user, so that tab opens the creation popup, which
// adds the wave and redraws the list itself. The other tabs add one at once.
void PopupAllWave::Add() {
    WaveListOf* waves = ListOfTab(indexTab);
    if (!waves) return;
    if (indexTab == kTriggerTab) return popupCreateTypeWave.SetInfo(waves);
    AddNumberedWave(*waves);
    RefreshCurrentList();
}

// Rebuilds the rows of the current tab from scratch; without a stage the list is left empty. The
// other popups call this when they close or change a wave, so the rows show their edits.
void PopupAllWave::RefreshCurrentList() {
    EditorUi::ClearChildren(*mRectWaveContainer);
    mListWaveInAllWave.clear();
    WaveListOf* waves = ListOfTab(indexTab);
    if (!waves) return;
    float y = 0.0f;
    for (const auto& wave : *waves) {
        if (!wave) continue;
        InfoWaveInAllWaveUI row;
        SetRow(row, indexTab, waves, wave);
        // SetRow places the row at the top, and this moves it down to its slot: the second row
        // goes to -48, its 44 of height plus a gap of 4.
        row.row->SetAnchoredPosition({0.0f, -y});
        mListWaveInAllWave.push_back(std::move(row));
        y += 48.0f;
    }
    EditorUi::SetContentHeight(*mRectWaveContainer, y);
}

// The row's callbacks share ownership of the wave, so it lives as long as they do. The list is a
// plain pointer into the stage and has no such hold. The wave must not be null.
void PopupAllWave::SetRow(InfoWaveInAllWaveUI& row, int tab, WaveListOf* list, std::shared_ptr<InfoWave> wave) {
    row.typeTab = tab;
    row.listWaves = list;
    row.infoWave = wave;
    row.row = &ui_->Group(*mRectWaveContainer, "Wave", {0, 0, kWaveW - 40, 44});
    Rectangle& box = *row.row;
    // Normal and event waves are shown one above their stored id, so id 0 reads "Wave 1"; a
    // trigger wave shows the id that was typed.
    const int shownId = tab == kTriggerTab ? wave->id : wave->id + 1;
    row.txtTitle = &ui_->Label(box, "Wave " + IntText(shownId), {0, 0, 110, 44});
    row.typeWave = &ui_->Choice(box, {110, 2, 120, 40}, {"DELAY", "CLEAR"}, KindIndex(wave->typeWave),
                                [wave](int index) { TakeKind(index, wave->typeWave); });
    // A trigger wave starts on its condition, so it has no wait of its own to show.
    if (tab != kTriggerTab) {
        ui_->Label(box, "Wait", {238, 0, 60, 44});
        row.inputDelayWave = &panel_->FloatField(box, {292, 2, 80, 40}, "Wave delay", wave->delayWave);
    }
    ui_->Label(box, "Gap", {380, 0, 50, 44});
    row.inputDelaySpawn = &panel_->FloatField(box, {428, 2, 80, 40}, "Spawn delay", wave->delaySpawm);
    // Only normal waves get these buttons, which fits Move: it works on the normal list whatever
    // tab is selected.
    if (tab == kNormalTab) {
        row.btnUp = &ui_->MakeButton(box, "Up", {516, 2, 60, 40}, [this, wave] { Move(wave, -1); });
        row.btnDown = &ui_->MakeButton(box, "Dn", {580, 2, 60, 40}, [this, wave] { Move(wave, +1); });
    }
    // The list travels with the button, so a later delete in the edit popup acts on the list this
    // wave came from, even if another tab has been selected since.
    row.btnEdit = &ui_->MakeButton(box, "Edit", {646, 2, 70, 40},
                                   [this, tab, list, wave] { popupEditWave.SetInfo(tab, list, wave); });
    row.mRectInfoUnitContainer = &ui_->Group(box, "Units", {724, 0, 140, 44});
    RefreshListInfoUnit(row);
}

void PopupAllWave::Move(const std::shared_ptr<InfoWave>& wave, int step) {
    if (WaveListOf* waves = ListOfTab(kNormalTab)) {
        MoveWave(*waves, *wave, step);
        CheckSetId(kNormalTab, *waves);
    }
    RefreshCurrentList();
}

void PopupAllWave::RefreshListInfoUnit(InfoWaveInAllWaveUI& row) {
    Rectangle& box = *row.mRectInfoUnitContainer;
    const InfoWave& wave = *row.infoWave;
    const CreateMapAssetsCollection* assets = CreateMapAssetsCollection::instance();
    const auto units = SummariseUnits(wave);
    // all_of is true for an empty list, so a wave without units is tested for separately below, to
    // show "no units" and not a blank.
    const bool pictured = assets && std::all_of(units.begin(), units.end(), [&](const auto& unit) {
                              return assets->GetIconUnit(unit.first) != nullptr;
                          });
    // Pictures with counts while they fit; text (which names every unit) otherwise.
    constexpr float kItem = 70.0f;
    const float width = box.SizeDelta().x;
    const float height = box.SizeDelta().y;
    // The group SetRow makes is 140 wide, so two items of 70 just fit and a third switches the row
    // to text.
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

void PopupEditWave::Build(ToolCreateStageMapPanel& panel, EditorUi& ui, Transform& canvas) {
    panel_ = &panel;
    ui_ = &ui;
    frame = &ui.Popup(canvas, "WaveEdit", {916, 64, 460, 300}, "");
}

// The wave is stored before any control is made, because the dropdown and the buttons read
// infoWave when used, not a copy taken here. A null wave ends here and the popup is not opened.
void PopupEditWave::SetInfo(int tab, WaveListOf* list, std::shared_ptr<InfoWave> wave) {
    typeTab = tab;
    listWaves = list;
    infoWave = std::move(wave);
    if (!infoWave) return;
    Rectangle& popup = *frame;
    // The delay inputs are bound to this wave's fields, so they are made again for each wave.
    EditorUi::ClearChildren(popup);
    const char* kinds[] = {"Normal - W", "Event - W", "Trigger - W"};
    const int shownId = tab == kTriggerTab ? infoWave->id : infoWave->id + 1;
    txtTitle = &ui_->Label(popup, kinds[std::clamp(tab, kNormalTab, kTriggerTab) - kNormalTab] + IntText(shownId),
                           {20, 12, 420, 36});
    typeWave = &KindChoice(*ui_, popup, {20, 60, 420, 44}, {"WAVE_DELAY", "WAVE_CLEAR"}, &infoWave);
    // The dropdown is made at index 0, so the wave's real kind is set without a notification.
    // Otherwise merely opening the popup would run TakeKind and could overwrite a kind other than
    // 1 or 2.
    typeWave->SetValueWithoutNotify(KindIndex(infoWave->typeWave));
    ui_->Label(popup, "Wait / gap", {20, 116, 140, 44});
    inputDelayWave = &panel_->FloatField(popup, {170, 116, 130, 44}, "Wave delay", infoWave->delayWave);
    inputDelaySpawn = &panel_->FloatField(popup, {310, 116, 130, 44}, "Spawn delay", infoWave->delaySpawm);
    btnEditUnit = &ui_->MakeButton(
        popup, "Units", {20, 230, 130, 48},
        [this] {
            panel_->Close(*frame);
            panel_->popupAllWave.ShowEditUnitInWave(infoWave);
        },
        "Ui/ButtonGreen");
    btnDelete = &ui_->MakeButton(
        popup, "Delete", {160, 230, 130, 48}, [this] { Delete(); }, "Ui/ButtonRed");
    // The list's row shows the kind and delays too, so it is redrawn with the edits.
    btnBack = &ui_->MakeButton(popup, "Close", {300, 230, 140, 48}, [this] {
        panel_->Close(*frame);
        panel_->popupAllWave.RefreshCurrentList();
    });
    panel_->Open(popup);
}

// infoWave keeps the record alive while the list drops its share, so the reference given to
// RemoveWave stays valid. Renumbering comes after the removal, to close the gap it leaves.
void PopupEditWave::Delete() {
    if (listWaves && infoWave) {
        RemoveWave(*listWaves, *infoWave);
        CheckSetId(typeTab, *listWaves);
    }
    panel_->Close(*frame);
    panel_->popupAllWave.RefreshCurrentList();
}

void PopupCreateTypeWave::Build(ToolCreateStageMapPanel& panel, EditorUi& ui, Transform& canvas) {
    panel_ = &panel;
    frame = &ui.Popup(canvas, "CreateTrigger", {916, 64, 460, 300}, "New trigger wave");
    Rectangle& create = *frame;
    ui.Label(create, "Id", {20, 60, 80, 44});
    idInput = &ui.Input(create, {110, 60, 330, 44}, "", {});
    idInput->Owner().SetName("TriggerId");
    ui.Label(create, "Kind", {20, 114, 80, 44});
    typeDropDown = &ui.Choice(create, {110, 114, 330, 44}, {"WAVE_DELAY", "WAVE_CLEAR"}, 0,
                              [this](int index) { TakeKind(index, typeModeStage); });
    txtError = &ui.Label(create, "", {20, 168, 420, 40});
    txtError->color = Color{1.0f, 0.4f, 0.4f, 1.0f};
    btnOk = &ui.MakeButton(
        create, "OK", {20, 230, 200, 48}, [this] { Ok(); }, "Ui/ButtonGreen");
    btnCancel = &ui.MakeButton(create, "Cancel", {240, 230, 200, 48}, [this] { panel_->Close(*frame); });
}

// The controls were built once and are not reset here, so the id and kind of the last use are
// still there.
void PopupCreateTypeWave::SetInfo(WaveListOf* triggers) {
    listCheck = triggers;
    panel_->Open(*frame);
}

// An empty id does nothing. AddTriggerWave runs only once the id has been read as a number; if
// either step fails, its message is shown and the popup stays open for another try.
void PopupCreateTypeWave::Ok() {
    if (!listCheck || idInput->GetText().empty()) return;
    int id = 0;
    std::string message;
    if (!ReadIntField("Trigger wave id", idInput->GetText(), id, message) ||
        !AddTriggerWave(*listCheck, id, typeModeStage, message)) {
        txtError->SetText(message);
        return;
    }
    txtError->SetText("");
    panel_->Close(*frame);
    panel_->popupAllWave.RefreshCurrentList();
}

void PopupEditUnitInWave::Build(ToolCreateStageMapPanel& panel, EditorUi& ui, Transform& canvas) {
    panel_ = &panel;
    ui_ = &ui;
    frame = &ui.Popup(canvas, "WaveUnits", {8, 64, 1300, 960}, "Units of the wave");
    mRectUnitContainer = &ui.Scroll(*frame, "Rows", {20, 56, 1260, 830});
    btnAdd = &ui.MakeButton(
        *frame, "Add entry", {20, 896, 200, 44},
        [this] {
            if (!infoWave) return;
            AddWaveEntry(*infoWave);
            RefreshWave();
        },
        "Ui/ButtonGreen");
    // The list's rows sum up each wave's units, so they are redrawn once the entries may have
    // changed.
    btnBack = &ui.MakeButton(*frame, "Done", {240, 896, 200, 44}, [this] {
        panel_->Close(*frame);
        panel_->popupAllWave.RefreshCurrentList();
    });
}

void PopupEditUnitInWave::SetInfo(int tab, std::shared_ptr<InfoWave> wave) {
    typeTab = tab;
    infoWave = std::move(wave);
    RefreshWave();
    panel_->Open(*frame);
}

// Makes one form per entry of the wave, dropping the old forms first. Null entries are skipped,
// and without a wave the list stays empty.
void PopupEditUnitInWave::RefreshWave() {
    EditorUi::ClearChildren(*mRectUnitContainer);
    mListUnitInWave.clear();
    if (!infoWave) return;
    for (const auto& entry : infoWave->listEnemys) {
        if (!entry) continue;
        // Each form starts at 0 and gets its place from the Restack after the loop. It also
        // receives Restack as a callback, so that a form that changes height can move those below
        // it.
        auto form =
            std::make_unique<PopupEditEnemyStart>(*panel_, *ui_, *mRectUnitContainer, 0.0f, [this] { Restack(); });
        form->SetInfo(typeTab, entry, infoWave->listEnemys);
        mListUnitInWave.push_back(std::move(form));
    }
    Restack();
}

// Stacks the forms by their present heights: with heights 200 and 150 the tops are 0 and 208, and
// the content is 366 high.
void PopupEditUnitInWave::Restack() {
    float y = 0.0f;
    for (const auto& form : mListUnitInWave) {
        form->SetTop(y);
        y += form->Height() + 8.0f;
    }
    EditorUi::SetContentHeight(*mRectUnitContainer, y);
}

void ToolCreateStageMapPanel::BuildWavePopups() {
    popupAllWave.Build(*this, ui_, *canvas_);
}

// The popups share the session's own stage, so what they change is what the session holds.
void ToolCreateStageMapPanel::ShowWaves() {
    const auto& stage = session_.Stage();
    if (!stage) return Say("Open a stage first");
    popupAllWave.SetInfo(stage);
}

void ToolCreateStageMapPanel::RefreshListShowListWave() {
    popupAllWave.RefreshCurrentList();
}

// Acts on the wave the unit popup last took, whether or not that popup is open.
void ToolCreateStageMapPanel::RefreshListShowEditUnitInWave() {
    popupAllWave.popupEditUnitInWave.RefreshWave();
}

}  // namespace harrow
