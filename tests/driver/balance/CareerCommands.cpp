// Lets the simulated player live through some days, prints the curve and checks its figures.

#include "driver/Driver.h"
#include "driver/balance/SimulatedPlayer.h"
#include "engine/base/Strings.h"
#include "model/ModelManager.h"
#include "vips/VIPManager.h"

namespace vantor {
namespace {

constexpr TimeSpan VisitLength = TimeSpan::FromMinutes(10);
/// From the start of each visit of a day to the start of the next; the last is the night.
constexpr double HoursBetweenVisits[] = {4, 5, 4, 11};
// The longest wait is measured over this many resets, which makes five gaps.
constexpr int EarlyResets = 6;

/// Of the last career. A goal that was never reached has none.
std::map<std::string, double> figures;

// Leaves by the script's own "away" command, in whole seconds, and then drops the records of the
// visit before, which would otherwise pile up over a long career. The first visit of a career is
// due at once and gives a wait of zero.
void StayAwayUntil(Driver& driver, DateTime time)
{
    driver.RunLine(fmt::format("away {:.0f}s", (time - driver.now).TotalSeconds()));
    driver.RunLine("forget");
}

/// Gives the number of visits that had something worth buying.
int LiveOneDay(Driver& driver, SimulatedPlayer& player, DateTime& nextVisit)
{
    int worthwhile = 0;
    for (const double hours : HoursBetweenVisits) {
        StayAwayUntil(driver, nextVisit);
        // Visit answers yes or no, which adds 1 or 0.
        worthwhile += player.Visit(VisitLength);
        // Counted from the planned start and not from the driver's clock, so the length of a visit
        // does not shift the next one. The four gaps make 24 hours, and each day starts at the
        // same time.
        nextVisit = nextVisit + TimeSpan::FromHours(hours);
    }
    driver.CheckLog();
    return worthwhile;
}

void PrintDay(int day, const SimulatedPlayer& player, int worthwhile)
{
    const IModel& model = CurrentModel();
    // The columns must keep the order of the heading that the career command prints.
    fmt::print("| {} | {} | {} | {} | {} | {} | {} | {} |\n", day, player.resets.size(), SimulatedPlayer::PlotsBuilt(),
               model.Clients.Value().ToString(), model.AllPlatinumCards.Value().ToString(),
               VIPManager::Instance().ActiveVipsCount(), model.ExperienceLevel.Value(), worthwhile);
}

void PrintResets(const SimulatedPlayer& player)
{
    fmt::print("\n| reset | after days | minutes played | plots | fame | cards |\n|---|---|---|---|---|---|\n");
    // The days run from the first visit and include the time away; the minutes count the visits
    // alone.
    for (int number = 0; const SimulatedPlayer::Reset& reset : player.resets)
        fmt::print("| {} | {:.1f} | {:.0f} | {} | {} | {} |\n", ++number, reset.when.elapsed.TotalDays(),
                   reset.when.played.TotalMinutes(), reset.plots, reset.fame.ToString(), reset.cards.ToString());
    fmt::print("\n");
}

void NoteFigures(const SimulatedPlayer& player)
{
    const std::vector<SimulatedPlayer::Reset>& resets = player.resets;
    figures["Resets"] = static_cast<double>(resets.size());
    if (!resets.empty())
        figures["MinutesToFirstReset"] = resets.front().when.played.TotalMinutes();
    // With fewer than six resets the figure is not even created, and "expect career" then fails
    // instead of comparing a zero. Resets at hours 10, 16, 30, 40, 50 and 65 leave gaps of 6, 14,
    // 10, 10 and 15, so the figure is 15.
    for (int i = 1; i < EarlyResets && std::ssize(resets) >= EarlyResets; ++i) {
        double& longest = figures["MostHoursToEarlyReset"];
        longest = std::max(longest, (resets[i].when.elapsed - resets[i - 1].when.elapsed).TotalHours());
    }
    // The records hold one moment for each number of plots, so a full list ends with the moment
    // the last plot was built.
    if (std::ssize(player.plotRecords) == LocalModel::PlotsInACity)
        figures["DaysToLastPlot"] = player.plotRecords.back().elapsed.TotalDays();
}

const Command career("career", [](Driver& driver, Words& words) {
    // Part of a day is dropped: 36 hours make one day.
    const int days = static_cast<int>(words.Duration().TotalDays());
    SimulatedPlayer player(driver);
    DateTime nextVisit = driver.now;
    int worthwhile = 0;
    fmt::print("| day | resets | plots | fame | cards won | VIPs | level | good visits |\n");
    fmt::print("|---|---|---|---|---|---|---|---|\n");
    for (int day = 1; day <= days; ++day) {
        const int today = LiveOneDay(driver, player, nextVisit);
        worthwhile += today;
        PrintDay(day, player, today);
    }
    PrintResets(player);

    // Replaces the whole map, so no figure of an earlier career survives; it must therefore come
    // before NoteFigures. Nine good visits in three days of four visits make 75 percent.
    figures = {{"PercentOfGoodVisits", 100.0 * worthwhile / (days * std::ssize(HoursBetweenVisits))}};
    NoteFigures(player);
    for (const auto& [name, value] : figures)
        fmt::print("{} {:.1f}\n", name, value);
});

const Command expectCareer("expect career", [](Driver&, Words& words) {
    // A goal that the career did not reach is missing from the map, and that fails the check as
    // well.
    const auto figure = figures.find(words.Next());
    if (figure == figures.end())
        Fail("the career has no such figure");
    const double least = ParseDouble(words.Next()).value();
    words.Skip("to");
    // Both bounds belong to the range, and the word "to" between them may be left out.
    if (const double most = ParseDouble(words.Next()).value(); figure->second < least || figure->second > most)
        Fail("it is {:.1f}", figure->second);
});

} // namespace
} // namespace vantor
