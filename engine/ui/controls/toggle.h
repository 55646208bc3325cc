// An on/off control: a click flips it (within a group, a click on the one that is on keeps it on unless the
// group allows none). `graphic` (a check mark, a highlight) shows while it is on. Setting the state from code
// notifies at once, and only when it changes: `valueChanged` first, then the `onValueChanged` list ("{0}" is
// True or False). Owned by its scene object.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/operations.h"
#include "engine/ui/control.h"

namespace harrow {

class ToggleGroup;

class Toggle : public Control {
public:
    FIELDS_WITH_BASE(Control, isOn, graphic, group, onValueChanged)

    uint32_t PointerKinds() const override { return kPointerClick; }
    void OnPointerClick(const PointerEvent& e) override;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    // Changes the state and its look without notifying anyone; turned on, the rest of its group turns off.
    void SetIsOnWithoutNotify(bool value);
    void Flip() { SetIsOn(!isOn); }
    void SetGroup(ToggleGroup* value);

    bool isOn = false;
    Ref<Component> graphic;
    Ref<ToggleGroup> group;
    OperationList onValueChanged;

    Event<bool> valueChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void ShowState();
    void Notify();
};

// Keeps at most one of its toggles on. When one turns on, the one that was on turns off and is told first, so a
// highlight that follows the notifications ends on the new toggle.
class ToggleGroup : public Component {
public:
    FIELDS(allowSwitchOff)

    bool AnyOn() const;
    Toggle* FirstOn() const;
    void SetAllOff();
    const std::vector<Ref<Toggle>>& Toggles() const { return toggles_; }

    bool allowSwitchOff = false;

private:
    friend class Toggle;
    void Register(Toggle& t);
    void Unregister(Toggle& t);
    // Turns the others off, notifying each when asked, before `on` is turned on.
    void TurnOthersOff(const Toggle& on, bool notify);

    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace harrow
