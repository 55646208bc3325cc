// The battle scene's display: the player's health, the gun's ammunition and reload, the stage counter of the
// run, the gold collected, the off-screen enemy arrows and the pause button; it is the root of the battle's
// panel stack and opens and closes every battle popup. One per battle scene, owned by its scene object and
// reached through instance(); main thread only.
#pragma once

#include <functional>
#include <vector>

#include "engine/math/vector.h"
#include "engine/render/images/sprite.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "framework/ui/audio/audio_sfx.h"
#include "framework/ui/panel_controller.h"
#include "game/battle/hud/ui_enemy_out_scene.h"
#include "game/battle/popups/get_mount_popup.h"
#include "game/battle/popups/lose_popup.h"
#include "game/battle/popups/pause_game_popup.h"
#include "game/battle/popups/pick_ability_skill_popup.h"
#include "game/battle/popups/reward_complete_stage_popup.h"
#include "game/meta/records/reward_info.h"

namespace harrow {

class GameplayPanel : public PanelController {
public:
    FIELDS_WITH_BASE(PanelController, mBtnGlobalBack, mBtnPause, mSliderBarHP, txtHp, txtInfoStage, txtGoldInGame,
                     mSliderCdReload, mImgIconGun, txtBullet, imgBgRoload, bgReloadDone, bgReloading,
                     mRectEnemyOutContainer, mListUIEnemyOut, sfxReload, mLosePopup, mWinPopup, mPausePopup,
                     mPickAbilitySkillPopup, mGetMountPopup, mRewardCompleteStagePopup, mRewardOpenBoxBossPopup,
                     mBtnSwitchGun, mBtnSkipStage, mBtnLose, mTxtDebugStage, mSliderMagazine, imgReloadSweep)

    using RewardsView = std::vector<RewardInfo>;

    // The panel of the loaded battle scene, found once; none outside a battle.
    static GameplayPanel* instance();

    // Hides and initialises every panel below this one.
    void Init() override;
    void UpdateBarHp(int hp, float inverseMaxHp);
    void UpdateCdBullet(float rateTime);
    // "999" for unlimited ammunition (-1).
    void UpdateBullet(int bulletNow, int bonusRideReducBulletFire);
    void UpdateUIGun(int pId);
    // The bar beside the count: the share of the magazine still loaded (1 for unlimited ammunition). During a
    // reload the bar fills with the reload instead.
    void UpdateMagazine(float fraction);
    void UpdateInfoStage(int indexStageNow, int maxIndexStage);
    void UpdateGoldInGame(int goldNow);
    // At most ten arrows pointing off screen; positions after the tenth are not looked at.
    void UpdateUINotificationEnemyOutScene(float deltaTime, const std::vector<Vector3>& positions);
    void SetDebugStage(int idWorld, int idStage, float bonusAtk, float bonusHp);

    // ---- popups ----
    void ShowPausePopup();
    void ShowLosePopup(const RewardsView& rewards);
    void ShowWinPopup(const RewardsView& rewards);
    void ShowPopupGetMountPopup(int keyUnitMount, int keyUnitCheck, std::function<void(int, int)> actionOk);
    void ExitGetMountPopup();
    void ShowClaimPopup(const RewardsView& rewards, std::function<void()> actionOk);
    void ExitClaimPopup();
    void ShowOpenBoxBossPopup(std::function<void()> actionOk);
    void ExitOpenBoxBossPopup();
    void ShowPopupPickAbilitiesSkill(const std::vector<int>& ids, std::function<void()> completePick);
    void ShowPopupPickAbilitiesSkillArmory(const std::vector<int>& ids, std::function<void()> completePick);
    void PickAbilitiSkill(int id);
    void PickAbilitiSkillArmory(const std::vector<int>& ids);

    // ---- scene changes (the flag is not used) ----
    static void LoadGamePlayScreen(bool withAd = false);
    // Ends the world run first.
    static void LoadHomeScreen(bool withAd = false);

    void OnAnyChildHide(PanelController* panel) override;
    void OnAnyChildShow(PanelController* panel) override;

    static inline Ref<GameplayPanel> mInstance;
    std::function<void(PanelController*)> onAnyChildHide;
    std::function<void(PanelController*)> onAnyChildShow;
    std::function<void()> completePickAbilitySkill;
    std::function<void()> completePickAbilitySkillArmoy;

    Ref<Button> mBtnGlobalBack;
    Ref<Button> mBtnPause;
    Ref<Slider> mSliderBarHP;
    Ref<Text> txtHp;
    Ref<Text> txtInfoStage;
    Ref<Text> txtGoldInGame;
    Ref<Slider> mSliderCdReload;
    Ref<Image> mImgIconGun;
    Ref<Text> txtBullet;
    Ref<Image> imgBgRoload;
    Ref<Sprite> bgReloadDone;
    Ref<Sprite> bgReloading;
    // Swept round the dial as a reload runs; empty when the gun is loaded.
    Ref<Image> imgReloadSweep;
    Ref<Slider> mSliderMagazine;
    // Sounds as the reload starts; none keeps the reload quiet.
    Ref<HybirdAudioSFX> sfxReload;
    Ref<Rectangle> mRectEnemyOutContainer;
    // A pool of arrows: the first entry is the template.
    std::vector<Ref<UIEnemyOutScene>> mListUIEnemyOut;
    Ref<LosePopup> mLosePopup;
    Ref<WinPopup> mWinPopup;
    Ref<PauseGamePopup> mPausePopup;
    Ref<PickAbilitySkillPopup> mPickAbilitySkillPopup;
    Ref<GetMountPopup> mGetMountPopup;
    Ref<RewardCompleteStagePopup> mRewardCompleteStagePopup;
    Ref<RewardOpenBoxBossPopup> mRewardOpenBoxBossPopup;
    // Developer controls: hidden at start and kept hidden.
    Ref<Button> mBtnSwitchGun;
    Ref<Button> mBtnSkipStage;
    Ref<Button> mBtnLose;
    Ref<Text> mTxtDebugStage;
    bool isReloading = false;
    int idGunNow = 17;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;

private:
    void BtnPause_Pressed();
    void BtnGlobalBack_Pressed();
    // True while the top panel is a battle popup, which closes only through its own buttons.
    bool TopIsBattlePopup() const;
    void PlaceBackButton();
    void ShowOnTop(PanelController* popup);
};

}  // namespace harrow
