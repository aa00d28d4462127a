/*
 * Feeds string parameters to the timed offer's parser and checks the end time it works out, or
 * that it yields no offer.
 */
#include "engine/serial/Json.h"
#include "shop/offers/TimedOfferDeltaPopup.h"
#include "support/SceneTest.h"

#include <fmt/core.h>

namespace vantor {
namespace {

using TimedOfferTest = SceneTest;

// An offer runs for its hours, but never past the service's end date; without either it is no offer.
TEST_F(TimedOfferTest, RunsForItsDurationButNotPastItsEndDate)
{
    const auto unixSeconds = [this](double hoursFromNow) {
        // The integer division drops fractions of a second; the clock stands at a full hour, so
        // nothing is lost here.
        return fmt::format("{}", (now.AddHours(hoursFromNow) - DateTime::UnixEpoch()).Ticks / TimeSpan::TicksPerSecond);
    };
    const auto end = [](const std::string& hours, const std::string& endDate) {
        Json parameters = Json::Object();
        // An empty argument leaves its key out, so a missing value is tested as well as an
        // unreadable one.
        if (!hours.empty())
            parameters.Set("timed_offer_duration", hours);
        if (!endDate.empty())
            parameters.Set("timed_offer_end_date", endDate);
        const auto parsed = TimedOfferParameters::Parse(parameters);
        return parsed ? std::optional(parsed->offerEndDate) : std::nullopt;
    };
    // The earlier limit wins: 48 hours are cut to 10, while 2 hours end long before the week does.
    EXPECT_EQ(end("48", unixSeconds(10)), now.AddHours(10));
    EXPECT_EQ(end("2", unixSeconds(24 * 7)), now.AddHours(2));
    for (const auto& [hours, endDate] :
         {std::pair<std::string, std::string>{"2", "0"}, {"abc", unixSeconds(10)}, {"", unixSeconds(10)}, {"2", ""}})
        EXPECT_EQ(end(hours, endDate), std::nullopt) << hours << " hours to " << endDate;
}

} // namespace
} // namespace vantor
