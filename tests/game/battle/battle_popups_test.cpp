// The battle display's popups on a player's saved game: the three video offers, the end of a run and what the
// save keeps of it after a restart.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/time/time.h"
#include "engine/render/device/renderer.h"
#include "game/ai/pathfinding/pathfinding_grid_setup.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/hud/gameplay_panel.h"
#include "game/battle/main_game_play.h"
#include "game/battle/pools/later_pooled_kinds.h"
#include "game/battle/stage/control_stage.h"
#include "game/battle/world/world_control_stage.h"
#include "game/config/config.h"
#include "game/meta/services/ads_helper.h"
#include "game/presentation/camera_shake.h"
#include "game/presentation/joystick.h"
#include "game/units/base_unit.h"
#include "game/units/spawn/unit_factory.h"
#include "tests/game/meta/meta_fixture.h"

namespace harrow {
namespace {

// Plays the battle's popups on a display built by hand over a saved game. The fixture starts a
// save through MetaTest, answers for the ad service with its own hooks, creates world 1 and hangs
// switched-off popups under one GameplayPanel. A test opens an offer or ends a stage, runs a
// frame, presses a button or raises the ad result itself, and then reads the top panel, the reward
// list or the save. World, battle and config state is static, so SetUp gives it fresh values and
// TearDown clears the battle pointer, the world and the time scale. After Restart() the save is
// read through the GameData it returns, not through `data`.
template <class T>
T& Popup(const char* name, Transform& parent) {
    SceneObject& object = CreateObject(name, &parent);
    object.SetActive(false);
    return object.AddComponent<T>();
}

Button& ButtonOn(const char* name, Transform& parent) {
    return CreateObject(name, &parent).AddComponent<Button>();
}

class BattlePopups : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        data = &Start();
        CreateObject("Ads").AddComponent<AdsHelper>();
        AdsServiceHooks& hooks = MetaServices::Ads();
        // An ad is reported ready at any time, and showing one returns 1 at once without finishing
        // it. Whether it was watched is decided later by Video, which raises its event with the
        // same 1.
        hooks.isAnyRewardedAdReady = [] { return true; };
        hooks.showRewardedAdRandomly = [] { return 1; };
        Config::gpTestWorld = Config::gpTestStage = false;
        Config::worldIdSelect = 1;
        Config::stageGamePlay = Config::STAGE_GAMEPLAY_PLAYING;
        WorldControlStage::Init();
        WorldControlStage::CreateNewMapWorld(1);
        // The reward list is static, so rewards from an earlier test would otherwise be counted in
        // this one.
        MainGamePlay::listAllRewardClaim.clear();
        SceneObject& battleObject = CreateObject("Battle");
        battleObject.SetActive(false);
        battle = &battleObject.AddComponent<MainGamePlay>();
        MainGamePlay::Instance = battle;
        SceneObject& stageObject = CreateObject("Stage");
        battle->controlStage = &stageObject.AddComponent<ControlStage>();
        // The stage gets an empty InfoStage, so code that reaches through controlStage finds a
        // record there and not a null pointer.
        battle->controlStage->infoStage = std::make_shared<InfoStage>();
        BuildDisplay();
        // A frame of zero length lets the loop take in the new objects without moving time on.
        Loop::RunFrame(0.0f);
    }
    void TearDown() override {
        // The pointer goes first, so nothing that runs during the rest of the teardown can reach
        // the battle through it.
        MainGamePlay::Instance = nullptr;
        WorldControlStage::ResetWorld();
        // The time scale is global, so it returns to 1 whatever a popup left it at.
        Time::SetTimeScale(1.0f);
        MetaTest::TearDown();
    }
    // Popups whose buttons a test presses get them here. The win, lose and claim popups stay bare,
    // since the tests just ask which panel is on top or close the claim through the display.
    void BuildDisplay() {
        SceneObject& root = CreateObject("Display");
        display = &root.AddComponent<GameplayPanel>();
        Transform& t = root.GetTransform();
        auto& pick = Popup<PickAbilitySkillPopup>("Abilities", t);
        pick.btnGetAll = &ButtonOn("TakeAll", pick.GetTransform());
        display->mPickAbilitySkillPopup = &pick;
        auto& mount = Popup<GetMountPopup>("Mount", t);
        mount.btnGetMount = &ButtonOn("GetMount", mount.GetTransform());
        mount.btnRideOn = &ButtonOn("RideOn", mount.GetTransform());
        mount.btnNoThank = &ButtonOn("NoThanks", mount.GetTransform());
        display->mGetMountPopup = &mount;
        auto& box = Popup<RewardOpenBoxBossPopup>("Box", t);
        box.btnAds = &ButtonOn("Open", box.GetTransform());
        box.btnOK = &ButtonOn("Leave", box.GetTransform());
        display->mRewardOpenBoxBossPopup = &box;
        display->mWinPopup = &Popup<WinPopup>("Win", t);
        display->mLosePopup = &Popup<LosePopup>("Lose", t);
        display->mRewardCompleteStagePopup = &Popup<RewardCompleteStagePopup>("Claim", t);
    }
    static void Video(bool watched) {
        if (watched) {
            MetaServices::Ads().onRewardedAdCompleted.Raise(1);
        } else {
            MetaServices::Ads().onRewardedAdSkipped.Raise(1);
        }
    }
    // Reads the save that SetUp started, so after a restart the tests use the returned GameData
    // for the gold instead.
    int Gold() const { return data->CurrenciesGroup().TotalGold(); }

