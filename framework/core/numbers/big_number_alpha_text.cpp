// The display texts of BigNumberAlpha: notation, letter units and their powers.
#include <cmath>

#include "engine/core/text/text.h"
#include "framework/core/numbers/big_number_alpha.h"
#include "framework/core/numbers/math_helper.h"

namespace harrow {
namespace {

float Pow10(int n) {
    return std::pow(10.0f, static_cast<float>(n));
}

}  // namespace

std::string BigNumberAlpha::GetNotationString() const {
    // Without a power, three digits stay before the point: 12345 has length 5 and exponent 2,
    // giving "123.45E+2". With a power one digit stays: 274877906944 with power 2 gives
    // "2.75E+13". Short numbers get no exponent.
    int exponent = pow == 0 ? valueLength - 3 : valueLength - 1;
    if (pow == 0 && valueLength < 4) exponent = 0;
    mNumberBuilder = FloatText(MathHelper::Round(readableValue / Pow10(exponent), 2));
    mPowBuilder = pow == 0 && exponent < 1 ? std::string() : "E+" + std::to_string(exponent + pow);
    return mNumberBuilder + mPowBuilder;
}

std::string BigNumberAlpha::GetKKKUnit() const {
    int digits = pow + valueLength;
    if (digits < 4) return "";
    static const char* kUnits[] = {"K", "M", "B", "T"};
    if (digits < 16) return kUnits[(digits - 4) / 3];
    // From 16 digits on, each letter covers three digits and the 26 letters cover 78, after which
    // the unit grows by one letter: 16 digits give "AA", 19 "BB", 94 "AAA".
    int u = digits - 16;
    char letter = static_cast<char>('A' + (u / 3) % 26);
    return std::string(static_cast<size_t>(u / 78 + 2), letter);
}

std::string BigNumberAlpha::GetKKKString() const {
    int digits = pow + valueLength;
    if (digits < 4) return IntText(static_cast<int64_t>(std::rint(readableValue)));
    // Leaves one to three digits before the point, and the decimals below fill up to three
    // figures: 12345 is divided by 10^3 and shown as "12.3K".
    float shown = readableValue / Pow10(valueLength - 1 - (digits - 1) % 3);
    if (shown != std::trunc(shown)) {
        int decimals = std::fabs(shown) < 10.0f ? 2 : (std::fabs(shown) < 100.0f ? 1 : 0);
        shown = MathHelper::Round(shown, decimals);
    }
    // These buffers are written although the method is const, so one number must not be formatted
    // by two threads at once.
    mNumberBuilder = FloatText(shown);
    mPowBuilder = GetKKKUnit();
    return mNumberBuilder + mPowBuilder;
}

int BigNumberAlpha::GetPowFromUnit(std::string_view unit) {
    if (unit.empty()) return 0;
    if (unit.size() == 1) {
        switch (unit[0]) {
            case 'K':
                return 3;
            case 'M':
                return 6;
            case 'B':
                return 9;
            case 'T':
                return 12;
            default:
                return 0;
        }
    }
    // The inverse of GetKKKUnit for repeated capitals; only the length and first letter count.
    // "AA" gives 156 + 195 - 336 = 15, "BB" 18 and "AAA" 93.
    return 78 * static_cast<int>(unit.size()) + 3 * static_cast<unsigned char>(unit[0]) - 336;
}

BigNumberAlpha operator+(BigNumberAlpha a, const BigNumberAlpha& b) {
    return a.Add(b);
}
BigNumberAlpha operator-(BigNumberAlpha a, const BigNumberAlpha& b) {
    return a.Subtract(b);
}
BigNumberAlpha operator*(BigNumberAlpha a, const BigNumberAlpha& b) {
    return a.Multiply(b);
}
BigNumberAlpha operator/(BigNumberAlpha a, const BigNumberAlpha& b) {
    return a.Divide(b);
}

}  // namespace harrow
