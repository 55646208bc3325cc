// The unit entry form: one start unit or wave entry with its stats, place and conditions.
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "tools/editor/model/field_parsing.h"
#include "tools/editor/model/wave_editing.h"
#include "tools/editor/screens/create_map_assets_collection.h"
#include "tools/editor/screens/tool_create_stage_map_panel.h"

namespace harrow {
namespace {

// An entry with this id is handled as a base: the form labels it by its idSkin, and the unit
// chooser then changes idSkin and leaves the id alone.
constexpr int kBaseUnit = 1002;
constexpr float kCell = 100.0f;
// Each of these three lists is in stored order: an entry keeps the position plus one, so "ALLY" is
// typeTag 1 and "SOUL" is 5. Reordering a list would change what saved numbers mean.
const std::vector<std::string> kSides = {"ALLY", "ENEMY", "ZOMBIE", "WILD", "SOUL"};
const std::vector<std::string> kPlaces = {"POS_SINGLE", "POS_RANDOM", "POS_CUSTOM"};
const std::vector<std::string> kUnitConditions = {"DIE", "RATE_HP", "START"};

using InputOf = Ref<TextInput> PopupEditEnemyStart::*;
// Ties a column's caption to the entry member it edits and to the widget member that remembers its
// input. Both are pointers to members, so one table serves whichever entry and widget set the form
// is built for.
struct IntStat {
    const char* name;
    int InfoEnemyWave::*field;
    InputOf input;
};
struct FloatStat {
    const char* name;
    float InfoEnemyWave::*field;
    InputOf input;
};

using P = PopupEditEnemyStart;
// Table order is screen order. These seven columns and the five float ones follow each other in
// steps of kCell from x 8, so the last starts at 1108 and ends at 1204, inside the 1260-wide form.
const IntStat kIntStats[] = {{"Amount", &InfoEnemyWave::amount, &P::inputAmount},
                             {"Rank", &InfoEnemyWave::rank, &P::inputRank},
                             {"Level", &InfoEnemyWave::level, &P::inputLevel},
                             {"+Atk", &InfoEnemyWave::atkAdd, &P::inputAddAtk},
                             {"+HP", &InfoEnemyWave::hpAdd, &P::inputAddHP},
                             {"+Luck", &InfoEnemyWave::luckAdd, &P::inputAddLuck},
                             {"+Knock", &InfoEnemyWave::knockbackAdd, &P::inputAddKnockback}};
const FloatStat kFloatStats[] = {{"+Speed", &InfoEnemyWave::speedAdd, &P::inputAddSpeed},
                                 {"+AtkSpd", &InfoEnemyWave::atkSpeedAdd, &P::inputAddAtkSpeed},
                                 {"+Size", &InfoEnemyWave::sizeAdd, &P::inputAddSize},
                                 {"+HPSize", &InfoEnemyWave::hpSizeAdd, &P::inputAddHpSize},
                                 {"+AtkSize", &InfoEnemyWave::atkSizeAdd, &P::inputAddAtkSize}};

}  // namespace

// The handler keeps the bare address of the field, so whatever holds the field must outlive the
// input. The name serves twice, as the input's object name and as the name given to the parser,
// whose message goes to Say when the text is refused.
TextInput& ToolCreateStageMapPanel::IntField(Transform& parent, Box box, const std::string& name, int& field) {
    int* target = &field;
    TextInput& input = ui_.Input(parent, box, IntText(field), [this, name, target](const std::string& text) {
        std::string message;
        if (!ReadIntField(name, text, *target, message)) Say(message);
    });
    input.Owner().SetName(name);
    return input;
}

// The fixed-address case of FloatInput: the target is the same field on every edit, so it must
// live as long as the input does.
TextInput& ToolCreateStageMapPanel::FloatField(Transform& parent, Box box, const std::string& name, float& field) {
    float* target = &field;
    return FloatInput(parent, box, name, [target] { return target; });
}

// Asks for its target again on every edit, which suits a field whose holder may be replaced or
// absent. With a null target the input starts at 0 and typed text is dropped without a message.
TextInput& ToolCreateStageMapPanel::FloatInput(Transform& parent, Box box, const std::string& name,
                                               std::function<float*()> field) {
    // Fetched before the call below, because the handler takes the function by move and the order
    // in which call arguments are evaluated isn't fixed.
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

// Builds the whole form at height y and returns the height just below it, so that a caller can
// place its next control there. With y 0 and no conditions it returns 132; two conditions add 46
// each and make it 224.
float ToolCreateStageMapPanel::BuildEntryForm(Transform& parent, float y, const std::shared_ptr<InfoEnemyWave>& entry,
                                              std::vector<std::shared_ptr<InfoEnemyWave>>& list, int use,
                                              PopupEditEnemyStart& widgets) {
    // The height of 10 is provisional: the real one depends on the number of condition rows and is
    // set once they are built.
    Rectangle& form = ui_.Well(parent, {0, y, 1260, 10});
    // Emptied first, since the two uses fill different members; otherwise controls of the previous
    // form would stay referenced.
    widgets = PopupEditEnemyStart{};
    widgets.infoEnemyWave = entry;
    widgets.listUnitStart = &list;
    widgets.indexWhere = use;
    // Handlers copy this struct. The copy shares ownership of the entry but holds only addresses
    // of the list and the widgets, so both of those must outlive the form.
    EntryForm f{entry, &list, use,
                [this, entry, use] {
                    // A start unit's popup is rebuilt around the same entry, while a wave entry
                    // asks for the wave's unit list to be refreshed.
                    if (use == INFO_UNIT_WHERE_START) return ShowStartUnit(entry);
                    RefreshListShowEditUnitInWave();
                },
                &widgets};
    EntryHeader(form, f);
    EntryStats(form, f);
    // The stat inputs end at 80 + 40 = 120, so the conditions start 8 below them.
    const float height = EntryConditions(form, f, 128.0f);
    form.SetSizeDelta({1260, height + 4});
    return y + height + 4;
}

void ToolCreateStageMapPanel::EntryHeader(Rectangle& form, const EntryForm& f) {
    const auto& entry = f.entry;
    const bool base = entry->id == kBaseUnit;
    const std::string who = base ? "Base:" + IntText(entry->idSkin) : "id:" + IntText(entry->id);
    PopupEditEnemyStart& w = *f.widgets;
    // Whether the choice goes to idSkin or id is settled when the form is built. The rebuild
    // afterwards reads the entry afresh, so a plain start unit given id 1002 comes back as a base.
    w.compSelectUnit = [entry, base, again = f.again](int choice) {
        (base ? entry->idSkin : entry->id) = choice;
        again();
    };
    Button& avatar =
        ui_.MakeButton(form, who, {8, 6, 110, 40}, [this, base, pick = w.compSelectUnit] { ChooseUnit(base, pick); });
    w.btnAvatarChosseUnit = &avatar;
    if (const CreateMapAssetsCollection* assets = CreateMapAssetsCollection::instance()) {
        ui_.LeadPicture(avatar, base ? assets->GetIconBarrier1002(entry->idSkin) : assets->GetIconUnit(entry->id));
        w.iconAvatar = avatar.Owner().GetComponentInChildren<Image>(true);
    }
    // Turns the stored 1 to 5 into an index, so typeTag 4 selects "WILD". Any other number shows
    // the first side and is reported by the next line; the entry's own number is not changed here.
    const int side = entry->typeTag >= 1 && entry->typeTag <= 5 ? entry->typeTag - 1 : 0;
    if (entry->typeTag < 1 || entry->typeTag > 5) Say("Error ko co typetag nay : " + IntText(entry->typeTag));
    w.typeGroup =
        &ui_.Choice(form, {124, 6, 150, 40}, kSides, side, [entry](int index) { entry->typeTag = index + 1; });
    w.toggleIsBoss =
        &ui_.Check(form, "Boss", {280, 6, 112, 40}, entry->isBoss, [entry](bool on) { entry->isBoss = on; });
    // The place controls differ in width by use, so the following buttons start where they end:
    // 398 + 416 = 814 for a start unit, 398 + 344 = 742 for a wave entry.
    const float x = EntryPlace(form, f, 398.0f);
    w.btnAddDKTriggerWave = &ui_.MakeButton(form, "+Die", {x, 6, 90, 40}, [entry, again = f.again] {
        AddEntryCondition(*entry, false);
        again();
    });
    w.btnAddDKTriggerHelp = &ui_.MakeButton(form, "+Help", {x + 96, 6, 90, 40}, [entry, again = f.again] {
        AddEntryCondition(*entry, true);
        again();
    });
    w.btnDelete = &ui_.MakeButton(
        form, "Delete", {1150, 6, 100, 40},
        [this, f] {
            // The captured copy of the form data still owns the entry after the list has dropped
            // it, so its address can be used to find the marker. A start unit's popup then closes,
            // having nothing left to show, while a wave list is rebuilt.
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
            // Stored kinds run from 1 to 3, so 2 selects "POS_RANDOM"; a number outside that range
            // shows the first.
            const int place = custom->type >= 1 && custom->type <= 3 ? custom->type - 1 : 0;
            PopupEditEnemyStart& w = *f.widgets;
            w.typePos =
                &ui_.Choice(form, {x, 6, 196, 40}, kPlaces, place, [custom](int index) { custom->type = index + 1; });
            ui_.Label(form, "Area", {x + 204, 6, 56, 40});
            w.inputSizeRdX = &FloatField(form, {x + 260, 6, 70, 40}, "Area x", custom->sizeRd.x);
            w.inputSizeRdY = &FloatField(form, {x + 336, 6, 70, 40}, "Area y", custom->sizeRd.y);
        }
        // Returned with or without an own position, so the buttons to the right keep their place.
        // The area inputs end at x + 406, which leaves a gap of 10.
        return x + 416.0f;
    }
    ui_.Label(form, "Point", {x, 6, 60, 40});
    PopupEditEnemyStart& w = *f.widgets;
    w.idPosSpawn = &IntField(form, {x + 60, 6, 60, 40}, "Spawn point", entry->indexPosition);
    ui_.Label(form, "Gap", {x + 128, 6, 44, 40});
    w.inputDelaySpawn = &FloatField(form, {x + 172, 6, 60, 40}, "Spawn gap", entry->delaySpawm);
    // The form is rebuilt only when MoveEntry reports a move. The list order itself is changed, by
    // one place to either side.
    w.btnLeft = &ui_.MakeButton(form, "<", {x + 240, 6, 44, 40}, [f] {
        if (MoveEntry(*f.list, *f.entry, -1)) f.again();
    });
    w.btnRight = &ui_.MakeButton(form, ">", {x + 290, 6, 44, 40}, [f] {
        if (MoveEntry(*f.list, *f.entry, +1)) f.again();
    });
    return x + 344.0f;
}

void ToolCreateStageMapPanel::EntryStats(Rectangle& form, const EntryForm& f) {
    InfoEnemyWave& entry = *f.entry;
    float x = 8.0f;
    // The member pointers pick both ends of each column: the entry's field is bound to the new
    // input, and that input is stored in the matching widget member.
    for (const IntStat& s : kIntStats) {
        ui_.Label(form, s.name, {x, 52, kCell - 4, 28});
        f.widgets->*(s.input) = &IntField(form, {x, 80, kCell - 4, 40}, s.name, entry.*(s.field));
        x += kCell;
    }
    for (const FloatStat& s : kFloatStats) {
        ui_.Label(form, s.name, {x, 52, kCell - 4, 28});
        f.widgets->*(s.input) = &FloatField(form, {x, 80, kCell - 4, 40}, s.name, entry.*(s.field));
        x += kCell;
    }
}

// Lays out the entry's own conditions first and its help conditions after them, and returns the y
// below the last row. Without conditions y comes back unchanged; three rows from 128 give 266.
float ToolCreateStageMapPanel::EntryConditions(Rectangle& form, const EntryForm& f, float y) {
    for (const bool help : {false, true}) {
        for (const auto& c : help ? f.entry->dkTriggerHelp : f.entry->dkTriggerWave) {
            ItemInfoDKTriggerWave row;
            // The remove handler holds its own copies of the form data and the condition pointer,
            // not references to the loop variables, which are gone by the time it is pressed.
            y = ConditionRow(form, y, row, c, false, [f, c] {
                RemoveEntryCondition(*f.entry, *c);
                f.again();
            });
            row.SetInfo(c, f.entry);
            (help ? f.widgets->mListDKTriggerHelpUnit : f.widgets->mListDKTriggerWaveUnit).push_back(std::move(row));
        }
    }
    return y;
}

// Serves both unit conditions and a door's, which differ in the kinds offered and the type number
// stored. The caller supplies the removal, and the returned y leaves a gap of 2 below the 44-high
// row.
float ToolCreateStageMapPanel::ConditionRow(Transform& parent, float y, DKTriggerRow& row,
                                            const std::shared_ptr<DKTriggerWave>& condition, bool door,
                                            std::function<void()> remove) {
    row.row = &ui_.Group(parent, "Condition", {8, y, 900, 44});
    Rectangle& box = *row.row;
    const std::vector<std::string> kinds = door ? std::vector<std::string>{"CLEAR_MAP"} : kUnitConditions;
    // Index to kind: the door's one choice is the cleared stage; a unit's are die, health rate and start.
    row.typeDKGroup = &ui_.Choice(box, {0, 2, 200, 40}, kinds, 0, [condition, door, count = kinds.size()](int index) {
        if (index < 0 || static_cast<size_t>(index) >= count) return Log::Message("chua co : " + IntText(index));
        // A door always stores 4, whereas a unit's choice stores index plus one, so "RATE_HP" at
        // index 1 becomes 2.
        condition->type = door ? 4 : index + 1;
    });
    ui_.Label(box, "Value", {210, 0, 70, 44});
    // Bound by address to the condition. The dropdown's handler above shares ownership of it,
    // which keeps the field alive while that handler exists.
    row.inputValue = &FloatField(box, {280, 2, 90, 40}, "Condition value", condition->value);
    ui_.Label(box, "Wave", {380, 0, 64, 44});
    row.inputWaveTrigger = &IntField(box, {444, 2, 90, 40}, "Condition wave", condition->indexWaveTrigger);
    row.btnDel = &ui_.MakeButton(box, "Del", {544, 2, 70, 40}, std::move(remove), "Ui/ButtonRed");
    return y + 46.0f;
}

// Both opens the popup and rebuilds it after a change, so everything in it is made anew from the
// entry. Without a stage the popup is left as it is.
void ToolCreateStageMapPanel::ShowStartUnit(const std::shared_ptr<InfoEnemyWave>& entry) {
    const auto& stage = session_.Stage();
    if (!stage) return;
    Rectangle& popup = *startUnit_;
    EditorUi::ClearChildren(popup);
    ui_.Label(popup, "Start unit", {20, 12, 400, 36});
    Rectangle& body = ui_.Group(popup, "Body", {20, 56, 1260, 300});
    const float end =
        BuildEntryForm(body, 0, entry, stage->listEnemysStart, INFO_UNIT_WHERE_START, popupEditEnemyStart);
    // Placed 8 below the form, whose body starts at 56. With no conditions the form's end is 132,
    // the button sits at 196 and the popup becomes 252 high.
    ui_.MakeButton(popup, "Close", {20, 64 + end, 200, 44}, [this, entry] {
        Close(*startUnit_);
        RedrawMarkersOf(entry.get());
    });
    popup.SetSizeDelta({1300, 120 + end});
    Open(popup);
}

}  // namespace harrow
