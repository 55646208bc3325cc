// The world editor's content popup: the selected world's groups, its pools with their moves and amounts, and
// one attack and health bonus row per stage of the run.
#include "engine/core/text/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/rectangle.h"
#include "engine/ui/text/text.h"
#include "engine/ui/text/text_input.h"
#include "tools/editor/model/field_parsing.h"
#include "tools/editor/model/world_editing.h"
#include "tools/editor/screens/editor_ui.h"
#include "tools/editor/screens/world/create_world_map_tool_panel.h"
#include "tools/editor/screens/world/world_popups.h"

namespace harrow {
namespace {

// The lists are kListBottom - 56 = 804 high and start at 96, so they end at 900, where the row of
// buttons begins.
constexpr float kListBottom = 860.0f;

}  // namespace

void ItemWorldGroupView::SetInfo(int idGroup, int stageCount) {
    if (txtIdGroup) txtIdGroup->SetText(IntText(idGroup));
    if (txtSLStage) txtSLStage->SetText(IntText(stageCount) + " stage");
}

// The pool must not be null, as its id goes into the title. The two lists are plain pointers into
// the world, which has to outlive the row.
void ItemPoolInWorldTool::SetInfo(std::vector<std::shared_ptr<InfoPoolInWorldStage>>* pools,
                                  std::shared_ptr<InfoPoolInWorldStage> pool,
                                  std::vector<std::shared_ptr<InfoBonusByStageWin>>* bonusRows) {
    listInfoPoolInWorld = pools;
    infoPoolInWorldStage = std::move(pool);
    listStatsBonusByStageWin = bonusRows;
    if (txtTitleIndex) txtTitleIndex->SetText("Pool " + IntText(infoPoolInWorldStage->id));
}

// Ids follow position, counting from 1. A null slot still uses up its number, so pool, null, pool
// become 1 and 3.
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
    // A new pool can change how many stages the run has, so the bonus rows are fitted before
    // everything is redrawn.
    btnAdd = &ui.MakeButton(
        *frame, "Add pool", {20, 900, 180, 44},
        [this] {
            AddPool(*infoWorldStage);
            panel_->CheckRefreshBonusEnemy();
            panel_->RefreshInfoWorldPopup();
        },
        "Ui/ButtonGreen");
    btnEditListGroup = &ui.MakeButton(*frame, "Groups", {210, 900, 180, 44}, [this] { panel_->ShowPopupAllGroup(); });
    btnBack = &ui.MakeButton(*frame, "Close", {400, 900, 180, 44}, [this] { Hide(); });
}

// CheckAmountBonusStage may change the world, fitting its bonus rows to the pools before anything
// is edited. It also draws those rows, which is why only groups and pools are drawn after it. A
// null world is stored, but the popup is not opened.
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

// The rows are redrawn even when fitting fails, so the screen shows what the list holds at that
// point, next to the message.
void PopupInfoWorldTool::CheckAmountBonusStage() {
    if (!infoWorldStage) return;
    std::string message;
    if (!FitBonusRows(*infoWorldStage, message)) panel_->Say(message);
    RefreshListInfoBonus();
}

void PopupInfoWorldTool::RefreshListInfoGroup() {
    EditorUi::ClearChildren(*mRectInfoGroupContainer);
    mListInfoGroup.clear();
    float y = 0.0f;
    for (const auto& g : infoWorldStage->listInfoGroup) {
        // The skip comes before y grows, so a null group leaves no gap between the rows.
        if (!g) continue;
        ItemWorldGroupView row;
        row.txtIdGroup = &ui_->Label(*mRectInfoGroupContainer, "", {0, y, 80, 40});
        row.txtSLStage = &ui_->Label(*mRectInfoGroupContainer, "", {90, y, 170, 40});
        row.SetInfo(g->idGroup, static_cast<int>(g->listIdStage.size()));
        mListInfoGroup.push_back(std::move(row));
        y += 42.0f;
    }
    EditorUi::SetContentHeight(*mRectInfoGroupContainer, y);
}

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

