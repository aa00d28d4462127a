#pragma once

#include "core/definition/records/EventRecords.h"
#include "engine/base/DateTime.h"

namespace vantor {

/// One row of the schedule, with the starts on either side of the time at which it was made.
struct BrandDealData {
    static constexpr TimeSpan MAX_DEAL_SPAN = TimeSpan::FromDays(31);

    /// Throws when the row's expression is faulty, or lacks a start within the span before or after.
    BrandDealData(const BrandDealRaw& raw, DateTime reference);

    EBrandDealType DealType;
    TimeSpan DealDuration;
    /// Otherwise the bonus ends with the window.
    bool IsBonusDurationDefined;
    TimeSpan BonusDuration;
    /// A start at the very reference time is the previous one.
    DateTime PreviousOccurence;
    DateTime NextOccurence;

    DateTime WindowEnd() const { return PreviousOccurence + DealDuration; }
    bool IsOngoing(DateTime now) const;
    /// For the log.
    std::string ToString() const;
    bool operator==(const BrandDealData&) const = default;
};

/// The keys of a deal's texts.
std::string GetNameLocale(EBrandDealType type);
std::string GetDescriptionLocale(EBrandDealType type);

} // namespace vantor
