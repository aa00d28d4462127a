/*
 * Checks which deal is shown at a given moment and which is announced next, from rows of a type, a
 * cron expression and a length in minutes. The moments sit on and around the edges where deals
 * open, overlap and close.
 */
#include "events/deals/BrandDealManager.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

using Deal = EBrandDealType;

TEST(BrandDealSchedule, PrefersAnOpenDealToTheNextOne)
{
    // 7 January 2030 is a Monday. DoubleXP is open from 10:00 to 20:00 and Sale from 18:00 to
    // 19:00 inside it, so the two overlap for an hour.
    const std::vector<BrandDealRaw> rows{
        {Deal::DoubleXP, "0 10 * * Mon", 600}, {Deal::Sale, "0 18 * * Mon", 60}, {Deal::RareDrop, "0 10 * * Wed", 60}};
    const struct {
        const char* now;
        EBrandDealType current;
        bool open;
        EBrandDealType next;
    } cases[] = {
        {"2030-01-07T09:59", Deal::DoubleXP, false, Deal::DoubleXP},
        {"2030-01-07T10:00", Deal::DoubleXP, true, Deal::Sale},
        {"2030-01-07T18:30", Deal::Sale, true, Deal::RareDrop},
        {"2030-01-07T19:00", Deal::DoubleXP, true, Deal::RareDrop},
        {"2030-01-07T20:00", Deal::RareDrop, false, Deal::RareDrop},
    };
    // A deal is open at its first minute and closed at its last: 10:00 counts, 20:00 does not.
    // While both are open Sale wins, which started later and ends sooner, and DoubleXP returns at
    // 19:00. With nothing open, the current deal is the coming one.
    for (const auto& row : cases) {
        const DateTime now = *DateTime::Parse(row.now);
        const BrandDealData deal = BrandDealManager::FindBestDeal(rows, now).value();
        EXPECT_EQ(deal.DealType, row.current) << row.now;
        EXPECT_EQ(deal.IsOngoing(now), row.open) << row.now;
        EXPECT_EQ(BrandDealManager::FindNextBrandDeal(rows, now)->DealType, row.next) << row.now;
    }
}

TEST(BrandDealSchedule, SkipsRowsThatCannotBeScheduled)
{
    const DateTime now = DateTime::Of(2030, 1, 7);
    // The second row reads as midnight on 8 January, a day after now, and still yields no deal.
    // Neither row may hide the good one added below.
    std::vector<BrandDealRaw> rows{{Deal::DoubleXP, "sometimes", 60}, {Deal::Sale, "0 0 8 Jan *", 60}};
    EXPECT_FALSE(BrandDealManager::FindBestDeal(rows, now));
    rows.push_back({Deal::RareDrop, "0 10 * * Wed", 60});
    EXPECT_EQ(BrandDealManager::FindBestDeal(rows, now)->DealType, Deal::RareDrop);
}

} // namespace
} // namespace vantor