    GameData* data = nullptr;
    MainGamePlay* battle = nullptr;
    GameplayPanel* display = nullptr;
};

TEST_F(BattlePopups, TheThreeVideoOffersPayWhenWatchedAndNotWhenSkipped) {
    enum Offer { kMount, kBox, kArmory };
    for (Offer offer : {kMount, kBox, kArmory}) {
        for (bool watched : {true, false}) {
            SCOPED_TRACE(testing::Message() << "offer " << offer << (watched ? " watched" : " skipped"));
            // The six rounds share one fixture. Without clearing both lists, the reward won in the
            // box's watched round would still be there in its skipped round, where none is
            // expected.
            MainGamePlay::listAllRewardClaim.clear();
            WorldControlStage::dataPlayerInWorldSave.listIdAbilitiesSkillPick.clear();
            int linked = 0;
            switch (offer) {
                case kMount:
                    // Today's free mount is gone, so this one costs a video.
                    data->GameConfigGroup().WatchFreeMount();
                    display->ShowPopupGetMountPopup(4, 5, [&](int, int) { ++linked; });
                    Loop::RunFrame(0.0f);
                    display->mGetMountPopup->btnGetMount->Press();
                    Video(watched);
                    // Watching the video only unlocks the ride. The decline button is pressed in
                    // both rounds, so even a mount that has been paid for must not reach the
                    // callback that counts `linked`.
                    EXPECT_EQ(display->mGetMountPopup->isCanRideOn, watched);
                    display->mGetMountPopup->btnNoThank->Press();
                    EXPECT_EQ(linked, 0) << "declining links nothing";
                    break;
                case kBox:
                    display->ShowOpenBoxBossPopup([] {});
                    Loop::RunFrame(0.0f);
                    display->mRewardOpenBoxBossPopup->btnAds->Press();
                    Video(watched);
                    EXPECT_EQ(MainGamePlay::listAllRewardClaim.size(), watched ? 1u : 0u);
                    // The box is left with the same button after a watched and a skipped video, so
                    // the next round starts from a closed offer.
                    display->mRewardOpenBoxBossPopup->btnOK->Press();
                    break;
                case kArmory:
                    // The pair 5 and 7 is entered in the world's save and then offered by the
                    // popup, and the check below reads the picks back from that same save.
                    WorldControlStage::dataPlayerInWorldSave.ActivePickAbilitiesSkillArmory({5, 7});
                    display->ShowPopupPickAbilitiesSkillArmory({5, 7}, [] {});
                    Loop::RunFrame(0.0f);
                    display->mPickAbilitySkillPopup->btnGetAll->Press();
                    Video(watched);
                    EXPECT_EQ(WorldControlStage::dataPlayerInWorldSave.listIdAbilitiesSkillPick,
                              watched ? std::vector<int>({5, 7}) : std::vector<int>{});
                    // Compares two truth values: the popup must be on top after a skip and must
                    // not be after a watched video.
                    EXPECT_EQ(display->TopPanel() == display->mPickAbilitySkillPopup.TryGet(), !watched)
                        << "a skipped video leaves the offer up";
                    // The skipped round leaves the pick open, so it is settled here directly with
                    // ability 5 alone.
                    if (!watched) WorldControlStage::PickedAbilitySkillArmory({5});
                    break;
            }
            Loop::RunFrame(0.0f);
        }
    }
}

