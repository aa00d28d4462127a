/*
 * Trades the player's progress for platinum cards and, if asked, moves the map to the next city.
 * ResetMap pays and clears what belongs to the player, then leaves the city itself to
 * ChangeMapAsset, which clears the plots, unlocks the city left behind and goes where FindNextCity
 * points.
 */
#include "events/reset/MapReset.h"

#include "map/MapPresenter.h"
#include "model/ModelManager.h"
#include "model/perks/PerkConfig.h"

namespace vantor {

NextCity FindNextCity(const LocalModel& model)
{
    // The tour opens with Los Angeles, which a player who began there skips.
    const bool beganOnTour = model.VisitedMapCounter == 0 && model.CurrentMap == EMap::LosAngeles;
    // A player who is still in Los Angeles with a counter of 0 searches from 1. The count is
    // returned with the city, since the caller stores both.
    int visited = beganOnTour ? 1 : model.VisitedMapCounter;
    const EMap city = CurrentConfig().GetNextMap(visited);
    return {city, visited};
}

BigNumberModel FameNeededForReset(const LocalModel& model)
{
    // With ResetCounter at 2, this asks for the value of reset 3.
    return CurrentConfig().GetNextResetValue(model.ResetCounter.Value() + 1, model.AllPlatinumCards.Value());
}

void ModelManager::ResetMap(bool changeMap, EMap& source, EMap& target)
{
    IModel& player = Model();
    // Has to be worked out before ChangeMapAsset empties Clients, on which the reward depends.
    const BigNumberModel reward = CurrentConfig().GetPlatinumCardReward(player.Clients.Value());
    player.PlatinumCards += reward;
    player.AllPlatinumCards += reward;
    player.ResetCounter += 1;
    player.PartyTimeCounterFromLastReset.Set(0);
    player.SoftCurrency.Set(CurrentConfig().GetStartSCAfterReset());
    player.Upgrades.clear();
    if (PerkConfig* perks = PerkConfig::Current())
        perks->RemoveAllPerksByName(EPerkName::UpgradeToResetMap);
    if (changeMap)
        ChangeMapAsset(source, target);
}

void ModelManager::ChangeMapAsset(EMap& source, EMap& target)
{
    IModel& player = Model();
    ResetBuildingsOnMap();
    // Both parameters are outputs. The old city must be read before CurrentMap is overwritten
    // below.
    source = player.CurrentMap;
    player.UnlockCity(source);
    player.Clients.Set({});

    // Reads CurrentMap and VisitedMapCounter, so it must come before either is assigned.
    const NextCity next = FindNextCity(player);
    player.CurrentMap = next.city;
    player.VisitedMapCounter = next.visitedMapCounter;
    MapPresenter::Instance().ChangeMapAsset(next.city);
    target = next.city;
}

void ModelManager::ChangeMapAsset()
{
    EMap source{};
    EMap target{};
    ChangeMapAsset(source, target);
}

void ModelManager::ResetBuildingsOnMap()
{
    for (int plotID = 0; plotID < CurrentConfig().PlotCount(); ++plotID) {
        MapPlotData& plot = Model().GetOrCreateMapPlotData(plotID);
        plot.buildingTemplateID.Set(MapPlotData::NoBuilding);
        plot.SetCashCollected({});
        plot.ResetCashSpentOnFame();
        plot.constructionLevel.Set(0);
        plot.staffLevel.Set(0);
        plot.lastUpdateCostForStuff.reset();
        plot.lastUpdateCostForMakeover.reset();
    }
    Model().ResetBuildingProgress();
    // The sums follow the plots, so that what watches them sees the empty city.
    Model().SummaryConstructionLvl.Set(0);
    Model().SummaryStuffLvl.Set(0);
}

} // namespace vantor
