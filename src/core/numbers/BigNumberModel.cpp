#include "core/numbers/BigNumberModel.h"

#include "engine/base/Strings.h"

#include <algorithm>
#include <cmath>

namespace vantor {
namespace {

using Number = BigNumberModel;

constexpr int FullDigits = 18;
constexpr int FactorDigits = 9;
constexpr int ShownDigits = 3;
constexpr int NamedSuffixes = 30;
constexpr int Letters = 26;

/// Far beyond any amount, and small enough that sums of exponents cannot overflow.
constexpr std::int64_t LargestExponent = 1'000'000'000'000'000;

[[noreturn]] void ThrowWrongValue()
{
    throw std::invalid_argument("Wrong value to parse.");
}

/// Minus infinity for 0, and NaN, which no comparison accepts, for a negative mantissa.
double Digits(std::int64_t mantissa)
{
    return std::floor(std::log10(static_cast<double>(mantissa)) + 1);
}

std::int64_t DropDigits(std::int64_t mantissa, std::int64_t count)
{
    for (; count > 0 && mantissa != 0; --count)
        mantissa /= 10;
    return mantissa;
}

Number CutTo(Number number, int digits)
{
    while (Digits(number.actualValue) > digits)
        number = {number.actualValue / 10, number.zeroCounter + 1};
    return number;
}

Number Clamped(Number number)
{
    return number.actualValue > 0 ? Number(number.actualValue, std::min(number.zeroCounter, LargestExponent))
                                  : Number();
}

Number FillTo(Number number, int digits)
{
    while (number.zeroCounter > 0 && Digits(number.actualValue) < digits)
        number = {number.actualValue * 10, number.zeroCounter - 1};
    return number;
}

Number Normalised(std::int64_t mantissa, std::int64_t exponent)
{
    return FillTo(Clamped({mantissa, exponent}), FullDigits);
}

std::int64_t SaturatingSum(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? SaturatingCast<std::int64_t>(static_cast<double>(a) * 2) : sum;
}

/// The exponent of the factor in scientific notation without decimals, where 9.5e9 rounds to 1e10.
int RoundedExponent(double factor)
{
    const std::string written = fmt::format("{:.0e}", factor);
    return ParseInt(written.substr(written.find('+') + 1)).value_or(0);
}

int ParseWhole(std::string_view text)
{
    const std::optional<int> value = ParseInt(text);
    if (!value)
        ThrowWrongValue();
    return *value;
}

/// The decimals of "1,05", "1,5" or "12,3", in thousandths.
std::int64_t Thousandths(int whole, std::string_view decimals)
{
    const std::int64_t fraction = ParseWhole(decimals);
    return fraction > 9 || (whole <= 9 && decimals.size() >= 2) ? fraction * 10 : fraction * 100;
}

std::string Suffix(std::int64_t group)
{
    if (group <= NamedSuffixes)
        return NameOf(static_cast<Number::BaseCashValues>(group));
    std::int64_t rest = group - 5;
    std::string letters(1, static_cast<char>('a' + rest % Letters));
    for (rest /= Letters; rest > 0; rest = (rest - 1) / Letters)
        letters.insert(0, 1, static_cast<char>('A' + (rest - 1) % Letters));
    return letters;
}

} // namespace

BigNumberModel::BigNumberModel(std::string_view number)
{
    std::string blanked(number);
    std::ranges::replace_if(
        blanked, [](char c) { return c >= '\t' && c <= '\r'; }, ' ');
    const std::vector<std::string> words = Split(blanked, ' ');
    const std::vector<std::string> sides = Split(words[0], ',');
    const std::int64_t suffix = words.size() > 1 && !words[1].empty() ? ParseNameToListPointer(words[1]) : 0;
    const int whole = ParseWhole(sides[0]);
    const std::int64_t thousandths = std::int64_t{whole} * 1000 + (sides.size() > 1 ? Thousandths(whole, sides[1]) : 0);

    *this = suffix == 0   ? Number(whole, 0)
            : suffix == 1 ? Number(thousandths, 0)
                          : Normalised(thousandths, 3 * suffix - 3);
}

std::int64_t BigNumberModel::ParseNameToListPointer(std::string_view name)
{
    if (const auto named = ParseEnum<BaseCashValues>(name))
        return static_cast<int>(*named);
    std::int64_t index = 0;
    for (const char c : ToLower(name)) {
        index = index * Letters + (c >= 'a' && c <= 'z' ? c - 'a' + 1 : 0);
        if (index > std::numeric_limits<int>::max())
            ThrowWrongValue();
    }
    return index + 4;
}

Number BigNumberModel::Create(std::string_view value)
{
    const std::vector<std::string> parts = Split(value, ';');
    const auto mantissa = ParseLong(parts[0]);
    const auto exponent = parts.size() > 1 ? ParseLong(parts[1]) : std::nullopt;
    if (!mantissa || !exponent || *exponent > LargestExponent || *exponent < -LargestExponent)
        throw JsonError(fmt::format("\"{}\" is not a saved amount", value));
    // A damaged amount of nothing would keep its exponent, and so rank above real amounts.
    return Clamped({*mantissa, *exponent});
}

Number BigNumberModel::operator+(const Number& other) const
{
    const std::int64_t exponent = std::max(zeroCounter, other.zeroCounter);
    if (std::abs(zeroCounter - other.zeroCounter) > FullDigits)
        return Clamped(zeroCounter == exponent ? *this : other);
    const std::int64_t sum = SaturatingSum(DropDigits(actualValue, exponent - zeroCounter),
                                           DropDigits(other.actualValue, exponent - other.zeroCounter));
    return Clamped(CutTo({sum, exponent}, FullDigits));
}

Number BigNumberModel::operator-(const Number& other) const
{
    const std::int64_t gap = zeroCounter - other.zeroCounter;
    if (gap < 0 || gap > FullDigits)
        return gap < 0 ? Zero : Clamped(*this);
    const std::int64_t taken = std::max(DropDigits(other.actualValue, gap), -std::numeric_limits<std::int64_t>::max());
    return Normalised(SaturatingSum(actualValue, -taken), zeroCounter);
}

Number BigNumberModel::operator*(const Number& other) const
{
    const Number a = CutTo(*this, FactorDigits);
    const Number b = CutTo(other, FactorDigits);
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a.actualValue, b.actualValue, &product))
        return Zero; // Only a negative mantissa, which is never cut, can overflow.
    return Normalised(product, a.zeroCounter + b.zeroCounter);
}

