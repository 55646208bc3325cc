// The rarer operations of BigNumberAlpha: remainder, powers, logarithms, capping, random draws and reading a
// number with a unit.
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/text/text.h"
#include "framework/core/debug.h"
#include "framework/core/helpers/misc_helper.h"
#include "framework/core/numbers/big_number_alpha.h"

namespace harrow {

// Multiplies the fraction of the quotient by the divisor: 7 mod 3 takes about 0.333 from 2.333 and
// gives about 1. From 2^23 on a float holds no fraction, so larger quotients give 0.
BigNumberAlpha BigNumberAlpha::Mod(const BigNumberAlpha& divisor) const {
    if (CompareTo(divisor) < 0) return *this;
    BigNumberAlpha quotient = *this;
    quotient.Divide(divisor);
    BigNumberAlpha remainder(quotient.readableValue - std::trunc(quotient.readableValue));
    return remainder.Multiply(divisor);
}

BigNumberAlpha& BigNumberAlpha::Pow(float power) {
    if (power == 0.0f) return *this = One();
    // Zero stays zero for the remaining powers, which also keeps a zero mantissa out of the
    // logarithm below.
    if (readableValue == 0.0f) return *this;
    double sign = 1.0;
    if (readableValue < 0.0f) {
        if (power != std::trunc(power))
            sign = std::nan("");
        else if (std::fmod(power, 2.0f) != 0.0f)
            sign = -1.0;
    }
    // The power is applied to the logarithm of the whole value, so the mantissa cannot overflow on
    // the way. 1000 to the 5th gives exponent 15, split below into power 4 and mantissa 1e11.
    double exponent = (std::log10(std::fabs(static_cast<double>(readableValue))) + pow) * power;
    // Beyond the int range of powers the number stands for an infinite one, which normalising leaves alone.
    if (!std::isfinite(exponent) || exponent > 2e9) {
        readableValue = static_cast<float>(sign * INFINITY);
        pow = 0;
    } else if (exponent < MAX_READ_LENGTH - 1) {
        readableValue = static_cast<float>(sign * std::pow(10.0, exponent));
        pow = 0;
    } else {
        pow = static_cast<int>(std::floor(exponent)) - (MAX_READ_LENGTH - 1);
        readableValue = static_cast<float>(sign * std::pow(10.0, exponent - pow));
    }
    Normalize();
    return *this;
}

float BigNumberAlpha::Lg(float base) const {
    if (base == 1.0f) {
        Debug::LogError("Infinity");
        return 0.0f;
    }
    // The sign is dropped, so -8 and 8 have the same logarithm: to base 2 both give 0.903 / 0.301
    // = 3.
    double lg = std::log10(std::fabs(static_cast<double>(readableValue))) + pow;
    return static_cast<float>(lg / std::log10(static_cast<double>(base)));
}

BigNumberAlpha& BigNumberAlpha::ConvertMaximum(const BigNumberAlpha& maximum) {
    if (CompareTo(maximum) > 0) *this = maximum;
    return *this;
}

BigNumberAlpha BigNumberAlpha::Random(const BigNumberAlpha& a, const BigNumberAlpha& b) {
    const BigNumberAlpha& lo = a.CompareTo(b) <= 0 ? a : b;
    const BigNumberAlpha& hi = a.CompareTo(b) <= 0 ? b : a;
    // For 300 and 100 the span is 3, and the result lies between 0 and 300. When lo is zero,
    // Divide logs an error and the product is 0.
    float span = (hi / lo).readableValue;
    return lo * BigNumberAlpha(harrow::Random::Range(0.0f, span));
}

BigNumberAlpha BigNumberAlphaExtension::ToBigNumber(std::string_view text) {
    std::string number;
    std::string unit;
    MiscHelper::SeparateStringAndNum(text, number, unit);
    float value = 0.0f;
    if (number.empty() || !ParseFloat(number, value)) return BigNumberAlpha::Zero();
    // Trim matters for "1.5 K": with its space, " K" would be taken for a two-letter unit.
    // Trimmed, it gives 1500.
    return BigNumberAlpha(value, Trim(unit));
}

BigNumberAlpha operator%(const BigNumberAlpha& a, const BigNumberAlpha& b) {
    return a.Mod(b);
}

}  // namespace harrow