void PopupInfoWorldTool::AddPoolRow(const std::shared_ptr<InfoPoolInWorldStage>& pool, float y) {
    InfoWorldStage& world = *infoWorldStage;
    ItemPoolInWorldTool row;
    Rectangle& line = ui_->Group(*mRectInfoPoolContainer, "Pool", {0, y, 560, 44});
    row.txtTitleIndex = &ui_->Label(line, "", {0, 0, 100, 44});
    // The title label has to exist before this call, which writes the pool's id into it.
    row.SetInfo(&world.listInfoPoolInWorld, pool, &world.listStatsBonusByStageWin);
    // The group id is written straight to the pool with no refit of the bonus rows; the amount
    // beside it goes through AmountChanged, which does refit them. Both callbacks share ownership
    // of the pool, so it lives as long as the inputs.
    row.inputIdGroupGet = &ui_->Input(line, {100, 2, 100, 40}, IntText(pool->idGroupGet), [this, pool](const auto& t) {
        std::string message;
        if (!ReadIntField("Pool group", t, pool->idGroupGet, message)) panel_->Say(message);
    });
    row.inputIdAmountGet = &ui_->Input(line, {206, 2, 100, 40}, IntText(pool->amountGet),
                                       [this, pool](const std::string& text) { AmountChanged(pool, text); });
    AddPoolButtons(row, line, pool);
    mListInfoPool.push_back(std::move(row));
}

void PopupInfoWorldTool::AddPoolButtons(ItemPoolInWorldTool& row, Rectangle& line,
                                        const std::shared_ptr<InfoPoolInWorldStage>& pool) {
    // MovePool reports whether anything moved, and the lists are redrawn only then. Moving changes
    // the order and not the set of pools, so unlike a delete it asks for no new fit of the bonus
    // rows.
    row.btnUp = &ui_->MakeButton(line, "Up", {314, 2, 70, 40}, [this, pool] {
        if (MovePool(*infoWorldStage, *pool, -1)) panel_->RefreshInfoWorldPopup();
    });
    row.btnDown = &ui_->MakeButton(line, "Dn", {390, 2, 70, 40}, [this, pool] {
        if (MovePool(*infoWorldStage, *pool, +1)) panel_->RefreshInfoWorldPopup();
    });
    row.btnDelete = &ui_->MakeButton(
        line, "Del", {466, 2, 80, 40},
        [this, pool] {
            // The button's own share of the pool keeps the record alive after the world's list
            // lets go of it.
            RemovePool(*infoWorldStage, *pool);
            panel_->CheckRefreshBonusEnemy();
            panel_->RefreshInfoWorldPopup();
        },
        "Ui/ButtonRed");
}

// The new amount is written first because FitBonusRows works from the world as it stands. If the
// rows cannot be fitted, the old amount returns: with 3 stored and a refused 5 typed, the pool
// holds 3 again, while the input still shows 5 because the pool rows are not redrawn.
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

// Does nothing until the popup is built and has a world.
void PopupInfoWorldTool::RefreshListInfoBonus() {
    if (!mRectInfoBonusContainer || !infoWorldStage) return;
    EditorUi::ClearChildren(*mRectInfoBonusContainer);
    mListInfoBonus.clear();
    float y = 0.0f;
    for (const auto& bonus : infoWorldStage->listStatsBonusByStageWin) {
        if (!bonus) continue;
        AddBonusRow(bonus, y);
        y += 46.0f;
    }
    EditorUi::SetContentHeight(*mRectInfoBonusContainer, y);
}

void PopupInfoWorldTool::AddBonusRow(const std::shared_ptr<InfoBonusByStageWin>& bonus, float y) {
    ItemBonusStatsEnemyView row;
    // The row keeps a share of the record because the input callbacks below hold plain pointers to
    // its two values. That share, stored in mListInfoBonus with the row, keeps those pointers
    // valid.
    row.infoBonusByStageWin = bonus;
    Rectangle& line = ui_->Group(*mRectInfoBonusContainer, "Row", {0, y, 400, 44});
    row.txtIndexStage = &ui_->Label(line, IntText(bonus->index), {0, 0, 60, 44});
    // One maker serves both inputs. The line is captured by reference, which is enough as field
    // runs only inside this method; the inner callback outlives it, so it copies the name and the
    // value's address.
    auto field = [this, &line](Box box, const char* name, float* value) {
        return &ui_->Input(line, box, FloatText(*value), [this, name, value](const std::string& text) {
            std::string message;
            if (!ReadFloatField(name, text, *value, message)) panel_->Say(message);
        });
    };
    row.inputCsATK = field({60, 2, 150, 40}, "Attack bonus", &bonus->statsBonusAtkEnemy);
    row.inputCsHP = field({220, 2, 150, 40}, "Health bonus", &bonus->statsBonusHpEnemy);
    mListInfoBonus.push_back(std::move(row));
}

}  // namespace harrow
