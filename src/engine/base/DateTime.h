#pragma once

#include "engine/base/Math.h"

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vantor {

/// A duration in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    std::int64_t Ticks = 0;

    static constexpr TimeSpan FromSeconds(double seconds) { return FromTicks(seconds * TicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double minutes) { return FromTicks(minutes * TicksPerMinute); }
    static constexpr TimeSpan FromHours(double hours) { return FromTicks(hours * TicksPerHour); }
    static constexpr TimeSpan FromDays(double days) { return FromTicks(days * TicksPerDay); }

    constexpr double TotalSeconds() const { return static_cast<double>(Ticks) / TicksPerSecond; }
    constexpr double TotalMinutes() const { return static_cast<double>(Ticks) / TicksPerMinute; }
    constexpr double TotalHours() const { return static_cast<double>(Ticks) / TicksPerHour; }
    constexpr double TotalDays() const { return static_cast<double>(Ticks) / TicksPerDay; }

    /// The components, as a clock would show them; all have the duration's sign.
    constexpr int Days() const { return static_cast<int>(Ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(Ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(Ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(Ticks / TicksPerSecond % 60); }

    constexpr TimeSpan operator+(TimeSpan other) const { return {Ticks + other.Ticks}; }
    constexpr TimeSpan operator-(TimeSpan other) const { return {Ticks - other.Ticks}; }
    constexpr TimeSpan operator-() const { return {-Ticks}; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    /// Longer than the calendar, yet short enough that adding two never overflows.
    static constexpr double Longest = 4e18;

    static constexpr TimeSpan FromTicks(double ticks)
    {
        const double rounded = ticks + (ticks < 0 ? -0.5 : 0.5);
        return {SaturatingCast<std::int64_t>(ticks > Longest ? Longest : ticks < -Longest ? -Longest : rounded)};
    }
};

/// A reading of a wall clock, in ticks since year 1. Arithmetic stops at the ends of the calendar.
struct DateTime {
    std::int64_t Ticks = 0;

    /// The default value, which the game uses for "never".
    static constexpr DateTime Min() { return {}; }
    static constexpr DateTime Max() { return {3'155'378'975'999'999'999}; }
    static DateTime Of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime UnixEpoch() { return Of(1970, 1, 1); }

    /// Reads ISO 8601: a date, then optionally a time and a zone. The zone is ignored.
    static std::optional<DateTime> Parse(std::string_view text);
    /// ISO 8601 without a zone, with as many decimals as it needs.
    std::string ToString() const;

    int Year() const;
    int Month() const;
    int Day() const;
    /// Sunday is 0.
    constexpr int DayOfWeek() const { return static_cast<int>((Ticks / TimeSpan::TicksPerDay + 1) % 7); }
    constexpr TimeSpan TimeOfDay() const { return {Ticks % TimeSpan::TicksPerDay}; }
    constexpr DateTime Date() const { return {Ticks - TimeOfDay().Ticks}; }

    constexpr DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    constexpr DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    constexpr DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    constexpr DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddYears(int years) const;

    constexpr DateTime operator+(TimeSpan span) const
    {
        return span.Ticks > Max().Ticks - Ticks ? Max() : span.Ticks < -Ticks ? Min() : DateTime{Ticks + span.Ticks};
    }
    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime other) const { return {Ticks - other.Ticks}; }
    constexpr auto operator<=>(const DateTime&) const = default;
};

/// The device's clock, which the player is free to set.
namespace DeviceClock {

/// Local time.
DateTime Now();
DateTime UtcNow();

/// Puts another source of local time in the device's place, in a zone without offset; an empty one restores it.
void Replace(std::function<DateTime()> source);

} // namespace DeviceClock

} // namespace vantor
