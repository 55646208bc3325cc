// A large number of the saved tree, kept as a small group of two leaves: the mantissa (child 0, a float stored
// with seven significant digits) and the power of ten (child 1). Each leaf is written only when it changed.
#pragma once

#include <memory>
#include <optional>

#include "framework/core/numbers/big_number_alpha.h"
#include "framework/data/nodes/data_group.h"
#include "framework/data/nodes/value_data.h"

namespace harrow {

class BigNumberData : public DataGroup {
public:
    BigNumberData(int id, std::optional<BigNumberAlpha> defaultValue = std::nullopt);

    // A new number from the two leaves, normalised.
    BigNumberAlpha Value() const { return BigNumberAlpha(mReadable->Value(), mPow->Value()); }
    void Value(const BigNumberAlpha& value) {
        mReadable->Value(value.readableValue);
        mPow->Value(value.pow);
    }

private:
    std::shared_ptr<FloatData> mReadable;
    std::shared_ptr<IntegerData> mPow;
};

}  // namespace harrow
