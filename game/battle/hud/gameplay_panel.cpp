/*
 * Passes battle values on to the widgets and runs the popups on the panel stack, skipping widgets
 * and popups that the scene leaves unset. A Show method pushes its popup first and then hands it
 * its data and callback; the Exit methods take the popup off if it is on top and resume the
 * battle. Ability picks are recorded in WorldControlStage before their stored completion callback
 * runs. The stack reports each panel shown or hidden through OnAnyChildShow and OnAnyChildHide,
 * which keep the shared back button behind the top panel.
 */
#include "game/battle/hud/gameplay_panel.h"

#include <algorithm>

#include "engine/core/text/text.h"
#include "engine/core/time/time.h"
#include "engine/input/input.h"
#include "engine/render/images/sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "framework/core/helpers/component_extension.h"
#include "game/battle/hud/ui_enemy_out_scene.h"
#include "game/battle/main_game_play.h"
#include "game/battle/pools/gp_assets_collection.h"
#include "game/battle/popups/get_mount_popup.h"
#include "game/battle/popups/lose_popup.h"
#include "game/battle/popups/pause_game_popup.h"
#include "game/battle/popups/pick_ability_skill_popup.h"
#include "game/battle/popups/reward_complete_stage_popup.h"
#include "game/battle/popups/reward_info_ui_in_game.h"
#include "game/battle/world/world_control_stage.h"

