/*
 * Stores a number as a float mantissa times a power of ten and does the basic arithmetic,
 * comparison and conversion on that pair. The constructors fill the pair from numbers or text and
 * finish with Normalize, as does arithmetic that changes the value. CompareTo, Multiply and the
 * text output rely on that normal form and on the valueLength it refreshes. Code that writes the
 * public fields directly has to restore both.
 */
#include "framework/core/numbers/big_number_alpha.h"

#include <climits>
#include <cmath>
#include <stdexcept>

#include "engine/core/text/text.h"
#include "framework/core/debug.h"

namespace harrow {
namespace {

float Pow10(int n) {
    return std::pow(10.0f, static_cast<float>(n));
}

int Sign(float v) {
    return v > 0.0f ? 1 : (v < 0.0f ? -1 : 0);
}

}  // namespace

// Floats of this size lie 65536 apart, so the stored value is 999999995904.
const float BigNumberAlpha::MAX_READ_VALUE = 999999999999.0f;

BigNumberAlpha::BigNumberAlpha() {
    Normalize();
}
BigNumberAlpha::BigNumberAlpha(int value) : readableValue(static_cast<float>(value)) {
    Normalize();
}
BigNumberAlpha::BigNumberAlpha(int64_t value) : readableValue(static_cast<float>(value)) {
    Normalize();
}
BigNumberAlpha::BigNumberAlpha(float value) : readableValue(value) {
    Normalize();
}
BigNumberAlpha::BigNumberAlpha(double value) {
    int digits = GetLength(value);
    if (digits > MAX_READ_LENGTH) {
        // The scaling is done in double before narrowing, so values beyond the float range
        // survive: 5e50 has 51 digits and becomes 5e11 with power 39.
        readableValue = static_cast<float>(value / std::pow(10.0, digits - MAX_READ_LENGTH));
        pow = digits - MAX_READ_LENGTH;
    } else {
        readableValue = static_cast<float>(value);
    }
    Normalize();
}
BigNumberAlpha::BigNumberAlpha(float value, int power) : readableValue(value), pow(power) {
    Normalize();
}
BigNumberAlpha::BigNumberAlpha(float value, std::string_view unit)
    : readableValue(value), pow(GetPowFromUnit(ToUpper(unit))) {
    // The unit's power is folded in here: 1.5 with "k" starts as 1.5 and power 3 and ends as 1500
    // and power 0.
    Normalize();
}

BigNumberAlpha::BigNumberAlpha(std::string_view text) {
    if (text.empty()) {
        Normalize();
        return;
    }
    std::string number(text);
    if (size_t e = number.find('E'); e != std::string::npos) {
        // An exponent that cannot be read counts as 0. "1.5E+20" leaves "1.5" and power 20, which
        // Normalize turns into 1.5e11 and power 9.
        if (!ParseInt(number.substr(e + 1), pow)) pow = 0;
        number = number.substr(0, e);
    }
    std::string whole = number.substr(0, number.find('.'));
    // Long whole parts keep their first 12 characters, and each one cut adds 1 to the power: 16
    // digits give power 4. A minus sign takes one of the 12 places. The cut digits are dropped,
    // not rounded.
    if (static_cast<int>(whole.size()) > MAX_READ_LENGTH) {
        if (ParseFloat(whole.substr(0, MAX_READ_LENGTH), readableValue)) {
            pow += static_cast<int>(whole.size()) - MAX_READ_LENGTH;
        } else {
            Debug::LogError("Could not convert value " + whole);
            readableValue = 0.0f;
        }
    } else if (!ParseFloat(number, readableValue)) {
        throw std::invalid_argument("not a number: \"" + std::string(text) + "\"");
    }
    Normalize();
}

// Brings the pair into its single form: a mantissa that is too large moves tens into the power, a
// small one takes them back while the power lasts. A positive power therefore means a filled
// mantissa of about 1e11 or more.
void BigNumberAlpha::Normalize() {
    // An infinite or undefined mantissa cannot be brought into range; it stays as it is.
    if (std::isfinite(readableValue)) {
        while (std::fabs(readableValue) > MAX_READ_VALUE) {
            pow += 1;
            readableValue /= 10.0f;
        }
        while (std::fabs(readableValue) < MAX_READ_VALUE / 10.0f && pow >= 1 && readableValue != 0.0f) {
            readableValue *= 10.0f;
            pow -= 1;
        }
    }
    // A negative power is folded into the mantissa, so 5 with power -2 becomes 0.05 with power 0.
    if (pow < 0) {
        readableValue *= Pow10(pow);
        pow = 0;
    }
    // Zero must have one form, because CompareTo looks at the power before the mantissa and would
    // rank a zero with a power above a plain one.
    if (readableValue == 0.0f) pow = 0;
    UpdateValueLength();
}

// Takes the floor of the base-10 logarithm plus one: 999 gives 3, while 0.5 gives 0 and 0.05 gives
// -1.
int BigNumberAlpha::GetLength(double value) {
    if (value == 0.0 || !std::isfinite(value)) return 1;
    return static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1;
}

void BigNumberAlpha::UpdateValueLength() {
    valueLength = GetLength(readableValue);
}

BigNumberAlpha& BigNumberAlpha::Clear() {
    readableValue = 0.0f;
    pow = 0;
    valueLength = 1;
    return *this;
}

// Aligns both numbers to the larger power before adding: 5e11 with power 2 plus 3e11 with power 0
// adds 3e9 and gives 5.03e11 with power 2. With a wide gap the smaller number is lost in the
// float's precision.
BigNumberAlpha& BigNumberAlpha::Add(const BigNumberAlpha& other) {
    if (other.readableValue == 0.0f) return *this;
    if (readableValue == 0.0f) {
        *this = other;
    } else if (pow == other.pow) {
        readableValue += other.readableValue;
    } else if (pow > other.pow) {
        readableValue += other.readableValue / Pow10(pow - other.pow);
    } else {
        readableValue = readableValue / Pow10(other.pow - pow) + other.readableValue;
        pow = other.pow;
    }
    Normalize();
    return *this;
}

BigNumberAlpha& BigNumberAlpha::Subtract(const BigNumberAlpha& other) {
    // Negating a copy leaves the argument untouched, which also lets a number be subtracted from
    // itself.
    BigNumberAlpha negated = other;
    negated.readableValue = -negated.readableValue;
    return Add(negated);
}

BigNumberAlpha& BigNumberAlpha::Multiply(const BigNumberAlpha& other) {
    if (other.readableValue == 0.0f) return Clear();
    // Both operands are copied because `other` may be this very number, as when squaring.
    BigNumberAlpha a = *this;
    BigNumberAlpha b = other;
    BigNumberAlpha& smaller = a.pow <= b.pow ? a : b;
    // The operand with the smaller power is cut to one leading digit, which keeps the product of
    // the mantissas small. For 0.05 × 200, valueLength -1 gives shift -2, so 5 with power -2 times
    // 200 is 1000 with power -2, folded to 10.
    int shift = smaller.valueLength - 1;
    smaller.readableValue /= Pow10(shift);
    smaller.pow += shift;
    readableValue = a.readableValue * b.readableValue;
    pow = a.pow + b.pow;
    Normalize();
    return *this;
}

BigNumberAlpha& BigNumberAlpha::Divide(const BigNumberAlpha& other) {
    if (readableValue == 0.0f) return *this;
    if (other.readableValue == 0.0f) {
        Debug::LogError("Could not divide to Zero!");
        return *this;
    }
    constexpr float kStep = 100000.0f;
    // Copied before the loop alters this number, so dividing a number by itself works. The loop
    // moves five digits of a large mantissa into the power without changing the value: 6e11 / 2
    // runs as 6e6 / 2 with power 5.
    BigNumberAlpha divisor = other;
    for (BigNumberAlpha* n : {this, &divisor}) {
        if (n->readableValue > MAX_READ_VALUE / kStep) {
            n->readableValue /= kStep;
            n->pow += 5;
        }
    }
    readableValue /= divisor.readableValue;
    pow -= divisor.pow;
    Normalize();
    return *this;
}

int BigNumberAlpha::CompareTo(const BigNumberAlpha& other) const {
    int sign = Sign(readableValue);
    int otherSign = Sign(other.readableValue);
    if (sign != otherSign) return sign < otherSign ? -1 : 1;
    // Comparing powers is enough in normal form: 2e11 with power 1 beats 9e11 with power 0.
    if (pow != other.pow) {
        // Among negative numbers the larger power is the smaller number.
        int byPower = pow > other.pow ? 1 : -1;
        return sign < 0 ? -byPower : byPower;
    }
    if (readableValue == other.readableValue) return 0;
    return readableValue > other.readableValue ? 1 : -1;
}

int BigNumberAlpha::CompareTo(float value) const {
    if (value < readableValue) return 1;
    return CompareTo(BigNumberAlpha(value));
}

BigNumberAlpha BigNumberAlpha::Sqrt() const {
    BigNumberAlpha root = *this;
    // An odd power keeps its last factor of ten in the mantissa, so that nothing is lost by halving it.
    if (root.pow % 2 != 0) {
        // For 4e11 with power 3 this gives 4e12 with power 2; the root is 2e6 with power 1,
        // normalised to 2e7.
        root.readableValue *= 10.0f;
        root.pow -= 1;
    }
    root.readableValue = std::sqrt(root.readableValue);
    root.pow /= 2;
    root.Normalize();
    return root;
}

int BigNumberAlpha::ToInt() const {
    if (pow == 0) {
        if (readableValue <= 2147483648.0f) {
            // Rounds to the nearest whole number, unlike ToLong, which cuts the fraction: 2.7
            // gives 3 here and 2 there.
            float rounded = std::rint(readableValue);
            if (rounded >= 2147483647.0f) return INT_MAX;
            if (rounded <= -2147483648.0f) return INT_MIN;
            return static_cast<int>(rounded);
        }
        Debug::LogError("Value is too big that can not be Integer!");
        return 0;
    }
    int value = 0;
    if (ParseInt(GetString(true), value)) return value;
    Debug::LogError("Value is invalid, can not be Integer! " + GetString(true));
    return INT_MAX;
}

int64_t BigNumberAlpha::ToLong() const {
    if (pow == 0) {
        // 9.223372e18f is 2^63 itself, one past the largest 64-bit value.
        if (readableValue < 9.223372e18f) {
            if (readableValue <= -9.223372e18f) return INT64_MIN;
            return static_cast<int64_t>(std::trunc(readableValue));
        }
        Debug::LogError("Value is too big that can not be Long!");
        return 0;
    }
    int64_t value = 0;
    if (ParseInt64(GetString(true), value)) return value;
    Debug::LogError("Value is invalid, can not be Long! " + GetString(true));
    return INT64_MAX;
}

std::string BigNumberAlpha::GetString(bool pStripDecimal) const {
    if (pow == 0)
        return pStripDecimal ? IntText(static_cast<int64_t>(std::trunc(readableValue))) : FloatText(readableValue);
    // With a power the mantissa is already whole, so pStripDecimal has no effect: 274877906944
    // with power 2 gives "27487790694400".
    return IntText(static_cast<int64_t>(std::rint(readableValue))) + std::string(static_cast<size_t>(pow), '0');
}

}  // namespace harrow
