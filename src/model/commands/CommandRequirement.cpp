/*
 * Builds the conditions under which a player's command may run. A factory either fixes the answer
 * at once or turns streams from the model, the map and the plot into a yes or no that drives the
 * requirement's `met`, and the subscription is owned by the requirement. The plot's id or the
 * price goes along as detail for the log. Factories that read the current model need it to be
 * loaded first.
 */
#include "model/commands/CommandRequirement.h"

#include "core/definition/IConfig.h"
#include "map/MapModel.h"
#include "model/ModelManager.h"

namespace vantor {
namespace {

using Ptr = CommandRequirement::Ptr;

Ptr ForPlot(std::string name, int plotID, const Stream<bool>& condition)
{
    return std::make_unique<CommandRequirement>(std::move(name), condition, Json::Object({{"plotID", plotID}}));
}

} // namespace

CommandRequirement::CommandRequirement(std::string name, const Stream<bool>& condition, Json details)
    : name(std::move(name)), details(std::move(details))
{
    subscriptions.Watch(condition, [this](bool holds) { met.Set(holds); });
}

CommandRequirement::CommandRequirement(std::string name, bool met)
    : name(std::move(name)), details(Json::Object()), met(met)
{
}

Ptr CommandRequirement::ForCollectCashFromBuilding(int plotID)
{
    const auto& accumulated = CurrentModel().GetOrCreateBuildingProgressData(plotID).accumulated;
    return ForPlot("CollectCashFromBuildingCommandRequirements", plotID,
                   Observe(accumulated).Select([](const BigNumberModel& cash) { return cash > 0; }));
}

// Judged once, on the fame at creation: 1 is enough, 0.9 is not, and fame won later needs a new
// requirement.
Ptr CommandRequirement::ForCollectFameFromBuilding(const BigNumberModel& fame)
{
    return std::make_unique<CommandRequirement>("CollectFameFromBuildingCommendRequirements", fame >= 1);
}

Ptr CommandRequirement::ForBuyPlotCommand(int plotID)
{
    // The price is looked up afresh whenever cash or the mode changes.
    const auto affordable = [plotID](const BigNumberModel& cash, bool normalMode) {
        return normalMode && cash >= CurrentConfig().GetPriceForPlotUnlock(plotID);
    };
    return ForPlot("BuyPlotCommandRequirements", plotID,
                   CombineLatest(affordable, CurrentModel().SoftCurrency, MapModel::Instance().IsNormalMode));
}

Ptr CommandRequirement::ForBuildNewBuildingOnPlot(const BigNumberModel& price)
{
    // The price is captured by value, since the caller's reference may be gone when cash next
    // changes.
    return std::make_unique<CommandRequirement>(
        "BuildingNewBuildingOnPlotCommandRequirement",
        Observe(CurrentModel().SoftCurrency).Select([price](const BigNumberModel& cash) { return cash >= price; }),
        Json::Object({{"requiredSoftCurrency", price.Serialize()}}));
}

Ptr CommandRequirement::ForBuildingUpgrade(int plotID)
{
    // The two unnamed levels are watched for their changes alone: a bought point calls for a new
    // price, and the current count comes from GetPoints.
    const auto affordable = [plotID](EBuildingUpgradeMode mode, const BigNumberModel& cash, int templateID, int, int) {
        // Without a mode or a building there is no price to look up.
        if (mode == EBuildingUpgradeMode::None || templateID == MapPlotData::NoBuilding)
            return false;
        MapPlotData& plot = CurrentModel().GetOrCreateMapPlotData(plotID);
        const auto& lastPrice =
            mode == EBuildingUpgradeMode::Construction ? plot.lastUpdateCostForMakeover : plot.lastUpdateCostForStuff;
        return cash >=
               CurrentConfig().GetPriceForBuildingUpgrade(mode, templateID, plot.GetPoints(mode).Value(), lastPrice);
    };
    const MapPlotData& plot = CurrentModel().GetOrCreateMapPlotData(plotID);
    return ForPlot("UpgradeBuildingCommandRequirement", plotID,
                   CombineLatest(affordable, MapModel::Instance().CurrentUpgradeMode, CurrentModel().SoftCurrency,
                                 plot.buildingTemplateID, plot.constructionLevel, plot.staffLevel));
}

Ptr CommandRequirement::ForFastForwardDailyClaimReward()
{
    return std::make_unique<CommandRequirement>("FastForwardClaimDailyRequirements", true);
}

Ptr CommandRequirement::ForBrandDealActivate()
{
    return std::make_unique<CommandRequirement>("BrandDealActivateRequirements", true);
}

} // namespace vantor
