#pragma once

#include "core/definition/records/WorldRecords.h"
#include "core/numbers/BigNumberModel.h"

/// The exchange between fame and platinum cards when the player moves to the next city.
namespace vantor::PlatinumCards {

/// A round figure: three digits from ten thousand, and one from 10^15.
BigNumberModel ForFame(const ResetMapParameters& exchange, const BigNumberModel& fame);

/// The fame that buys the cards still missing to the first peak, from the one before `nextPeakID` on, that the
/// player has not passed. Peaks beyond the listed ones are worked out and appended.
BigNumberModel FameForNextPeak(ResetMapParameters& exchange, int nextPeakID, const BigNumberModel& cardsCollected);

} // namespace vantor::PlatinumCards
