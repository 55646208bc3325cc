// The check screen of the panel layer: a root panel whose buttons push, nest, lock and pop panels with slide and
// fade transitions, show a bubble, a pointer board and a toast, and open a pager, a list of a thousand rows and a
// page of widgets (a bar, tabs and a reward table); the back key closes the deepest open panel. It reports the top
// panel in its status text. Placed in the PanelsCheck scene; owned by its scene object.
#pragma once

#include "engine/ui/controls/button.h"
#include "framework/ui/horizontal_snap_scroll_view.h"
#include "framework/ui/messages_manager.h"
#include "framework/ui/optimized_vertical_scroll_view.h"
#include "framework/ui/panel_controller.h"

namespace harrow {

// A panel that slides in from the left and out to the right, or fades, over `seconds`.
class CheckTransitionPanel : public PanelController {
public:
    FIELDS_WITH_BASE(PanelController, fade, seconds)

    Routine IE_ShowFX() override;
    Routine IE_HideFX() override;

    bool fade = false;
    float seconds = 0.3f;

protected:
    void OnCreate() override;

private:
    Vector2 mRest;
};

class PanelsCheckScreen : public PanelController {
public:
    FIELDS_WITH_BASE(PanelController, status, shop, details, rewards, pager, popupTemplate, messages, bubbleTarget,
                     pointerTarget, rewardList, rewardRow, snapView, widgets)

    void OpenShop() { PushPanel(shop, false); }
    void OpenDetails();
    void OpenRewards() { PushPanel(rewards, true); }
    void OpenPager();
    void OpenWidgets() { PushPanel(widgets, false); }
    void OpenPopup();
    void LockDetails(bool locked);
    void ShowBubble();
    // Shows the pointer board, or hides it when it is up.
    void ShowPointer();
    void HidePointer();
    void ShowToast();
    void OnAnyChildHide(PanelController* panel) override;
    void OnAnyChildShow(PanelController* panel) override;

    Ref<Text> status;
    Ref<PanelController> shop;
    Ref<PanelController> details;
    Ref<PanelController> rewards;
    Ref<PanelController> pager;
    // The template object of a once-use popup.
    Ref<SceneObject> popupTemplate;
    Ref<MessagesManager> messages;
    Ref<Rectangle> bubbleTarget;
    Ref<Rectangle> pointerTarget;
    Ref<OptimizedVerticalScrollView> rewardList;
    Ref<OptimizedScrollItem> rewardRow;
    Ref<HorizontalSnapScrollView> snapView;
    Ref<PanelController> widgets;

protected:
    void Start() override;
    void Update() override;

private:
    void ShowStatus();
};

void RegisterPanelsCheck();

}  // namespace harrow
