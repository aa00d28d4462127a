/*
 * Converts between tick counts and calendar dates through the day arithmetic of std::chrono, reads
 * and writes ISO 8601 text, and reads the device's clock or the function put in its place. Parse,
 * AddYears and the Unix epoch all build their dates with Of, which counts days from the first day
 * of year 1.
 */
#include "engine/base/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace vantor {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;

chrono::year_month_day CalendarDay(DateTime time)
{
    // The division drops the time of day, leaving whole days since year 1.
    return FirstDay + chrono::days(time.Ticks / TimeSpan::TicksPerDay);
}

/// The ticks of the decimals at the start of the text, as in ".25".
std::int64_t FractionTicks(std::string_view text)
{
    std::int64_t ticks = 0;
    std::int64_t worth = TimeSpan::TicksPerSecond;
    // The loop starts after the point. The worth falls tenfold with each digit, so ".25" gives
    // 2,000,000 + 500,000 ticks; from the eighth digit on it is 0 and adds nothing.
    for (std::size_t i = 1; text.starts_with('.') && i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        ticks += (text[i] - '0') * (worth /= 10);
    return ticks;
}

std::function<DateTime()> replacedClock;

} // namespace

DateTime DateTime::Of(int year, int month, int day, int hour, int minute, int second)
{
    // The year is clamped, but a day past the end of its month runs on into the next: 30 February
    // 2023 gives 2 March.
    const chrono::sys_days date = chrono::year(std::clamp(year, 1, 9999)) / month / day;
    const std::int64_t seconds = (date - FirstDay).count() * std::int64_t{86400} + hour * 3600 + minute * 60 + second;
    return Min() + TimeSpan{seconds * TimeSpan::TicksPerSecond};
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    int year = 0, month = 0, day = 0, length = 0;
    unsigned hour = 0, minute = 0, second = 0;
    // %n stores how much has been read and does not count as a field, so the length marks the end
    // of the last part that matched. A bare date gives 3 fields, hours and minutes make 5, and
    // seconds 6.
    const int fields = std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d%n%*1[T ]%2u:%2u%n:%2u%n", &year, &month,
                                   &day, &length, &hour, &minute, &length, &second, &length);
    const std::string_view rest = text.substr(length);
    // Nothing may follow a bare date, but decimals or a zone may follow a time. An hour without
    // minutes gives 4 fields and is refused.
    const bool complete = fields == 3 ? rest.empty() : fields >= 5;
    if (!complete || year < 1 || !(chrono::year(year) / month / day).ok() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return Of(year, month, day, hour, minute, second) + TimeSpan{FractionTicks(rest)};
}

std::string DateTime::ToString() const
{
    const TimeSpan time = TimeOfDay();
    std::string fraction = fmt::format(".{:07}", Ticks % TimeSpan::TicksPerSecond);
    // Strips trailing zeros, and the point too if no digit is left: ".2500000" becomes ".25", and
    // ".0000000" becomes empty.
    fraction.erase(fraction.find_last_not_of(".0") + 1);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}", Year(), Month(), Day(), time.Hours(), time.Minutes(),
                       time.Seconds(), fraction);
}

int DateTime::Year() const
{
    return static_cast<int>(CalendarDay(*this).year());
}

int DateTime::Month() const
{
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).month()));
}

int DateTime::Day() const
{
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).day()));
}

DateTime DateTime::AddYears(int years) const
{
    // 29 February moved to a year without one becomes 1 March, because Of lets the day run on.
    return Of(Year() + years, Month(), Day()) + TimeOfDay();
}

DateTime DeviceClock::UtcNow()
{
    if (replacedClock)
        return replacedClock();
    const chrono::nanoseconds sinceEpoch = chrono::system_clock::now().time_since_epoch();
    // A tick is 100 ns, hence the division.
    return DateTime::UnixEpoch() + TimeSpan{sinceEpoch.count() / 100};
}

DateTime DeviceClock::Now()
{
    if (replacedClock)
        return replacedClock();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset is in seconds east of UTC and includes daylight saving time when that is in
    // force.
    return UtcNow() + TimeSpan{local.tm_gmtoff * TimeSpan::TicksPerSecond};
}

void DeviceClock::Replace(std::function<DateTime()> source)
{
    replacedClock = std::move(source);
}

} // namespace vantor
