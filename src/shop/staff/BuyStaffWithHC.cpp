/*
 * Prices and sells the staff that lagging buildings still need to run by themselves. LaggingPlots
 * picks the buildings, and the offer's size, its price and the purchase are all worked out from
 * that one selection. BuyStaffWithHC recalculates when SummaryStuffLvl changes, not when a single
 * plot does, so code that changes staff must update that total afterwards. The command does so
 * last, once every plot has its new level.
 */
#include "shop/staff/BuyStaffWithHC.h"

#include "core/definition/IConfig.h"
#include "model/ModelManager.h"
#include "services/analytics/DeltaDNAManager.h"

#include <algorithm>

namespace vantor {
namespace {

int StaffNeeded(const MapPlotData& plot)
{
    return CurrentConfig().GetStaffRequiredForBuildingAutoIncome(
        plot.buildingTemplateID.Value(), plot.constructionLevel.Value(), !CurrentModel().IsAfterTutorial.Value());
}

int Shortage(const MapPlotData* plot)
{
    return CurrentConfig().GetStaffLevelShortage(plot->buildingTemplateID.Value(), plot->constructionLevel.Value(),
                                                 plot->staffLevel.Value(), !CurrentModel().IsAfterTutorial.Value());
}

/// The plots that the offer would automate. One that no amount of staff can automate is left out.
std::vector<MapPlotData*> LaggingPlots()
{
    std::vector<MapPlotData*> plots;
    // The pointers refer into the model's own plots, so they are for use at once and not for
    // keeping.
    for (auto& [id, plot] : CurrentModel().PlotDatas)
        if (plot.HasBuilding() && !plot.IsAutomated() && StaffNeeded(plot) < IConfig::UnreachableStaff)
            plots.push_back(&plot);
    return plots;
}

int FindMaxDiff()
{
    // The offer is judged by its worst building, not by the total: shortages of 2, 5 and 3 give 5.
    // Without lagging plots the result is 0.
    int largest = 0;
    for (const MapPlotData* plot : LaggingPlots())
        largest = std::max(largest, Shortage(plot));
    return largest;
}

int CalculatePriceToShow()
{
    // The sum is kept in 64 bits so that many large prices cannot overflow before the cap is
    // applied. Prices of 40 and 70 under a cap of 100 give 100.
    std::int64_t sum = 0;
    for (const MapPlotData* plot : LaggingPlots())
        sum += CurrentConfig().GetPriceForStaffDiffHC(Shortage(plot), CurrentModel().HardCurrency.Value());
    return static_cast<int>(std::min<std::int64_t>(sum, CurrentConfig().GetMaxPossiblePriceForStaffHCUpgrade()));
}

/// Later points cost what they would if these had been bought one by one. Gives the number of points added.
int Automate(MapPlotData& plot)
{
    const int from = plot.staffLevel.Value();
    const int needed = StaffNeeded(plot);
    std::optional<BigNumberModel>& lastPrice = plot.lastUpdateCostForStuff;
    // Each price is worked out from the one before it. From level 3 to a need of 6, the loop
    // prices levels 3, 4 and 5, stores the last result in the plot, and the method returns 3.
    for (int level = from; level < needed; ++level) {
        lastPrice = CurrentConfig().GetPriceForBuildingUpgrade(EBuildingUpgradeMode::Stuff,
                                                               plot.buildingTemplateID.Value(), level, lastPrice);
        // The price for level 0 is not carried on, so level 1 is priced without a predecessor.
        if (level == 0)
            lastPrice.reset();
    }
    plot.staffLevel.Set(needed);
    return needed - from;
}

} // namespace

// The command can run while the player's hard currency is at least the price, and a change of
// either updates that. Only a reference to the price is kept, so the property must outlive the
// command.
BuyStaffWithHCCommand::BuyStaffWithHCCommand(const Property<int>& price)
    : CommandBase(std::make_unique<CommandRequirement>(
          "BuyStaffWithHCCOmmandRequirements",
          CombineLatest(std::greater_equal<int>(), CurrentModel().HardCurrency, price))),
      price(price)
{
}

void BuyStaffWithHCCommand::_Execute()
{
    const std::vector<MapPlotData*> plots = LaggingPlots();
    // The price is a live property, so it is read once, and the amount charged is also the amount
    // recorded.
    const int paid = price.Value();
    if (plots.empty())
        return;
    // What the buildings have made so far is counted at their old pace.
    ModelManager::Instance().SnapshotAllPlots();
    CurrentModel().HardCurrency -= paid;
    int added = 0;
    for (MapPlotData* plot : plots)
        added += Automate(*plot);
    // This wakes the offer's watch, which must find all plots already raised.
    CurrentModel().SummaryStuffLvl += added;
    DeltaDNAManager::RecordEvent("vq_StaffHcOffer", {{"vq_StaffHcOfferPointsOnOffer", added},
                                                     {"vq_StaffHcOfferLevelsOnOffer", 0},
                                                     {"vq_StaffHcOfferPrice", paid},
                                                     {"vq_StaffHcOfferResult", false}});
}

BuyStaffWithHC::BuyStaffWithHC()
{
    Watch(CurrentModel().SummaryStuffLvl, [this] { ShouldShowPopup.Set(CalculateDoShowPopup()); });
}

bool BuyStaffWithHC::CalculateDoShowPopup()
{
    const int shortage = FindMaxDiff();
    // The price is set before the caller sets ShouldShowPopup, so a panel that appears has its new
    // price. With a shortage of 4 and a threshold of 5 the price is refreshed, but the popup stays
    // hidden.
    if (shortage > 0)
        PriceToShow.Set(CalculatePriceToShow());
    // The test against 0 matters when the threshold is 0 or less, since the offer would otherwise
    // show with nothing to sell.
    return shortage > 0 && shortage >= CurrentConfig().GetStaffDifferenceThreshold() &&
           CurrentModel().IsAfterTutorial.Value();
}

} // namespace vantor