namespace harrow {
namespace {

constexpr int kMaxArrows = 10;
constexpr const char* kUnlimitedAmmo = "999";

// Turns references to different popup types into one base pointer type, so they fit in a single
// list to loop over. An unset reference gives null, which the loops must allow for.
template <class T>
PanelController* Panel(const Ref<T>& popup) {
    return popup.TryGet();
}

}  // namespace

GameplayPanel* GameplayPanel::instance() {
    return mInstance.TryGet();
}

void GameplayPanel::OnCreate() {
    PanelController::OnCreate();
    mInstance = this;
}

void GameplayPanel::OnDestroy() {
    // When the next battle's panel has already registered itself, the old one must not clear that
    // entry.
    if (mInstance.TryGet() == this) mInstance = nullptr;
    PanelController::OnDestroy();
}

void GameplayPanel::Start() {
    if (mBtnGlobalBack) {
        // Hidden until PlaceBackButton finds an active panel on the stack.
        mBtnGlobalBack->Owner().SetActive(false);
        mBtnGlobalBack->clicked.Add(this, &GameplayPanel::BtnGlobalBack_Pressed);
    }
    if (mBtnPause) mBtnPause->clicked.Add(this, &GameplayPanel::BtnPause_Pressed);
    for (Button* debug : {mBtnSwitchGun.TryGet(), mBtnSkipStage.TryGet(), mBtnLose.TryGet()})
        if (debug) debug->Owner().SetActive(false);
    if (mTxtDebugStage) mTxtDebugStage->Owner().SetActive(false);
}

void GameplayPanel::Init() {
    // TopIsBattlePopup lists the same seven popups. A new popup belongs in both: missing here it
    // is neither hidden nor initialised, missing there the back button can close it.
    for (PanelController* popup :
         {Panel(mLosePopup), Panel(mWinPopup), Panel(mPausePopup), Panel(mPickAbilitySkillPopup), Panel(mGetMountPopup),
          Panel(mRewardCompleteStagePopup), Panel(mRewardOpenBoxBossPopup)}) {
        if (!popup) continue;
        popup->Owner().SetActive(false);
        popup->Init();
    }
}

void GameplayPanel::Update() {
    // The back key takes the same path as the on-screen button, so it cannot close a battle popup
    // either.
    if (Input::BackPressedThisFrame() && TopPanel()) BtnGlobalBack_Pressed();
}

bool GameplayPanel::TopIsBattlePopup() const {
    PanelController* top = TopPanel();
    if (!top) return false;
    // An unset popup cannot match by accident, since top is known not to be null here.
    for (PanelController* popup :
         {Panel(mPausePopup), Panel(mGetMountPopup), Panel(mPickAbilitySkillPopup), Panel(mLosePopup), Panel(mWinPopup),
          Panel(mRewardCompleteStagePopup), Panel(mRewardOpenBoxBossPopup)})
        if (popup == top) return true;
    return false;
}

void GameplayPanel::BtnGlobalBack_Pressed() {
    if (TopIsBattlePopup()) return;
    Back();
}

void GameplayPanel::BtnPause_Pressed() {
    if (MainGamePlay* battle = MainGamePlay::Instance.TryGet()) battle->PauseGame();
    ShowPausePopup();
}

void GameplayPanel::OnAnyChildHide(PanelController* panel) {
    // The button is placed before the listener runs, so a listener finds the display already in
    // order.
    PlaceBackButton();
    if (onAnyChildHide) onAnyChildHide(panel);
}

void GameplayPanel::OnAnyChildShow(PanelController* panel) {
    PlaceBackButton();
    if (onAnyChildShow) onAnyChildShow(panel);
}

// Puts the back button directly before the top panel among its siblings, or hides it when no
// active panel is on the stack. With the top panel at index 4 the button asks for 3; at index 0 it
// asks for 0.
void GameplayPanel::PlaceBackButton() {
    if (!mBtnGlobalBack) return;
    Transform& back = mBtnGlobalBack->GetTransform();
    PanelController* top = TopPanel();
    if (!top || !top->Owner().ActiveSelf()) {
        mBtnGlobalBack->Owner().SetActive(false);
        back.SetAsFirstSibling();
        return;
    }
    mBtnGlobalBack->Owner().SetActive(true);
    int topIndex = top->GetTransform().SiblingIndex();
    back.SetSiblingIndex(topIndex > 0 ? topIndex - 1 : 0);
    // If the button still ends level with or after the panel, the panel is moved to the index just
    // past it.
    if (back.SiblingIndex() >= top->GetTransform().SiblingIndex())
        top->GetTransform().SetSiblingIndex(back.SiblingIndex() + 1);
}

void GameplayPanel::UpdateBarHp(int hp, float inverseMaxHp) {
    // Multiplies by the inverse of the maximum: 30 health with an inverse of 0.01 sets the bar to
    // 0.3. The bar is set without notifying, so listeners to its changes do not react to the
    // display's own updates.
    if (mSliderBarHP) mSliderBarHP->SetValueWithoutNotify(static_cast<float>(hp) * inverseMaxHp);
    // A killing blow can leave the record below 0; the counter stops at 0.
    if (txtHp) txtHp->SetText(IntText(std::max(hp, 0)));
}

// Expects the remaining rate of the reload: 0.25 left shows as 0.75 done. Sprite and sound change
// only when isReloading flips, so repeated calls during one reload play the sound once.
void GameplayPanel::UpdateCdBullet(float rateTime) {
    if (mSliderCdReload) mSliderCdReload->SetValueWithoutNotify(rateTime);
    // The rate runs from 1 to 0 over the reload, so what is done of it is the rest.
    float done = std::clamp(1.0f - rateTime, 0.0f, 1.0f);
    // At rate 0 the sweep is emptied instead of left full, while the magazine bar is not written
    // and keeps its value until UpdateMagazine sets it.
    if (imgReloadSweep) imgReloadSweep->SetFillAmount(rateTime > 0.0f ? done : 0.0f);
    if (rateTime > 0.0f && mSliderMagazine) mSliderMagazine->SetValueWithoutNotify(done);
    if (rateTime <= 0.0f && isReloading) {
        if (imgBgRoload) imgBgRoload->SetSprite(bgReloadDone.TryGet());
        isReloading = false;
    } else if (rateTime > 0.0f && !isReloading) {
        if (imgBgRoload) imgBgRoload->SetSprite(bgReloading.TryGet());
        if (sfxReload) sfxReload->PlaySFX();
        isReloading = true;
    }
}

void GameplayPanel::UpdateBullet(int bulletNow, int bonusRideReducBulletFire) {
    if (!txtBullet) return;
    txtBullet->SetText(bonusRideReducBulletFire == -1 ? std::string(kUnlimitedAmmo) : IntText(bulletNow));
}

void GameplayPanel::UpdateMagazine(float fraction) {
    if (mSliderMagazine) mSliderMagazine->SetValueWithoutNotify(std::clamp(fraction, 0.0f, 1.0f));
}

void GameplayPanel::UpdateUIGun(int pId) {
    // Stored even when no icon is found, so idGunNow follows the gun and not the picture.
    idGunNow = pId;
    GPAssetsCollection* assets = GPAssetsCollection::instance();
    Sprite* icon = assets ? assets->GetIconGun(pId) : nullptr;
    if (!mImgIconGun || !icon) return;
    mImgIconGun->SetSprite(icon);
    // The icon's transform must be a Rectangle; the cast to a reference throws on another type.
    auto& frame = dynamic_cast<Rectangle&>(mImgIconGun->GetTransform());
    ComponentExtension::SetNativeSize(*mImgIconGun, frame.Size());
}

void GameplayPanel::UpdateInfoStage(int indexStageNow, int maxIndexStage) {
    // The index counts from 0, so index 0 of 10 reads "1/10".
    if (txtInfoStage) txtInfoStage->SetText(IntText(indexStageNow + 1) + "/" + IntText(maxIndexStage));
}

void GameplayPanel::UpdateGoldInGame(int goldNow) {
    if (txtGoldInGame) txtGoldInGame->SetText(IntText(goldNow));
}

// Returns all arrows to the pool, then takes one for each position. The first entry must exist,
// since it is the template and also supplies the parent when no container is set.
void GameplayPanel::UpdateUINotificationEnemyOutScene(float, const std::vector<Vector3>& positions) {
    if (mListUIEnemyOut.empty() || !mListUIEnemyOut[0]) return;
    ComponentExtension::Free(mListUIEnemyOut);
    Transform* container = mRectEnemyOutContainer ? static_cast<Transform*>(mRectEnemyOutContainer.TryGet())
                                                  : mListUIEnemyOut[0]->GetTransform().Parent();
    int offScreen = 0;
    for (const Vector3& position : positions) {
        UIEnemyOutScene& arrow = ComponentExtension::Obtain(mListUIEnemyOut, container);
        arrow.Owner().SetActive(true);
        arrow.GetTransform().SetAsLastSibling();
        arrow.UpdateMe(position);
        // An arrow whose target is on screen is taken from the pool but not counted. With 4
        // positions on screen followed by 12 off screen, the loop ends at the fourteenth.
        if (arrow.isOffScreen && ++offScreen >= kMaxArrows) break;
    }
}

void GameplayPanel::SetDebugStage(int idWorld, int idStage, float bonusAtk, float bonusHp) {
    if (!mTxtDebugStage) return;
    // The CW value is read from the run state and not passed in by the caller.
    mTxtDebugStage->SetText(Format("W:{0} S:{1} CW:{2} Atk:{3} Hp:{4}", idWorld, idStage,
                                   WorldControlStage::indexStageInWorld, bonusAtk, bonusHp));
}

void GameplayPanel::ShowOnTop(PanelController* popup) {
    if (popup) PushPanelToTop(popup);
}

void GameplayPanel::ShowPausePopup() {
    if (!mPausePopup) return;
    ShowOnTop(mPausePopup.TryGet());
    mPausePopup->SetInfo();
}

void GameplayPanel::ShowLosePopup(const RewardsView& rewards) {
    if (!mLosePopup) return;
    ShowOnTop(mLosePopup.TryGet());
    mLosePopup->SetInfo(rewards);
}

void GameplayPanel::ShowWinPopup(const RewardsView& rewards) {
    // Unlike ShowLosePopup, this pauses the battle itself, and does so even when no win popup is
    // set.
    if (MainGamePlay* battle = MainGamePlay::Instance.TryGet()) battle->PauseGame();
    if (!mWinPopup) return;
    ShowOnTop(mWinPopup.TryGet());
    mWinPopup->SetInfo(rewards);
}

void GameplayPanel::ShowPopupGetMountPopup(int keyUnitMount, int keyUnitCheck, std::function<void(int, int)> actionOk) {
    if (!mGetMountPopup) return;
    ShowOnTop(mGetMountPopup.TryGet());
    mGetMountPopup->SetInfo(keyUnitMount, keyUnitCheck, std::move(actionOk));
}

void GameplayPanel::ExitGetMountPopup() {
    // Back is called only while this popup is on top. The battle resumes in either case, so a
    // popup that is already gone does not leave it paused.
    if (mGetMountPopup && TopPanel() == mGetMountPopup.TryGet()) mGetMountPopup->Back();
    if (MainGamePlay* battle = MainGamePlay::Instance.TryGet()) battle->ResumeGame();
}

void GameplayPanel::ShowClaimPopup(const RewardsView& rewards, std::function<void()> actionOk) {
    if (!mRewardCompleteStagePopup) return;
    ShowOnTop(mRewardCompleteStagePopup.TryGet());
    mRewardCompleteStagePopup->SetInfo(rewards, std::move(actionOk));
}

void GameplayPanel::ExitClaimPopup() {
    if (mRewardCompleteStagePopup && TopPanel() == mRewardCompleteStagePopup.TryGet())
        mRewardCompleteStagePopup->Back();
    if (MainGamePlay* battle = MainGamePlay::Instance.TryGet()) battle->ResumeGame();
}

void GameplayPanel::ShowOpenBoxBossPopup(std::function<void()> actionOk) {
    if (!mRewardOpenBoxBossPopup) return;
    // May be called while the popup is already on top; it then only receives the new callback and
    // is not pushed twice.
    if (TopPanel() != mRewardOpenBoxBossPopup.TryGet()) ShowOnTop(mRewardOpenBoxBossPopup.TryGet());
    mRewardOpenBoxBossPopup->SetInfo(std::move(actionOk));
}

void GameplayPanel::ExitOpenBoxBossPopup() {
    if (mRewardOpenBoxBossPopup && TopPanel() == mRewardOpenBoxBossPopup.TryGet()) mRewardOpenBoxBossPopup->Back();
    if (MainGamePlay* battle = MainGamePlay::Instance.TryGet()) battle->ResumeGame();
}

void GameplayPanel::ShowPopupPickAbilitiesSkill(const std::vector<int>& ids, std::function<void()> completePick) {
    // The regular and the armory pick share one popup but keep separate callbacks. The constant
    // passed to SetInfo tells the popup which kind of pick it is showing.
    completePickAbilitySkill = std::move(completePick);
    if (!mPickAbilitySkillPopup) return;
    ShowOnTop(mPickAbilitySkillPopup.TryGet());
    mPickAbilitySkillPopup->SetInfo(ids, ItemPickAbilitySkill::kAfterStage);
}

void GameplayPanel::ShowPopupPickAbilitiesSkillArmory(const std::vector<int>& ids, std::function<void()> completePick) {
    completePickAbilitySkillArmoy = std::move(completePick);
    if (!mPickAbilitySkillPopup) return;
    ShowOnTop(mPickAbilitySkillPopup.TryGet());
    mPickAbilitySkillPopup->SetInfo(ids, ItemPickAbilitySkill::kArmory);
}

void GameplayPanel::PickAbilitiSkill(int id) {
    WorldControlStage::PickedAbilitySkill(id);
    // Closed before the completion runs, because closing afterwards could take down the same popup
    // opened again for a further pick.
    if (mPickAbilitySkillPopup && TopPanel() == mPickAbilitySkillPopup.TryGet()) mPickAbilitySkillPopup->Back();
    // Taken out first: the completion may open the next popup, which sets its own.
    std::function<void()> complete = completePickAbilitySkill;
    if (complete) complete();
}

void GameplayPanel::PickAbilitiSkillArmory(const std::vector<int>& ids) {
    WorldControlStage::PickedAbilitySkillArmory(ids);
    // A local copy, so that a completion which stores a new callback in the member does not
    // destroy the function being run.
    std::function<void()> complete = completePickAbilitySkillArmoy;
    if (complete) complete();
    // Here the completion runs while the popup is still on the stack, and Back follows only if the
    // popup is still on top.
    if (mPickAbilitySkillPopup && TopPanel() == mPickAbilitySkillPopup.TryGet()) mPickAbilitySkillPopup->Back();
}

// Loaded through the scenes directly: the framework loader skips a scene that is already loaded, and replay
// reloads the battle scene itself.
void GameplayPanel::LoadGamePlayScreen(bool) {
    // The time scale outlives the scene, so it is reset for the new battle to start at normal
    // speed. The run state is left alone, unlike in LoadHomeScreen.
    Time::SetTimeScale(1.0f);
    Scenes::Load("GamePlay");
}

void GameplayPanel::LoadHomeScreen(bool) {
    Time::SetTimeScale(1.0f);
    WorldControlStage::ResetWorld();
    Scenes::Load("SceneHome");
}

}  // namespace harrow
