/*
 * Checks five-field cron expressions in two ways: the starts they give within one month, and the
 * exception for text that is no valid expression.
 */
#include "core/time/CronSchedule.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

TEST(CronSchedule, ListsTheStartsOfAMonth)
{
    // January 2030 begins on a Tuesday. Its first midnight is an end of the range, and so does not count.
    const struct {
        const char* expression;
        std::size_t count;
        const char* first;
    } cases[] = {
        {"0 10 * * Mon", 4, "2030-01-07T10:00"},     {"0 0 * * *", 30, "2030-01-02T00:00"},
        {"*/20 9-10 15 * *", 6, "2030-01-15T09:00"}, {"5,35  8 * jan sat-SUN", 16, "2030-01-05T08:05"},
        {"30 6/8 31 1-3 *", 3, "2030-01-31T06:30"},  {"0 12 * * 7", 4, "2030-01-06T12:00"},
        {"0 12 2 * Friday", 5, "2030-01-02T12:00"},
    };
    // Steps count from the start of their range, so 6/8 means the hours 6, 14 and 22. Where both a
    // day and a weekday are given, either is enough: the 2nd and the four Fridays make five.
    for (const auto& row : cases) {
        const auto starts =
            CronSchedule(row.expression).Occurrences(DateTime::Of(2030, 1, 1), DateTime::Of(2030, 2, 1));
        // This has to stop the test on a mismatch, because front() on an empty list is undefined.
        ASSERT_EQ(starts.size(), row.count) << row.expression;
        EXPECT_EQ(starts.front(), DateTime::Parse(row.first)) << row.expression;
    }
}

TEST(CronSchedule, RejectsWhatIsNoExpression)
{
    for (const char* text : {"", "0 10 * *", "0 0 10 * * *", "60 * * * *", "* * 0 * *", "*/0 * * * *", "9-3 * * * *",
                             "1, * * * *", "-1 * * * *", "* * * * Moonday"})
        EXPECT_THROW(CronSchedule{text}, std::invalid_argument) << text;
}

} // namespace
} // namespace vantor
