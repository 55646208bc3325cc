// A level-scaled attribute built in code, the plain-object twin of AttributeParse.
#pragma once

#include <string>

#include "framework/data/attributes/attribute_parse.h"

namespace harrow {

// Holds one attribute's id and four scaling quantities, fixed at construction unless the whole
// object is assigned. Everything scaled goes through GetValue: the integer form rounds its result
// and the boolean form is true from 1 up. Subclasses can replace only the description.
class BaseAttribute {
public:
    BaseAttribute() = default;
    BaseAttribute(int id, float value, int unlock = 0, float increase = 0.0f, float max = 0.0f)
        : mId(id), mUnlock(unlock), mIncrease(increase), mValue(value), mMax(max) {}
    // Takes the record's own fields only; its arrays are not consulted, so a quantity left at 0
    // there stays 0 here.
    explicit BaseAttribute(const AttributeParse& parse)
        : BaseAttribute(parse.id, parse.value, parse.unlock, parse.increase, parse.max) {}
    virtual ~BaseAttribute() = default;

    int id() const { return mId; }
    int unlock() const { return mUnlock; }
    float increase() const { return mIncrease; }
    float value() const { return mValue; }
    float max() const { return mMax; }

    float GetValue(int level = 1) const;
    int GetIntValue(int level = 1) const { return AttributeRoundToInt(GetValue(level)); }
    bool GetBoolValue(int level = 1) const { return GetValue(level) >= 1.0f; }
    // "{0} (+{1})" when the next level gives more, else the current value.
    virtual std::string GetDescription(int level = 1, int nextLevel = 1) const;

private:
    int mId = -1;
    int mUnlock = 0;
    float mIncrease = 0.0f;
    float mValue = 0.0f;
    float mMax = 0.0f;
};

}  // namespace harrow
