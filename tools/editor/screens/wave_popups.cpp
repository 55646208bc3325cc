// The wave list with its three tabs, the wave popup, trigger-wave creation and the unit list of a wave.
#include <algorithm>

#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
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

// As many units as the row has room for, then how many more there are.
std::string Summary(const InfoWave& wave) {
    constexpr size_t kRoom = 12;
    const auto units = SummariseUnits(wave);
    std::string text;
    for (size_t i = 0; i < units.size(); ++i) {
        const std::string item = "U" + IntText(units[i].first) + " x" + IntText(units[i].second);
        const std::string more = i + 1 < units.size() ? " +" + IntText(static_cast<int64_t>(units.size() - i - 1)) : "";
        if (!text.empty() && text.size() + 1 + item.size() + more.size() > kRoom) {
            return text + " +" + IntText(static_cast<int64_t>(units.size() - i));
        }
        text += (text.empty() ? "" : " ") + item;
    }
    return text.empty() ? "no units" : text;
}

}  // namespace

void ToolCreateStageMapPanel::BuildWavePopups() {
    waveList_ = &ui_.Popup(*canvas_, "WaveList", {8, 64, kWaveW, 960}, "Waves");
    const char* tabs[] = {"Normal", "Event", "Trigger"};
    for (int i = 0; i < 3; ++i) {
        ui_.MakeButton(*waveList_, tabs[i], {240.0f + static_cast<float>(i) * 150.0f, 8, 144, 44},
                       [this, i] { ShowWaves(kNormal + i); })
            .Owner()
            .SetName(std::string("Tab") + tabs[i]);
    }
    waveRows_ = &ui_.Scroll(*waveList_, "Rows", {20, 64, kWaveW - 40, kWaveRowsH});
    ui_.MakeButton(
        *waveList_, "Add wave", {20, 896, 200, 44},
        [this] {
            auto* waves = WavesOfTab(waveTab_);
            if (!waves) return;
            if (waveTab_ == kTrigger) return Open(*createTrigger_);
            AddNumberedWave(*waves);
            ShowWaves(waveTab_);
        },
        "Ui/ButtonGreen");
    ui_.MakeButton(*waveList_, "Close", {240, 896, 200, 44}, [this] { Close(*waveList_); });

    waveEdit_ = &ui_.Popup(*canvas_, "WaveEdit", {916, 64, 460, 300}, "");
    createTrigger_ = &ui_.Popup(*canvas_, "CreateTrigger", {916, 64, 460, 300}, "New trigger wave");
    Rectangle& create = *createTrigger_;
    ui_.Label(create, "Id", {20, 60, 80, 44});
    ui_.Input(create, {110, 60, 330, 44}, "", {}).Owner().SetName("TriggerId");
    ui_.Label(create, "Kind", {20, 114, 80, 44});
    ui_.Choice(create, {110, 114, 330, 44}, {"WAVE_DELAY", "WAVE_CLEAR"}, 0, {});
    Text& error = ui_.Label(create, "", {20, 168, 420, 40});
    error.color = Color{1.0f, 0.4f, 0.4f, 1.0f};
    Ref<Text> errorRef(&error);
    ui_.MakeButton(
        create, "OK", {20, 230, 200, 48},
        [this, errorRef] {
            auto* input = createTrigger_->Owner().GetComponentInChildren<TextInput>(true);
            auto* kind = createTrigger_->Owner().GetComponentInChildren<Dropdown>(true);
            auto* waves = WavesOfTab(kTrigger);
            int id = 0;
            std::string message;
            if (!input || !kind || !waves || input->GetText().empty()) return;
            if (!ReadIntField("Trigger wave id", input->GetText(), id, message) ||
                !AddTriggerWave(*waves, id, kind->Value() + 1, message)) {
                if (errorRef) errorRef->SetText(message);
                return;
            }
            if (errorRef) errorRef->SetText("");
            Close(*createTrigger_);
            ShowWaves(kTrigger);
        },
        "Ui/ButtonGreen");
    ui_.MakeButton(create, "Cancel", {240, 230, 200, 48}, [this] { Close(*createTrigger_); });

    waveUnits_ = &ui_.Popup(*canvas_, "WaveUnits", {8, 64, 1300, 960}, "");
    waveUnitRows_ = &ui_.Scroll(*waveUnits_, "Rows", {20, 56, 1260, 830});
}

std::vector<std::shared_ptr<InfoWave>>* ToolCreateStageMapPanel::WavesOfTab(int tab) {
    const auto& stage = session_.Stage();
    if (!stage) return nullptr;
    if (tab == kEvent) return &stage->listEventWaves;
    if (tab == kTrigger) return &stage->listTriggerWaves;
    return &stage->waves;
}

