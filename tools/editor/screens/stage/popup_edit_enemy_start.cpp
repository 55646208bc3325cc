/*
 * Builds the edit form for one unit entry, as a start unit's popup or as a row of a wave's list.
 * SetInfo empties the form, then lays out the header, the stats and two condition lists, whose
 * rows are rebuilt whenever a condition is added or removed. Each rebuild ends in Layout, which
 * restacks the lists and tells the owner when the form's height changed. Deleting and moving work
 * on the list given to SetInfo, which is kept by address and so must outlive its use here. The
 * last function wraps the form in the start unit popup.
 */
#include "tools/editor/screens/stage/popup_edit_enemy_start.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text/text.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/rectangle.h"
#include "engine/ui/text/text.h"
#include "engine/ui/text/text_input.h"
#include "tools/editor/model/wave_editing.h"
#include "tools/editor/screens/create_map_assets_collection.h"
#include "tools/editor/screens/stage/tool_create_stage_map.h"
#include "tools/editor/screens/stage/tool_create_stage_map_panel.h"

namespace harrow {
namespace {

// An entry with this id is told apart by its idSkin: the button text, the icon and the chooser's
// answer then all use the skin instead of the id.
constexpr int kBaseUnit = 1002;
constexpr float kCell = 100.0f;
constexpr float kWidth = 1260.0f;
// The stat inputs start at 80 and are 40 high, so they end at 120 and leave a gap of 8 above the
// conditions.
constexpr float kConditionsTop = 128.0f;
constexpr float kAddRow = 44.0f;
// The order is part of the data: an entry stores index + 1 as its typeTag, so ENEMY at index 1 is
// stored as 2. Reordering the names would change what existing entries show.
const std::vector<std::string> kSides = {"ALLY", "ENEMY", "ZOMBIE", "WILD", "SOUL"};
const std::vector<std::string> kPlaces = {"POS_SINGLE", "POS_RANDOM", "POS_CUSTOM"};

using InputOf = Ref<TextInput> PopupEditEnemyStart::*;
// Ties a caption to the entry's field and to the form member that keeps the input, so one loop can
// build every whole-number stat. A new stat needs a line in the table and both members.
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
const IntStat kIntStats[] = {{"Amount", &InfoEnemyWave::amount, &P::inputAmount},
                             {"Rank", &InfoEnemyWave::rank, &P::inputRank},
                             {"Level", &InfoEnemyWave::level, &P::inputLevel},
                             {"+Atk", &InfoEnemyWave::atkAdd, &P::inputAddAtk},
                             {"+HP", &InfoEnemyWave::hpAdd, &P::inputAddHP},
                             {"+Luck", &InfoEnemyWave::luckAdd, &P::inputAddLuck},
                             {"+Knock", &InfoEnemyWave::knockbackAdd, &P::inputAddKnockback}};
// These continue the same row after the seven whole-number stats. Twelve cells of 100 from x = 8
// end at 1208, inside the form's 1260; a thirteenth would not fit.
const FloatStat kFloatStats[] = {{"+Speed", &InfoEnemyWave::speedAdd, &P::inputAddSpeed},
                                 {"+AtkSpd", &InfoEnemyWave::atkSpeedAdd, &P::inputAddAtkSpeed},
                                 {"+Size", &InfoEnemyWave::sizeAdd, &P::inputAddSize},
                                 {"+HPSize", &InfoEnemyWave::hpSizeAdd, &P::inputAddHpSize},
                                 {"+AtkSize", &InfoEnemyWave::atkSizeAdd, &P::inputAddAtkSize}};

}  // namespace

PopupEditEnemyStart::PopupEditEnemyStart(ToolCreateStageMapPanel& panel, EditorUi& ui, Transform& parent, float y,
                                         std::function<void()> onResize)
    : panel_(&panel), ui_(&ui), onResize_(std::move(onResize)) {
    // The height of 10 only holds until Layout measures the condition lists; a form without an
    // entry keeps it.
    form = &ui.Well(parent, {0, y, kWidth, 10});
}

void PopupEditEnemyStart::SetInfo(int use, std::shared_ptr<InfoEnemyWave> entry,
                                  std::vector<std::shared_ptr<InfoEnemyWave>>& list) {
    indexWhere = use;
    infoEnemyWave = std::move(entry);
    listUnitStart = &list;
    EditorUi::ClearChildren(*form);
    // With no entry the form stays empty, and the handlers that need one return early.
    if (!infoEnemyWave) return;
    // The chooser may answer after this form was rebuilt away; the token says whether it still stands.
    compSelectUnit = [this, alive = std::weak_ptr<int>(alive_)](int id) {
        if (alive.lock()) SelectIdUnit(id);
    };
    BuildHeader();
    BuildStats();
    // Both groups are made before either refresh, because each refresh ends in Layout, which
    // stacks the two together.
    mRectDKTriggerWaveContainer = &ui_->Group(*form, "WaveConditions", {0, kConditionsTop, kWidth, kAddRow});
    mRectDKTriggerHelpContainer = &ui_->Group(*form, "HelpConditions", {0, kConditionsTop, kWidth, kAddRow});
    RefreshDKTriggerWave();
    RefreshDKTriggerHelp();
}

void PopupEditEnemyStart::BuildHeader() {
    BuildAvatar();
    InfoEnemyWave* entry = infoEnemyWave.get();
    // A tag outside 1 to 5 is shown as the first side and reported below; the entry's own tag is
    // not corrected here.
    const int side = entry->typeTag >= 1 && entry->typeTag <= 5 ? entry->typeTag - 1 : 0;
    if (entry->typeTag < 1 || entry->typeTag > 5) {
        const std::string line = "Error ko co typetag nay : " + IntText(entry->typeTag);
        Log::Message(line);
        panel_->Say(line);
    }
    // The two controls share ownership of the entry they were built for, so they write to that one
    // even if infoEnemyWave is set to another.
    auto held = infoEnemyWave;
    typeGroup = &ui_->Choice(*form, {124, 6, 150, 40}, kSides, side, [held](int index) { held->typeTag = index + 1; });
    toggleIsBoss = &ui_->Check(*form, "Boss", {280, 6, 112, 40}, entry->isBoss, [held](bool on) { held->isBoss = on; });
    BuildPlace(398.0f);
    btnDelete = &ui_->MakeButton(
        *form, "Delete", {1150, 6, 100, 40}, [this] { Delete(); }, "Ui/ButtonRed");
}

// Runs for the first build and again after each choice, so the earlier button is destroyed first;
// otherwise two would lie on top of each other.
void PopupEditEnemyStart::BuildAvatar() {
    if (btnAvatarChosseUnit) Destroy(btnAvatarChosseUnit->Owner());
    const InfoEnemyWave& entry = *infoEnemyWave;
    const bool base = entry.id == kBaseUnit;
    // A base with skin 3 reads "Base:3", while another entry with id 7 reads "id:7".
    const std::string who = base ? "Base:" + IntText(entry.idSkin) : "id:" + IntText(entry.id);
    btnAvatarChosseUnit = &ui_->MakeButton(*form, who, {8, 6, 110, 40}, [this] {
        if (!infoEnemyWave) return;
        // Checked at the press, not when the button is built, so the chooser opens on the kind the
        // entry has by then.
        const bool bases = infoEnemyWave->id == kBaseUnit;
        panel_->ShowListAllUnit(compSelectUnit,
                                bases ? PopupChooseUnit::TYPE_CHOOSE_1002 : PopupChooseUnit::TYPE_CHOOSE_UNIT_NORMAL);
    });
    // Stays null when there is no asset collection; the button then has its text alone.
    iconAvatar = nullptr;
    if (const CreateMapAssetsCollection* assets = CreateMapAssetsCollection::instance()) {
        ui_->LeadPicture(*btnAvatarChosseUnit,
                         base ? assets->GetIconBarrier1002(entry.idSkin) : assets->GetIconUnit(entry.id));
        iconAvatar = btnAvatarChosseUnit->Owner().GetComponentInChildren<Image>(true);
    }
}

void PopupEditEnemyStart::SelectIdUnit(int id) {
    // For a base only idSkin changes. Its id stays 1002, so it remains a base and the next press
    // offers skins again.
    if (!infoEnemyWave) return;
    (infoEnemyWave->id == kBaseUnit ? infoEnemyWave->idSkin : infoEnemyWave->id) = id;
    BuildAvatar();
}

// Lays out the place controls from x and gives the x where the next control could start. For a
// start unit that is x + 416 whether or not the entry has a custom position; for a wave entry it
// is x + 344.
float PopupEditEnemyStart::BuildPlace(float x) {
    InfoEnemyWave& entry = *infoEnemyWave;
    if (indexWhere == INFO_UNIT_WHERE_START) {
        // Only an entry with its own position has a kind and an area to edit.
        if (auto custom = entry.infoPosSpawnCustom) {
            // Kinds are stored from 1 and shown from 0. A kind outside 1 to 3 shows the first
            // name, and the stored value is not touched here.
            const int place = custom->type >= 1 && custom->type <= 3 ? custom->type - 1 : 0;
            typePos =
                &ui_->Choice(*form, {x, 6, 196, 40}, kPlaces, place, [custom](int index) { custom->type = index + 1; });
            ui_->Label(*form, "Area", {x + 204, 6, 56, 40});
            inputSizeRdX = &panel_->FloatField(*form, {x + 260, 6, 70, 40}, "Area x", custom->sizeRd.x);
            inputSizeRdY = &panel_->FloatField(*form, {x + 336, 6, 70, 40}, "Area y", custom->sizeRd.y);
        }
        return x + 416.0f;
    }
    ui_->Label(*form, "Point", {x, 6, 60, 40});
    idPosSpawn = &panel_->IntField(*form, {x + 60, 6, 60, 40}, "Spawn point", entry.indexPosition);
    ui_->Label(*form, "Gap", {x + 128, 6, 44, 40});
    inputDelaySpawn = &panel_->FloatField(*form, {x + 172, 6, 60, 40}, "Spawn gap", entry.delaySpawm);
    btnLeft = &ui_->MakeButton(*form, "<", {x + 240, 6, 44, 40}, [this] { Move(-1); });
    btnRight = &ui_->MakeButton(*form, ">", {x + 290, 6, 44, 40}, [this] { Move(+1); });
    return x + 344.0f;
}

void PopupEditEnemyStart::BuildStats() {
    InfoEnemyWave& entry = *infoEnemyWave;
    // Both loops advance the same x, so the decimal stats start where the whole-number ones stop,
    // at 708.
    float x = 8.0f;
    for (const IntStat& s : kIntStats) {
        ui_->Label(*form, s.name, {x, 52, kCell - 4, 28});
        this->*(s.input) = &panel_->IntField(*form, {x, 80, kCell - 4, 40}, s.name, entry.*(s.field));
        x += kCell;
    }
    for (const FloatStat& s : kFloatStats) {
        ui_->Label(*form, s.name, {x, 52, kCell - 4, 28});
        this->*(s.input) = &panel_->FloatField(*form, {x, 80, kCell - 4, 40}, s.name, entry.*(s.field));
        x += kCell;
    }
}

void PopupEditEnemyStart::RefreshDKTriggerWave() {
    RefreshConditions(false);
}

void PopupEditEnemyStart::RefreshDKTriggerHelp() {
    RefreshConditions(true);
}

// Rebuilds one of the two lists from the entry instead of patching rows, so the widgets follow the
// data after every add or delete. Without a container or an entry nothing happens.
void PopupEditEnemyStart::RefreshConditions(bool help) {
    Rectangle* box = (help ? mRectDKTriggerHelpContainer : mRectDKTriggerWaveContainer).TryGet();
    if (!box || !infoEnemyWave) return;
    EditorUi::ClearChildren(*box);
    (help ? mListDKTriggerHelpUnit : mListDKTriggerWaveUnit).clear();
    float y = 0.0f;
    for (const auto& c : help ? infoEnemyWave->dkTriggerHelp : infoEnemyWave->dkTriggerWave) {
        // Null conditions get no row and take no space.
        if (c) y = AddConditionRow(*box, help, c, y);
    }
    // The add button ends its list.
    Button& add = ui_->MakeButton(*box, help ? "+Help" : "+Die", {8, y, 110, 40}, [this, help] {
        if (!infoEnemyWave) return;
        AddEntryCondition(*infoEnemyWave, help);
        RefreshConditions(help);
    });
    (help ? btnAddDKTriggerHelp : btnAddDKTriggerWave) = &add;
    // The box covers the rows plus the add button: with rows ending at y = 88 it becomes 132 high.
    // Layout reads this height, so it has to be set before the call.
    box->SetSizeDelta({kWidth, y + kAddRow});
    Layout();
}

float PopupEditEnemyStart::AddConditionRow(Rectangle& box, bool help, const std::shared_ptr<DKTriggerWave>& condition,
                                           float y) {
    ItemInfoDKTriggerWave row;
    // The delete handler shares ownership of its condition, so the object is still valid while it
    // is being taken out of the entry. Only the list it was shown in is rebuilt.
    y = panel_->ConditionRow(box, y, row, condition, false, [this, help, condition] {
        if (!infoEnemyWave) return;
        RemoveEntryCondition(*infoEnemyWave, *condition);
        RefreshConditions(help);
    });
    row.SetInfo(condition, infoEnemyWave);
    (help ? mListDKTriggerHelpUnit : mListDKTriggerWaveUnit).push_back(std::move(row));
    return y;
}

// Offsets are counted downwards here, while anchored positions grow upwards, hence the minus sign.
// With lists of 132 and 44 the first sits at -128, the second at -260, and the form becomes 308
// high.
void PopupEditEnemyStart::Layout() {
    float y = kConditionsTop;
    for (Rectangle* box : {mRectDKTriggerWaveContainer.TryGet(), mRectDKTriggerHelpContainer.TryGet()}) {
        if (!box) continue;
        box->SetAnchoredPosition({0.0f, -y});
        y += box->SizeDelta().y;
    }
    const float height = y + 4.0f;
    // An unchanged height ends here, so the owner restacks only when something below the form has
    // to move.
    if (form->SizeDelta().y == height) return;
    form->SetSizeDelta({kWidth, height});
    if (onResize_) onResize_();
}

float PopupEditEnemyStart::Height() const {
    return form ? form->SizeDelta().y : 0.0f;
}

void PopupEditEnemyStart::SetTop(float y) {
    if (form) form->SetAnchoredPosition({form->AnchoredPosition().x, -y});
}

// Removes the entry from its list. A start unit also loses its marker and its popup closes; for a
// wave entry the panel refreshes the wave's unit list instead.
void PopupEditEnemyStart::Delete() {
    if (!infoEnemyWave || !listUnitStart) return;
    const bool start = indexWhere == INFO_UNIT_WHERE_START;
    // The marker goes first: it holds the entry the list is about to drop.
    if (start && std::find(listUnitStart->begin(), listUnitStart->end(), infoEnemyWave) != listUnitStart->end()) {
        if (ToolCreateStageMap* map = ToolCreateStageMap::instance()) map->ActiveDeleteStartUnit(infoEnemyWave.get());
    }
    RemoveEntry(*listUnitStart, *infoEnemyWave);
    if (start) return panel_->Close(*panel_->startUnit_);
    panel_->RefreshListShowEditUnitInWave();
}

void PopupEditEnemyStart::Move(int step) {
    // The wave list is refreshed only if MoveEntry reports a change.
    if (infoEnemyWave && listUnitStart && MoveEntry(*listUnitStart, *infoEnemyWave, step)) {
        panel_->RefreshListShowEditUnitInWave();
    }
}

void ToolCreateStageMapPanel::ShowPopupInfoUnitStart(const std::shared_ptr<InfoEnemyWave>& entry,
                                                     std::vector<std::shared_ptr<InfoEnemyWave>>& list) {
    Rectangle& popup = *startUnit_;
    // The popup's contents are made anew for each entry. The previous form object lives until it
    // is replaced below, and its token ends with it, so a late chooser answer for it is dropped.
    EditorUi::ClearChildren(popup);
    ui_.Label(popup, "Start unit", {20, 12, 400, 36});
    Rectangle& body = ui_.Group(popup, "Body", {20, 56, 1260, 300});
    Button& close = ui_.MakeButton(popup, "Close", {20, 64, 200, 44}, [this, entry] {
        Close(*startUnit_);
        if (map_) map_->RefreshUnitStart(entry.get());
    });
    // The close button and the popup's frame follow the form's height.
    auto fit = [this, closeRef = Ref<Button>(&close)] {
        // The form starts 56 down, so a form 308 high puts the button at 372 and makes the popup
        // 428 high, which leaves 8 above the button and 12 below it.
        const float end = popupEditEnemyStart ? popupEditEnemyStart->Height() : 0.0f;
        if (closeRef) dynamic_cast<Rectangle&>(closeRef->GetTransform()).SetAnchoredPosition({20.0f, -(64.0f + end)});
        startUnit_->SetSizeDelta({1300.0f, 120.0f + end});
    };
    // The form is stored before SetInfo runs, because SetInfo can already call fit, which reads
    // the height through this member.
    popupEditEnemyStart = std::make_unique<PopupEditEnemyStart>(*this, ui_, body, 0.0f, fit);
    popupEditEnemyStart->SetInfo(PopupEditEnemyStart::INFO_UNIT_WHERE_START, entry, list);
    // Needed for a null entry, whose SetInfo returns before Layout could call fit.
    fit();
    Open(popup);
}

}  // namespace harrow
