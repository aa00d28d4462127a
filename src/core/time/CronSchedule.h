#pragma once

#include "engine/base/DateTime.h"

#include <bitset>
#include <vector>

namespace vantor {

/// A five-field cron expression: minute, hour, day of the month, month and day of the week. A field is a list of
/// `*`, values and ranges, each with an optional `/step`. Months and days may be named; Sunday is 0 or 7.
class CronSchedule {
public:
    /// Throws `std::invalid_argument`, saying what is wrong.
    explicit CronSchedule(std::string_view expression);

    /// The starts between the two, in order; neither end counts.
    std::vector<DateTime> Occurrences(DateTime after, DateTime before) const;

private:
    bool RunsOn(DateTime day) const;

    std::bitset<64> minutes, hours, days, months, weekdays;
    /// When both day fields name days, a day needs to match only one of them.
    bool eitherDay = false;
};

} // namespace vantor
