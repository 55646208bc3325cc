// The campaign's play button on a small home: a menu, a world map of two pictures and the campaign panel, over
// the player's real maps. Only a settled, unlocked map is played, and only for 5 stamina.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/controls/scroll_bar.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/rectangle.h"
#include "game/config/config.h"
#include "game/home/main_menu_panel.h"
#include "game/home/panels/campaign_panel.h"
#include "game/home/panels/stage_rewards_panel.h"
#include "game/home/panels/world_map_view.h"
#include "tests/game/meta/meta_fixture.h"

namespace harrow {
namespace {

// Assembles the menu, the world map and the campaign panel from bare objects, with the stamina and
// map progress coming from the MetaTest game data.
class CampaignTest : public MetaTest {
protected:
    SceneObject& Make(const std::string& name, Transform* parent = nullptr) {
        return CreateObjectWith(name, std::make_unique<Rectangle>(), parent);
    }
    void Build(GameData& data) {
        // Answers true for any name, so the scene asked for by a paid battle counts as known.
        Scenes::SetKnownScenes([this](std::string_view name) {
            if (name == "GamePlay") loadsAsked++;
            return true;
        });
        SceneObject& menuObject = Make("Menu");
        menuObject.AddComponent<MainMenuPanel>();
        SceneObject& mapObject = CreateObject("WorldMap");
        world = &mapObject.AddComponent<WorldMapView>();
        world->m_camera = &CreateObject("MapCamera").AddComponent<Camera>();
        for (int id : {1, 2}) {
            SceneObject& picture = CreateObject("Map", &mapObject.GetTransform());
            // The pictures stand at x = 12 and x = 24, which is where the camera has to stop for
            // maps 1 and 2.
            picture.GetTransform().SetPosition({12.0f * static_cast<float>(id), 0.0f, 0.0f});
            MapView& view = picture.AddComponent<MapView>();
            view.m_FixedId = id;
            world->m_MapViews.emplace_back(&view);
        }
        SceneObject& campaignObject = Make("Campaign");
        campaign = &campaignObject.AddComponent<CampaignPanel>();
        campaign->m_BtnPlay = &Make("Play", &campaignObject.GetTransform()).AddComponent<Button>();
        // Init comes after the camera, the map views and the play button are in place; the frame
        // of zero length then lets the new objects start without moving time on.
        world->Init();
        Loop::RunFrame(0.0f);
        (void)data;
    }
    int Stamina(GameData& data) { return data.CurrenciesGroup().TotalStamina(); }

