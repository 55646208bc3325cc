// A progress bar with a value text ("3/8", a percentage or the time left) and a rank text. The fill is the
// fill image's fill amount, or the fill rectangle's width against the background. Value, Max and Rank start at
// -1, which leaves the fill alone and hides the texts. Owned by its scene object.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text/text.h"

namespace harrow {

class ProgressBar : public Component {
public:
    enum class FillDirection { Left = 0, Right = 1 };

    FIELDS(imgBackground, imgProgressValue, txtProgessValue, txtRank, fillByBarWidth, fillByBarWidthDirection,
           minFillRatio, maxFillRatio, isTimeCountdown, isPercent, mWidthOffset)

    virtual float FillAmount() const { return mFill; }
    // Scaled by maxFillRatio; a fill above 0 shows at least minFillRatio.
    virtual void FillAmount(float value);
    void FillBar(float value);
    virtual float Value() const { return mValue; }
    virtual void Value(float value);
    virtual float Max() const { return mMax; }
    virtual void Max(float value);
    virtual int Rank() const { return mRank; }
    virtual void Rank(int value);
    Vector2 BarSize() const;
    virtual void Active(bool value);
    virtual void SetProgressDisplay();
    virtual void SetRankDisplay();
    // Designer aid: finds missing images and the value text, then shows Value / Max.
    void Validate();

    Ref<Image> imgBackground;
    Ref<Image> imgProgressValue;
    Ref<Text> txtProgessValue;
    Ref<Text> txtRank;
    bool fillByBarWidth = false;
    FillDirection fillByBarWidthDirection = FillDirection::Left;
    float minFillRatio = 0.0f;
    float maxFillRatio = 1.0f;
    bool isTimeCountdown = false;
    bool isPercent = false;
    float mWidthOffset = 0.0f;

private:
    Rectangle* FillRect();

    float mValue = -1.0f;
    float mMax = -1.0f;
    int mRank = -1;
    Vector2 mBackgroundSize;
    Ref<Rectangle> mRectProgressValue;
    float mFill = 0.0f;
};

}  // namespace harrow
