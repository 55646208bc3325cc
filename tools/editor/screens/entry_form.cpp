// The unit entry form: one start unit or wave entry with its stats, place and conditions.
#include "engine/core/log.h"
#include "engine/core/text.h"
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

constexpr int kBaseUnit = 1002;
constexpr float kCell = 100.0f;
const std::vector<std::string> kSides = {"ALLY", "ENEMY", "ZOMBIE", "WILD", "SOUL"};
const std::vector<std::string> kPlaces = {"POS_SINGLE", "POS_RANDOM", "POS_CUSTOM"};
const std::vector<std::string> kUnitConditions = {"DIE", "RATE_HP", "START"};

struct IntStat {
    const char* name;
    int InfoEnemyWave::*field;
};
struct FloatStat {
    const char* name;
    float InfoEnemyWave::*field;
};

const IntStat kIntStats[] = {{"Amount", &InfoEnemyWave::amount},      {"Rank", &InfoEnemyWave::rank},
                             {"Level", &InfoEnemyWave::level},        {"+Atk", &InfoEnemyWave::atkAdd},
                             {"+HP", &InfoEnemyWave::hpAdd},          {"+Luck", &InfoEnemyWave::luckAdd},
                             {"+Knock", &InfoEnemyWave::knockbackAdd}};
const FloatStat kFloatStats[] = {{"+Speed", &InfoEnemyWave::speedAdd},
                                 {"+AtkSpd", &InfoEnemyWave::atkSpeedAdd},
                                 {"+Size", &InfoEnemyWave::sizeAdd},
                                 {"+HPSize", &InfoEnemyWave::hpSizeAdd},
                                 {"+AtkSize", &InfoEnemyWave::atkSizeAdd}};

}  // namespace

TextInput& ToolCreateStageMapPanel::IntField(Transform& parent, Box box, const std::string& name, int& field) {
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
    return FloatInput(parent, box, name, [target] { return target; });
}

TextInput& ToolCreateStageMapPanel::FloatInput(Transform& parent, Box box, const std::string& name,
                                               std::function<float*()> field) {
    float* now = field();
    TextInput& input = ui_.Input(parent, box, FloatText(now ? *now : 0.0f),
                                 [this, name, field = std::move(field)](const std::string& text) {
                                     float* target = field();
                                     std::string message;
                                     if (target && !ReadFloatField(name, text, *target, message)) Say(message);
                                 });
    input.Owner().SetName(name);
    return input;
}

float ToolCreateStageMapPanel::BuildEntryForm(Transform& parent, float y, const std::shared_ptr<InfoEnemyWave>& entry,
                                              std::vector<std::shared_ptr<InfoEnemyWave>>& list, int use) {
    Rectangle& form = ui_.Well(parent, {0, y, 1260, 10});
    EntryForm f{entry, &list, use, [this, entry, use] {
                    if (use == INFO_UNIT_WHERE_START) return ShowStartUnit(entry);
                    RefreshListShowEditUnitInWave();
                }};
    EntryHeader(form, f);
    EntryStats(form, *entry);
    const float height = EntryConditions(form, f, 128.0f);
    form.SetSizeDelta({1260, height + 4});
    return y + height + 4;
}

void ToolCreateStageMapPanel::EntryHeader(Rectangle& form, const EntryForm& f) {
    const auto& entry = f.entry;
    const bool base = entry->id == kBaseUnit;
    const std::string who = base ? "Base:" + IntText(entry->idSkin) : "id:" + IntText(entry->id);
    Button& avatar = ui_.MakeButton(form, who, {8, 6, 110, 40}, [this, entry, base, again = f.again] {
        ChooseUnit(base, [entry, base, again](int choice) {
            (base ? entry->idSkin : entry->id) = choice;
            again();
        });
    });
    if (const CreateMapAssetsCollection* assets = CreateMapAssetsCollection::instance()) {
        ui_.LeadPicture(avatar, base ? assets->GetIconBarrier1002(entry->idSkin) : assets->GetIconUnit(entry->id));
    }
    const int side = entry->typeTag >= 1 && entry->typeTag <= 5 ? entry->typeTag - 1 : 0;
    if (entry->typeTag < 1 || entry->typeTag > 5) Say("Error ko co typetag nay : " + IntText(entry->typeTag));
    ui_.Choice(form, {124, 6, 150, 40}, kSides, side, [entry](int index) { entry->typeTag = index + 1; });
    ui_.Check(form, "Boss", {280, 6, 112, 40}, entry->isBoss, [entry](bool on) { entry->isBoss = on; });
    const float x = EntryPlace(form, f, 398.0f);
    ui_.MakeButton(form, "+Die", {x, 6, 90, 40}, [entry, again = f.again] {
        AddEntryCondition(*entry, false);
        again();
    });
    ui_.MakeButton(form, "+Help", {x + 96, 6, 90, 40}, [entry, again = f.again] {
        AddEntryCondition(*entry, true);
        again();
    });
    ui_.MakeButton(
        form, "Delete", {1150, 6, 100, 40},
        [this, f] {
            if (RemoveEntry(*f.list, *f.entry) && f.use == INFO_UNIT_WHERE_START) RemoveMarkerOf(f.entry.get());
            if (f.use == INFO_UNIT_WHERE_START) return Close(*startUnit_);
            f.again();
        },
        "Ui/ButtonRed");
}