void ToolCreateStageMapPanel::ShowWaves(int tab) {
    auto* waves = WavesOfTab(tab);
    if (!waves) return Say("Open a stage first");
    waveTab_ = tab;
    for (const char* name : {"TabNormal", "TabEvent", "TabTrigger"}) {
        if (SceneObject* t = waveList_->Owner().GetScene().Find(std::string("Canvas/WaveList/") + name)) {
            const bool on = (std::string(name) == "TabNormal" && tab == kNormal) ||
                            (std::string(name) == "TabEvent" && tab == kEvent) ||
                            (std::string(name) == "TabTrigger" && tab == kTrigger);
            EditorUi::Tint(dynamic_cast<Rectangle&>(t->GetTransform()), on ? kTabOn : kTabOff);
        }
    }
    EditorUi::ClearChildren(*waveRows_);
    float y = 0.0f;
    for (const auto& wave : *waves) {
        if (!wave) continue;
        Rectangle& row = ui_.Group(*waveRows_, "Wave", {0, y, kWaveW - 40, 44});
        const int shownId = tab == kTrigger ? wave->id : wave->id + 1;
        ui_.Label(row, "Wave " + IntText(shownId), {0, 0, 110, 44});
        ui_.Choice(row, {110, 2, 120, 40}, {"DELAY", "CLEAR"}, KindIndex(wave->typeWave),
                   [wave](int index) { wave->typeWave = index + 1; });
        ui_.Label(row, "Wait", {238, 0, 60, 44});
        if (tab != kTrigger) FloatField(row, {292, 2, 80, 40}, "Wave delay", wave->delayWave);
        ui_.Label(row, "Gap", {380, 0, 50, 44});
        FloatField(row, {428, 2, 80, 40}, "Spawn delay", wave->delaySpawm);
        if (tab == kNormal) {
            ui_.MakeButton(row, "Up", {516, 2, 60, 40}, [this, wave] {
                if (auto* w = WavesOfTab(kNormal)) {
                    MoveWave(*w, *wave, -1);
                    RenumberWaves(*w);
                }
                ShowWaves(kNormal);
            });
            ui_.MakeButton(row, "Dn", {580, 2, 60, 40}, [this, wave] {
                if (auto* w = WavesOfTab(kNormal)) {
                    MoveWave(*w, *wave, +1);
                    RenumberWaves(*w);
                }
                ShowWaves(kNormal);
            });
        }
        ui_.MakeButton(row, "Edit", {646, 2, 70, 40}, [this, wave] { ShowWaveEdit(wave); });
        UnitSummary(row, *wave, {724, 0, 140, 44});
        y += 48.0f;
    }
    EditorUi::SetContentHeight(*waveRows_, y);
    Open(*waveList_);
}

void ToolCreateStageMapPanel::ShowWaveEdit(const std::shared_ptr<InfoWave>& wave) {
    Rectangle& popup = *waveEdit_;
    EditorUi::ClearChildren(popup);
    const char* kinds[] = {"Normal - W", "Event - W", "Trigger - W"};
    const int tab = waveTab_;
    ui_.Label(popup, kinds[tab - kNormal] + IntText(tab == kTrigger ? wave->id : wave->id + 1), {20, 12, 420, 36});
    ui_.Choice(popup, {20, 60, 420, 44}, {"WAVE_DELAY", "WAVE_CLEAR"}, KindIndex(wave->typeWave),
               [wave](int index) { wave->typeWave = index + 1; });
    ui_.Label(popup, "Wait / gap", {20, 116, 140, 44});
    FloatField(popup, {170, 116, 130, 44}, "Wave delay", wave->delayWave);
    FloatField(popup, {310, 116, 130, 44}, "Spawn delay", wave->delaySpawm);
    ui_.MakeButton(
        popup, "Units", {20, 230, 130, 48},
        [this, wave] {
            Close(*waveEdit_);
            ShowWaveUnits(wave);
        },
        "Ui/ButtonGreen");
    ui_.MakeButton(
        popup, "Delete", {160, 230, 130, 48},
        [this, wave, tab] {
            if (auto* waves = WavesOfTab(tab)) {
                RemoveWave(*waves, *wave);
                if (tab != kTrigger) RenumberWaves(*waves);
            }
            Close(*waveEdit_);
            ShowWaves(tab);
        },
        "Ui/ButtonRed");
    ui_.MakeButton(popup, "Close", {300, 230, 140, 48}, [this] { Close(*waveEdit_); });
    Open(popup);
}

void ToolCreateStageMapPanel::ShowWaveUnits(const std::shared_ptr<InfoWave>& wave) {
    waveShown_ = wave;
    Rectangle& popup = *waveUnits_;
    EditorUi::SetTitle(popup, "Units of the wave");
    EditorUi::ClearChildren(*waveUnitRows_);
    float y = 0.0f;
    for (const auto& entry : wave->listEnemys) {
        if (entry) y = BuildEntryForm(*waveUnitRows_, y, entry, wave->listEnemys, waveTab_) + 8.0f;
    }
    EditorUi::SetContentHeight(*waveUnitRows_, y);
    const std::vector<Transform*> children = popup.Children();
    for (Transform* child : children) {
        if (child->Owner().Name() != "Add entry" && child->Owner().Name() != "Done") continue;
        child->Owner().SetActive(false);
        Destroy(child->Owner());
    }
    ui_.MakeButton(
        popup, "Add entry", {20, 896, 200, 44},
        [this, wave] {
            AddWaveEntry(*wave);
            ShowWaveUnits(wave);
        },
        "Ui/ButtonGreen");
    ui_.MakeButton(popup, "Done", {240, 896, 200, 44}, [this] {
        Close(*waveUnits_);
        ShowWaves(waveTab_);
    });
    Open(popup);
}

void ToolCreateStageMapPanel::UnitSummary(Rectangle& row, const InfoWave& wave, Box box) {
    const CreateMapAssetsCollection* assets = CreateMapAssetsCollection::instance();
    const auto units = SummariseUnits(wave);
    const bool pictured = assets && std::all_of(units.begin(), units.end(), [&](const auto& unit) {
                              return assets->GetIconUnit(unit.first) != nullptr;
                          });
    // Pictures with counts while they fit; text (which names every unit) otherwise.
    constexpr float kItem = 70.0f;
    if (units.empty() || !pictured || static_cast<float>(units.size()) * kItem > box.w) {
        ui_.Label(row, Summary(wave), box);
        return;
    }
    float x = box.x;
    for (const auto& [id, total] : units) {
        ui_.Picture(row, assets->GetIconUnit(id), {x, box.y + 4, 32, box.h - 8});
        ui_.Label(row, "x" + IntText(total), {x + 34, box.y, kItem - 34, box.h});
        x += kItem;
    }
}

}  // namespace harrow
