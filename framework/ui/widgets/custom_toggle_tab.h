// A tab of a tab bar: a toggle that shows one set of contents while on and another while off, and switches its
// sprite, size, colours and font size, by a tween when a tween time is set. With a CustomToggleGroup it slides
// the group's highlight onto itself. A locked tab keeps its state and reports the press instead. The tab's
// tween carries its instance id. Owned by its scene object.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "framework/ui/widgets/custom_toggles.h"

namespace harrow {

class CustomToggleTab : public Toggle {
public:
    FIELDS_WITH_BASE(Toggle, imgBackground, txtLabel, contentsInActive, contentsInDeactive, additionalLabels,
                     enableBgSpriteSwitch, sptActiveBackground, sptInactiveBackground, enableBgColorSwitch,
                     colorActiveBackground, colorInactiveBackground, enableTextColorSwitch, colorActiveText,
                     colorInactiveText, enableSizeSwitch, sizeActive, sizeDeactive, enableFontSizeSwitch,
                     fontSizeActive, fontSizeInactive, tweenTime, isLocked)

    void OnPointerClick(const PointerEvent& e) override;
    // Applies the look of the current state at once, and records it as the state shown.
    void Refresh();
    void RefreshByTween();

    Ref<Image> imgBackground;
    Ref<Text> txtLabel;
    std::vector<Ref<Rectangle>> contentsInActive;
    std::vector<Ref<Rectangle>> contentsInDeactive;
    std::vector<Ref<Text>> additionalLabels;
    bool enableBgSpriteSwitch = false;
    Ref<Sprite> sptActiveBackground;
    Ref<Sprite> sptInactiveBackground;
    bool enableBgColorSwitch = false;
    Color colorActiveBackground;
    Color colorInactiveBackground;
    bool enableTextColorSwitch = false;
    Color colorActiveText;
    Color colorInactiveText;
    bool enableSizeSwitch = false;
    Vector2 sizeActive;
    Vector2 sizeDeactive;
    bool enableFontSizeSwitch = false;
    float fontSizeActive = 0.0f;
    float fontSizeInactive = 0.0f;
    float tweenTime = 0.5f;
    bool isLocked = false;
    std::function<void()> OnClickOnLock;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnValueChanged(bool value);
    void ShowContents(bool on);
    void ApplyLabels(Color color, bool setColor, float size, bool setSize);
    void TweenLook(bool on);

    Ref<CustomToggleGroup> mCustomToggleGroup;
    bool mIsOn = false;
};

}  // namespace harrow
