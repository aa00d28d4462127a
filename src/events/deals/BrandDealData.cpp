/*
 * Turns a row of the schedule into a deal with the starts around a reference time, which are
 * worked out once in the constructor. Later questions about the window use those stored starts, so
 * a deal must be made anew once time has moved past them.
 */
#include "events/deals/BrandDealData.h"

#include "core/time/CronSchedule.h"
#include "core/time/TimeManager.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace vantor {

BrandDealData::BrandDealData(const BrandDealRaw& raw, DateTime reference)
    : DealType(raw.brandDealType),
      DealDuration(TimeSpan::FromMinutes(raw.DealTimeInMinutes)),
      IsBonusDurationDefined(raw.IsBonusDurationDefined),
      BonusDuration(TimeSpan::FromMinutes(raw.IsBonusDurationDefined ? raw.BonusDurationInMinutes : 0))
{
    const std::vector<DateTime> starts =
        CronSchedule(raw.StartTimeCron).Occurrences(reference - MAX_DEAL_SPAN, reference + MAX_DEAL_SPAN);
    // Finds the first start strictly after the reference. With starts on the 1st, 8th and 15th and
    // a reference at the very start on the 8th, the previous is the 8th and the next the 15th.
    // Landing on either end of the list means that one of the two is lacking.
    const auto next = std::ranges::upper_bound(starts, reference);
    if (next == starts.begin() || next == starts.end())
        throw std::invalid_argument(fmt::format("\"{}\" does not start every 31 days", raw.StartTimeCron));
    PreviousOccurence = *(next - 1);
    NextOccurence = *next;
    Log::Info("For {2}:\nNext occ is {0},\nPrevious was {1}", NextOccurence.ToString(), PreviousOccurence.ToString(),
              NameOf(DealType));
}

bool BrandDealData::IsOngoing(DateTime now) const
{
    // The start belongs to the window and its end does not: 60 minutes from 12:00 end just before
    // 13:00.
    const auto within = [&](DateTime start) { return now >= start && now < start + DealDuration; };
    return within(PreviousOccurence) || within(NextOccurence);
}

std::string BrandDealData::ToString() const
{
    const DateTime now = TimeManager::GetNow();
    return fmt::format(
        "[Branddeal] Branddeal {}, now {}, previousOccurence {}, PreviousOccurence + DealDuration {}, result {}",
        NameOf(DealType), now.ToString(), PreviousOccurence.ToString(), WindowEnd().ToString(), IsOngoing(now));
}

std::string GetNameLocale(EBrandDealType type)
{
    // The number is padded to two digits, so a type numbered 5 gives HEADER_BRAND_DEAL_05.
    return type == EBrandDealType::None ? "HEADER_BRAND_DEAL_WINDOW_UNAVAILABLE_2"
                                        : fmt::format("HEADER_BRAND_DEAL_{:02}", static_cast<int>(type));
}

std::string GetDescriptionLocale(EBrandDealType type)
{
    return type == EBrandDealType::None ? "DES_BRAND_DEAL_NONE"
                                        : fmt::format("DES_BRAND_DEAL_{:02}", static_cast<int>(type));
}

} // namespace vantor
