// Level-scaled attributes of designer definitions (equipment, weapon perks, abilities): a base value from an
// unlock level on, plus a fixed increase for every level above it, with an optional cap on the growth.
// AttributeParse is the record read from the definition tables; AttributeParseExtenstion works on lists of them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace harrow {

// The value at a level: 0 at level 0 and below the unlock level; the cap limits the growth, not the value.
float AttributeLevelValue(float value, float unlock, float increase, float max, int level);
// Nearest integer, a half to the even neighbour.
int AttributeRoundToInt(float value);
// "{0} (<color=#299110>+{1}</color>)" (or "{0} (+{1})" in plain form) with both parts to 2 decimals.
std::string AttributeGainText(float current, float next, bool richText);

struct AttributeParse {
    FIELDS(id, value, unlock, increase, max, values, increases, unlocks, maxes, valueString)

    // An index of 0 or more picks the array entry for a quantity whose own field is 0.
    float GetValue(int level = 1, int valueIndex = -1, int increaseIndex = -1, int unlockIndex = -1,
                   int maxIndex = -1) const;
    int GetIntValue(int level = 1, int valueIndex = -1, int increaseIndex = -1, int unlockIndex = -1,
                    int maxIndex = -1) const;
    bool GetBoolValue(int level = 1, int valueIndex = -1, int increaseIndex = -1, int unlockIndex = -1,
                      int maxIndex = -1) const;
    // The next level's value is reckoned without the indices.
    std::string GetDescription(int level = 1, int nextLevel = 1, int valueIndex = -1, int increaseIndex = -1,
                               int unlockIndex = -1, int maxIndex = -1) const;

    int id = 0;
    float value = 0.0f;
    int unlock = 0;
    float increase = 0.0f;
    float max = 0.0f;
    std::vector<float> values;
    std::vector<float> increases;
    std::vector<float> unlocks;
    std::vector<float> maxes;
    std::string valueString;
};

class AttributeParseExtenstion {
public:
    static const AttributeParse* Find(const std::vector<AttributeParse>& list, int id);
    static float GetValueOf(const std::vector<AttributeParse>& list, int id, int level = 1);
    static std::string LogValues(const std::vector<AttributeParse>& list);
};

}  // namespace harrow
