/*
 * Runs the mount offer as two layouts of one panel. SetInfo stores the unit keys and the callback,
 * settles whether the mount is free and shows the offer; a free press or a fully watched video
 * then switches to the ride-on layout. Only the ride-on button calls the callback, and both ways
 * out go through GameplayPanel::ExitGetMountPopup. The keys, callback and free flag stay from one
 * SetInfo to the next, so it has to be called for each new offer.
 */
#include "game/battle/popups/get_mount_popup.h"

#include "engine/animation/sprite_animator.h"
#include "engine/core/text/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "game/battle/hud/gameplay_panel.h"
#include "game/meta/game_data.h"
#include "game/meta/groups/game_config_group.h"
#include "game/meta/services/ads_helper.h"
#include "game/meta/services/analytics.h"

namespace harrow {

void GetMountPopup::OnCreate() {
    PanelController::OnCreate();
    idIdle = std::hash<std::string>{}(animIdle);
    idFreeTime = std::hash<std::string>{}(animSuccess);
}

void GetMountPopup::Start() {
    if (btnGetMount) btnGetMount->clicked.Add(this, &GetMountPopup::BtnGetMount_Pressed);
    if (btnRideOn) btnRideOn->clicked.Add(this, &GetMountPopup::BtnRideOn_Pressed);
    if (btnNoThank) btnNoThank->clicked.Add(this, &GetMountPopup::BtnNoThank_Pressed);
}

void GetMountPopup::SetInfo(int pKeyUnitMount, int pKeyUnitCheck, std::function<void(int, int)> pActionOk) {
    keyUnitMount = pKeyUnitMount;
    keyUnitCheck = pKeyUnitCheck;
    actionOk = std::move(pActionOk);
    GameData* data = GameData::Instance();
    // Settled once per offer, so the label and the later press agree. Without game data the mount
    // is not free and the press takes the video path.
    isFree = data && data->GameConfigGroup().CheckCanWhatchFreeMount();
    if (iconWatch) iconWatch->Owner().SetActive(!isFree);
    if (txtFree) txtFree->SetText(isFree ? "Free" : "Watch ad");
    AdsHelper* ads = AdsHelper::Instance();
    if (ads && ads->IsVideoRewardedAdReady()) {
        Analytics::LogEvent("rewarded_ads_offer", "placement", std::string(kPlacement));
        // The placement is part of the event name here: "rewarded_ads_Watch_Mount_offer".
        Analytics::LogEvent(Format("rewarded_ads_{0}_offer", std::string_view(kPlacement)));
    }
    ShowOffer();
}

// Sets back everything that ShowRideOn changes, so a popup shown again after a granted mount
// starts from the offer.
void GetMountPopup::ShowOffer() {
    isCanRideOn = false;
    if (btnRideOn) btnRideOn->Owner().SetActive(false);
    if (btnNoThank) btnNoThank->Owner().SetActive(true);
    if (btnGetMount) btnGetMount->Owner().SetActive(true);
    if (txtSuccess) txtSuccess->Owner().SetActive(false);
    if (txtHideMount) txtHideMount->Owner().SetActive(true);
    if (animMount) animMount->Play(animIdle, 0.0f);
    // The native size follows the sprite, so it is set after the animation has been switched.
    if (imgMount) imgMount->SetNativeSize();
}

// The free press and the watched video both end here. The decline button is hidden too, which
// leaves riding on as the way out.
void GetMountPopup::ShowRideOn() {
    isCanRideOn = true;
    if (btnRideOn) btnRideOn->Owner().SetActive(true);
    if (btnNoThank) btnNoThank->Owner().SetActive(false);
    if (btnGetMount) btnGetMount->Owner().SetActive(false);
    if (txtSuccess) txtSuccess->Owner().SetActive(true);
    if (txtHideMount) txtHideMount->Owner().SetActive(false);
    if (animMount) animMount->Play(animSuccess, 0.0f);
    if (imgMount) imgMount->SetNativeSize();
}

void GetMountPopup::BtnGetMount_Pressed() {
    if (isFree) {
        ShowRideOn();
        // The free use is spent when the mount is granted, not when the player rides on.
        if (GameData* data = GameData::Instance()) data->GameConfigGroup().WatchFreeMount();
        return;
    }
    AdsHelper* ads = AdsHelper::Instance();
    if (!ads) return;
    // The video ends later, when the popup may be gone, so the callback holds a Ref and looks the
    // popup up again. An unwatched video changes nothing and the offer stays open.
    Ref<GetMountPopup> self(this);
    ads->ShowVideoRewardedAd(kPlacement, [self](bool watched) {
        if (GetMountPopup* popup = self.TryGet(); popup && watched) popup->ShowRideOn();
    });
}

void GetMountPopup::BtnRideOn_Pressed() {
    // The local copy keeps the function alive if the call leads back to SetInfo, which replaces
    // actionOk.
    std::function<void(int, int)> ok = actionOk;
    if (ok) ok(keyUnitMount, keyUnitCheck);
    if (GameplayPanel* panel = GameplayPanel::instance()) panel->ExitGetMountPopup();
}

void GetMountPopup::BtnNoThank_Pressed() {
    if (GameplayPanel* panel = GameplayPanel::instance()) panel->ExitGetMountPopup();
}

}  // namespace harrow
