/*
 * Moves a group's highlight onto a target rectangle and sets a slider toggle's knob, contents and
 * colour from its state. SetTarget is called from outside with the rectangle to cover and blends
 * both position and size. The slider listens to its own value only while enabled, and its changes
 * and its enabling both end in Refresh, which applies everything without a tween.
 */
#include "framework/ui/widgets/custom_toggles.h"

#include <memory>

#include "engine/animation/tweens/tweens.h"

namespace harrow {

void CustomToggleGroup::SetTarget(Ref<Rectangle> target, float duration) {
    if (!dynamicBackground || !target) return;
    // The tween holds its own reference, so assigning another dynamicBackground does not redirect
    // a slide under way.
    Ref<Rectangle> highlight = dynamicBackground;
    const Vector2 fromPosition = highlight->AnchoredPosition();
    const Vector2 fromSize = highlight->Size();
    if (duration == 0.0f) {
        highlight->SetAnchoredPosition(target->AnchoredPosition());
        highlight->SetSize(target->Size());
        return;
    }
    Tweens::Kill(GetInstanceId());
    auto value = std::make_shared<float>(0.0f);
    Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, duration)
        .SetEase(Ease::OutCubic)
        .SetId(GetInstanceId())
        .SetTarget(*highlight)
        .OnUpdate([=] {
            if (!target) return;
            // The start is fixed but the target is read at each update, so a tab that is still
            // growing or moving is followed. Anchored positions are compared directly, so
            // highlight and target need the same parent and anchors to line up.
            highlight->SetAnchoredPosition(Vector2::Lerp(fromPosition, target->AnchoredPosition(), *value));
            highlight->SetSize(Vector2::Lerp(fromSize, target->Size(), *value));
        })
        .OnComplete([=] {
            if (!target) return;
            highlight->SetAnchoredPosition(target->AnchoredPosition());
            highlight->SetSize(target->Size());
        });
}

void CustomToggleSlider::OnEnable() {
    Toggle::OnEnable();
    valueChanged.Add(this, &CustomToggleSlider::OnValueChanged);
    Refresh();
}

void CustomToggleSlider::OnDisable() {
    Toggle::OnDisable();
    valueChanged.Remove(this, &CustomToggleSlider::OnValueChanged);
}

void CustomToggleSlider::OnValueChanged(bool) {
    Refresh();
}

void CustomToggleSlider::Refresh() {
    const bool on = IsOn();
    if (enableOnOffContent) {
        if (onObject) onObject->SetActive(on);
        if (offObject) offObject->SetActive(!on);
    }
    // The colour belongs to an image on the knob, so without a knob nothing is left to do; the
    // contents above do not depend on it.
    if (!toggleTransform) return;
    toggleTransform->SetAnchoredPosition(on ? onPosition : offPosition);
    if (!enableOnOffColor) return;
    if (auto* image = toggleTransform->GetComponent<Image>()) image->SetColor(on ? onColor : offColor);
}

}  // namespace harrow
