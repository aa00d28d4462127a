/*
 * Puts numbers and translated units together; HMS appends the seconds to the text of HM and relies
 * on the blank at its end.
 */
#include "core/time/TranslatedTimeFormat.h"

#include "ui/localization/Texts.h"

namespace vantor::TranslatedTimeFormat {

std::string HM(TimeSpan ts, bool showHourIfZero)
{
    const std::int64_t hours = ts.Ticks / TimeSpan::TicksPerHour;
    std::string minutes = fmt::format("{:02}{} ", ts.Minutes(), GetTextOrReturnKeyFromLockit(MINUTES));
    // Five minutes give "05m ", or "0h 05m " when the caller wants the hour shown.
    if (hours <= 0 && !showHourIfZero)
        return minutes;
    return fmt::format("{}{} {}", hours, GetTextOrReturnKeyFromLockit(HOURS), minutes);
}

std::string HMS(TimeSpan ts, bool showHourIfZero)
{
    return fmt::format("{}{:02}{}", HM(ts, showHourIfZero), ts.Seconds(), GetTextOrReturnKeyFromLockit(SECONDS));
}

} // namespace vantor::TranslatedTimeFormat