    WorldMapView* world = nullptr;
    CampaignPanel* campaign = nullptr;
    int loadsAsked = 0;
};

TEST_F(CampaignTest, OnlyAFocusedUnlockedMapIsPlayedAndOnlyForFiveStamina) {
    GameData& data = Start();
    Build(data);
    // The three cases: 4 stamina is one short of the price and stays 4, 50 on the locked map 2
    // stays 50, and exactly 5 on map 1 is spent down to 0.
    struct Case {
        int stamina;
        int mapIndex;
        int staminaAfter;
    };
    // Static, so it may hold a value from an earlier test. Cleared to 0, it can equal 1 at the end
    // only if a press has written it.
    Config::worldIdSelect = 0;
    // Map 2 is locked on a new profile.
    for (Case c : {Case{4, 0, 4}, Case{50, 1, 50}, Case{5, 0, 0}}) {
        data.CurrenciesGroup().SetStamina(c.stamina);
        // Passing true settles the map at once, so no frames are needed before the press. The
        // index counts from 0 and the map ids from 1.
        world->MoveToMap(c.mapIndex, true);
        ASSERT_EQ(world->GetFocusedMap()->FixedId(), c.mapIndex + 1);
        campaign->BtnPlay_Pressed();
        EXPECT_EQ(Stamina(data), c.staminaAfter) << "stamina " << c.stamina << ", map " << c.mapIndex + 1;
    }
    EXPECT_EQ(Config::worldIdSelect, 1) << "the paid battle is on the focused map";
}

TEST_F(CampaignTest, AMapStillGlidingIntoFocusIsNotPlayed) {
    GameData& data = Start();
    Build(data);
    world->MoveToMap(0, true);
    data.CurrenciesGroup().SetStamina(50);
    // Passing false starts a glide, and two short frames leave it under way; the assertion below
    // confirms that before the button is pressed.
    world->MoveToMap(1, false);
    Loop::RunFrame(1.0f / 60.0f);
    Loop::RunFrame(1.0f / 60.0f);
    ASSERT_TRUE(world->Moving());
    campaign->BtnPlay_Pressed();
    EXPECT_EQ(Stamina(data), 50);
    // Capped at 600 frames, ten seconds of game time, so a glide that never ends fails the next
    // check instead of hanging the run.
    for (int i = 0; i < 600 && world->Moving(); ++i) Loop::RunFrame(1.0f / 60.0f);
    EXPECT_FALSE(world->Moving());
    EXPECT_FLOAT_EQ(world->GetCamera()->GetTransform().Position().x, 24.0f) << "the camera stops over map 2";
}

TEST_F(CampaignTest, TheStageRewardListIsCutToWholeRowsBelowItsTop) {
    Start();
    SceneObject& panelObject = Make("StageRewards");
    auto& panel = panelObject.AddComponent<StageRewardsPanel>();
    SceneObject& viewObject = Make("View", &panelObject.GetTransform());
    auto& view = dynamic_cast<Rectangle&>(viewObject.GetTransform());
    panel.m_ScrollView = &viewObject.AddComponent<OptimizedVerticalScrollView>();
    panel.m_ScrollView->scrollView = &viewObject.AddComponent<ScrollView>();
    panel.m_ScrollView->spacing = 12.0f;
    SceneObject& row = Make("Row", &viewObject.GetTransform());
    // The row's height of 160 and the spacing of 12 set the step by which the view is cut.
    dynamic_cast<Rectangle&>(row.GetTransform()).SetSize({1000.0f, 160.0f});
    panel.m_StageRewardViewPrefab = &row.AddComponent<StageRewardView>();
    struct Case {
        float height, fitted;  // rows 160 apart by 12: four take 688
    };
    // Each row counts 160 + 12 = 172, so 730 holds four rows, 688, and is cut to that. A height of
    // 688 already fits and stays. At 100 not even one row fits, and the height is left alone
    // instead of dropping to 0.
    for (Case c : {Case{730.0f, 688.0f}, Case{688.0f, 688.0f}, Case{100.0f, 100.0f}}) {
        // Init changes both size and position, so each case sets them anew.
        view.SetSize({1000.0f, c.height});
        view.SetAnchoredPosition({0.0f, 0.0f});
        // The top edge, worked out from the pivot. With a pivot of 0.5, shrinking from 730 to 688
        // would lower the top by 21 unless the position is moved up by as much.
        const float top = view.AnchoredPosition().y + c.height * (1.0f - view.Pivot().y);
        panel.Init();
        EXPECT_FLOAT_EQ(view.Size().y, c.fitted) << c.height;
        EXPECT_FLOAT_EQ(view.AnchoredPosition().y + view.Size().y * (1.0f - view.Pivot().y), top) << c.height;
    }
}

TEST_F(CampaignTest, AStageRewardPanelPlacedInTheSceneListsItsRowsAtItsFirstOpening) {
    Start();
    SceneObject& panelObject = Make("StageRewards");
    // Inactive before the panel is added, so no rows are built yet and the count of 0 is a true
    // starting point.
    panelObject.SetActive(false);
    auto& panel = panelObject.AddComponent<StageRewardsPanel>();
    ASSERT_EQ(panel.Count(), 0);
    // No Init call and no frame follow, so activation alone has to build the rows.
    panelObject.SetActive(true);
    EXPECT_GT(panel.Count(), 0) << "rows built without an Init from the panel stack";
}

}  // namespace
}  // namespace harrow
