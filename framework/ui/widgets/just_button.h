// The framework's button: a toolkit button whose press shrinks it and its related rectangles to 95 % about a
// chosen pivot, and which, when disabled, turns grey (or swaps its sprite) and can still pass presses to an
// "inactive" action that tells the player why nothing happens. SimpleButton and SimpleTMPButton add a label found
// below the button on first use. Owned by their scene objects; the grey material is shared by all.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"

namespace harrow {

class JustButton : public Button {
public:
    enum class PivotForScale { Bot = 0, Top = 1, TopLeft = 2, BotLeft = 3, TopRight = 4, BotRight = 5, Center = 6 };

    FIELDS_WITH_BASE(Button, mPivotForFX, mEnabledFX, mImg, mRelatedObjects, mInitialScale, mGreyMatEnabled,
                     mImgSwapEnabled, mImgActive, mImgInactive)

    JustButton() { pressScale = 1.0f; }

    Image* img() const;
    UiMaterial* imgMaterial() const;
    void imgMaterial(UiMaterial* value);
    const std::vector<Ref<Rectangle>>& relatedObjects() const { return mRelatedObjects; }
    Rectangle& rectTransform() const;

    virtual void SetEnable(bool value);
    virtual void SetInactiveStateAction(std::function<void()> action);
    bool Enabled() const { return Component::Enabled() && mActive; }
    void EnableGrey(bool value) { mGreyMatEnabled = value; }
    static UiMaterial* GetGreyMat();
    void RefreshPivot();
    void RefreshPivot(Rectangle* rect);
    // Moves the pivot without moving the rectangle on screen.
    static void SetPivot(Rectangle* rect, Vector2 pivot);

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;

    PivotForScale mPivotForFX = PivotForScale::Bot;
    bool mEnabledFX = true;
    Ref<Image> mImg;
    std::vector<Ref<Rectangle>> mRelatedObjects;
    Vector2 mInitialScale{1, 1};
    bool mGreyMatEnabled = true;
    bool mImgSwapEnabled = false;
    Ref<Sprite> mImgActive;
    Ref<Sprite> mImgInactive;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    bool mActive = true;

private:
    void ScaleAll(float factor);

    static inline Ref<UiMaterial> mGreyMat;
    PivotForScale mPrePivot = PivotForScale::Bot;
    std::function<void()> mInactionStateAction;
};

class SimpleButton : public JustButton {
public:
    FIELDS_WITH_BASE(JustButton, mLabel)

    Text* label();

    Ref<Text> mLabel;

private:
    bool mFindLabel = false;
};

class SimpleTMPButton : public JustButton {
public:
    FIELDS_WITH_BASE(JustButton, mLabelTMP, mFontColorSwap, mFontColorActive, mFontColorInactive)

    Text* labelTMP();
    void SetEnable(bool value) override;

    Ref<Text> mLabelTMP;
    bool mFontColorSwap = false;
    Color mFontColorActive = Color::White();
    Color mFontColorInactive = Color::White();

private:
    bool mFindLabel = false;
};

}  // namespace harrow
