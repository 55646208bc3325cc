/*
 * Flips a toggle on a click and keeps its group to one lit toggle. Toggles join the group's list
 * when enabled and leave it when disabled, so the group acts on enabled toggles. Turning one on
 * first sends the others off through TurnOthersOff, then changes its own state, look and listeners
 * in that order.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/core/text/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_operations.h"

namespace harrow {

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    ToggleGroup* g = group.TryGet();
    if (isOn && g && !g->allowSwitchOff) return;
    SetIsOn(!isOn);
}

void Toggle::SetIsOn(bool value) {
    if (value == isOn) return;
    // Runs before isOn changes, so listeners of the toggle going off still see this one as off.
    if (ToggleGroup* g = group.TryGet(); g && value) g->TurnOthersOff(*this, true);
    isOn = value;
    ShowState();
    Notify();
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    // The group still keeps one toggle on: a tab set from code leaves no other tab lit and unpressable.
    if (ToggleGroup* g = group.TryGet(); g && value) g->TurnOthersOff(*this, false);
    isOn = value;
    ShowState();
}

void Toggle::Notify() {
    valueChanged.Raise(isOn);
    InvokeWithValue(onValueChanged, BoolText(isOn));
}

void Toggle::ShowState() {
    Component* c = graphic.TryGet();
    if (!c) return;
    // A Graphic is disabled alone, leaving its object active; for another kind of component the
    // whole object is switched.
    if (auto* g = dynamic_cast<Graphic*>(c)) {
        g->SetEnabled(isOn);
    } else {
        c->Owner().SetActive(isOn);
    }
}

void Toggle::SetGroup(ToggleGroup* value) {
    if (ToggleGroup* old = group.TryGet()) old->Unregister(*this);
    group = value;
    // A disabled toggle only stores the group here; OnEnable registers it later.
    if (value && IsActiveAndEnabled()) value->Register(*this);
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = group.TryGet()) g->Register(*this);
    ShowState();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group.TryGet()) g->Unregister(*this);
}

void ToggleGroup::Register(Toggle& t) {
    for (const Ref<Toggle>& r : toggles_) {
        if (r == &t) return;
    }
    toggles_.emplace_back(&t);
}

void ToggleGroup::Unregister(Toggle& t) {
    // Also sweeps out references whose toggle is gone.
    std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r == &t; });
}

bool ToggleGroup::AnyOn() const {
    return FirstOn() != nullptr;
}

Toggle* ToggleGroup::FirstOn() const {
    for (const Ref<Toggle>& r : toggles_) {
        if (Toggle* t = r.TryGet(); t && t->isOn) return t;
    }
    return nullptr;
}

void ToggleGroup::TurnOthersOff(const Toggle& on, bool notify) {
    // Works on a copy, because a listener may enable, disable or regroup toggles and so change
    // toggles_ during the loop.
    std::vector<Ref<Toggle>> snapshot = toggles_;
    for (const Ref<Toggle>& r : snapshot) {
        Toggle* t = r.TryGet();
        if (!t || t == &on || !t->isOn) continue;
        t->isOn = false;
        t->ShowState();
        if (notify) t->Notify();
    }
}

// Each toggle that was on notifies, and allowSwitchOff is not consulted.
void ToggleGroup::SetAllOff() {
    std::vector<Ref<Toggle>> snapshot = toggles_;
    for (const Ref<Toggle>& r : snapshot) {
        if (Toggle* t = r.TryGet()) t->SetIsOn(false);
    }
}

}  // namespace harrow