TEST_F(BattlePopups, TheLastStagesRewardsAndHighestStageAreInTheSaveAfterARestart) {
    int before = Gold();
    WorldControlStage::indexStageInWorld = static_cast<int>(WorldControlStage::listIdStageCreate->size()) - 1;
    // Every stage is given the same 40, so the amount does not depend on which entry is read, and
    // a total of 40 shows that one stage was paid and not the whole list.
    WorldControlStage::dataPlayerInWorldSave.listGoldInStage.assign(WorldControlStage::listIdStageCreate->size(), 40);
    battle->isEndWorld = true;
    battle->CompleteNextStageInWorld();
    Loop::RunFrame(0.0f);
    EXPECT_EQ(display->TopPanel(), display->mRewardCompleteStagePopup.TryGet()) << "the last stage still pays";
    // The order matters: completing the last stage puts the claim popup up, closing it clears the
    // way, and ShowRewardClaimDone then brings the win popup.
    display->ExitClaimPopup();
    battle->ShowRewardClaimDone();
    Loop::RunFrame(0.0f);
    EXPECT_EQ(display->TopPanel(), display->mWinPopup.TryGet());
    ASSERT_FALSE(MainGamePlay::listAllRewardClaim.empty());
    EXPECT_EQ(MainGamePlay::listAllRewardClaim[0].value, 40);
    int stages = static_cast<int>(WorldControlStage::listIdStageCreate->size());
    // The highest stage is a count and not an index: finishing index size - 1 records size.
    EXPECT_EQ(data->MapsGroup().GetMap(1)->HighestStage(), stages);
    GameData& again = Restart();
    // Read from the restarted save, so the 40 and the stage record must have been stored and not
    // just held in memory.
    EXPECT_EQ(again.CurrenciesGroup().TotalGold(), before + 40);
    EXPECT_EQ(again.MapsGroup().GetMap(1)->HighestStage(), stages);
}

TEST_F(BattlePopups, ALostRunShowsTheLosePopupRecordsTheStagesClearedAndKeepsWhatWasClaimed) {
    int before = Gold();
    WorldControlStage::indexStageInWorld = 2;
    // The running index and its copy in the world's save are set alike, so the run looks the same
    // whichever of the two is read.
    WorldControlStage::dataPlayerInWorldSave.indexStageInWorld = 2;
    WorldControlStage::dataPlayerInWorldSave.listGoldInStage.assign(WorldControlStage::listIdStageCreate->size(), 25);
    // The reward for the third stage, index 2, is shown before the loss is checked, so its 25 is
    // already due when the run ends.
    battle->ShowRewardCompleteStage();
    battle->CheckLoseGame(false);
    Loop::RunFrame(0.0f);
    EXPECT_EQ(display->TopPanel(), display->mLosePopup.TryGet());
    // Stages 0, 1 and 2 make three, so index 2 is recorded as 3.
    EXPECT_EQ(data->MapsGroup().GetMap(1)->HighestStage(), 3) << "three stages were cleared";
    GameData& again = Restart();
    // One stage's 25 is in the save; the other entries of the list also hold 25 but are not added.
    EXPECT_EQ(again.CurrenciesGroup().TotalGold(), before + 25);
}

}  // namespace
}  // namespace harrow
