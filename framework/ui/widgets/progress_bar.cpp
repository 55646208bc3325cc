/*
 * Turns a value, a maximum and a rank into a drawn bar and its two texts. The Value and Max
 * setters store their number, pass the ratio to FillAmount, which scales it and hands it to
 * FillBar for drawing, and then have SetProgressDisplay rewrite the text. Either setter may come
 * first, because the one that completes a positive maximum draws the fill.
 */
#include "framework/ui/widgets/progress_bar.h"

#include <algorithm>

#include "engine/core/text/text.h"
#include "engine/math/mathf.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/rectangle.h"
#include "framework/core/helpers/component_extension.h"
#include "framework/core/time/time_helper.h"

namespace harrow {

// Looks the rectangle up on first use and keeps it, so an image assigned later is still found.
Rectangle* ProgressBar::FillRect() {
    if (!mRectProgressValue && imgProgressValue) mRectProgressValue = &imgProgressValue->Rect();
    return mRectProgressValue.TryGet();
}

void ProgressBar::FillAmount(float value) {
    float f = maxFillRatio * value;
    // The minimum is applied after scaling, and an empty bar stays empty: with maxFillRatio 0.8
    // and minFillRatio 0.1, a value of 0.05 gives 0.04 and is raised to 0.1, while 0 stays 0.
    if (f > 0.0f) f = std::max(f, minFillRatio);
    mFill = f;
    FillBar(f);
}

void ProgressBar::FillBar(float value) {
    if (!fillByBarWidth) {
        if (imgProgressValue) imgProgressValue->SetFillAmount(value);
        return;
    }
    Rectangle* fill = FillRect();
    if (!fill || !imgBackground) return;
    // Measured again on each call, so a resized background counts from the next fill on. Only the
    // width changes; the fill keeps its own height.
    mBackgroundSize = BarSize();
    fill->SetSizeDelta({mBackgroundSize.x * value, fill->SizeDelta().y});
}

void ProgressBar::Value(float value) {
    if (value == mValue) return;
    mValue = value;
    // Without a positive maximum the value is only stored. Value(3) followed by Max(8) draws 0.375
    // from within Max.
    if (mMax > 0.0f) FillAmount(mValue / mMax);
    SetProgressDisplay();
}

void ProgressBar::Max(float value) {
    if (value == mMax) return;
    mMax = value;
    FillAmount(mMax <= 0.0f ? 0.0f : mValue / mMax);
    SetProgressDisplay();
}

void ProgressBar::Rank(int value) {
    if (value != mRank) {
        mRank = value;
        SetRankDisplay();
    }
    // Stands outside the change test, so setting the same rank again still restores the text's
    // visibility.
    if (txtRank) txtRank->SetEnabled(mRank >= 0);
}

Vector2 ProgressBar::BarSize() const {
    if (!imgBackground) return {};
    const Vector2 size = imgBackground->Rect().Size();
    return {size.x - mWidthOffset, size.y};
}

void ProgressBar::Active(bool value) {
    ComponentExtension::SetActive(imgBackground, value);
    ComponentExtension::SetActive(imgProgressValue, value);
    if (txtProgessValue) ComponentExtension::SetActive(txtProgessValue, value);
    if (txtRank) txtRank->Owner().SetActive(value);
}

void ProgressBar::SetProgressDisplay() {
    if (!txtProgessValue) return;
    // A maximum of 0 shows the text, but the percent and countdown forms then keep their old
    // wording, since they write only above 0.
    txtProgessValue->SetEnabled(mMax >= 0.0f);
    if (isPercent) {
        if (mMax > 0.0f) txtProgessValue->SetText(Format("{0}%", Mathf::RoundToInt(mValue / mMax * 100.0f)));
    } else if (isTimeCountdown) {
        // Counts down: a value of 10 against a maximum of 60 shows 50 seconds left.
        if (mMax > 0.0f) txtProgessValue->SetText(TimeHelper::FormatHHMMss(mMax - mValue, false));
    } else if (mMax >= 0.0f) {
        txtProgessValue->SetText(FloatText(mValue) + "/" + FloatText(mMax));
    }
}

void ProgressBar::SetRankDisplay() {
    if (txtRank) txtRank->SetText(Format("{0}", mRank));
}

void ProgressBar::Validate() {
    if (!imgBackground || !imgProgressValue) {
        std::vector<Image*> images = Owner().GetComponentsInChildren<Image>(false);
        // Both references are replaced together, even if one was set, and the order of the
        // children decides: the first image is the background, the second the fill.
        if (images.size() >= 2) {
            imgBackground = images[0];
            imgProgressValue = images[1];
        }
    }
    if (!txtProgessValue && imgProgressValue) {
        txtProgessValue = imgProgressValue->Owner().GetComponentInChildren<Text>(false);
    }
    FillAmount(Value() / Max());
}

}  // namespace harrow
