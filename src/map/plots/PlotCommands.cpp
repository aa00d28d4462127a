/*
 * Carries out what a player can do with a plot: collect its cash, turn that cash into fame, buy
 * the plot, replace its building and upgrade it. The commands hand their requirement to
 * CommandBase when they are constructed, and _Execute changes the model. They share the plot's
 * records: the cash collected feeds the fame exchange, and changes to a plot's levels are mirrored
 * in the model's summary levels. The time noted when a plot is offered is read again for the
 * replacement report.
 */
#include "map/plots/PlotCommands.h"

#include "core/definition/IConfig.h"
#include "core/time/TimeManager.h"
#include "map/MapModel.h"
#include "map/MapPresenter.h"
#include "map/buildings/BuildingProgressData.h"
#include "map/plots/PlotRules.h"
#include "model/ModelManager.h"
#include "services/analytics/DeltaDNAManager.h"
#include "ui/UIBasicActions.h"
#include "ui/UIManager.h"
#include "ui/sound/SoundManager.h"
#include "vips/VIPManager.h"
#include "vips/screens/VipIndicatorPresenter.h"

#include <fmt/core.h>

#include <cmath>

namespace vantor {
namespace {

/// Since the plot was last shown for sale; 0 when it never was.
int SecondsSinceEmpty(int plotID)
{
    const auto& times = CurrentModel().DeltaDNAParam.NewBuildingOnPlotTime;
    const auto seen = times.find(std::to_string(plotID));
    if (seen == times.end())
        return 0;
    // Rounds to whole seconds, and a span too long for an int stops at the limit instead of
    // wrapping.
    return SaturatingCast<int>(std::nearbyint((TimeManager::GetNow() - seen->second).TotalSeconds()));
}

void HireStaff(MapPlotData& plot, const BigNumberModel& price)
{
    // The first point has a price of its own, from which the later ones do not grow.
    if (plot.staffLevel.Value() > 0)
        plot.lastUpdateCostForStuff = price;
    CurrentModel().SoftCurrency -= price;
    // The plot's level and the summary rise together; StartPlotAfresh later subtracts the plot's
    // level and relies on that.
    plot.staffLevel += 1;
    CurrentModel().SummaryStuffLvl += 1;
}

void BuyMakeover(MapPlotData& plot, const BigNumberModel& price)
{
    // Stored from the first makeover on, unlike the staff price above.
    plot.lastUpdateCostForMakeover = price;
    CurrentModel().SoftCurrency -= price;
    plot.constructionLevel += 1;
    CurrentModel().SummaryConstructionLvl += 1;
}

} // namespace

CollectCashFromBuildingCommand::CollectCashFromBuildingCommand(int plotID)
    : CommandBase(CommandRequirement::ForCollectCashFromBuilding(plotID)), plotID(plotID)
{
}

// The view refreshes the held cash only every few frames. Refreshing it here pays every finished cycle, and emptying
// it afterwards pays none twice.
void CollectCashFromBuildingCommand::Execute()
{
    // The base still runs during a transition, but _Execute leaves early too. Returning here skips
    // the emptying below, so the held cash is kept for the next collection.
    if (UIManager::Instance().IsMapTransitionActive.Value()) {
        CommandBase::Execute();
        return;
    }
    // Kept in a member because _Execute takes no arguments. Progress is brought up to the same
    // moment from which CollectFromBuilding then counts.
    now = TimeManager::GetNow();
    CurrentModel().GetOrCreateBuildingProgressData(plotID).UpdateProgress(now);
    CommandBase::Execute();
    CurrentModel().GetOrCreateBuildingProgressData(plotID).accumulated.Set({});
}

void CollectCashFromBuildingCommand::_Execute()
{
    // Needed again although Execute tests it, because Execute calls the base in that case as well.
    if (UIManager::Instance().IsMapTransitionActive.Value())
        return;
    IModel& model = CurrentModel();
    BuildingProgressData& progress = model.GetOrCreateBuildingProgressData(plotID);
    // A copy, so the amount stays fixed while the progress record changes below.
    const BigNumberModel cash = progress.accumulated.Value();
    model.SoftCurrency += cash;
    // This running total, not the player's balance, is what CalculateFame converts later.
    model.GetOrCreateMapPlotData(plotID).collectedCash += cash;
    progress.CollectFromBuilding(now);
    PlaySound(ECommonSounds::CashDropSound);
}

// The exchange is worked out before the base is built, because the requirement needs its fame.
// Delegating lets one result serve both the requirement and the award.
CollectFameFromBuildingCommand::CollectFameFromBuildingCommand(int plotID)
    : CollectFameFromBuildingCommand(plotID, CalculateFame(plotID))
{
}

CollectFameFromBuildingCommand::CollectFameFromBuildingCommand(int plotID, const Exchange& exchange)
    : CommandBase(CommandRequirement::ForCollectFameFromBuilding(exchange.fame)), plotID(plotID), exchange(exchange)
{
}

CollectFameFromBuildingCommand::Exchange CollectFameFromBuildingCommand::CalculateFame(int plotID)
{
    const MapPlotData& plot = CurrentModel().GetOrCreateMapPlotData(plotID);
    const int templateID = plot.buildingTemplateID.Value();
    const BigNumberModel& collected = plot.collectedCash.Value();
    const BigNumberModel& converted = plot.cashSpentOnFamePoints.Value();
    // Fame is the difference of two totals, not the fame of the new cash alone, so rounding in
    // FameOfCash does not add up over many small collections. Suppose 100 collected is worth 10
    // and the 60 already converted is worth 7: this gives 40 cash and 3 fame. Once executed,
    // converted is 100 as well and the next exchange is zero.
    return {collected - converted, FameOfCash(templateID, collected) - FameOfCash(templateID, converted)};
}

void CollectFameFromBuildingCommand::_Execute()
{
    CurrentModel().Clients += exchange.fame;
    // Moves the converted mark by exactly the cash just weighed, or the same cash would earn fame
    // again.
    CurrentModel().GetOrCreateMapPlotData(plotID).cashSpentOnFamePoints += exchange.cash;
}

BuyPlotCommand::BuyPlotCommand(int plotID)
    : CommandBase(CommandRequirement::ForBuyPlotCommand(plotID)),
      plotID(plotID),
      plotPrice(CurrentConfig().GetPriceForPlotUnlock(plotID)),
      defaultBuildingID(CurrentConfig().GetDefaultBuildingIdForPlot(plotID))
{
    // Constructing the command has a side effect: it restarts the time that SecondsSinceEmpty
    // measures. The plot's presenter and its sign each create one, so the later of the two counts.
    CurrentModel().DeltaDNAParam.NewBuildingOnPlotTime[std::to_string(plotID)] = TimeManager::GetNow();
}

void BuyPlotCommand::_Execute()
{
    IModel& model = CurrentModel();
    // After the tutorial this only opens the choice of buildings; nothing is paid or built here.
    // During the tutorial the default building is bought directly.
    if (model.IsAfterTutorial.Value()) {
        UIBasicActions::Instance().ShowBuildNewBuildingPopup(plotID, plotPrice);
        return;
    }
    MapPlotData& plot = model.GetOrCreateMapPlotData(plotID);
    model.SoftCurrency -= plotPrice;
    // Setting the ID notifies whoever watches it, such as the plot's presenter, while this command
    // is still running. The price has been taken by then.
    plot.buildingTemplateID.Set(defaultBuildingID);
    plot.constructionLevel.Set(1);
    plot.collectedCash.Set({});
    model.SummaryConstructionLvl += 1;
    PlaySound(ECommonSounds::BuildingReplaceSound);
}

void BuyPlotCommand::PlayErrorSound() const
{
    PlaySound(ECommonSounds::ErrorSound);
}

BuildNewBuildingOnPlotCommand::BuildNewBuildingOnPlotCommand(int mapPlotID, int buildingTemplateID,
                                                             const BigNumberModel& price)
    : CommandBase(CommandRequirement::ForBuildNewBuildingOnPlot(price)),
      mapPlotID(mapPlotID),
      buildingTemplateID(buildingTemplateID),
      price(price)
{
}

void BuildNewBuildingOnPlotCommand::_Execute()
{
    IModel& model = CurrentModel();
    // Taken before anything below changes, so it sees the plots with the old building still in
    // place.
    ModelManager::Instance().SnapshotAllPlots();
    model.SoftCurrency -= price;
    ShowVipIndicator();

    model.GetOrCreateBuildingLevelData(buildingTemplateID, true);
    // A copy on purpose: StartPlotAfresh resets the same record, and the report at the end needs
    // the old template and levels.
    const MapPlotData before = model.GetOrCreateMapPlotData(mapPlotID);
    // The reward weighs the cash collected under the old building with the new building's
    // template.
    const BigNumberModel fame = FameOfCash(buildingTemplateID, before.collectedCash.Value());
    model.Clients += fame;
    StartPlotAfresh();

    model.RebuildedBuilding.Set(true);
    UIBasicActions::Instance().BackToNormalMap();
    PlaySound(ECommonSounds::FameGatheringSound);
    // Comes last and reads the copy, so the levels it sends are those of the replaced building.
    ReportReplacement(before, fame);
}

void BuildNewBuildingOnPlotCommand::ReportReplacement(const MapPlotData& before, const BigNumberModel& fame) const
{
    DeltaDNAManager::RecordEvent("vq_BuildingReplace",
                                 {{"vq_ReplaceBuildingDeltaTime", SecondsSinceEmpty(mapPlotID)},
                                  {"vq_BuildingID", std::to_string(before.buildingTemplateID.Value())},
                                  {"vq_OldStaff", before.staffLevel.Value()},
                                  {"vq_OldMakeover", before.constructionLevel.Value()},
                                  {"vq_PlotNumber", mapPlotID},
                                  {"vq_ReplacingBuildingID", std::to_string(buildingTemplateID)},
                                  {"vq_ReplaceFameReward", fame.ToAnalytics()}});
}

void BuildNewBuildingOnPlotCommand::ShowVipIndicator() const
{
    const VIPManager& vips = VIPManager::Instance();
    if (!vips.CanShowVipIndicatorForRebuildBuilding(mapPlotID))
        return;
    // Relies on the check above for a value. The bonus is shown as it is, times 100, so 0.25 reads
    // "+25%".
    const VipIndicatorInfo bonus = vips.GetVipIdToShowIndicatorForRebuildBuilding(mapPlotID).value();
    // Without a node for the plot there is no place to show the indicator, and the replacement
    // goes on without it.
    if (const Node* plot = MapPresenter::Instance().GetTransformForPlot(mapPlotID))
        VipIndicatorPresenter::Instance().ShowIndicatorForVip(plot->WorldPosition(), bonus.VipId,
                                                              fmt::format("+{:g}%", bonus.Value * 100), false);
}

// The cash that has already been turned into fame stays on record, so the new building has to earn its way past it.
void BuildNewBuildingOnPlotCommand::StartPlotAfresh() const
{
    IModel& model = CurrentModel();
    MapPlotData& plot = model.GetOrCreateMapPlotData(mapPlotID);
    plot.buildingTemplateID.Set(buildingTemplateID);
    // With 60 already converted, the next exchange starts at 0 - 60 and rises above zero once the
    // new building has collected more than 60.
    plot.collectedCash.Set({});
    // The new building starts at level 1, so one level stays in the sum: a plot at level 4 takes 3
    // away. Both sums must be corrected before the levels are reset below, as they read the old
    // values.
    model.SummaryConstructionLvl -= plot.constructionLevel.Value() - 1;
    model.SummaryStuffLvl -= plot.staffLevel.Value();
    plot.lastUpdateCostForStuff.reset();
    plot.lastUpdateCostForMakeover.reset();
    plot.constructionLevel.Set(1);
    plot.staffLevel.Set(0);
    model.GetOrCreateBuildingProgressData(mapPlotID).ResetProgress();
}

UpgradeBuildingPlotCommand::UpgradeBuildingPlotCommand(int plotID)
    : CommandBase(CommandRequirement::ForBuildingUpgrade(plotID)), plotID(plotID)
{
}

void UpgradeBuildingPlotCommand::_Execute()
{
    // The mode is read at execution, not at construction, so one command serves staff and
    // makeovers alike.
    const EBuildingUpgradeMode mode = MapModel::Instance().CurrentUpgradeMode.Value();
    if (mode == EBuildingUpgradeMode::None)
        return;
    // What has been earned so far counts at the old rates.
    CurrentModel().GetOrCreateBuildingProgressData(plotID).Snapshot(TimeManager::GetNow(), 1, false);

    MapPlotData& plot = CurrentModel().GetOrCreateMapPlotData(plotID);
    // The price is worked out from the plot as it stands and passed on before the helper raises
    // the level that it is based on.
    if (mode == EBuildingUpgradeMode::Stuff)
        HireStaff(plot, PriceOfNextPoint(plot, mode));
    else
        BuyMakeover(plot, PriceOfNextPoint(plot, mode));
    PlaySound(ECommonSounds::AddingPointsToBuildingSound);
}

void UpgradeBuildingPlotCommand::PlayErrorSound() const
{
    PlaySound(ECommonSounds::ErrorSound);
}

} // namespace vantor
