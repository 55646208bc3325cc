/*
 * Keeps the child panels in order, newest last, and carries out opening and closing on them. A
 * push decides by the current top's lock and showing state whether to hide, drop or cover it; the
 * bulk pops share TakeOff and then, where panels may remain to be shown, call ShowNewTop. Each
 * show or hide notice climbs through mParentPanel to the root. Entries are Refs that can outlive
 * their panels, so a null top does not prove that the stack is empty.
 */
#include "framework/ui/panel_stack.h"

#include "engine/core/log.h"
#include "framework/ui/panel_controller.h"

namespace harrow {

PanelController* PanelStack::TopPanel() const {
    return panelStack.empty() ? nullptr : panelStack.back().TryGet();
}

int PanelStack::Index() const {
    const PanelStack* parent = mParentPanel.TryGet();
    if (!parent) return 0;
    const int count = parent->StackCount();
    for (int i = count - 1; i >= 0; i--) {
        if (parent->panelStack[static_cast<size_t>(i)].TryGet() == this) return count - 1 - i;
    }
    return count;
}

// Counts from the bottom, starting at 1. In a stack of A, B, C, panel A has Index 2 and order 3 -
// 2 = 1, while C has order 3. A panel its parent does not hold gets 0.
int PanelStack::PanelOrder() const {
    const PanelStack* parent = mParentPanel.TryGet();
    return parent ? parent->StackCount() - Index() : 1;
}

PanelStack* PanelStack::GetRootPanel() {
    PanelStack* stack = this;
    while (PanelStack* parent = stack->mParentPanel.TryGet()) stack = parent;
    return stack;
}

PanelStack* PanelStack::GetHighestPanel() {
    PanelStack* stack = this;
    while (PanelController* top = stack->TopPanel()) stack = top;
    return stack;
}

bool PanelStack::Holds(const PanelController* panel) const {
    for (const Ref<PanelController>& p : panelStack) {
        if (p.TryGet() == panel) return true;
    }
    return false;
}

// Only takes the entry off; hiding is left to the caller. A destroyed panel's entry is removed
// too, with nullptr returned.
PanelController* PanelStack::PopTop() {
    PanelController* top = TopPanel();
    if (!panelStack.empty()) panelStack.pop_back();
    return top;
}

void PanelStack::ShowNewTop() {
    PanelController* top = TopPanel();
    if (!top || top->IsShowing()) return;
    top->Show();
    OnAnyChildShow(top);
}

void PanelStack::PushPanel(PanelController* panel, bool keepCurrentInStack, bool onlyInactivePanel,
                           bool sameTimePopAndPush) {
    if (!panel) return;
    if (onlyInactivePanel && panel->Owner().ActiveSelf() && Holds(panel)) return;
    PanelController* top = TopPanel();
    if (top == panel) return;
    // A top that is locked, or has a locked direct child, must stay on screen, so the new panel
    // opens over it and keepCurrentInStack no longer matters.
    if (top && !top->CanPop()) {
        PushPanelToTop(panel);
        return;
    }
    panel->mParentPanel = this;
    // Captures raw pointers because it runs only within this call; the hide callbacks below run
    // later and hold Refs instead.
    auto showNew = [this, panel] {
        Push(*panel);
        panel->Show();
        OnAnyChildShow(panel);
    };
    // There is nothing to hide, so the new panel opens at once and no hide notice is sent.
    if (!top || !top->IsShowing()) {
        if (top && !keepCurrentInStack) PopTop();
        showNew();
        return;
    }
    Ref<PanelStack> self(this);
    Ref<PanelController> oldTop(top);
    Ref<PanelController> added(panel);
    if (sameTimePopAndPush) {
        top->Hide([self, oldTop] {
            if (self) self->OnAnyChildHide(oldTop.TryGet());
        });
        // Must come before showNew, since PopTop removes whatever is last. Pushing B on A leaves
        // just B; with keepCurrentInStack it leaves A, B, and A can return when B is popped.
        if (!keepCurrentInStack) PopTop();
        showNew();
        return;
    }
    // The new panel joins the stack only when the old one has finished hiding; until then TopPanel
    // still gives the old one.
    top->Hide([self, oldTop, added, keepCurrentInStack] {
        if (!self || !added) return;
        if (!keepCurrentInStack) self->PopTop();
        self->Push(*added);
        added->Show();
        self->OnAnyChildShow(added.TryGet());
        self->OnAnyChildHide(oldTop.TryGet());
    });
}

void PanelStack::PopPanel(bool actionSameTime) {
    PanelController* top = TopPanel();
    if (!top || !top->CanPop()) return;
    // Taken off before it hides, so that ShowNewTop finds the panel underneath, either at once or
    // from the callback.
    PopTop();
    if (!top->IsShowing()) {
        ShowNewTop();
        return;
    }
    Ref<PanelStack> self(this);
    Ref<PanelController> old(top);
    top->Hide([self, old, actionSameTime] {
        if (!self) return;
        if (!actionSameTime) self->ShowNewTop();
        self->OnAnyChildHide(old.TryGet());
    });
    if (actionSameTime) ShowNewTop();
}

// Leaves the panel underneath showing. The panel must not be null.
void PanelStack::PushPanelToTop(PanelController* panel) {
    if (TopPanel() == panel) return;
    Push(*panel);
    panel->mParentPanel = this;
    panel->Show();
    OnAnyChildShow(panel);
}

void PanelStack::PopAllThenPush(PanelController* panel) {
    PopAllPanels();
    PushPanel(panel, false, true, true);
}

// Asks `more` before each removal, while the panel in question is still on top. Locked panels are
// set aside until the loop ends; putting them back inside it would make PopAllPanels loop forever.
// With A, L, B, M and both L and M locked, B and A are hidden and L, M remain. The result is the
// last entry removed, even if it was locked and went back.
template <class More>
PanelController* PanelStack::TakeOff(More more) {
    std::vector<PanelController*> locked;
    PanelController* last = nullptr;
    while (!panelStack.empty() && more()) {
        PanelController* top = PopTop();
        last = top;
        if (!top) continue;
        if (top->CanPop()) {
            top->Hide();
        } else {
            locked.push_back(top);
        }
    }
    // The one taken off last goes back first, so the locked ones keep their order.
    for (auto it = locked.rbegin(); it != locked.rend(); ++it) Push(**it);
    return last;
}

void PanelStack::PopAllPanels() {
    PanelController* last = TakeOff([] { return true; });
    if (last) OnAnyChildHide(last);
}

void PanelStack::PopTillOneLeft() {
    // An empty stack has nothing to take off and nothing to show.
    if (StackCount() == 0) return;
    // Locked panels return on top of the one left: A, L, B with L locked ends as A, L.
    PanelController* last = TakeOff([this] { return StackCount() > 1; });
    ShowNewTop();
    if (last) OnAnyChildHide(last);
}

void PanelStack::PopTillNoPanel(PanelController* panel) {
    // Without the Holds test, a panel from elsewhere would never be reached and the whole stack
    // would be taken off.
    if (!panel || !Holds(panel)) return;
    const int target = panel->GetInstanceId();
    bool reached = false;
    PanelController* last = TakeOff([&] {
        if (reached) return false;
        PanelController* top = TopPanel();
        // Still returns true for the target, so it is taken off as well, and the next call stops.
        // With A, B, C and target B, both C and B go and A is shown.
        reached = top && top->GetInstanceId() == target;
        return true;
    });
    ShowNewTop();
    if (last) OnAnyChildHide(last);
}

void PanelStack::PopTillPanel(PanelController* panel) {
    if (!panel || !Holds(panel)) return;
    const int target = panel->GetInstanceId();
    TakeOff([&] {
        PanelController* top = TopPanel();
        // Stops before the target: with A, B, C and target B, only C goes.
        return !(top && top->GetInstanceId() == target);
    });
    ShowNewTop();
    OnAnyChildHide(panel);
}

// Closes at most one panel a call, the deepest in the chain of tops; if that one is locked,
// PopPanel leaves it open.
void PanelStack::PopChildrenThenParent() {
    PanelController* top = TopPanel();
    if (!top) return;
    if (top->TopPanel()) {
        top->PopChildrenThenParent();
    } else {
        PopPanel(true);
    }
}

// An override must call this base version, or the notice stops at its level.
void PanelStack::OnAnyChildHide(PanelController* panel) {
    if (PanelStack* parent = mParentPanel.TryGet()) parent->OnAnyChildHide(panel);
}

void PanelStack::OnAnyChildShow(PanelController* panel) {
    if (PanelStack* parent = mParentPanel.TryGet()) parent->OnAnyChildShow(panel);
}

void PanelStack::OnCreate() {
    if (mParentPanel) return;
    PanelController* nearest = Owner().GetComponentInParent<PanelController>();
    // The search can find this very panel; as its own parent it would make GetRootPanel loop
    // forever.
    mParentPanel = nearest == this ? nullptr : nearest;
}

// Defined here because the header only forward-declares PanelController, so its templates cannot
// read useOnce themselves.
bool PanelStack::IsOnceUse(const PanelController& panel) {
    return panel.useOnce;
}

void PanelStack::WarnNotPrefab() {
    harrow::Log::Warning("One time use panel should be prefab!");
}

void PanelStack::Prepare(PanelController& made, int onceUseTemplateId) {
    if (onceUseTemplateId != 0) made.useOnce = true;
    // Show ignores an active object, so a fresh copy must be switched off before it is pushed.
    made.Owner().SetActive(false);
    made.Init();
    // A newer copy of the same template replaces the older one in the cache.
    if (onceUseTemplateId != 0) mCachedOnceUsePanels[onceUseTemplateId] = &made;
}

void PanelStack::Log(std::string_view message) const {
    // The harrow:: prefix is needed because the member function Log hides the logging class inside
    // this class.
    harrow::Log::Message("<color=yellow><b>[" + Owner().Name() + "]:</b></color> " + std::string(message));
}

void PanelStack::LogError(std::string_view message) const {
    harrow::Log::Error("<color=red><b>[" + Owner().Name() + "]:</b></color> " + std::string(message));
}

}  // namespace harrow
