// What the home screens' marks tell the player (a ready button, a tab's badge), on small object trees over the
// player's real data.
#include <gtest/gtest.h>

#include "engine/ui/layout/rectangle.h"
#include "game/home/main_menu_panel.h"
#include "game/home/panels/talent_panel.h"
#include "tests/game/meta/meta_fixture.h"

namespace harrow {
namespace {

constexpr int kVitality = 1;  // first level 150 coin and no requirement; the second needs player level 4

class HomeMarksTest : public MetaTest {
protected:
    SceneObject& Make(const std::string& name, Transform* parent = nullptr) {
        return CreateObjectWith(name, std::make_unique<Rectangle>(), parent);
    }
    TalentView& TalentCard() {
        SceneObject& card = Make("Talent");
        TalentView& view = card.AddComponent<TalentView>();
        view.m_BtnUpgrade = &Make("Upgrade", &card.GetTransform()).AddComponent<Button>();
        Loop::RunFrame(0.0f);
        return view;
    }
    static const TalentDefinition& FirstRow(GameData& data, int group) {
        return *data.TalentsGroup().GetTalents()[static_cast<size_t>(group - 1)];
    }
};

TEST_F(HomeMarksTest, ATalentsButtonIsReadyOnlyWhileItsNextLevelCanBeBoughtNow) {
    GameData& data = Start();
    TalentView& card = TalentCard();
    struct Case {
        const char* what;
        int gold;
        int bought;
        bool ready;
    };
    const Case cases[] = {
        {"affordable", 1000, 0, true},
        {"short of coin", 100, 0, false},
        {"locked by the player's level", 1000, 1, false},
    };
    for (const Case& c : cases) {
        data.CurrenciesGroup().SetGold(1000);
        while (data.TalentsGroup().GetLevel(kVitality) < c.bought) ASSERT_TRUE(data.TalentsGroup().Upgrade(kVitality));
        data.CurrenciesGroup().SetGold(c.gold);
        card.Init(FirstRow(data, kVitality));
        EXPECT_EQ(card.m_BtnUpgrade->IsInteractable(), c.ready) << c.what;
    }
}

TEST_F(HomeMarksTest, TheTalentBadgeGoesOutWhenTheLastAffordableLevelIsBought) {
    GameData& data = Start();
    MainMenuPanel& menu = Make("Menu").AddComponent<MainMenuPanel>();
    SceneObject& badge = Make("BuzzTalent");
    menu.m_BuzzTalent = &badge;
    TalentView& card = TalentCard();
    data.CurrenciesGroup().SetGold(150);
    menu.CheckNotifications();
    ASSERT_TRUE(badge.ActiveSelf());

    card.Init(FirstRow(data, kVitality));
    card.BtnUpgrade_Pressed();
    ASSERT_EQ(data.TalentsGroup().GetLevel(kVitality), 1);
    EXPECT_FALSE(badge.ActiveSelf()) << "no coin left for any talent";
}

}  // namespace
}  // namespace harrow
