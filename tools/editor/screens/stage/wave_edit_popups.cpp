// The wave popup, trigger-wave creation and the unit list of a wave.
#include <algorithm>

#include "engine/core/text/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/layout/rectangle.h"
#include "engine/ui/text/text.h"
#include "engine/ui/text/text_input.h"
#include "game/config/info/info_stage.h"
#include "tools/editor/model/field_parsing.h"
#include "tools/editor/model/wave_editing.h"
#include "tools/editor/screens/stage/tool_create_stage_map_panel.h"
#include "tools/editor/screens/stage/wave_popups.h"

namespace harrow {
namespace {

// The callback keeps a pointer to the caller's infoWave member, not to one wave, so a choice goes
// to whichever wave is set at that moment and is ignored while there is none. The member must
// outlive the dropdown.
Dropdown& KindChoice(EditorUi& ui, Transform& parent, Box box, std::vector<std::string> names,
                     std::shared_ptr<InfoWave>* wave) {
    return ui.Choice(parent, box, std::move(names), 0, [wave](int index) {
        if (*wave) TakeWaveKind(index, (*wave)->typeWave);
    });
}

}  // namespace

void PopupEditWave::Build(ToolCreateStageMapPanel& panel, EditorUi& ui, Transform& canvas) {
    panel_ = &panel;
    ui_ = &ui;
    frame = &ui.Popup(canvas, "WaveEdit", {916, 64, 460, 300}, "");
    // The kind dropdown outlives the waves shown, so a kind it does not know leaves it as it was; the rest is
    // bound to one wave's fields and made again for each.
    body = &ui.Group(*frame, "Wave", {0, 0, 460, 300});
    typeWave = &KindChoice(ui, *frame, {20, 60, 420, 44}, {"WAVE_DELAY", "WAVE_CLEAR"}, &infoWave);
}

void PopupEditWave::SetInfo(int tab, WaveListOf* list, std::shared_ptr<InfoWave> wave) {
    typeTab = tab;
    listWaves = list;
    infoWave = std::move(wave);
    if (!infoWave) return;
    // BuildFields and BuildButtons add to body, so the last wave's widgets have to go first. The
    // kind dropdown sits on frame and is not touched. Both builders read infoWave, which is why a
    // null wave returns before this.
    EditorUi::ClearChildren(*body);
    BuildFields();
    BuildButtons();
    panel_->Open(*frame);
}

void PopupEditWave::BuildFields() {
    Rectangle& popup = *body;
    const char* kinds[] = {"Normal - W", "Event - W", "Trigger - W"};
    // The subtraction turns a tab into an index from 0, which relies on the three tab constants
    // being consecutive in this order: the event tab gives 1, "Event - W". The clamp keeps any
    // other value inside the array.
    const int kind = std::clamp(typeTab, kWaveTabNormal, kWaveTabTrigger) - kWaveTabNormal;
    const int64_t shownId = WaveTitleNumber(*infoWave, typeTab == kWaveTabTrigger);
    txtTitle = &ui_->Label(popup, kinds[kind] + IntText(shownId), {20, 12, 420, 36});
    // Set without notifying, because KindChoice's callback would write the index back into a wave
    // that is only being displayed.
    if (const int shown = WaveKindIndex(infoWave->typeWave); shown >= 0) typeWave->SetValueWithoutNotify(shown);
    ui_->Label(popup, "Wait / gap", {20, 116, 140, 44});
    inputDelayWave = &panel_->FloatField(popup, {170, 116, 130, 44}, "Wave delay", infoWave->delayWave);
    inputDelaySpawn = &panel_->FloatField(popup, {310, 116, 130, 44}, "Spawn delay", infoWave->delaySpawm);
}

void PopupEditWave::BuildButtons() {
    Rectangle& popup = *body;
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
}

void PopupEditWave::Delete() {
    if (listWaves && infoWave) {
        RemoveWave(*listWaves, *infoWave);
        // Removal leaves a gap in the numbers, so a normal or event list is renumbered: deleting
        // the second of three waves makes the third the second. infoWave still shares the removed
        // record, which lives at least until SetInfo replaces it.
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
    // The choice waits in typeModeStage until Ok uses it. SetInfo resets neither it nor the typed
    // id, so both are still there when the popup opens again.
    typeDropDown = &ui.Choice(create, {110, 114, 330, 44}, {"WAVE_DELAY", "WAVE_CLEAR"}, 0,
                              [this](int index) { TakeWaveKind(index, typeModeStage); });
    txtError = &ui.Label(create, "", {20, 168, 420, 40});
    txtError->color = Color{1.0f, 0.4f, 0.4f, 1.0f};
    btnOk = &ui.MakeButton(
        create, "OK", {20, 230, 200, 48}, [this] { Ok(); }, "Ui/ButtonGreen");
    btnCancel = &ui.MakeButton(create, "Cancel", {240, 230, 200, 48}, [this] { panel_->Close(*frame); });
}

void PopupCreateTypeWave::SetInfo(WaveListOf* triggers) {
    listCheck = triggers;
    panel_->Open(*frame);
}

void PopupCreateTypeWave::Ok() {
    // An empty id is ignored without a message, and the popup stays open.
    if (!listCheck || idInput->GetText().empty()) return;
    int id = 0;
    std::string message;
    // AddTriggerWave runs only once the text has been read as a number, since || stops at the
    // first failure. Both steps fill the same message, and the popup stays open so the id can be
    // corrected.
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
    btnBack = &ui.MakeButton(*frame, "Done", {240, 896, 200, 44}, [this] {
        panel_->Close(*frame);
        panel_->popupAllWave.RefreshCurrentList();
    });
}

void PopupEditUnitInWave::SetInfo(int tab, std::shared_ptr<InfoWave> wave) {
    typeTab = tab;
    infoWave = std::move(wave);
    // Unlike PopupEditWave, this popup opens for a null wave too, with no forms; its add button
    // then does nothing.
    RefreshWave();
    panel_->Open(*frame);
}

void PopupEditUnitInWave::RefreshWave() {
    EditorUi::ClearChildren(*mRectUnitContainer);
    mListUnitInWave.clear();
    if (!infoWave) return;
    for (const auto& entry : infoWave->listEnemys) {
        if (!entry) continue;
        // A form starts at 0 and gets its real place from Restack, which runs after the loop and
        // again whenever the form calls back.
        auto form =
            std::make_unique<PopupEditEnemyStart>(*panel_, *ui_, *mRectUnitContainer, 0.0f, [this] { Restack(); });
        form->SetInfo(typeTab, entry, infoWave->listEnemys);
        mListUnitInWave.push_back(std::move(form));
    }
    Restack();
}

void PopupEditUnitInWave::Restack() {
    // Each top depends on the heights before it: forms 200 and 150 high get tops 0 and 208, and
    // the content height is 366, with the last gap included.
    float y = 0.0f;
    for (const auto& form : mListUnitInWave) {
        form->SetTop(y);
        y += form->Height() + 8.0f;
    }
    EditorUi::SetContentHeight(*mRectUnitContainer, y);
}

}  // namespace harrow
