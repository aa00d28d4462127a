/*
 * Converts fame into platinum cards and works out how much fame the next peak still takes. ForFame
 * scales the fame, raises it to a power and rounds the cards to a round figure, going through
 * logarithms when the result is too large for a double. FameForNextPeak adds up the cards of the
 * peaks and turns the missing ones back into fame. Unlisted peaks are worked out and appended to
 * the caller's FamePeaks, so that list is shared state that grows between calls.
 */
#include "core/definition/PlatinumCards.h"

#include "core/definition/Rows.h"
#include "engine/base/Strings.h"

#include <cmath>

namespace vantor::PlatinumCards {
namespace {

constexpr int ThreeDigitsFromExponent = 4;
constexpr int OneDigitFromExponent = 15;
/// Far beyond any player. Only peaks that fail to grow lead here, and the search must end.
constexpr int LastPeak = 5000;

BigNumberModel Rounded(double digits, std::int64_t zeros)
{
    // By default nearbyint rounds a half to the even neighbour, so 2.5 gives 2.
    return BigNumberModel(SaturatingCast<int>(std::nearbyint(static_cast<float>(digits))), 0) *
           BigNumberModel(1, zeros);
}

/// At fifteen digits, so that a power that falls a hair short of 10,000 counts as reaching it.
int DecimalExponent(double value)
{
    return ParseInt(Split(fmt::format("{:.14e}", value), 'e').back()).value_or(0);
}

BigNumberModel RoundFigure(double cards)
{
    const int exponent = DecimalExponent(cards);
    // 12345 has exponent 4, keeps three digits and becomes 12300, while 2.7e15 keeps one digit and
    // becomes 3e15. Smaller numbers are only rounded to a whole.
    const int zeros = exponent >= OneDigitFromExponent      ? exponent
                      : exponent >= ThreeDigitsFromExponent ? exponent - 2
                                                            : 0;
    return Rounded(cards / std::pow(10.0, zeros), zeros);
}

BigNumberModel RoundFigureOfLogarithm(double logarithm)
{
    if (logarithm < OneDigitFromExponent)
        return RoundFigure(std::pow(10.0, logarithm));
    // For 400.3 the whole part gives 400 zeros and 10^0.3 gives about 2, so the full number never
    // has to fit into a double.
    const double zeros = std::floor(logarithm);
    return Rounded(std::pow(10.0, logarithm - zeros), SaturatingCast<int>(zeros));
}

/// The cards that the peak needs. One that is not listed grows out of the one before.
BigNumberModel CompletePeak(ResetMapParameters& exchange, int id)
{
    std::vector<FamePeak>& peaks = exchange.FamePeaks;
    if (const FamePeak* listed = FindRow(peaks, &FamePeak::ID, id))
        return BigNumberModel(listed->PCNeeded);
    if (peaks.empty() || id > LastPeak)
        ThrowUndefined(fmt::format("fame peak {}", id));

    const BigNumberModel previous(
        FieldOr(FindRow(peaks, &FamePeak::ID, id - 1), &FamePeak::PCNeeded, peaks.back().PCNeeded));
    // With a multiplier of 1.5 and 5 to add, a previous peak of 10 gives 20.
    const BigNumberModel needed =
        exchange.PeakMultiplerNextValue * previous + BigNumberModel(exchange.PeakAddToNextValue);
    peaks.push_back({id, needed.ToString()});
    // The value is read back from the stored text, so the first call returns the same as later
    // ones that find the peak listed.
    return BigNumberModel(peaks.back().PCNeeded);
}

BigNumberModel CardsUpToPeak(ResetMapParameters& exchange, int lastID)
{
    // Peaks are completed before the sum, because CompletePeak may grow the vector that the second
    // loop walks.
    for (int id = 1; id <= lastID; ++id)
        CompletePeak(exchange, id);
    BigNumberModel cards;
    for (const FamePeak& peak : exchange.FamePeaks)
        if (peak.ID <= lastID)
            cards += BigNumberModel(peak.PCNeeded);
    return cards;
}

float RootExponent(const ResetMapParameters& exchange)
{
    return 1 / static_cast<float>(exchange.FameToPCSQRTValue);
}

} // namespace

BigNumberModel ForFame(const ResetMapParameters& exchange, const BigNumberModel& fame)
{
    const BigNumberModel units = fame * (1 / exchange.FameToPCMulValue);
    // The lower bound of 1 keeps the logarithm from going below zero, and it means that zero fame
    // still gives one card.
    const double mantissa = std::max(1.0, static_cast<double>(units.actualValue));
    const auto zeros = static_cast<double>(std::max<std::int64_t>(units.zeroCounter, 0));
    const double power = 1 / (RootExponent(exchange) + static_cast<float>(exchange.FameToPCPOWValue));

    const double cards = std::pow(mantissa * std::pow(10.0, zeros), power);
    return std::isfinite(cards) ? RoundFigure(cards) : RoundFigureOfLogarithm((std::log10(mantissa) + zeros) * power);
}

BigNumberModel FameForNextPeak(ResetMapParameters& exchange, int nextPeakID, const BigNumberModel& cardsCollected)
{
    // The first card belongs to no peak.
    const BigNumberModel earned = cardsCollected - BigNumberModel(1, 0);
    int peak = nextPeakID - 1;
    BigNumberModel needed = CardsUpToPeak(exchange, peak);
    // With peaks of 5, 10 and 20 cards, nextPeakID 2 and 16 cards collected, 15 are earned. The
    // sum goes from 5 to 15 to 35, since reaching a peak exactly completes it, and 20 are missing.
    while (needed <= earned)
        needed += CompletePeak(exchange, ++peak);

    const BigNumberModel missing = needed - earned;
    const double root = std::pow(static_cast<double>(missing.actualValue), double{RootExponent(exchange)});
    return (missing ^ exchange.FameToPCPOWValue) * (root * exchange.FameToPCMulValue);
}

} // namespace vantor::PlatinumCards
