/*
 * Runs a panel's show and hide as coroutines that raise the events, set the flags, switch the
 * object on or off and wait for the optional effect routines. Show and Hide only start them; each
 * sequence holds the panel through a Ref and tests it after a wait before using it again, since it
 * may have been destroyed meanwhile. Hiding closes the child panels first, then the panel itself.
 * mShowSerial ties a hide to the show it ends. Back goes through the parent's stack, and
 * TransitionFX gives derived effect routines their slides and fades.
 */
#include "framework/ui/panel_controller.h"

#include "engine/animation/tweens/tweens.h"
#include "engine/animation/tweens/ui_tweens.h"
#include "engine/ui/layout/rectangle.h"
#include "framework/core/events/coroutine_util.h"

namespace harrow {
namespace {

constexpr float kOnceUseDestroyDelay = 0.1f;

}  // namespace

// An active panel ignores the call, and onCompleted is then not called.
void PanelController::Show(std::function<void()> onCompleted) {
    if (Owner().ActiveSelf()) return;
    const int serial = ++mShowSerial;
    CoroutineUtil::StartCoroutine(ShowSequence(Ref<PanelController>(this), std::move(onCompleted), serial));
}

// Passes the serial of the show being ended. If show 1 is hidden and the panel is shown again
// during the last wait, the serial is 2 when the hide resumes, so 1 != 2 and AfterHiding is
// skipped.
void PanelController::Hide(std::function<void()> onCompleted) {
    if (!Owner().ActiveSelf()) return;
    CoroutineUtil::StartCoroutine(HideSequence(Ref<PanelController>(this), std::move(onCompleted), mShowSerial));
}

Routine PanelController::ShowSequence(Ref<PanelController> self, std::function<void()> onCompleted, int) {
    self->onWillShow.Raise();
    self->BeforeShowing();
    self->GetTransform().SetAsLastSibling();
    self->Owner().SetActive(true);
    if (self && self->enableFXTransition) co_await self->IE_ShowFX();
    co_await NextFrame{};
    if (!self) co_return;
    self->AfterShowing();
    if (onCompleted) onCompleted();
    if (self) self->onDidShow.Raise();
}

Routine PanelController::HideSequence(Ref<PanelController> self, std::function<void()> onCompleted, int serial) {
    self->onWillHide.Raise();
    self->BeforeHiding();
    Ref<PanelController> lastChild;
    while (self && self->StackCount() > 0) {
        // A destroyed child gives nullptr but still leaves the stack, so the loop ends. Locks are
        // not tested here: a closing panel closes locked children too.
        if (PanelController* child = self->PopTop()) {
            lastChild = child;
            child->Hide();
        }
        if (self && self->StackCount() > 0) co_await NextFrame{};
    }
    while (lastChild && lastChild->Owner().ActiveSelf()) co_await NextFrame{};
    if (!self) co_return;
    // Clears panels pushed while the sequence waited; this pass does respect locks.
    self->PopAllPanels();
    if (self->enableFXTransition) co_await self->IE_HideFX();
    if (!self) co_return;
    self->Owner().SetActive(false);
    co_await NextFrame{};
    if (!self) co_return;
    // Shown again since this hide began: the panel is on screen, so its flags and its life stay as the show
    // set them.
    if (self->mShowSerial == serial) self->AfterHiding();
    if (onCompleted) onCompleted();
    if (self) self->onDidHide.Raise();
}

Routine PanelController::IE_ShowFX() {
    co_return;
}

Routine PanelController::IE_HideFX() {
    co_return;
}

void PanelController::BeforeShowing() {
    LockWhileTransiting(true);
    mIsShowing = true;
}

void PanelController::AfterShowing() {
    LockWhileTransiting(false);
}

void PanelController::BeforeHiding() {
    LockWhileTransiting(true);
}

void PanelController::AfterHiding() {
    LockWhileTransiting(false);
    mIsShowing = false;
    // The delay keeps the object alive while HideSequence goes on to call onCompleted and raise
    // onDidHide.
    if (useOnce) Destroy(Owner(), kOnceUseDestroyDelay);
}

bool PanelController::CanPop() const {
    for (const Ref<PanelController>& child : panelStack) {
        if (child && child->IsLock()) return false;
    }
    return !mIsLock;
}

void PanelController::LockWhileTransiting(bool value) {
    mIsTransiting = value;
    // Without transitions the canvas group is left alone, and none is added to the object.
    if (enableFXTransition) GetCanvasGroup().interactable = !value;
}

// With a parent, closes the deepest top panel of the parent's stack, which need not be this one. A
// root hands over to its top child, whose Back returns to the root's stack: with A on the root and
// B on A, B closes first.
void PanelController::Back() {
    if (PanelStack* parent = ParentPanel()) {
        parent->PopChildrenThenParent();
    } else if (PanelController* top = TopPanel()) {
        top->Back();
    }
}

void PanelController::BtnBack_Pressed() {
    Back();
}

CanvasGroup& PanelController::GetCanvasGroup() {
    if (!mCanvasGroup) {
        CanvasGroup* group = GetComponent<CanvasGroup>();
        mCanvasGroup = group ? group : &Owner().AddComponent<CanvasGroup>();
    }
    return *mCanvasGroup;
}

harrow::Canvas& PanelController::GetCanvas() {
    if (!mCanvas) {
        harrow::Canvas* canvas = GetComponent<harrow::Canvas>();
        mCanvas = canvas ? canvas : &Owner().AddComponent<harrow::Canvas>();
    }
    return *mCanvas;
}

bool PanelController::IsActiveAndEnabled() const {
    if (ComponentExtension::IsPrefab(Owner())) return false;
    return Component::IsActiveAndEnabled();
}

void PanelController::OnCreate() {
    PanelStack::OnCreate();
    if (Button* button = btnBack.TryGet()) button->clicked.Add(this, &PanelController::BtnBack_Pressed);
}

// Resets a panel disabled without a hide sequence; left marked as showing, it would be skipped by
// ShowNewTop.
void PanelController::OnDisable() {
    LockWhileTransiting(false);
    mIsShowing = false;
}

Rectangle& PanelController::Rect() const {
    return dynamic_cast<Rectangle&>(GetTransform());
}

// A panel 400 wide with pivot 0.5 under a root 1000 wide gives 400 * 0.5 + 500 = 700; with a
// centred anchor its near edge then lies at 500, the root's edge.
float TransitionFX::OffScreenX() const {
    auto& own = dynamic_cast<Rectangle&>(panel->GetTransform());
    auto& root = dynamic_cast<Rectangle&>(panel->GetRootPanel()->GetTransform());
    return own.Size().x * (1.0f - own.Pivot().x) + root.Size().x * 0.5f;
}

void TransitionFX::TransitLeftToMid(float time) {
    auto& own = dynamic_cast<Rectangle&>(panel->GetTransform());
    own.SetAnchoredPosition({-OffScreenX(), own.AnchoredPosition().y});
    Ref<Rectangle> r(own);
    Tweens::To([r] { return r->AnchoredPosition().x; },
               [r](float x) {
                   // Reads y anew at each step, so the slide doesn't undo vertical moves made
                   // meanwhile.
                   r->SetAnchoredPosition({x, r->AnchoredPosition().y});
               },
               mDefaultAnchoredPosition.x, time)
        .SetTarget(own);
}

void TransitionFX::TransitMidToRight(float time) {
    auto& own = dynamic_cast<Rectangle&>(panel->GetTransform());
    own.SetAnchoredPosition({mDefaultAnchoredPosition.x, own.AnchoredPosition().y});
    Ref<Rectangle> r(own);
    Tweens::To([r] { return r->AnchoredPosition().x; },
               [r](float x) {
                   r->SetAnchoredPosition({x, r->AnchoredPosition().y});
               },
               OffScreenX(), time)
        .SetTarget(own);
}

void TransitionFX::Fade(float from, float to, float time) {
    CanvasGroup& group = panel->GetCanvasGroup();
    group.SetAlpha(from);
    TweenAlpha(group, to, time);
}

}  // namespace harrow
