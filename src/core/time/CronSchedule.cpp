/*
 * Turns a cron expression into one set of bits per field and lists the matching minutes between
 * two dates. The constructor splits the text at white space, and ReadField, ReadItem and ReadValue
 * take a field apart at commas, slashes and dashes. Text that does not fit ends in Reject, so a
 * constructed schedule has all its sets filled. Occurrences asks RunsOn about whole days first and
 * walks the minutes only of days that match.
 */
#include "core/time/CronSchedule.h"

#include "engine/base/Strings.h"

#include <fmt/core.h>

#include <iterator>
#include <sstream>

namespace vantor {
namespace {

struct Field {
    int least;
    int most;
    /// Of the values from the least upwards; the first three letters are enough.
    std::vector<std::string_view> names;
};

const Field Minutes{0, 59, {}};
const Field Hours{0, 23, {}};
const Field Days{1, 31, {}};
const Field Months{1,
                   12,
                   {"january", "february", "march", "april", "may", "june", "july", "august", "september", "october",
                    "november", "december"}};
const Field Weekdays{0, 7, {"sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"}};

[[noreturn]] void Reject(std::string_view text)
{
    throw std::invalid_argument(fmt::format("\"{}\" does not fit in a cron expression", text));
}

int ReadValue(std::string_view text, const Field& field)
{
    // Any start of a name with three letters or more will do, in either case: "Mar" and "march"
    // are both index 2, plus the least value 1, so 3. Fields without names go straight to the
    // number.
    for (std::size_t i = 0; i < field.names.size(); ++i)
        if (text.size() >= 3 && field.names[i].starts_with(ToLower(text)))
            return field.least + static_cast<int>(i);
    const auto value = ParseLong(text);
    if (!value || *value < field.least || *value > field.most)
        Reject(text);
    return static_cast<int>(*value);
}

std::bitset<64> ReadItem(std::string_view item, const Field& field)
{
    const std::size_t slash = item.find('/');
    const bool stepped = slash != item.npos;
    // A step starts at 1, because 0 would keep the loop below from ending. For minutes it may be
    // up to 60.
    const int step = stepped ? ReadValue(item.substr(slash + 1), {1, field.most + 1, {}}) : 1;
    const std::string_view range = item.substr(0, slash);

    int first = field.least;
    int last = field.most;
    if (range != "*") {
        const std::size_t dash = range.find('-');
        first = ReadValue(range.substr(0, dash), field);
        // A single value with a step runs to the end of the field: "5/20" in the minutes gives 5,
        // 25 and 45, while "5" gives only 5. "10-30/10" gives 10, 20 and 30.
        last = dash != range.npos ? ReadValue(range.substr(dash + 1), field) : stepped ? last : first;
    }
    // Sunday also ends the week, as in "Fri-Sun".
    if (&field == &Weekdays && last == 0 && first > 0)
        last = Weekdays.most;
    // Ranges do not wrap around: "22-2" in the hours is rejected and has to be written as
    // "22-23,0-2".
    if (first > last)
        Reject(item);

    std::bitset<64> values;
    for (int value = first; value <= last; value += step)
        values.set(value);
    return values;
}

std::bitset<64> ReadField(std::string_view text, const Field& field)
{
    const std::size_t comma = text.find(',');
    const std::bitset<64> values = ReadItem(text.substr(0, comma), field);
    // Each comma adds the values of the rest of the list, so repeated or overlapping items do no
    // harm.
    return comma == text.npos ? values : values | ReadField(text.substr(comma + 1), field);
}

} // namespace

CronSchedule::CronSchedule(std::string_view expression)
{
    std::istringstream stream{std::string(expression)};
    const std::vector<std::string> fields(std::istream_iterator<std::string>(stream), {});
    if (fields.size() != 5)
        throw std::invalid_argument(fmt::format("The cron expression \"{}\" needs five fields", expression));

    minutes = ReadField(fields[0], Minutes);
    hours = ReadField(fields[1], Hours);
    days = ReadField(fields[2], Days);
    months = ReadField(fields[3], Months);
    weekdays = ReadField(fields[4], Weekdays);
    // Sunday may have been written as 7, or reached as the end of "Fri-Sun"; both must also set
    // bit 0.
    weekdays[0] = weekdays[0] || weekdays[7];
    eitherDay = !fields[2].starts_with('*') && !fields[4].starts_with('*');
}

bool CronSchedule::RunsOn(DateTime day) const
{
    const bool ofMonth = days[day.Day()];
    const bool ofWeek = weekdays[day.DayOfWeek()];
    return months[day.Month()] && (eitherDay ? ofMonth || ofWeek : ofMonth && ofWeek);
}

std::vector<DateTime> CronSchedule::Occurrences(DateTime after, DateTime before) const
{
    std::vector<DateTime> starts;
    // Starts at midnight of the first day, as the rest of that day may still hold starts. The
    // comparison with both ends below drops those outside.
    for (DateTime day = after.Date(); day < before; day = day.AddDays(1)) {
        if (!RunsOn(day))
            continue;
        for (int minute = 0; minute < 24 * 60; ++minute) {
            const DateTime start = day + TimeSpan{minute * TimeSpan::TicksPerMinute};
            if (hours[minute / 60] && minutes[minute % 60] && start > after && start < before)
                starts.push_back(start);
        }
    }
    return starts;
}

} // namespace vantor
