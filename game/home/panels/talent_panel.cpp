/*
 * Fills the talent tab's cards from the player's talent data and handles a press on a card's
 * upgrade button. TalentPanel::Refresh takes a pooled TalentView for each talent row; a view
 * remembers only its group, so both its display and its button ask the talents data afresh. A
 * successful purchase goes back through the main menu to Refresh, which redraws the cards and the
 * hero's totals. Separately, Update keeps the grid's column count matched to the room it has.
 */
#include "game/home/panels/talent_panel.h"

#include "engine/core/text/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/rectangle.h"
#include "framework/core/helpers/component_extension.h"
#include "game/home/hero_info.h"
#include "game/home/main_menu_panel.h"
#include "game/meta/builtin_data.h"
#include "game/meta/game_data.h"
#include "game/meta/groups/maps_group.h"
#include "game/meta/groups/talents_group.h"
#include "game/meta/records/definitions.h"
#include "game/meta/services/analytics.h"
#include "game/meta/services/general_assets.h"

namespace harrow {

// A level that cannot be bought now greys the button; a press on it still says what is missing.
void TalentView::Start() {
    if (!m_BtnUpgrade) return;
    m_BtnUpgrade->reportGreyedPresses = true;
    m_BtnUpgrade->clicked.Add(this, &TalentView::BtnUpgrade_Pressed);
    m_BtnUpgrade->greyedPressed.Add(this, &TalentView::BtnUpgrade_Pressed);
}

void TalentView::Init(const TalentDefinition& row) {
    GameData* data = GameData::Instance();
    if (!data) return;
    TalentsGroup& talents = data->TalentsGroup();
    m_Group = row.group;
    // Groups count from 1 and the icons from 0, so group 3 takes icon 2.
    if (m_ImgIcon) m_ImgIcon->SetSprite(GeneralAssets::Instance().talentIcons.GetAsset(row.group - 1).TryGet());
    if (m_TxtName)
        m_TxtName->SetText(
            Format("{0} ({1}/{2})", row.GroupName(), talents.GetLevel(row.group), talents.GetMaxLevel(row.group)));
    // The check reports what is missing through these three, and GetLockMessage reads a 0 in any
    // of them as nothing missing there.
    int level = 0, map = 0, cost = 0;
    bool can = talents.CanUnlockOrUpgrade(row.group, level, map, cost);
    if (m_CanUpdate) m_CanUpdate->SetActive(can);
    if (m_BtnUpgrade) m_BtnUpgrade->SetInteractable(can);
    if (m_TxtLockMessage) {
        m_TxtLockMessage->SetText(GetLockMessage(level, map, cost));
        m_TxtLockMessage->Owner().SetActive(!can);
    }
    // Locked means never bought and conditions unmet. A talent that already has a level, or lacks
    // only the coin, keeps its stats and cost in view beside the lock message.
    bool locked = talents.GetLevel(row.group) == 0 && !talents.CheckConditions(row.group);
    if (m_Cost) m_Cost->SetActive(!locked);
    if (m_Lock) m_Lock->SetActive(locked);
    if (m_TxtStats) m_TxtStats->Owner().SetActive(!locked);
    if (locked) return;
    const ModDefinition* mod = BuiltinData::Instance().GetMod(row.mod);
    if (m_TxtStats) m_TxtStats->SetText(mod ? Format(mod->description, row.value) : "");
    // A next cost of -1 means there is no further level to buy.
    int next = talents.GetCostNextLevel(row.group);
    if (m_TxtCost) m_TxtCost->SetText(next == -1 ? "MAX" : IntText(next));
}

// Missing coin is reported ahead of the other conditions. With cost 0, level 5 and map 0 give
// "Require level 5!", a map alone gives "Complete" and its name, and three zeros give an empty
// text.
std::string TalentView::GetLockMessage(int requiredLevel, int requiredMap, int cost) {
    if (cost > 0) return "Not enough coin!";
    if (requiredMap <= 0) return requiredLevel > 0 ? Format("Require level {0}!", requiredLevel) : "";
    std::string mapName;
    if (GameData* data = GameData::Instance())
        if (std::shared_ptr<MapData> map = data->MapsGroup().GetMap(requiredMap)) mapName = map->GetDefinition().name;
    if (requiredLevel <= 0) return "Complete " + mapName + "!";
    return Format("Require level {0} & Complete {1}!", requiredLevel, mapName);
}

void TalentView::BtnUpgrade_Pressed() {
    GameData* data = GameData::Instance();
    MainMenuPanel* menu = MainMenuPanel::Instance();
    if (!data) return;
    int level = 0, map = 0, cost = 0;
    // Greyed presses arrive here as well, so the check is repeated and its results become the
    // toast's text.
    if (!data->TalentsGroup().CanUnlockOrUpgrade(m_Group, level, map, cost)) {
        if (menu) menu->ShowToastMessage(GetLockMessage(level, map, cost));
        return;
    }
    // The refresh below deals the pooled cards out again and Init rewrites m_Group, so the group
    // bought is kept here for the event.
    int group = m_Group;
    if (!data->TalentsGroup().Upgrade(group)) return;
    if (menu && menu->TalentScreen()) menu->TalentScreen()->Refresh();
    // The coin paid may leave no talent affordable: the tab's badge follows.
    if (menu) menu->CheckNotifications();
    Analytics::LogEvent(Format("upgrade_talent_{0}", group));
}

void TalentPanel::Refresh() {
    GameData* data = GameData::Instance();
    if (!data || !data->Initialized() || m_TalentViews.empty() || !m_TalentViews[0] || !m_TalentsGrid) return;
    Transform* grid = m_TalentsGrid.TryGet();
    ComponentExtension::Free(m_TalentViews);
    for (const TalentDefinition* row : data->TalentsGroup().GetTalents()) {
        if (!row) continue;
        TalentView& card = ComponentExtension::Obtain(m_TalentViews, grid);
        // A reused card may sit anywhere among its siblings; moving each to the end in turn leaves
        // the grid in the talents' order.
        card.GetTransform().SetAsLastSibling();
        card.Owner().SetActive(true);
        card.Init(*row);
    }
    RefreshHeroInfo();
}

// Six cards of 200 by 300 with gaps of 20 in an area of 700 by 700: one column needs a height of
// 1980 and two need 940, but three make two rows, 640 wide and 620 high, so the answer is 3. Four
// is returned without being measured.
int TalentPanel::FittingColumns(int cards, Vector2 area, Vector2 cell, Vector2 spacing) {
    constexpr int kMostColumns = 4;
    for (int columns = 1; columns < kMostColumns; ++columns) {
        // Rounds up, so a part-filled last row still counts: 7 cards in 3 columns take 3 rows.
        int rows = (cards + columns - 1) / columns;
        float width = static_cast<float>(columns) * cell.x + static_cast<float>(columns - 1) * spacing.x;
        float height = static_cast<float>(rows) * cell.y + static_cast<float>(rows - 1) * spacing.y;
        if (width <= area.x && height <= area.y) return columns;
    }
    return kMostColumns;
}

void TalentPanel::Update() {
    Rectangle* area = m_TalentsGrid.TryGet();
    GridLayout* grid = area ? area->Owner().GetComponent<GridLayout>() : nullptr;
    // The count is worked out again on each update, so a resized area is followed; a grid with
    // another constraint is left alone.
    if (!grid || grid->constraint != GridConstraint::FixedColumns) return;
    int cards = static_cast<int>(grid->LaidOutChildren().size());
    grid->constraintCount = FittingColumns(cards, area->Size(), grid->cellSize, grid->cellSpacing);
}

void TalentPanel::RefreshHeroInfo() {
    HeroInfo hero = CurrentHeroInfo();
    if (m_TxtAtk) m_TxtAtk->SetText(IntText(hero.attack));
    if (m_TxtMaxHp) m_TxtMaxHp->SetText(IntText(hero.health));
}

}  // namespace harrow
