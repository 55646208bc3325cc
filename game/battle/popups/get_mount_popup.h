// The mount offer: shown when the player reaches a riderless mount. The first mount of the day is free, later
// ones cost a rewarded video; once granted, the ride-on button mounts the player. A panel of the battle
// display, owned by its scene object; it closes only through its buttons, and closing resumes the battle.
#pragma once

#include <functional>
#include <string>

#include "engine/animation/sprite_animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "framework/ui/panel_controller.h"

namespace harrow {

class GetMountPopup : public PanelController {
public:
    FIELDS_WITH_BASE(PanelController, btnGetMount, btnNoThank, btnRideOn, txtFree, iconWatch, txtHideMount, txtSuccess,
                     animMount, animIdle, animSuccess, imgMount)

    static constexpr const char* kPlacement = "Watch_Mount";

    void SetInfo(int pKeyUnitMount, int pKeyUnitCheck, std::function<void(int, int)> pActionOk);

    Ref<Button> btnGetMount;
    Ref<Button> btnNoThank;
    Ref<Button> btnRideOn;
    Ref<Text> txtFree;
    Ref<Image> iconWatch;
    Ref<Text> txtHideMount;
    Ref<Text> txtSuccess;
    Ref<SpriteAnimator> animMount;
    std::string animIdle = "idle";
    std::string animSuccess = "success";
    Ref<Image> imgMount;
    int keyUnitMount = -1;
    int keyUnitCheck = -1;
    std::function<void(int, int)> actionOk;
    bool isFree = false;
    bool isCanRideOn = false;
    // The two state names as hashes, taken at creation.
    size_t idIdle = 0;
    size_t idFreeTime = 0;

protected:
    void OnCreate() override;
    void Start() override;

private:
    void ShowOffer();
    void ShowRideOn();
    void BtnGetMount_Pressed();
    void BtnRideOn_Pressed();
    void BtnNoThank_Pressed();
};

}  // namespace harrow
