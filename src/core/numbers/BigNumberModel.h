#pragma once

#include "engine/base/Enum.h"
#include "engine/serial/Codec.h"

#include <compare>

namespace vantor {

/// Every amount of the economy: `actualValue` times ten to the `zeroCounter`. Arithmetic truncates and never goes
/// below zero. A result with an exponent has a mantissa of 18 digits, which is what makes the order right.
class BigNumberModel {
public:
    VANTOR_NESTED_ENUM(BaseCashValues, K = 1, M, B, T, aa, bb, cc, dd, ee, ff, gg, hh, ii, jj, kk, ll, mm, nn, oo, pp,
                       qq, rr, ss, tt, uu, vv, ww, xx, yy, zz);

    std::int64_t actualValue = 0;
    std::int64_t zeroCounter = 0;

    constexpr BigNumberModel() = default;
    /// Takes both as they are.
    constexpr BigNumberModel(std::int64_t value, std::int64_t offset) : actualValue(value), zeroCounter(offset) {}
    /// Reads display text, such as "12,3 K". Throws "Wrong value to parse.".
    explicit BigNumberModel(std::string_view number);
    /// Reads save text, such as "123;4"; a mantissa of 0 or less reads as 0. Throws when it is malformed.
    static BigNumberModel Create(std::string_view value);

    static const BigNumberModel Zero;

    BigNumberModel operator+(const BigNumberModel& other) const;
    BigNumberModel operator-(const BigNumberModel& other) const;
    /// Keeps nine digits of each factor.
    BigNumberModel operator*(const BigNumberModel& other) const;
    /// In single precision.
    BigNumberModel operator*(double factor) const;
    friend BigNumberModel operator*(double factor, const BigNumberModel& number) { return number * factor; }
    /// Divides the mantissa only; a divisor of 0 counts as 1.
    BigNumberModel operator/(int divisor) const;
    /// The power; for 1 and below, the number itself.
    BigNumberModel operator^(int power) const;
    BigNumberModel& operator+=(const BigNumberModel& other) { return *this = *this + other; }
    BigNumberModel& operator-=(const BigNumberModel& other) { return *this = *this - other; }

    static BigNumberModel SQRT(BigNumberModel number, int level);
    /// The number divided by ten to the `value`, cut to three digits.
    static BigNumberModel SubstituteFromZeroCounter(BigNumberModel number, std::int64_t value);
    /// Both give `b` on a tie.
    static BigNumberModel Max(const BigNumberModel& a, const BigNumberModel& b) { return a > b ? a : b; }
    static BigNumberModel Min(const BigNumberModel& a, const BigNumberModel& b) { return a < b ? a : b; }

    /// The ratio, for fill bars: always finite, and 1 or 0 for amounts that are far apart.
    double DivideByValue(BigNumberModel divisor) const;
    /// The number of decimal digits.
    std::int64_t ToAnalytics() const;
    /// The value, saturated.
    int ToInt() const;
    double ToDouble() const;

    /// Compares representations, exponent first: 5;1 is above 50;0.
    constexpr bool operator==(const BigNumberModel&) const = default;
    constexpr std::strong_ordering operator<=>(const BigNumberModel& other) const
    {
        return zeroCounter != other.zeroCounter ? zeroCounter <=> other.zeroCounter : actualValue <=> other.actualValue;
    }
    constexpr bool operator==(int value) const { return *this == BigNumberModel(value, 0); }
    constexpr std::strong_ordering operator<=>(int value) const { return *this <=> BigNumberModel(value, 0); }

    /// Three digits, cut rather than rounded, with a decimal comma and a suffix.
    std::string ToString() const;
    std::string Serialize() const;
    void Deserialzie(std::string_view text) { *this = Create(text); }

    /// K is 1, zz is 30, Aa is 31.
    static std::int64_t ParseNameToListPointer(std::string_view name);
};

inline constexpr BigNumberModel BigNumberModel::Zero;

/// As save text.
VANTOR_CODEC(BigNumberModel, Text);

} // namespace vantor
