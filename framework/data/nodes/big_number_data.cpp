/*
 * Builds the two leaves in the constructor, with 0 for both mantissa and power when no default is
 * given.
 */
#include "framework/data/nodes/big_number_data.h"

namespace harrow {

BigNumberData::BigNumberData(int id, std::optional<BigNumberAlpha> defaultValue) : DataGroup(id) {
    mReadable = AddData(std::make_shared<FloatData>(0, defaultValue ? defaultValue->readableValue : 0.0f));
    mPow = AddData(std::make_shared<IntegerData>(1, defaultValue ? defaultValue->pow : 0));
}

}  // namespace harrow
