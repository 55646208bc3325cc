// The three-layer bar of a stat row: the current value, the value after the next upgrade and the ceiling at the
// rarity's last level, each as a fraction of a full value, with the value written over it. New fills glide in
// over a third of a second. Owned by its scene object.
#pragma once

#include "engine/math/vector.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"

namespace harrow {

class UpgradeProgressBar : public Component {
public:
    enum class FillDirection { Left = 0, Right = 1 };

    FIELDS(imgBackground, imgProgressValueCur, imgProgressValueNext, imgProgressValueCeil, txtValue, fillByBarWidth,
           fillByBarWidthDirection, minFillRatio, maxFillRatio, isTimeCountdown, isPercent, m_WidthOffset)

    static constexpr float TWEEN_SECONDS = 0.333f;

    void Set(float full, float value, float ceiling, float next);
    float Value() const { return m_Value; }
    float NextValue() const { return m_NextValue; }
    float CeilValue() const { return m_CeilValue; }
    float Full() const { return m_Max; }
    void SetValue(float value);
    void SetNextValue(float value);
    void SetCeilValue(float value);
    void SetFull(float value);
    void FillBar(float value, float ceiling, float next);
    void FillBarWithTween(float value, float ceiling, float next);
    Vector2 BarSize() const;
    void Active(bool shown);
    void Validate();
    bool Tweening() const { return tweening; }
    // The fills last applied to the current, next and ceiling layers (-1 before the first).
    float FillValue() const { return m_FillValue; }
    float FillNextValue() const { return m_FillNextValue; }
    float FillCeilValue() const { return m_FillCeilValue; }

    Ref<Image> imgBackground;
    Ref<Image> imgProgressValueCur;
    Ref<Image> imgProgressValueNext;
    Ref<Image> imgProgressValueCeil;
    Ref<Text> txtValue;
    bool fillByBarWidth = false;
    FillDirection fillByBarWidthDirection = FillDirection::Left;
    float minFillRatio = 0.0f;
    float maxFillRatio = 1.0f;
    bool isTimeCountdown = false;
    bool isPercent = false;
    // Pixels taken off the background's width when filling by width.
    float m_WidthOffset = 0.0f;

protected:
    void OnDestroy() override;

private:
    void Refill();
    float Map(float fraction) const;
    void ApplyFill(const Ref<Image>& layer, float& applied, float fill);
    void WriteValue();

    bool tweening = false;
    float m_Value = 0.0f;
    float m_NextValue = 0.0f;
    float m_CeilValue = 0.0f;
    float m_Max = 0.0f;
    float m_FillValue = -1.0f;
    float m_FillNextValue = -1.0f;
    float m_FillCeilValue = -1.0f;
    Vector2 m_BackgroundSize;
};

}  // namespace harrow
