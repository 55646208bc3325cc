// The base of every screen and popup. A panel is a stack of its own children (PanelStack) and adds its visible
// life: show and hide sequences that run over several frames on the scheduler's host (so they finish after the
// panel's object is switched off), optional transition effects, four events around them, a lock that keeps the
// stack from closing it, a transit flag that blocks input while an effect runs, the back action, and once-use
// panels that destroy themselves after hiding. Owned by its scene object; stacks keep it through Ref.
#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "framework/ui/panel_stack.h"

namespace harrow {

class PanelController : public PanelStack {
public:
    FIELDS_WITH_BASE(PanelStack, useOnce, enableFXTransition, nested, btnBack)

    PanelController() { nested = true; }

    virtual void Hide(std::function<void()> onCompleted = {});
    virtual Routine IE_HideFX();
    virtual void BeforeHiding();
    virtual void AfterHiding();
    virtual void Show(std::function<void()> onCompleted = {});
    virtual Routine IE_ShowFX();
    virtual void BeforeShowing();
    virtual void AfterShowing();
    virtual void Back();
    virtual void BtnBack_Pressed();
    // Set-up of a panel made from a template, before its first show.
    virtual void Init() {}

    bool IsShowing() const { return mIsShowing; }
    bool IsTransiting() const { return mIsTransiting; }
    bool IsLock() const { return mIsLock; }
    void Lock(bool value) { mIsLock = value; }
    // False when this panel or one of its direct children is locked.
    bool CanPop() const;
    void LockWhileTransiting(bool value);
    CanvasGroup& GetCanvasGroup();
    harrow::Canvas& GetCanvas();
    bool IsActiveAndEnabled() const;

    bool useOnce = false;
    bool enableFXTransition = false;
    bool nested = true;
    Ref<Button> btnBack;

    Event<> onWillShow;
    Event<> onWillHide;
    Event<> onDidShow;
    Event<> onDidHide;

protected:
    void OnCreate() override;
    void OnDisable() override;

    bool mIsShowing = false;
    bool mIsTransiting = false;
    bool mIsLock = false;
    Ref<CanvasGroup> mCanvasGroup;
    Ref<harrow::Canvas> mCanvas;

private:
    static Routine ShowSequence(Ref<PanelController> self, std::function<void()> onCompleted, int serial);
    static Routine HideSequence(Ref<PanelController> self, std::function<void()> onCompleted, int serial);
    // Counts show starts, so that a hide sequence that ends after a newer show leaves that show's flags alone.
    int mShowSerial = 0;
    Rectangle& Rect() const;
};

// Slides or fades a panel for the effect routines of derived panels.
class TransitionFX {
public:
    TransitionFX(PanelController& panel, Vector2 defaultAnchoredPosition)
        : panel(&panel), mDefaultAnchoredPosition(defaultAnchoredPosition) {}

    void TransitLeftToMid(float time);
    void TransitMidToRight(float time);
    void Fade(float from, float to, float time);

    Ref<PanelController> panel;
    Vector2 mDefaultAnchoredPosition;

private:
    // The distance from the resting x to just outside the root's edge: w (1 - px) + W / 2.
    float OffScreenX() const;
};

}  // namespace harrow
