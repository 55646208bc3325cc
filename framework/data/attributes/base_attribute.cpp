/*
 * Scales the attribute through the same formula as the table records and describes it in plain
 * form, showing a gain only when the next level's value is higher.
 */
#include "framework/data/attributes/base_attribute.h"

#include "engine/core/text/text.h"

namespace harrow {

float BaseAttribute::GetValue(int level) const {
    return AttributeLevelValue(mValue, static_cast<float>(mUnlock), mIncrease, mMax, level);
}

std::string BaseAttribute::GetDescription(int level, int nextLevel) const {
    float current = GetValue(level);
    float next = GetValue(nextLevel);
    if (level != nextLevel && next > current) return AttributeGainText(current, next, false);
    return FloatG7(current);
}

}  // namespace harrow
