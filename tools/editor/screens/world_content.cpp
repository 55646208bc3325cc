// The world editor's content popup (groups, pools, bonus rows) and its group editor.
#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "tools/editor/files/editor_files.h"
#include "tools/editor/model/field_parsing.h"
#include "tools/editor/model/stage_modes.h"
#include "tools/editor/model/world_editing.h"
#include "tools/editor/screens/create_world_map_tool_panel.h"

namespace harrow {
namespace {

// The last y at which a group or pool row may start. The height of the bonus list is derived from
// it as well.
constexpr float kListBottom = 860.0f;
const Color kError{1.0f, 0.4f, 0.4f, 1.0f};

// By the stage file's mode; grey without a readable file.
Color StageColor(int idStage) {
    std::string error;
    // The error text is not passed on; a file that fails to load shows only through its colour.
    auto stage = LoadStageFile(idStage, error);
    return StageModeColor(stage ? stage->typeModeGame : -1, stage != nullptr);
}

}  // namespace

// Draws the whole popup anew from world_ on each call, so handlers that move, add or remove a pool
// simply call it again. Nothing in the popup survives a call, and bonusRows_ is replaced along the
// way.
void CreateWorldMapToolPanel::ShowContent() {
    if (!world_) return Say("Select a world first");
    std::string message;
    // The bonus rows are fitted before anything is drawn, so the list further down shows the
    // fitted rows. A failure is reported, but the popup still opens.
    if (!FitBonusRows(*world_, message)) Say(message);
    Rectangle& popup = *content_;
    EditorUi::ClearChildren(popup);
    ui_.Label(popup, "World " + IntText(world_->id), {20, 12, 400, 36});
    ui_.Label(popup, "Groups", {20, 56, 260, 36});
    float y = 96.0f;
    for (const auto& g : world_->listInfoGroup) {
        // Rows start at 96 and step by 42, so the 19th starts at 852 and is the last one within
        // the limit. Null entries use no space.
        if (!g || y > kListBottom) continue;
        ui_.Label(
            popup,
            "Group " + IntText(g->idGroup) + ": " + IntText(static_cast<int64_t>(g->listIdStage.size())) + " stage",
            {20, y, 260, 40});
        y += 42.0f;
    }
    ui_.Label(popup, "Pools: group, stages drawn", {300, 56, 560, 36});
    y = 96.0f;
    for (const auto& pool : world_->listInfoPoolInWorld) {
        if (!pool || y > kListBottom) continue;
        Rectangle& row = ui_.Group(popup, "Pool", {300, y, 560, 44});
        ui_.Label(row, "Pool " + IntText(pool->id), {0, 0, 100, 44});
        // The handler shares ownership of the pool, so the record it writes to stays alive even
        // when the pool has left the world's list.
        ui_.Input(row, {100, 2, 100, 40}, IntText(pool->idGroupGet), [this, pool](const std::string& text) {
            std::string message;
            if (!ReadIntField("Pool group", text, pool->idGroupGet, message)) Say(message);
        });
        // The amount has its own handler because it affects how many bonus rows the run needs; the
        // group id above is just stored.
        ui_.Input(row, {206, 2, 100, 40}, IntText(pool->amountGet),
                  [this, pool](const std::string& text) { AmountChanged(pool, text); });
        ui_.MakeButton(row, "Up", {314, 2, 70, 40}, [this, pool] {
            if (MovePool(*world_, *pool, -1)) ShowContent();
        });
        ui_.MakeButton(row, "Dn", {390, 2, 70, 40}, [this, pool] {
            if (MovePool(*world_, *pool, +1)) ShowContent();
        });
        ui_.MakeButton(
            row, "Del", {466, 2, 80, 40},
            [this, pool] {
                RemovePool(*world_, *pool);
                ShowContent();
            },
            "Ui/ButtonRed");
        y += 48.0f;
    }
    ui_.Label(popup, "Bonus by stage: atk, hp", {880, 56, 400, 36});
    // The height is 860 - 56 = 804, so the list runs from 96 to 900, where the buttons begin. It
    // must exist before RefreshListInfoBonus, which returns at once without it.
    bonusRows_ = &ui_.Scroll(popup, "Bonus", {880, 96, 400, kListBottom - 56});
    RefreshListInfoBonus();
    ui_.MakeButton(
        popup, "Add pool", {20, 900, 180, 44},
        [this] {
            AddPool(*world_);
            ShowContent();
        },
        "Ui/ButtonGreen");
    ui_.MakeButton(popup, "Groups", {210, 900, 180, 44}, [this] { ShowPopupAllGroup(); });
    ui_.MakeButton(popup, "Close", {400, 900, 180, 44}, [this] { Close(*content_); });
    Open(popup);
}

void CreateWorldMapToolPanel::AmountChanged(const std::shared_ptr<InfoPoolInWorldStage>& pool,
                                            const std::string& text) {
    // Kept for a rollback: the new amount is written into the pool first, because FitBonusRows
    // works from the world. If the fit fails, the old amount goes back.
    const int before = pool->amountGet;
    std::string message;
    // Text that can't be read ends here, before the bonus rows are touched.
    if (!ReadIntField("Pool amount", text, pool->amountGet, message)) return Say(message);
    if (!FitBonusRows(*world_, message)) {
        pool->amountGet = before;
        return Say(message);
    }
    // Only the bonus list is redrawn. A full ShowContent would clear the input that is being typed
    // in.
    RefreshListInfoBonus();
}

// Rebuilds the bonus inputs from the world's rows. It has to follow each change to that list,
// because the inputs point into its records.
void CreateWorldMapToolPanel::RefreshListInfoBonus() {
    if (!bonusRows_ || !world_) return;
    EditorUi::ClearChildren(*bonusRows_);
    float y = 0.0f;
    for (const auto& row : world_->listStatsBonusByStageWin) {
        if (!row) continue;
        Rectangle& line = ui_.Group(*bonusRows_, "Row", {0, y, 400, 44});
        ui_.Label(line, IntText(row->index), {0, 0, 60, 44});
        // Plain pointers into the record, without shared ownership as the pool handlers have. They
        // stay valid only while the row exists.
        float* atk = &row->statsBonusAtkEnemy;
        float* hp = &row->statsBonusHpEnemy;
        ui_.Input(line, {60, 2, 150, 40}, FloatText(*atk), [this, atk](const std::string& text) {
            std::string message;
            if (!ReadFloatField("Attack bonus", text, *atk, message)) Say(message);
        });
        ui_.Input(line, {220, 2, 150, 40}, FloatText(*hp), [this, hp](const std::string& text) {
            std::string message;
            if (!ReadFloatField("Health bonus", text, *hp, message)) Say(message);
        });
        y += 46.0f;
    }
    // Each row adds 46, so ten rows make the content 460 high; without rows it is 0.
    EditorUi::SetContentHeight(*bonusRows_, y);
}

// Both opens the group editor and refreshes it: the buttons that change groups or stages call it
// again, and it rebuilds every row from the world. Without a selected world it does nothing.
void CreateWorldMapToolPanel::ShowPopupAllGroup() {
    if (!world_) return;
    // The group editor takes the content's place: side by side, each would hide the other's labels.
    Close(*content_);
    EditorUi::ClearChildren(*groupRows_);
    float y = 0.0f;
    for (const auto& group : world_->listInfoGroup) {
        if (!group) continue;
        Rectangle& row = ui_.Group(*groupRows_, "Group", {0, y, 1060, 96});
        // Created without a handler, because the handler needs the error label, which is made on
        // the next line. It is added through valueChanged once both exist.
        TextInput& id = ui_.Input(row, {0, 2, 90, 40}, IntText(group->idGroup), {});
        Text& error = ui_.Label(row, GroupIdIsFree(*world_, *group, group->idGroup) ? "" : "Same id", {96, 0, 110, 44});
        error.color = kError;
        Ref<Text> errorRef(&error);
        id.valueChanged.Add(this, [this, group, errorRef](const std::string& text) {
            std::string message;
            // The clash test runs after the value has been read into the group, so the label
            // reflects the id just typed.
            if (!ReadIntField("Group id", text, group->idGroup, message)) Say(message);
            if (errorRef) errorRef->SetText(GroupIdIsFree(*world_, *group, group->idGroup) ? "" : "Same id");
        });
        ui_.MakeButton(row, "Up", {210, 2, 70, 40}, [this, group] {
            // A move that MoveGroup turns down leaves the rows as they are.
            if (MoveGroup(*world_, *group, -1)) ShowPopupAllGroup();
        });
        ui_.MakeButton(row, "Dn", {286, 2, 70, 40}, [this, group] {
            if (MoveGroup(*world_, *group, +1)) ShowPopupAllGroup();
        });
        ui_.MakeButton(
            row, "Del", {362, 2, 80, 40},
            [this, group] {
                RemoveGroup(*world_, *group);
                ShowPopupAllGroup();
            },
            "Ui/ButtonRed");
        ui_.MakeButton(row, "+Stage", {448, 2, 100, 40}, [this, group] {
            group->listIdStage.push_back(101);
            ShowPopupAllGroup();
        });
        float x = 0.0f;
        // The cells step by 100, so x runs from 0 to 900 and the loop ends at 1000, after ten
        // cells on the single line a row has here.
        for (size_t i = 0; i < group->listIdStage.size() && x < 980.0f; ++i) {
            Rectangle& well = ui_.Well(row, {x, 48, 96, 44});
            EditorUi::Tint(well, StageColor(group->listIdStage[i]));
            Ref<Rectangle> wellRef(&well);
            ui_.Input(row, {x + 2, 50, 64, 40}, IntText(group->listIdStage[i]),
                      [this, group, i, wellRef](const std::string& t) {
                          std::string message;
                          // The index dates from when the row was built, so it is checked before
                          // the entry is written.
                          if (i >= group->listIdStage.size()) return;
                          // A failed read returns before the tint, so the well keeps the colour of
                          // the last id that could be read.
                          if (!ReadIntField("Stage id", t, group->listIdStage[i], message)) return Say(message);
                          if (wellRef) EditorUi::Tint(*wellRef, StageColor(group->listIdStage[i]));
                      });
            ui_.MakeButton(
                row, "x", {x + 68, 50, 26, 40},
                [this, group, i] {
                    if (i < group->listIdStage.size())
                        group->listIdStage.erase(group->listIdStage.begin() + static_cast<long>(i));
                    // Needed after the erase: the later cells still hold their old indexes, and
                    // the rebuild gives them new ones.
                    ShowPopupAllGroup();
                },
                "Ui/ButtonRed");
            x += 100.0f;
        }
        y += 100.0f;
    }
    EditorUi::SetContentHeight(*groupRows_, y);
    // The two buttons sit on groups_ itself, so clearing groupRows_ does not remove them and they
    // would pile up with each refresh. The loop walks its own vector of the children, since
    // destroying objects can change the original list. They are found by name, so the names here
    // must match the labels used below.
    for (Transform* child : std::vector<Transform*>(groups_->Children())) {
        if (child->Owner().Name() != "Add group" && child->Owner().Name() != "Groups done") continue;
        child->Owner().SetActive(false);
        Destroy(child->Owner());
    }
    ui_.MakeButton(
        *groups_, "Add group", {20, 900, 180, 44},
        [this] {
            AddGroup(*world_);
            ShowPopupAllGroup();
        },
        "Ui/ButtonGreen");
    ui_.MakeButton(*groups_, "Groups done", {210, 900, 180, 44}, [this] {
        // The group editor closes first, then ShowContent redraws the content with the groups as
        // edited.
        Close(*groups_);
        ShowContent();
    });
    Open(*groups_);
}

}  // namespace harrow