Number BigNumberModel::operator*(double factor) const
{
    if (factor >= 1e9) {
        factor = std::min(factor, 1e308);
        const int exponent = RoundedExponent(factor);
        return *this * (factor / std::pow(10.0, exponent)) * Number(1, exponent);
    }
    const Number cut = CutTo(*this, FactorDigits);
    const float product = static_cast<float>(cut.actualValue) * static_cast<float>(factor);
    return Normalised(SaturatingCast<std::int64_t>(product), cut.zeroCounter);
}

Number BigNumberModel::operator/(int divisor) const
{
    return divisor < 0 ? Zero : Clamped({actualValue / std::max(divisor, 1), zeroCounter});
}

Number BigNumberModel::operator^(int power) const
{
    Number result = *this;
    for (int i = 1; i < power; ++i)
        result = result * *this;
    return result;
}

Number BigNumberModel::SQRT(Number number, int level)
{
    level = std::max(level, 1);
    while (number.zeroCounter % level != 0 && Digits(number.actualValue) > FactorDigits)
        number = {number.actualValue / 10, number.zeroCounter + 1};
    const double root = std::pow(static_cast<double>(number.actualValue), static_cast<double>(1.f / level));
    const float exponent = static_cast<float>(number.zeroCounter) / static_cast<float>(level);
    return Normalised(SaturatingCast<std::int64_t>(root), SaturatingCast<std::int64_t>(exponent));
}

Number BigNumberModel::SubstituteFromZeroCounter(Number number, std::int64_t value)
{
    const Number cut = CutTo(number, ShownDigits);
    return Clamped({DropDigits(cut.actualValue, value - cut.zeroCounter), std::max(cut.zeroCounter, value) - value});
}

double BigNumberModel::DivideByValue(Number divisor) const
{
    const Number a = CutTo(*this, FactorDigits);
    const Number b = CutTo(divisor, FactorDigits);
    const std::int64_t gap = a.zeroCounter - b.zeroCounter;
    const std::int64_t above = DropDigits(a.actualValue, -gap);
    const std::int64_t below = DropDigits(b.actualValue, gap);
    if (above == 0 || gap < -5)
        return 0;
    return below == 0 || gap > 5 ? 1 : static_cast<double>(above) / static_cast<double>(below);
}

std::int64_t BigNumberModel::ToAnalytics() const
{
    return actualValue == 0 ? 0 : SaturatingCast<std::int64_t>(Digits(actualValue) + static_cast<double>(zeroCounter));
}

double BigNumberModel::ToDouble() const
{
    return actualValue == 0 ? 0 : static_cast<double>(actualValue) * std::pow(10.0, static_cast<double>(zeroCounter));
}

int BigNumberModel::ToInt() const
{
    return SaturatingCast<int>(ToDouble());
}

std::string BigNumberModel::ToString() const
{
    if (actualValue <= 0)
        return std::to_string(actualValue);
    const Number shown = FillTo(CutTo(*this, ShownDigits), ShownDigits);
    std::string text = std::to_string(shown.actualValue);
    if (shown.zeroCounter <= 0)
        return text;
    if (const std::int64_t beforeComma = shown.zeroCounter % 3)
        text.insert(beforeComma, ",");
    return text + " " + Suffix((shown.zeroCounter - 1) / 3 + 1);
}

std::string BigNumberModel::Serialize() const
{
    return fmt::format("{};{}", actualValue, zeroCounter);
}

void Codec<BigNumberModel>::Read(const Json& json, BigNumberModel& value, JsonRules)
{
    value = json.IsNull() ? Number::Zero : Number::Create(json.AsText());
}

Json Codec<BigNumberModel>::Write(const BigNumberModel& value, JsonRules)
{
    return value.Serialize();
}

} // namespace vantor
