#pragma once

#include "engine/base/DateTime.h"

/// Durations with units in the player's language. Whole days count as hours: a day and a half is "36h 00m".
namespace vantor::TranslatedTimeFormat {

inline constexpr std::string_view HOURS = "GEN_HOURS_SHORT";
inline constexpr std::string_view MINUTES = "GEN_MINUTES_SHORT";
inline constexpr std::string_view SECONDS = "GEN_SECONDS_SHORT";

/// "2h 05m ", which ends with a blank, and "2h 05m 09s".
std::string HM(TimeSpan ts, bool showHourIfZero = false);
std::string HMS(TimeSpan ts, bool showHourIfZero = false);

} // namespace vantor::TranslatedTimeFormat