float ToolCreateStageMapPanel::EntryPlace(Rectangle& form, const EntryForm& f, float x) {
    const auto& entry = f.entry;
    if (f.use == INFO_UNIT_WHERE_START) {
        // Only an entry with its own position has a kind and an area to edit.
        if (auto custom = entry->infoPosSpawnCustom) {
            const int place = custom->type >= 1 && custom->type <= 3 ? custom->type - 1 : 0;
            ui_.Choice(form, {x, 6, 196, 40}, kPlaces, place, [custom](int index) { custom->type = index + 1; });
            ui_.Label(form, "Area", {x + 204, 6, 56, 40});
            FloatField(form, {x + 260, 6, 70, 40}, "Area x", custom->sizeRd.x);
            FloatField(form, {x + 336, 6, 70, 40}, "Area y", custom->sizeRd.y);
        }
        return x + 416.0f;
    }
    ui_.Label(form, "Point", {x, 6, 60, 40});
    IntField(form, {x + 60, 6, 60, 40}, "Spawn point", entry->indexPosition);
    ui_.Label(form, "Gap", {x + 128, 6, 44, 40});
    FloatField(form, {x + 172, 6, 60, 40}, "Spawn gap", entry->delaySpawm);
    ui_.MakeButton(form, "<", {x + 240, 6, 44, 40}, [f] {
        if (MoveEntry(*f.list, *f.entry, -1)) f.again();
    });
    ui_.MakeButton(form, ">", {x + 290, 6, 44, 40}, [f] {
        if (MoveEntry(*f.list, *f.entry, +1)) f.again();
    });
    return x + 344.0f;
}

void ToolCreateStageMapPanel::EntryStats(Rectangle& form, InfoEnemyWave& entry) {
    float x = 8.0f;
    for (const IntStat& s : kIntStats) {
        ui_.Label(form, s.name, {x, 52, kCell - 4, 28});
        IntField(form, {x, 80, kCell - 4, 40}, s.name, entry.*(s.field));
        x += kCell;
    }
    for (const FloatStat& s : kFloatStats) {
        ui_.Label(form, s.name, {x, 52, kCell - 4, 28});
        FloatField(form, {x, 80, kCell - 4, 40}, s.name, entry.*(s.field));
        x += kCell;
    }
}

float ToolCreateStageMapPanel::EntryConditions(Rectangle& form, const EntryForm& f, float y) {
    for (const auto* list : {&f.entry->dkTriggerWave, &f.entry->dkTriggerHelp}) {
        for (const auto& c : *list) {
            ItemInfoDKTriggerWave row;
            y = ConditionRow(form, y, row, c, false, [f, c] {
                RemoveEntryCondition(*f.entry, *c);
                f.again();
            });
            row.SetInfo(c, f.entry);
        }
    }
    return y;
}

float ToolCreateStageMapPanel::ConditionRow(Transform& parent, float y, DKTriggerRow& row,
                                            const std::shared_ptr<DKTriggerWave>& condition, bool door,
                                            std::function<void()> remove) {
    row.row = &ui_.Group(parent, "Condition", {8, y, 900, 44});
    Rectangle& box = *row.row;
    const std::vector<std::string> kinds = door ? std::vector<std::string>{"CLEAR_MAP"} : kUnitConditions;
    // Index to kind: the door's one choice is the cleared stage; a unit's are die, health rate and start.
    row.typeDKGroup = &ui_.Choice(box, {0, 2, 200, 40}, kinds, 0, [condition, door, count = kinds.size()](int index) {
        if (index < 0 || static_cast<size_t>(index) >= count) return Log::Message("chua co : " + IntText(index));
        condition->type = door ? 4 : index + 1;
    });
    ui_.Label(box, "Value", {210, 0, 70, 44});
    row.inputValue = &FloatField(box, {280, 2, 90, 40}, "Condition value", condition->value);
    ui_.Label(box, "Wave", {380, 0, 64, 44});
    row.inputWaveTrigger = &IntField(box, {444, 2, 90, 40}, "Condition wave", condition->indexWaveTrigger);
    row.btnDel = &ui_.MakeButton(box, "Del", {544, 2, 70, 40}, std::move(remove), "Ui/ButtonRed");
    return y + 46.0f;
}

void ToolCreateStageMapPanel::ShowStartUnit(const std::shared_ptr<InfoEnemyWave>& entry) {
    const auto& stage = session_.Stage();
    if (!stage) return;
    Rectangle& popup = *startUnit_;
    EditorUi::ClearChildren(popup);
    ui_.Label(popup, "Start unit", {20, 12, 400, 36});
    Rectangle& body = ui_.Group(popup, "Body", {20, 56, 1260, 300});
    const float end = BuildEntryForm(body, 0, entry, stage->listEnemysStart, INFO_UNIT_WHERE_START);
    ui_.MakeButton(popup, "Close", {20, 64 + end, 200, 44}, [this, entry] {
        Close(*startUnit_);
        RedrawMarkersOf(entry.get());
    });
    popup.SetSizeDelta({1300, 120 + end});
    Open(popup);
}

}  // namespace harrow
