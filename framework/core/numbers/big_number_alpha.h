// A large number with letter units ("1.23K", "4.5AA"): a single-precision mantissa times a power of ten, kept
// normalised so that the mantissa holds up to twelve digits and the power is never negative. Arithmetic changes
// the receiving number and returns it; the operators work on a copy. A value, owned by whoever holds it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace harrow {

class BigNumberAlpha {
public:
    static constexpr int MAX_READ_LENGTH = 12;
    // "999999999999" as a float.
    static const float MAX_READ_VALUE;

    BigNumberAlpha();
    BigNumberAlpha(int value);
    BigNumberAlpha(int64_t value);
    BigNumberAlpha(float value);
    BigNumberAlpha(double value);
    BigNumberAlpha(float value, int power);
    BigNumberAlpha(float value, std::string_view unit);
    // "1234", "1.5E+20", a long digit string; throws std::invalid_argument for a text that is not a number.
    explicit BigNumberAlpha(std::string_view text);

    static BigNumberAlpha Zero() { return BigNumberAlpha(0); }
    static BigNumberAlpha One() { return BigNumberAlpha(1); }
    static BigNumberAlpha Two() { return BigNumberAlpha(2); }
    static BigNumberAlpha Ten() { return BigNumberAlpha(10); }
    static BigNumberAlpha OneHundred() { return BigNumberAlpha(100); }
    static BigNumberAlpha Create(std::string_view text) { return BigNumberAlpha(text); }
    // The value in units of "AA" (10^15).
    static BigNumberAlpha AA(int value) { return BigNumberAlpha(static_cast<float>(value), "AA"); }

    BigNumberAlpha& Clear();
    BigNumberAlpha& Add(const BigNumberAlpha& other);
    BigNumberAlpha& Subtract(const BigNumberAlpha& other);
    BigNumberAlpha& Multiply(const BigNumberAlpha& other);
    // Division by zero is logged and changes nothing.
    BigNumberAlpha& Divide(const BigNumberAlpha& other);
    // What is left of this number after taking out whole multiples of the divisor, within the mantissa's
    // precision; a number below the divisor is its own remainder.
    BigNumberAlpha Mod(const BigNumberAlpha& divisor) const;
    // This number raised to the power, in place; a negative number to a fractional power is not a number.
    BigNumberAlpha& Pow(float power);
    static BigNumberAlpha Pow(const BigNumberAlpha& value, float power) { return BigNumberAlpha(value).Pow(power); }
    static BigNumberAlpha Pow(float value, float power) { return BigNumberAlpha(value).Pow(power); }
    // The logarithm to the base; base 1 is logged as "Infinity" and gives 0.
    float Lg(float base) const;
    // Caps this number at the maximum: a larger one takes the maximum's value. Returns this number.
    BigNumberAlpha& ConvertMaximum(const BigNumberAlpha& maximum);
    // lo times a uniform draw in [0, the mantissa of hi / lo], with lo and hi the smaller and larger of the two.
    static BigNumberAlpha Random(const BigNumberAlpha& a, const BigNumberAlpha& b);

    // Negative numbers rank below zero and positive ones whatever their powers.
    int CompareTo(const BigNumberAlpha& other) const;
    int CompareTo(float value) const;
    bool GreaterThan(const BigNumberAlpha& other) const { return CompareTo(other) > 0; }
    static BigNumberAlpha Max(const BigNumberAlpha& a, const BigNumberAlpha& b) { return a.GreaterThan(b) ? a : b; }
    BigNumberAlpha Sqrt() const;

    bool HasValue() const { return readableValue > 0.0f; }
    int Length() const { return pow + valueLength; }
    void UpdateValueLength();
    int ToInt() const;
    int64_t ToLong() const;
    // The digit count of the whole part of a value; 1 for 0 and for a value that is not finite.
    static int GetLength(double value);
    // The digits written out; without decimals when pStripDecimal.
    std::string GetString(bool pStripDecimal = true) const;
    std::string GetNotationString() const;
    std::string GetKKKUnit() const;
    std::string GetKKKString() const;
    static int GetPowFromUnit(std::string_view unit);

    float readableValue = 0.0f;
    int pow = 0;
    int valueLength = 1;

private:
    void Normalize();

    // The display texts are built in these, the number and its unit or exponent apart.
    mutable std::string mNumberBuilder;
    mutable std::string mPowBuilder;
};

BigNumberAlpha operator+(BigNumberAlpha a, const BigNumberAlpha& b);
BigNumberAlpha operator-(BigNumberAlpha a, const BigNumberAlpha& b);
BigNumberAlpha operator*(BigNumberAlpha a, const BigNumberAlpha& b);
BigNumberAlpha operator/(BigNumberAlpha a, const BigNumberAlpha& b);
BigNumberAlpha operator%(const BigNumberAlpha& a, const BigNumberAlpha& b);

class BigNumberAlphaExtension {
public:
    static BigNumberAlpha ToBigNumber(float value) { return BigNumberAlpha(value); }
    // A number with a unit, such as "1.5K" or "2AA"; a text without a number gives 0.
    static BigNumberAlpha ToBigNumber(std::string_view text);
};

}  // namespace harrow
