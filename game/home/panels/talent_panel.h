// The talent tab: one card a talent group with its level, stat, cost and lock conditions, and the hero's total
// attack and health at the top. Buying a level pays gold through the player's data. TalentView is one card.
// Owned by their scene objects under the main menu's pager.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "game/home/main_menu_scroll_item.h"

namespace harrow {

struct TalentDefinition;

class TalentView : public Component {
public:
    FIELDS(m_ImgIcon, m_TxtLockMessage, m_BtnUpgrade, m_TxtCost, m_TxtName, m_TxtStats, m_Lock, m_Cost, m_CanUpdate)

    void Init(const TalentDefinition& row);
    static std::string GetLockMessage(int requiredLevel, int requiredMap, int cost);
    void BtnUpgrade_Pressed();

    Ref<Image> m_ImgIcon;
    Ref<Text> m_TxtLockMessage;
    Ref<Button> m_BtnUpgrade;
    Ref<Text> m_TxtCost;
    Ref<Text> m_TxtName;
    Ref<Text> m_TxtStats;
    Ref<SceneObject> m_Lock;
    Ref<SceneObject> m_Cost;
    Ref<SceneObject> m_CanUpdate;

protected:
    void Start() override;

private:
    int m_Group = 0;
};

class TalentPanel : public MainMenuScrollItem {
public:
    FIELDS_WITH_BASE(MainMenuScrollItem, m_TalentViews, m_TalentsGrid, m_TxtMaxHp, m_TxtAtk)

    void Init() override { Refresh(); }
    void Refresh() override;
    void RefreshHeroInfo();
    // The fewest columns of cards whose rows fit the grid's height, so a tall screen is filled with more rows
    // instead of empty bands; four when nothing fits.
    static int FittingColumns(int cards, Vector2 area, Vector2 cell, Vector2 spacing);

    // A pool: the first entry is the template.
    std::vector<Ref<TalentView>> m_TalentViews;
    // Where the cards are laid out; its grid's column count follows the room it has.
    Ref<Rectangle> m_TalentsGrid;
    Ref<Text> m_TxtMaxHp;
    Ref<Text> m_TxtAtk;

protected:
    void Update() override;
};

}  // namespace harrow
