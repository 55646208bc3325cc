/*
 * Drives a screen for trying out panels, a long list and messages by hand. Registered operations
 * open panels, lock one and show or hide messages, while the back input closes the deepest open
 * panel. Notices from this stack and those nested in it arrive at OnAnyChildShow and
 * OnAnyChildHide, which rewrite the status line. CheckTransitionPanel supplies effect routines
 * that PanelController's sequences await.
 */
#include "framework/ui/panels_check_screen.h"

#include "engine/core/text/text.h"
#include "engine/input/input.h"
#include "engine/scene/operations.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/rectangle.h"
#include "framework/ui/simple_lean_fx.h"

namespace harrow {
namespace {

constexpr int kRewardRows = 1000;
// Shared by ShowPointer and HidePointer, so that a board put up by one can be found and taken away
// by the other.
constexpr int kPointerId = 7;
constexpr float kToastSeconds = 1.0f;
constexpr float kBubbleSeconds = 0.25f;

}  // namespace

void CheckTransitionPanel::OnCreate() {
    PanelController::OnCreate();
    // Stored before any slide moves the panel; read later, it could give an off-screen position as
    // the place to rest.
    mRest = dynamic_cast<Rectangle&>(GetTransform()).AnchoredPosition();
}

Routine CheckTransitionPanel::IE_ShowFX() {
    TransitionFX fx(*this, mRest);
    if (fade) {
        fx.Fade(0.0f, 1.0f, seconds);
    } else {
        fx.TransitLeftToMid(seconds);
    }
    // The effect calls only start a tween and return. This wait of the same length keeps the show
    // sequence from unlocking input before the tween is done.
    co_await Seconds{seconds};
}

Routine CheckTransitionPanel::IE_HideFX() {
    TransitionFX fx(*this, mRest);
    if (fade) {
        fx.Fade(1.0f, 0.0f, seconds);
    } else {
        fx.TransitMidToRight(seconds);
    }
    // Without this wait the hide sequence would switch the object off as the effect began.
    co_await Seconds{seconds};
}

void PanelsCheckScreen::Start() {
    if (SimpleLeanFX* fx = SimpleLeanFX::instance()) fx->CreateAnimationCurves();
    ShowStatus();
}

void PanelsCheckScreen::Update() {
    if (Input::BackPressedThisFrame()) Back();
}

void PanelsCheckScreen::OpenDetails() {
    // Details go on the shop's own stack, so the shop stays open beneath and this screen's
    // StackCount does not change.
    if (PanelController* s = shop.TryGet()) s->PushPanel(details, false);
}

void PanelsCheckScreen::OpenPager() {
    // Takes the place of the current top panel, unless that one is locked and gets covered
    // instead.
    PushPanel(pager, false);
    if (snapView) snapView->MoveToItem(2, true);
}

void PanelsCheckScreen::OpenPopup() {
    if (!popupTemplate) return;
    // CreatePanel stores the copy in the reference it is given. This local one takes it, so
    // popupTemplate keeps pointing at the template and, for a prefab, each press makes a new
    // popup.
    Ref<PanelController> prefab(popupTemplate->GetComponent<PanelController>());
    if (prefab) PushPanelToTop(prefab);
}

// While details are on the shop's stack, their lock also makes the shop's CanPop false, so a panel
// opened here covers the shop rather than hiding it. Locking sends no notice, hence the direct
// status update.
void PanelsCheckScreen::LockDetails(bool locked) {
    if (details) details->Lock(locked);
    ShowStatus();
}

void PanelsCheckScreen::ShowBubble() {
    if (!messages || !bubbleTarget) return;
    // Show moves a panel behind its last sibling in order, so the messages object has to be moved
    // to the end again each time it is used.
    messages->GetTransform().SetAsLastSibling();
    Transform* shown = messages->ShowMessageBubble(
        &*bubbleTarget, MessagesManager::Bubble("The wagon leaves at dawn", {300, 100}, true));
    if (shown && SimpleLeanFX::instance()) SimpleLeanFX::instance()->Bubble(*shown, {1, 1, 1}, kBubbleSeconds);
}

void PanelsCheckScreen::ShowPointer() {
    if (!messages || !pointerTarget) return;
    // A second press takes the board away again.
    if (messages->GetActiveNotification(kPointerId)) {
        HidePointer();
        return;
    }
    messages->GetTransform().SetAsLastSibling();
    MessagesManager::Notification note(kPointerId);
    note.target = pointerTarget;
    note.alignment = PointerAlignment::Right;
    note.message = "Tap here";
    note.size = {220, 90};
    messages->ShowNotificationBoard(note);
}

void PanelsCheckScreen::HidePointer() {
    if (messages) messages->HideNotificationBoard(kPointerId);
}

void PanelsCheckScreen::ShowToast() {
    if (!messages) return;
    messages->GetTransform().SetAsLastSibling();
    messages->ShowToastMessage("Saved", kToastSeconds);
}

void PanelsCheckScreen::OnAnyChildShow(PanelController* panel) {
    PanelController::OnAnyChildShow(panel);
    // Notices from nested stacks come here too, so the panel is compared first. The list makes
    // items only for the visible rows and a buffer, not for all 1000.
    if (panel == rewards.TryGet() && rewardList && rewardRow) rewardList->Init(rewardRow, kRewardRows, false);
    ShowStatus();
}

// The panel can be null if it was destroyed before its hide finished; it is only passed on here.
void PanelsCheckScreen::OnAnyChildHide(PanelController* panel) {
    PanelController::OnAnyChildHide(panel);
    ShowStatus();
}

void PanelsCheckScreen::ShowStatus() {
    Text* text = status.TryGet();
    if (!text) return;
    PanelStack* highest = GetHighestPanel();
    // GetHighestPanel returns this screen itself when nothing is open. With the shop open and
    // details on it, the line names the object holding details but counts 1, as only this screen's
    // own stack is counted.
    const std::string top = highest == this ? std::string("none") : highest->Owner().Name();
    const bool locked = details && details->IsLock();
    text->SetText(Format("Top: {0}  Open: {1}{2}", top, StackCount(), locked ? "  Locked" : ""));
}

void RegisterPanelsCheck() {
    RegisterComponent<CheckTransitionPanel>("CheckTransitionPanel");
    RegisterComponent<PanelsCheckScreen>("PanelsCheckScreen");
    // Repeats the name the component is registered under, so a rename has to change both.
    const char* type = "PanelsCheckScreen";
    RegisterOperation<PanelsCheckScreen>(type, "OpenShop", &PanelsCheckScreen::OpenShop);
    RegisterOperation<PanelsCheckScreen>(type, "OpenDetails", &PanelsCheckScreen::OpenDetails);
    RegisterOperation<PanelsCheckScreen>(type, "OpenRewards", &PanelsCheckScreen::OpenRewards);
    RegisterOperation<PanelsCheckScreen>(type, "OpenPager", &PanelsCheckScreen::OpenPager);
    RegisterOperation<PanelsCheckScreen>(type, "OpenPopup", &PanelsCheckScreen::OpenPopup);
    RegisterOperation<PanelsCheckScreen>(type, "OpenWidgets", &PanelsCheckScreen::OpenWidgets);
    RegisterOperation<PanelsCheckScreen>(type, "LockDetails", &PanelsCheckScreen::LockDetails);
    RegisterOperation<PanelsCheckScreen>(type, "ShowBubble", &PanelsCheckScreen::ShowBubble);
    RegisterOperation<PanelsCheckScreen>(type, "ShowPointer", &PanelsCheckScreen::ShowPointer);
    RegisterOperation<PanelsCheckScreen>(type, "HidePointer", &PanelsCheckScreen::HidePointer);
    RegisterOperation<PanelsCheckScreen>(type, "ShowToast", &PanelsCheckScreen::ShowToast);
}

}  // namespace harrow
