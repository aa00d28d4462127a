/*
 * Pins down an amount held as a whole mantissa and a power of ten, so that {5, 1} is 50. The cases
 * cover its three forms: the short text for players, the "mantissa;exponent" text for saves, and
 * the value used in sums and ratios. Results are mostly compared through Serialize, because the
 * saved form shows mantissa and exponent exactly where the short text would hide digits.
 */
#include "core/numbers/BigNumberModel.h"

#include <gmock/gmock.h>

#include <cmath>

namespace vantor {
namespace {

using Number = BigNumberModel;

TEST(BigNumberTest, ShowsThreeDigitsCutAndReadsThemBack)
{
    // Digits are cut, not rounded, so 1999 shows as 1,99 K. After T the suffix moves on by one
    // letter for each three zeros: aa is 15, zz is 15 + 25 * 3 = 90, Aa is 93 and Ba is 93 + 26 *
    // 3 = 171.
    const std::pair<Number, const char*> cases[] = {
        {{0, 7}, "0"},          {{5, 1}, "50"},          {{999, 0}, "999"},    {{1999, 0}, "1,99 K"},
        {{1050, 0}, "1,05 K"},  {{12345, 0}, "12,3 K"},  {{123, 3}, "123 K"},  {{1, 12}, "1,00 T"},
        {{1, 15}, "1,00 aa"},   {{1, 90}, "1,00 zz"},    {{1, 93}, "1,00 Aa"}, {{1, 171}, "1,00 Ba"},
        {{1, 2118}, "1,00 Zz"}, {{1, 2121}, "1,00 AAa"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(number.ToString(), text);
        // Texts are compared rather than numbers, since the cut digits are gone: 1999 comes back
        // as 1990.
        EXPECT_EQ(Number(text).ToString(), text);
    }
}

TEST(BigNumberTest, ParsesInSixtyFourBitsAndRefusesNonsense)
{
    EXPECT_EQ(Number("1,5 K"), 1500);
    EXPECT_EQ(Number("1,5"), 1);
    // The result may pass 32 bits, though the plain digits 9999999999 are refused below.
    EXPECT_EQ(Number("3000000 K"), Number(3'000'000'000, 0));
    EXPECT_EQ(Number("1 k"), Number("1 kk"));
    for (const char* text : {"", "x", "1.5 K", "1,x K", "9999999999", "1 Zzzzzzzzzzzzzzzzzzzz"})
        EXPECT_THAT([&] { Number{text}; }, testing::ThrowsMessage<std::exception>("Wrong value to parse.")) << text;
    for (const char* text : {"12", "1;x", "1,5;0"})
        EXPECT_THROW(Number::Create(text), JsonError) << text;
}

TEST(BigNumberTest, ADamagedSavedAmountOfNothingLoadsAsZero)
{
    EXPECT_EQ(Number::Create("123;4"), Number(123, 4));
    // Nothing or less becomes a plain zero. An exponent left on it could upset the comparison and
    // the sum that follow.
    for (const char* text : {"0;4", "-5;3", "-1;0"}) {
        const Number loaded = Number::Create(text);
        EXPECT_EQ(loaded.Serialize(), "0;0") << text;
        EXPECT_LT(loaded, Number(1, 0)) << text;
        EXPECT_EQ((loaded + Number(7, 0)).Serialize(), "7;0") << text;
    }
}

TEST(BigNumberTest, ArithmeticTruncatesAndNeverLeavesAnExponentOnZero)
{
    const Number full(123'456'789'012'345'678, 20);
    // A mantissa that grows too long loses its last digit to the exponent: the first sum,
    // 1100000000000000005, is stored as 110000000000000000 with exponent 1. In the second, the
    // smaller amount lies wholly below the last digit kept and vanishes. For the root, 4 cc is
    // 4e21, times 10 is 4e22, and its square root is 2e11.
    const std::pair<Number, const char*> cases[] = {
        {Number(900'000'000'000'000'005, 0) + Number(200'000'000'000'000'000, 0), "110000000000000000;1"},
        {full + Number(999'999'999, 1), "123456789012345678;20"},
        {Number("2 cc") - Number("3 cc"), "0;0"},
        {full - BigNumberModel(full), "0;0"},
        {full * -1.0, "0;0"},
        {full * Number::Zero, "0;0"},
        {Number(5, 3) / 10, "0;0"},
        {Number(1'000'000, 0) - Number(1, 1), "0;0"},
        {Number(1'234'567'891, 0) * 0.5, "617283960;0"},
        {full * full, "152415787501905210;57"},
        {Number(2, 0) * 3e12, "6000000000000;0"},
        {Number(7, 0) ^ 0, "7;0"},
        {Number(7, 0) ^ 3, "343;0"},
        {Number(7, 0) / 0, "7;0"},
        {Number::SQRT(Number("4 cc") * Number(10, 0), 2), "200000000000;0"},
        {Number::SQRT(Number(81, 0), 0), "81;0"},
        {Number::SubstituteFromZeroCounter(Number(123'456, 0), 4), "12;0"},
    };
    for (const auto& [result, saved] : cases)
        EXPECT_EQ(result.Serialize(), saved);
    EXPECT_GT(Number(1, 0) * INFINITY, full);
    EXPECT_EQ(Number(1, 0) * NAN, 0);
}

TEST(BigNumberTest, ARatioIsAlwaysFinite)
{
    EXPECT_EQ(Number(1, 0).DivideByValue({4, 0}), 0.25);
    // The ratio stops at one: 500 / 7 would be about 71.
    EXPECT_EQ(Number(5, 2).DivideByValue({7, 0}), 1);
    EXPECT_EQ(Number("1 cc").DivideByValue(Number("1 K")), 1);
    EXPECT_EQ(Number("1 K").DivideByValue(Number("1 cc")), 0);
    EXPECT_EQ(Number::Zero.DivideByValue(Number::Zero), 0);
}

} // namespace
} // namespace vantor
