/*
 * Computes attribute values for a level and formats them for display. The record's GetValue first
 * settles the four quantities from its fields or arrays, then leaves the arithmetic to
 * AttributeLevelValue; the integer, boolean and description forms all build on that result. The
 * list helpers search or print plain vectors of records.
 */
#include "framework/data/attributes/attribute_parse.h"

#include "engine/core/text/text.h"
#include "engine/math/mathf.h"
#include "framework/core/numbers/math_helper.h"

namespace harrow {

namespace {

// The table's array entry replaces a zero field; an index past the array leaves the field as it is.
float Pick(float field, const std::vector<float>& alternatives, int index) {
    // With a field of 0 and alternatives {5, 8}, index 1 gives 8; a field of 3 stays 3 whatever
    // the index.
    if (index < 0 || field != 0.0f || index >= static_cast<int>(alternatives.size())) return field;
    return alternatives[static_cast<size_t>(index)];
}

}  // namespace

float AttributeLevelValue(float value, float unlock, float increase, float max, int level) {
    if (level == 0) return 0.0f;
    if (unlock > static_cast<float>(level)) return 0.0f;
    // Growth counts from the unlock level, or from level 1 when there is none. With value 10,
    // increase 2 and level 5, unlock 3 gives 10 + 2 * 2 = 14 and unlock 0 gives 10 + 2 * 4 = 18.
    float gained = unlock > 0.0f ? static_cast<float>(level) - unlock : static_cast<float>(level - 1);
    float growth = increase * gained;
    // A max of 0 or less means no cap. In the unlock 3 example, a max of 3 cuts the growth from 4
    // to 3 and gives 13.
    if (max > 0.0f && growth > max) growth = max;
    return value + growth;
}

int AttributeRoundToInt(float value) {
    return Mathf::RoundToInt(value);
}

std::string AttributeGainText(float current, float next, bool richText) {
    std::string now = FloatG7(MathHelper::Round(current, 2));
    // The difference is taken before rounding, so the two parts need not add up to the rounded
    // next value: 1.004 to 1.008 shows 1 and +0.
    std::string gain = FloatG7(MathHelper::Round(next - current, 2));
    return richText ? Format("{0} (<color=#299110>+{1}</color>)", now, gain) : Format("{0} (+{1})", now, gain);
}

float AttributeParse::GetValue(int level, int valueIndex, int increaseIndex, int unlockIndex, int maxIndex) const {
    float v = Pick(value, values, valueIndex);
    float u = Pick(static_cast<float>(unlock), unlocks, unlockIndex);
    float inc = Pick(increase, increases, increaseIndex);
    float cap = Pick(max, maxes, maxIndex);
    return AttributeLevelValue(v, u, inc, cap, level);
}

int AttributeParse::GetIntValue(int level, int valueIndex, int increaseIndex, int unlockIndex, int maxIndex) const {
    return AttributeRoundToInt(GetValue(level, valueIndex, increaseIndex, unlockIndex, maxIndex));
}

bool AttributeParse::GetBoolValue(int level, int valueIndex, int increaseIndex, int unlockIndex, int maxIndex) const {
    return GetValue(level, valueIndex, increaseIndex, unlockIndex, maxIndex) >= 1.0f;
}

std::string AttributeParse::GetDescription(int level, int nextLevel, int valueIndex, int increaseIndex, int unlockIndex,
                                           int maxIndex) const {
    float current = GetValue(level, valueIndex, increaseIndex, unlockIndex, maxIndex);
    float next = GetValue(nextLevel);
    if (level != nextLevel && current != next) return AttributeGainText(current, next, true);
    return FloatG7(current);
}

// The first match wins. The pointer leads into the caller's list and is good only until that list
// is changed or destroyed.
const AttributeParse* AttributeParseExtenstion::Find(const std::vector<AttributeParse>& list, int id) {
    for (const AttributeParse& a : list) {
        if (a.id == id) return &a;
    }
    return nullptr;
}

float AttributeParseExtenstion::GetValueOf(const std::vector<AttributeParse>& list, int id, int level) {
    const AttributeParse* found = Find(list, id);
    // A missing id gives 0, the same as an attribute still below its unlock level.
    return found ? found->GetValue(level) : 0.0f;
}

std::string AttributeParseExtenstion::LogValues(const std::vector<AttributeParse>& list) {
    std::vector<std::string> lines;
    for (const AttributeParse& a : list) {
        lines.push_back(Format("Id:{0}, Value:{1}, Increase:{2}, Max:{3}", a.id, FloatG7(a.value), FloatG7(a.increase),
                               FloatG7(a.max)));
    }
    return Join("\n", lines);
}

}  // namespace harrow
