/*
 * Builds the popups for picking, creating and editing a world, and keeps their rows in step with
 * the data. Each Build makes the widgets once and ties their clicks to the panel, so it must run
 * before a SetInfo or SetupInfo fills and opens the popup, and the panel, the ui and the popup
 * object must outlive those clicks. Lists are cleared and built again from the world or the file
 * listing, not patched row by row. Edits in the rows write straight into the shared world objects;
 * a change to the pools also refits the bonus rows.
 */
#include "tools/editor/screens/world_popups.h"

#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "tools/editor/files/editor_files.h"
#include "tools/editor/model/field_parsing.h"
#include "tools/editor/model/world_editing.h"
#include "tools/editor/screens/create_world_map_tool_panel.h"
#include "tools/editor/screens/editor_ui.h"

namespace harrow {
namespace {

// The three lists of the world popup start at 96 and are 860 - 56 = 804 high, so they end at 900,
// where the button row begins.
constexpr float kListBottom = 860.0f;

Text* LabelOf(Button& button) {
    return button.Owner().GetComponentInChildren<Text>(true);
}

}  // namespace

// The id is kept even when there is no label, because CheckHasIdWorld searches the rows by
// idWorld.
void ItemUIWorldTool::SetInfo(int id) {
    idWorld = id;
    if (txtId) txtId->SetText("World " + IntText(id));
}

// The OK handler closes the popup only on success. Text that is no number, or an id the panel
// turns down, leaves it open so that another id can be typed.
void PopupCreateWorldId::Build(CreateWorldMapToolPanel& panel, const EditorUi& ui, Transform& canvas) {
    frame = &ui.Popup(canvas, "CreateWorld", {436, 64, 440, 190}, "New world");
    ui.Label(*frame, "Id", {20, 60, 80, 44});
    idInput = &ui.Input(*frame, {110, 60, 310, 44}, "", {});
    idInput->Owner().SetName("WorldId");
    btnOk = &ui.MakeButton(
        *frame, "OK", {20, 120, 190, 48},
        [&panel, this] {
            // An empty box makes OK do nothing at all, without a message.
            if (!idInput || idInput->GetText().empty()) return;
            int id = 0;
            std::string message;
            if (!ReadIntField("World id", idInput->GetText(), id, message)) return panel.Say(message);
            if (panel.OkCreateWorld(id)) panel.Close(*frame);
        },
        "Ui/ButtonGreen");
    btnCancel = &ui.MakeButton(*frame, "Cancel", {230, 120, 190, 48}, [&panel, this] { panel.Close(*frame); });
}

// The handlers capture only this and read idNow when clicked, not when built, so one popup serves
// whichever world SetInfo named last.
void PopupEditWorldTool::Build(CreateWorldMapToolPanel& panel, const EditorUi& ui, Transform& canvas) {
    panel_ = &panel;
    frame = &ui.Popup(canvas, "WorldActions", {436, 64, 440, 140}, "");
    txtTitle = &ui.Label(*frame, "", {20, 12, 400, 36});
    btnEdit = &ui.MakeButton(
        *frame, "Edit", {20, 70, 125, 48},
        [this] {
            // Closed before the panel acts, so this menu does not stay open beside whatever the
            // edit shows.
            panel_->Close(*frame);
            panel_->EditWorldOnClick(idNow);
        },
        "Ui/ButtonGreen");
    btnDelete = &ui.MakeButton(
        *frame, "Delete", {157, 70, 125, 48},
        [this] {
            panel_->Close(*frame);
            panel_->DeleteWorldOnClick(idNow);
        },
        "Ui/ButtonRed");
    btnBack = &ui.MakeButton(*frame, "Close", {294, 70, 125, 48}, [this] { panel_->Close(*frame); });
}

// idNow is set before the popup opens, so Edit and Delete already point at the world in the title.
// The panel and title pointers come from Build and are used unchecked.
void PopupEditWorldTool::SetInfo(int id) {
    idNow = id;
    txtTitle->SetText("World " + IntText(id));
    panel_->Open(*frame);
}

void PopupCreateWorldUI::Build(CreateWorldMapToolPanel& panel, const EditorUi& ui, Transform& canvas) {
    panel_ = &panel;
    // Kept because rows are made long after Build, each time the list is filled.
    ui_ = &ui;
    frame = &ui.Popup(canvas, "WorldList", {8, 64, 420, 880}, "Worlds");
    mPickStagedView = &ui.Scroll(*frame, "Rows", {20, 56, 380, 760});
    // Both pointers name the same scroll view; rows are added, cleared and measured through
    // mPickStageContainer.
    mPickStageContainer = mPickStagedView;
    btnAddStage = &ui.MakeButton(
        *frame, "New world", {20, 824, 180, 44}, [this] { ShowPopupCreateStage(); }, "Ui/ButtonGreen");
    btnBack = &ui.MakeButton(*frame, "Close", {220, 824, 180, 44}, [this] { panel_->Close(*frame); });
    popupCreateWorldId.Build(panel, ui, canvas);
    popupEditWorldTool.Build(panel, ui, canvas);
}

// Lists the world files afresh on each call, so calling it again picks up created or deleted
// worlds. The old rows must go first, since a new row takes its place from the number of rows
// already there.
void PopupCreateWorldUI::SetupInfo() {
    ClearListStageUI();
    LoadLocalInfoFile();
    panel_->Open(*frame);
    // The list the editor starts on has no close of its own: a world is opened or created first.
    btnBack->Owner().SetActive(opened_);
    // Set only after the button has used the old value: this showing still follows it, and later
    // ones show Close.
    opened_ = true;
}

// The widgets and listStageUI go together, because the row entries point at those widgets and
// their count gives the next row's position.
void PopupCreateWorldUI::ClearListStageUI() {
    EditorUi::ClearChildren(*mPickStageContainer);
    listStageUI.clear();
}

// The call to DirCount also creates the rows, so the height below must come after it: three worlds
// give 3 * 44 = 132.
void PopupCreateWorldUI::LoadLocalInfoFile() {
    if (DirCount() == 0) ui_->Label(*mPickStageContainer, "No world files yet", {0, 0, 380, 40});
    EditorUi::SetContentHeight(*mPickStageContainer, static_cast<float>(listStageUI.size()) * 44.0f);
}

// Adds one row for each listed id as well as returning their number, so a second call without
// ClearListStageUI would list each world twice. Files whose names hold no id are reported and not
// counted.
int PopupCreateWorldUI::DirCount() {
    const EditorListing listing = ListEditorFiles(EditorFileKind::World);
    for (int id : listing.ids) CreateScrollPickCell(id);
    for (const std::string& name : listing.skipped) panel_->Say("Skipped " + name + ": no world id in its name");
    return static_cast<int>(listing.ids.size());
}

void PopupCreateWorldUI::CreateScrollPickCell(int id) {
    ItemUIWorldTool row;
    // Taken before the row is added: with two rows present the third starts at 88, and its height
    // of 40 leaves a gap of 4.
    const float y = static_cast<float>(listStageUI.size()) * 44.0f;
    row.btnMain = &ui_->MakeButton(*mPickStageContainer, "World " + IntText(id), {0, y, 380, 40},
                                   [this, id] { ShowPopupEditStage(id); });
    row.txtId = LabelOf(*row.btnMain);
    row.SetInfo(id);
    listStageUI.push_back(std::move(row));
}

// Answers from the rows built by the last SetupInfo, not from the files, so a file added since
// then is not found.
bool PopupCreateWorldUI::CheckHasIdWorld(int id) const {
    for (size_t i = listStageUI.size(); i-- > 0;) {
        if (listStageUI[i].idWorld == id) return true;
    }
    return false;
}

void PopupCreateWorldUI::ShowPopupEditStage(int id) {
    popupEditWorldTool.SetInfo(id);
}

void PopupCreateWorldUI::ShowPopupCreateStage() {
    panel_->Open(*popupCreateWorldId.frame);
}

// With both labels, group 3 with five stages reads "Group 3" and "5 stage"; with the id label
// alone, as in RefreshListInfoGroup, it reads "Group 3: 5 stage".
void ItemWorldGroupView::SetInfo(int idGroup, int stageCount) {
    const std::string count = IntText(stageCount) + " stage";
    if (txtSLStage) {
        if (txtIdGroup) txtIdGroup->SetText("Group " + IntText(idGroup));
        txtSLStage->SetText(count);
    } else if (txtIdGroup) {
        // Without a count label of its own, the count follows the id on one line.
        txtIdGroup->SetText("Group " + IntText(idGroup) + ": " + count);
    }
}

// The two lists are borrowed by address and must outlive the row, while the pool is shared. The
// pool must not be null when there is a title label.
void ItemPoolInWorldTool::SetInfo(std::vector<std::shared_ptr<InfoPoolInWorldStage>>* pools,
                                  std::shared_ptr<InfoPoolInWorldStage> pool,
                                  std::vector<std::shared_ptr<InfoBonusByStageWin>>* bonusRows) {
    listInfoPoolInWorld = pools;
    infoPoolInWorldStage = std::move(pool);
    listStatsBonusByStageWin = bonusRows;
    if (txtTitleIndex) txtTitleIndex->SetText("Pool " + IntText(infoPoolInWorldStage->id));
}

// Numbers pools by position, from 1. A null slot still uses up its number, so a pool, a null and a
// pool get 1 and 3.
void ItemPoolInWorldTool::RefreshIdList() {
    if (!listInfoPoolInWorld) return;
    int id = 1;
    for (const auto& pool : *listInfoPoolInWorld) {
        if (pool) pool->id = id;
        ++id;
    }
}

void PopupInfoWorldTool::Build(CreateWorldMapToolPanel& panel, const EditorUi& ui, Transform& canvas) {
    panel_ = &panel;
    ui_ = &ui;
    frame = &ui.Popup(canvas, "Content", {8, 64, 1300, 960}, "");
    txtTitle = &ui.Label(*frame, "", {20, 12, 400, 36});
    ui.Label(*frame, "Groups", {20, 56, 260, 36});
    mRectInfoGroupContainer = &ui.Scroll(*frame, "GroupRows", {20, 96, 260, kListBottom - 56});
    ui.Label(*frame, "Pools: group, stages drawn", {300, 56, 560, 36});
    mRectInfoPoolContainer = &ui.Scroll(*frame, "PoolRows", {300, 96, 560, kListBottom - 56});
    ui.Label(*frame, "Bonus by stage: atk, hp", {880, 56, 400, 36});
    mRectInfoBonusContainer = &ui.Scroll(*frame, "Bonus", {880, 96, 400, kListBottom - 56});
    btnAdd = &ui.MakeButton(
        *frame, "Add pool", {20, 900, 180, 44},
        [this] {
            // The pool joins the world first, so that both panel calls below already see it.
            AddPool(*infoWorldStage);
            panel_->CheckRefreshBonusEnemy();
            panel_->RefreshInfoWorldPopup();
        },
        "Ui/ButtonGreen");
    btnEditListGroup = &ui.MakeButton(*frame, "Groups", {210, 900, 180, 44}, [this] { panel_->ShowPopupAllGroup(); });
    btnBack = &ui.MakeButton(*frame, "Close", {400, 900, 180, 44}, [this] { Hide(); });
}

// A null world is stored but leaves the popup as it was; the list refreshes below follow the
// pointer unchecked, so the return must come before them.
void PopupInfoWorldTool::SetInfo(std::shared_ptr<InfoWorldStage> world) {
    infoWorldStage = std::move(world);
    if (!infoWorldStage) return;
    txtTitle->SetText("World " + IntText(infoWorldStage->id));
    CheckAmountBonusStage();
    RefreshListInfoGroup();
    RefreshListInfoPool();
    panel_->Open(*frame);
}

void PopupInfoWorldTool::Hide() {
    panel_->Close(*frame);
}

// When the rows cannot be fitted the reason is shown, and the bonus list is still drawn from the
// rows as they stand.
void PopupInfoWorldTool::CheckAmountBonusStage() {
    if (!infoWorldStage) return;
    std::string message;
    if (!FitBonusRows(*infoWorldStage, message)) panel_->Say(message);
    RefreshListInfoBonus();
}

void PopupInfoWorldTool::RefreshListInfoGroup() {
    EditorUi::ClearChildren(*mRectInfoGroupContainer);
    mListInfoGroup.clear();
    // Moves on only for groups that are drawn, so a null entry leaves no gap.
    float y = 0.0f;
    for (const auto& g : infoWorldStage->listInfoGroup) {
        if (!g) continue;
        ItemWorldGroupView row;
        row.txtIdGroup = &ui_->Label(*mRectInfoGroupContainer, "", {0, y, 260, 40});
        row.SetInfo(g->idGroup, static_cast<int>(g->listIdStage.size()));
        mListInfoGroup.push_back(std::move(row));
        y += 42.0f;
    }
    EditorUi::SetContentHeight(*mRectInfoGroupContainer, y);
}

// Replaces the inputs themselves, which is why AmountChanged does not call it while someone is
// typing.
void PopupInfoWorldTool::RefreshListInfoPool() {
    EditorUi::ClearChildren(*mRectInfoPoolContainer);
    mListInfoPool.clear();
    float y = 0.0f;
    for (const auto& pool : infoWorldStage->listInfoPoolInWorld) {
        if (!pool) continue;
        AddPoolRow(pool, y);
        y += 48.0f;
    }
    EditorUi::SetContentHeight(*mRectInfoPoolContainer, y);
}

// The handlers copy the shared pointer, so the pool stays alive for them even after RemovePool
// takes it out of the world. The world itself is looked up through infoWorldStage at the time of
// the click.
void PopupInfoWorldTool::AddPoolRow(const std::shared_ptr<InfoPoolInWorldStage>& pool, float y) {
    InfoWorldStage& world = *infoWorldStage;
    ItemPoolInWorldTool row;
    Rectangle& line = ui_->Group(*mRectInfoPoolContainer, "Pool", {0, y, 560, 44});
    row.txtTitleIndex = &ui_->Label(line, "", {0, 0, 100, 44});
    row.SetInfo(&world.listInfoPoolInWorld, pool, &world.listStatsBonusByStageWin);
    row.inputIdGroupGet = &ui_->Input(line, {100, 2, 100, 40}, IntText(pool->idGroupGet), [this, pool](const auto& t) {
        std::string message;
        if (!ReadIntField("Pool group", t, pool->idGroupGet, message)) panel_->Say(message);
    });
    row.inputIdAmountGet = &ui_->Input(line, {206, 2, 100, 40}, IntText(pool->amountGet),
                                       [this, pool](const std::string& text) { AmountChanged(pool, text); });
    row.btnUp = &ui_->MakeButton(line, "Up", {314, 2, 70, 40}, [this, pool] {
        if (MovePool(*infoWorldStage, *pool, -1)) panel_->RefreshInfoWorldPopup();
    });
    row.btnDown = &ui_->MakeButton(line, "Dn", {390, 2, 70, 40}, [this, pool] {
        if (MovePool(*infoWorldStage, *pool, +1)) panel_->RefreshInfoWorldPopup();
    });
    row.btnDelete = &ui_->MakeButton(
        line, "Del", {466, 2, 80, 40},
        [this, pool] {
            RemovePool(*infoWorldStage, *pool);
            panel_->CheckRefreshBonusEnemy();
            panel_->RefreshInfoWorldPopup();
        },
        "Ui/ButtonRed");
    mListInfoPool.push_back(std::move(row));
}

// The new amount is written into the pool first, because FitBonusRows works from the world as it
// stands. If an amount of 5 becomes 50 and the fit fails, the pool goes back to 5 and the bonus
// list is not redrawn.
void PopupInfoWorldTool::AmountChanged(const std::shared_ptr<InfoPoolInWorldStage>& pool, const std::string& text) {
    const int before = pool->amountGet;
    std::string message;
    if (!ReadIntField("Pool amount", text, pool->amountGet, message)) return panel_->Say(message);
    if (!FitBonusRows(*infoWorldStage, message)) {
        pool->amountGet = before;
        return panel_->Say(message);
    }
    // Only the bonus rows: the pool rows stay, so typing goes on in the same input.
    RefreshListInfoBonus();
}

void PopupInfoWorldTool::RefreshListInfoBonus() {
    // Nothing is drawn before Build has made the container or while no world is set.
    if (!mRectInfoBonusContainer || !infoWorldStage) return;
    EditorUi::ClearChildren(*mRectInfoBonusContainer);
    mListInfoBonus.clear();
    float y = 0.0f;
    for (const auto& bonus : infoWorldStage->listStatsBonusByStageWin) {
        if (!bonus) continue;
        ItemBonusStatsEnemyView row;
        // The two input handlers hold bare pointers into the bonus; the row's own hold on it keeps
        // them valid while the row is in mListInfoBonus.
        row.infoBonusByStageWin = bonus;
        Rectangle& line = ui_->Group(*mRectInfoBonusContainer, "Row", {0, y, 400, 44});
        row.txtIndexStage = &ui_->Label(line, IntText(bonus->index), {0, 0, 60, 44});
        float* atk = &bonus->statsBonusAtkEnemy;
        float* hp = &bonus->statsBonusHpEnemy;
        row.inputCsATK = &ui_->Input(line, {60, 2, 150, 40}, FloatText(*atk), [this, atk](const std::string& text) {
            std::string message;
            if (!ReadFloatField("Attack bonus", text, *atk, message)) panel_->Say(message);
        });
        row.inputCsHP = &ui_->Input(line, {220, 2, 150, 40}, FloatText(*hp), [this, hp](const std::string& text) {
            std::string message;
            if (!ReadFloatField("Health bonus", text, *hp, message)) panel_->Say(message);
        });
        mListInfoBonus.push_back(std::move(row));
        y += 46.0f;
    }
    EditorUi::SetContentHeight(*mRectInfoBonusContainer, y);
}

}  // namespace harrow
