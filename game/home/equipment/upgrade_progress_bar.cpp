/*
 * Turns a stat's numbers into three image fills and glides them to their new places. Set and the
 * single setters store raw values, Refill divides them by the full value, Map fits the fractions
 * into the bar's fill range, and one tween per bar moves the layers. The tween carries the bar's
 * instance id, so a new fill or the bar's destruction can stop it. The fills last applied are
 * remembered, which lets an interrupted glide go on from where it stood.
 */
#include "game/home/equipment/upgrade_progress_bar.h"

#include <algorithm>

#include "engine/animation/tweens/tweens.h"
#include "engine/core/text/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/rectangle.h"
#include "framework/core/numbers/math_helper.h"

namespace harrow {
namespace {

constexpr int kValueDecimals = 1;

// Null when the image is missing or its transform is not a Rectangle.
Rectangle* RectOf(const Ref<Image>& image) {
    return image ? dynamic_cast<Rectangle*>(&image->GetTransform()) : nullptr;
}

}  // namespace

void UpgradeProgressBar::OnDestroy() {
    Tweens::Kill(GetInstanceId());
}

// Stores all four numbers before one refill; the single setters would each restart the glide.
void UpgradeProgressBar::Set(float full, float value, float ceiling, float next) {
    m_Max = full;
    m_Value = value;
    m_CeilValue = ceiling;
    m_NextValue = next;
    Refill();
}

void UpgradeProgressBar::Refill() {
    if (m_Max > 0.0f) {
        FillBar(m_Value / m_Max, m_CeilValue / m_Max, m_NextValue / m_Max);
    } else {
        // A full value of 0 or less empties the bar instead of dividing by it.
        FillBar(0.0f, 0.0f, 0.0f);
    }
}

void UpgradeProgressBar::SetValue(float value) {
    // An unchanged value returns early, so a running glide is not restarted.
    if (value == m_Value) return;
    m_Value = value;
    Refill();
}

void UpgradeProgressBar::SetNextValue(float value) {
    if (value == m_NextValue) return;
    m_NextValue = value;
    Refill();
}

void UpgradeProgressBar::SetCeilValue(float value) {
    if (value == m_CeilValue) return;
    m_CeilValue = value;
    Refill();
}

void UpgradeProgressBar::SetFull(float value) {
    if (value == m_Max) return;
    m_Max = value;
    Refill();
}

// With ratios 0.1 and 0.9, a fraction of 0.25 maps to 0.3, and 1.5 is capped to 0.9. There is no
// lower cap.
float UpgradeProgressBar::Map(float fraction) const {
    return minFillRatio + std::min(fraction, 1.0f) * (maxFillRatio - minFillRatio);
}

void UpgradeProgressBar::FillBar(float value, float ceiling, float next) {
    // The game always runs: every new fill glides in.
    FillBarWithTween(Map(value), Map(ceiling), Map(next));
}

Vector2 UpgradeProgressBar::BarSize() const {
    Rectangle* background = RectOf(imgBackground);
    if (!background) return {};
    return {background->Size().x - m_WidthOffset, background->Size().y};
}

void UpgradeProgressBar::ApplyFill(const Ref<Image>& layer, float& applied, float fill) {
    if (!layer) return;
    if (fillByBarWidth) {
        // The remembered fill starts at -1, so a first fill of 0 still differs and sets the width.
        if (Rectangle* r = RectOf(layer); r && fill != applied) r->SetWidth(fill * m_BackgroundSize.x);
    } else {
        layer->SetFillAmount(fill);
    }
    applied = fill;
}

void UpgradeProgressBar::FillBarWithTween(float value, float ceiling, float next) {
    // Measured again for each fill, since the background may have changed size.
    if (fillByBarWidth) m_BackgroundSize = BarSize();
    // Two glides at once would write the same layers against each other.
    Tweens::Kill(GetInstanceId());
    // The glide starts from the fills reached so far; a first fill starts from empty.
    float fromValue = std::max(m_FillValue, 0.0f);
    float fromCeil = std::max(m_FillCeilValue, 0.0f);
    float fromNext = std::max(m_FillNextValue, 0.0f);
    // The text shows the new value at once; just the layers glide.
    WriteValue();
    // Shared by the tween's callbacks, which run after this function has returned.
    auto factor = std::make_shared<float>(0.0f);
    Ref<UpgradeProgressBar> self(this);
    Tweens::To([factor] { return *factor; }, [factor](float f) { *factor = f; }, 1.0f, TWEEN_SECONDS)
        .SetId(GetInstanceId())
        .SetTarget(*this)
        .OnUpdate([self, factor, fromValue, fromCeil, fromNext, value, ceiling, next] {
            UpgradeProgressBar* bar = self.TryGet();
            if (!bar) return;
            bar->tweening = true;
            float f = *factor;
            // Halfway from 0.2 to 0.6 the fill is 0.4.
            bar->ApplyFill(bar->imgProgressValueCur, bar->m_FillValue, fromValue + (value - fromValue) * f);
            bar->ApplyFill(bar->imgProgressValueCeil, bar->m_FillCeilValue, fromCeil + (ceiling - fromCeil) * f);
            bar->ApplyFill(bar->imgProgressValueNext, bar->m_FillNextValue, fromNext + (next - fromNext) * f);
        })
        .OnComplete([self, value, ceiling, next] {
            UpgradeProgressBar* bar = self.TryGet();
            if (!bar) return;
            bar->tweening = false;
            // Writes the exact targets, whatever the last update reached.
            bar->ApplyFill(bar->imgProgressValueCur, bar->m_FillValue, value);
            bar->ApplyFill(bar->imgProgressValueCeil, bar->m_FillCeilValue, ceiling);
            bar->ApplyFill(bar->imgProgressValueNext, bar->m_FillNextValue, next);
        });
}

void UpgradeProgressBar::WriteValue() {
    if (!txtValue) return;
    float value = MathHelper::Round(m_Value, kValueDecimals);
    // A stat at its ceiling shows one number, as in "12.3"; below it the text reads "12.3/20".
    if (m_Value == m_CeilValue) {
        txtValue->SetText(Format("{0}", FloatG7(value)));
    } else {
        txtValue->SetText(Format("{0}/{1}", FloatG7(value), FloatG7(MathHelper::Round(m_CeilValue, kValueDecimals))));
    }
}

void UpgradeProgressBar::Active(bool shown) {
    for (const Ref<Image>* layer : {&imgBackground, &imgProgressValueCur, &imgProgressValueNext, &imgProgressValueCeil})
        if (*layer) (*layer)->Owner().SetActive(shown);
}

void UpgradeProgressBar::Validate() {
    if (!imgBackground || !imgProgressValueCur) {
        std::vector<Image*> images = Owner().GetComponentsInChildren<Image>();
        if (!imgBackground && !images.empty()) imgBackground = images[0];
        if (!imgProgressValueCur && images.size() > 1) imgProgressValueCur = images[1];
    }
    // The reverse of Map: with ratios 0 and 1 and a full value of 20, a fill of 0.25 gives 5.
    // Equal ratios cannot be reversed and give 0.
    auto back = [this](float fill) {
        float span = maxFillRatio - minFillRatio;
        return span != 0.0f ? (std::max(fill, 0.0f) - minFillRatio) / span * m_Max : 0.0f;
    };
    Set(m_Max, back(m_FillValue), back(m_FillCeilValue), back(m_FillNextValue));
}

}  // namespace harrow
