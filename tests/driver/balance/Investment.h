#pragma once

#include <vector>

// How the simulated player weighs staff and makeovers. These are estimates; the game's commands charge the real price.
namespace vantor {

struct MapPlotData;

/// Bringing one plot to so many points.
struct Investment {
    int plotID;
    int makeover;
    int staff;
    double cost;
    /// In cash per second.
    double gain;

    double PaybackSeconds() const { return cost / gain; }
};

/// The next makeover point, the next level of either kind, and the staff that automates the building.
std::vector<Investment> InvestmentsIn(const MapPlotData& plot);

/// These are in cash per second, and count a building that is short of staff for less.
double IncomeOf(int templateID, int makeover, int staff);
double IncomeOfCity();

} // namespace vantor
