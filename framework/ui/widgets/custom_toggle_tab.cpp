/*
 * Turns the state of a toggle into a look. While the tab is enabled, a value change reaches
 * OnValueChanged, which hands over to Refresh for an immediate switch or to RefreshByTween for a
 * gradual one. Both swap the contents and the sprite at once; TweenLook blends the size, colours
 * and font size. mIsOn holds the state last shown, which is how RefreshByTween recognises a
 * repeat.
 */
#include "framework/ui/widgets/custom_toggle_tab.h"

#include <memory>

#include "engine/animation/tweens/tweens.h"
#include "engine/math/mathf.h"
#include "engine/scene/scene_object.h"
#include "framework/core/helpers/misc_extension.h"

namespace harrow {
namespace {

Rectangle& Own(const Component& c) {
    // The cast is to a reference, so a tab whose transform is not a Rectangle throws std::bad_cast
    // here.
    return dynamic_cast<Rectangle&>(c.GetTransform());
}

}  // namespace

void CustomToggleTab::Start() {
    Toggle::Start();
    // Stays empty for a tab without a group, so each use tests it first.
    mCustomToggleGroup = Ref<CustomToggleGroup>::From(group);
    mIsOn = IsOn();
}

void CustomToggleTab::OnEnable() {
    Toggle::OnEnable();
    valueChanged.Add(this, &CustomToggleTab::OnValueChanged);
    // Changes made while the tab was disabled had no listener, so the look is brought up to date
    // here.
    Refresh();
}

void CustomToggleTab::OnDisable() {
    Toggle::OnDisable();
    valueChanged.Remove(this, &CustomToggleTab::OnValueChanged);
}

void CustomToggleTab::OnPointerClick(const PointerEvent& e) {
    // Returning before the base class sees the click is what keeps the state of a locked tab
    // unchanged.
    if (isLocked) {
        MiscExtension::Raise(OnClickOnLock);
        return;
    }
    Toggle::OnPointerClick(e);
}

// The argument is ignored; both paths read IsOn() themselves.
void CustomToggleTab::OnValueChanged(bool) {
    if (tweenTime <= 0.0f) {
        Refresh();
    } else {
        RefreshByTween();
    }
}

void CustomToggleTab::ShowContents(bool on) {
    for (const Ref<Rectangle>& r : contentsInActive) {
        if (r) r->Owner().SetActive(on);
    }
    // This list comes second, so an object that stands in both lists ends up active while the tab
    // is off.
    for (const Ref<Rectangle>& r : contentsInDeactive) {
        if (r) r->Owner().SetActive(!on);
    }
}

// The flags let one call change colour, size, both or neither, so callers can pass values for a
// switch that is not enabled. Empty references are skipped.
void CustomToggleTab::ApplyLabels(Color color, bool setColor, float size, bool setSize) {
    auto apply = [&](Text& t) {
        if (setColor) t.SetColor(color);
        if (setSize) t.SetFontSize(size);
    };
    if (txtLabel) apply(*txtLabel);
    for (const Ref<Text>& t : additionalLabels) {
        if (t) apply(*t);
    }
}

void CustomToggleTab::Refresh() {
    const bool on = IsOn();
    // A change made while disabled reaches here without a transition; recording it keeps the next change from
    // being taken for no change.
    mIsOn = on;
    ShowContents(on);
    if (enableBgSpriteSwitch && imgBackground) {
        imgBackground->SetSprite((on ? sptActiveBackground : sptInactiveBackground).TryGet());
    }
    if (enableSizeSwitch) Own(*this).SetSize(on ? sizeActive : sizeDeactive);
    if (enableBgColorSwitch && imgBackground) {
        imgBackground->SetColor(on ? colorActiveBackground : colorInactiveBackground);
    }
    ApplyLabels(on ? colorActiveText : colorInactiveText, enableTextColorSwitch, on ? fontSizeActive : fontSizeInactive,
                enableFontSizeSwitch);
    // An inactive tab must not ask for the highlight here, or enabling it would pull the highlight
    // away from the chosen one.
    if (mCustomToggleGroup && on) mCustomToggleGroup->SetTarget(Ref<Rectangle>(Own(*this)), tweenTime);
}

void CustomToggleTab::RefreshByTween() {
    const bool on = IsOn();
    if (on == mIsOn) return;
    mIsOn = on;
    ShowContents(on);
    if (enableBgSpriteSwitch && imgBackground) {
        Tweens::Kill(*imgBackground);
        imgBackground->SetSprite((on ? sptActiveBackground : sptInactiveBackground).TryGet());
    }
    if (!enableSizeSwitch && !enableTextColorSwitch && !enableBgColorSwitch && !enableFontSizeSwitch) return;
    TweenLook(on);
    if (mCustomToggleGroup) mCustomToggleGroup->SetTarget(Ref<Rectangle>(Own(*this)), tweenTime);
}

void CustomToggleTab::TweenLook(bool on) {
    Ref<CustomToggleTab> self(this);
    auto value = std::make_shared<float>(0.0f);
    // Gives the pair (from, to). With sizeActive 120 and sizeDeactive 100, switching on gives
    // (100, 120) and switching off (120, 100). The start is the opposite state's setting, not the
    // look at this moment.
    auto pick = [on](auto active, auto inactive) { return std::pair{on ? inactive : active, on ? active : inactive}; };
    const auto size = pick(sizeActive, sizeDeactive);
    const auto text = pick(colorActiveText, colorInactiveText);
    const auto back = pick(colorActiveBackground, colorInactiveBackground);
    const auto font = pick(fontSizeActive, fontSizeInactive);
    // A tween still running for the other direction would write the same properties, so it has to
    // go before the new one starts.
    Tweens::Kill(GetInstanceId());
    Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, tweenTime)
        .SetEase(Ease::OutCubic)
        .SetId(GetInstanceId())
        .SetTarget(*this)
        .OnUpdate([=] {
            // OutCubic is fast at first: at half the time t is 0.875, so a size going from 100 to
            // 120 already stands at 117.5. The end values were copied at the start, while the
            // enable flags are read afresh through self.
            const float t = *value;
            if (self->enableSizeSwitch) Own(*self).SetSize(Vector2::Lerp(size.first, size.second, t));
            if (self->enableBgColorSwitch && self->imgBackground) {
                self->imgBackground->SetColor(Color::Lerp(back.first, back.second, t));
            }
            self->ApplyLabels(Color::Lerp(text.first, text.second, t), self->enableTextColorSwitch,
                              Mathf::Lerp(font.first, font.second, t), self->enableFontSizeSwitch);
        })
        .OnComplete([self] {
            // The state and the settings are read again instead of using the captured ones, so the
            // final look fits the tab as it is now, even if it changed while no listener was
            // attached.
            const bool now = self->IsOn();
            if (self->enableSizeSwitch) Own(*self).SetSize(now ? self->sizeActive : self->sizeDeactive);
            if (self->enableBgColorSwitch && self->imgBackground) {
                self->imgBackground->SetColor(now ? self->colorActiveBackground : self->colorInactiveBackground);
            }
            self->ApplyLabels(now ? self->colorActiveText : self->colorInactiveText, self->enableTextColorSwitch,
                              now ? self->fontSizeActive : self->fontSizeInactive, self->enableFontSizeSwitch);
        });
}

}  // namespace harrow
