/*
 * Checks that a reset during the tutorial happens in two stages, and which city follows. ResetMap
 * pays the cards and clears the run, and ChangeMapAsset later hands the cards over and moves the
 * player, so the model is examined after each call.
 */
#include "events/reset/MapReset.h"
#include "core/definition/IConfig.h"
#include "model/ModelManager.h"
#include "support/GameTest.h"

namespace vantor {
namespace {

using MapResetTest = GameTest;

TEST_F(MapResetTest, InTheTutorialTheCardsComeFirstAndTheNewCityLater)
{
    IModel& model = CurrentModel();
    const EMap first = model.CurrentMap;
    const BigNumberModel fame("9 M");
    const BigNumberModel reward = CurrentConfig().GetPlatinumCardReward(fame);
    model.Clients.Set(fame);
    model.PartyTimeCounterFromLastReset.Set(4);
    // Indexing inserts an entry, which gives the reset something to clear.
    model.Upgrades[{}];
    model.GetOrCreateMapPlotData(0).staffLevel.Set(3);

    // Both start as Dubai, so that a target still equal to it afterwards shows that no destination
    // was given yet.
    EMap source = EMap::Dubai;
    EMap target = EMap::Dubai;
    ModelManager::Instance().ResetMap(false, source, target);
    EXPECT_EQ(model.AllPlatinumCards.Value(), reward);
    EXPECT_EQ(model.SoftCurrency.Value(), CurrentConfig().GetStartSCAfterReset());
    EXPECT_EQ(model.PartyTimeCounterFromLastReset.Value(), 0);
    EXPECT_TRUE(model.Upgrades.empty());
    // Fame, staff and the map outlast the first stage and are reset only by the second.
    EXPECT_EQ(model.Clients.Value(), fame);
    EXPECT_EQ(model.GetOrCreateMapPlotData(0).staffLevel.Value(), 3);
    EXPECT_EQ(model.CurrentMap, first);
    EXPECT_EQ(target, EMap::Dubai);

    ModelManager::Instance().ChangeMapAsset();
    EXPECT_EQ(model.PlatinumCards.Value(), reward);
    EXPECT_EQ(model.Clients.Value(), 0);
    EXPECT_EQ(model.GetOrCreateMapPlotData(0).staffLevel.Value(), 0);
    EXPECT_EQ(model.CurrentMap, EMap::LosAngeles);
    EXPECT_TRUE(model.IsUnlockedCity(first));
}

TEST_F(MapResetTest, APlayerWhoBeganInLosAngelesDoesNotMoveThere)
{
    CurrentModel().CurrentMap = EMap::LosAngeles;
    const NextCity next = FindNextCity(CurrentModel());
    // Los Angeles is the usual first move, as the test above shows, so a player already there must
    // be sent on to another city.
    EXPECT_NE(next.city, EMap::LosAngeles);
    EXPECT_EQ(next.visitedMapCounter, 2);
}

} // namespace
} // namespace vantor
