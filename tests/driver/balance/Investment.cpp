/*
 * Estimates what a plot could gain from more staff or makeover points and what that would cost.
 * For each plot a few targets are priced as sums of growing point prices, and the gain is the
 * difference between two income estimates. Prices and income come from the current config and
 * model, so the results hold until the next purchase. The same income estimate, summed over the
 * plots, gives the income of the city.
 */
#include "driver/balance/Investment.h"

#include "core/definition/ConfigData.h"
#include "core/definition/IConfig.h"
#include "map/plots/PlotRules.h"
#include "model/ModelManager.h"

#include <cmath>

namespace vantor {
namespace {

// The shortest cycle credited to a building without enough staff. It is a float so that std::max
// can take it together with the production time.
constexpr float SecondsBetweenSwipes = 6;
/// A building that is short of staff earns nothing between visits.
constexpr double WorthWithoutStaff = 0.25;

int StaffRequired(int templateID, int makeover)
{
    return CurrentConfig().GetStaffRequiredForBuildingAutoIncome(templateID, makeover, false);
}

double SumOfPrices(const BigNumberModel& first, double growth, int count)
{
    // The sum of a geometric series. A first price of 100 that grows by 1.1 costs 100 + 110 + 121
    // = 331 for three points. No points cost nothing, and a growth of exactly 1 would divide by
    // zero.
    return first.ToDouble() * (std::pow(growth, count) - 1) / (growth - 1);
}

double CostOfMakeover(const MapPlotData& plot, int points)
{
    return SumOfPrices(PriceOfNextPoint(plot, EBuildingUpgradeMode::Construction),
                       CurrentConfig().Data().buildingsConstValues.BUILDING_MAKEOVER_COST_MUL_CONST,
                       points - plot.constructionLevel.Value());
}

double CostOfStaff(const MapPlotData& plot, int points)
{
    const IConfig& config = CurrentConfig();
    const double growth = config.Data().buildingsConstValues.BUILDING_STAFF_COST_MUL_CONST;
    const BigNumberModel next = PriceOfNextPoint(plot, EBuildingUpgradeMode::Stuff);
    // Past the first point the prices form one series. The test for zero points keeps a target
    // without staff from being charged for the first one.
    if (plot.staffLevel.Value() > 0 || points == 0)
        return SumOfPrices(next, growth, points - plot.staffLevel.Value());
    // The first point has a price of its own.
    const BigNumberModel second =
        config.GetPriceForBuildingUpgrade(EBuildingUpgradeMode::Stuff, plot.buildingTemplateID.Value(), 1, {});
    // Three points from none cost the first price, the second, and the second times the growth.
    return next.ToDouble() + SumOfPrices(second, growth, points - 1);
}

double IncomeOf(const MapPlotData& plot)
{
    // Qualified, because inside the unnamed namespace the plain name would find this overload
    // alone and hide the one with three numbers.
    return vantor::IncomeOf(plot.buildingTemplateID.Value(), plot.constructionLevel.Value(), plot.staffLevel.Value());
}

} // namespace

std::vector<Investment> InvestmentsIn(const MapPlotData& plot)
{
    const IConfig& config = CurrentConfig();
    const int building = plot.buildingTemplateID.Value();
    const int makeover = plot.constructionLevel.Value();
    const int staff = plot.staffLevel.Value();
    const int nextLevel = config.GetPointForNextMakeoverLevel(building, makeover, false);
    // One makeover point with the staff as it is; the next makeover level with the staff it needs;
    // the staff needed now; the next staff level. The maximum keeps a target from asking for less
    // staff than the plot has.
    const std::pair<int, int> targets[] = {{makeover + 1, staff},
                                           {nextLevel, std::max(staff, StaffRequired(building, nextLevel))},
                                           {makeover, std::max(staff, StaffRequired(building, makeover))},
                                           {makeover, config.GetPointForNextStaffLevel(staff, false)}};

    std::vector<Investment> investments;
    const double income = IncomeOf(plot);
    for (const auto& [toMakeover, toStaff] : targets)
        if (const double gain = IncomeOf(building, toMakeover, toStaff) - income; gain > 0)
            investments.push_back({plot.plotID, toMakeover, toStaff,
                                   CostOfMakeover(plot, toMakeover) + CostOfStaff(plot, toStaff), gain});
    return investments;
}

double IncomeOf(int templateID, int makeover, int staff)
{
    const IConfig& config = CurrentConfig();
    const BigNumberModel fame = CurrentModel().Clients.Value();
    const double cash =
        config.GetBuildingIncome(templateID, LevelOfBuilding(templateID), makeover, fame, 0, false, false).ToDouble();
    const float cycle = config.GetBuildingProductionTime(templateID, staff);
    // With enough staff the building earns its cash once in each production cycle.
    if (staff >= StaffRequired(templateID, makeover))
        return cash / cycle;
    // Otherwise it is paid at most once per swipe and at a quarter of the worth. With 120 cash and
    // a cycle of 2 s this gives 0.25 * 120 / 6 = 5 per second, where enough staff would give 60.
    return WorthWithoutStaff * cash / std::max(cycle, SecondsBetweenSwipes);
}

double IncomeOfCity()
{
    double income = 0;
    for (const auto& [plotID, plot] : CurrentModel().PlotDatas)
        if (plot.HasBuilding())
            income += IncomeOf(plot);
    return income;
}

} // namespace vantor
