/*
 * Checks how a building's income builds up with the clock, how it is held, and when it is paid
 * out. HeldAfter moves the clock and updates the progress, and the collect and upgrade commands
 * then act on that state. Without staff a single cycle is held until it is collected; with staff
 * the cycles go on adding up.
 */
#include "map/CityTest.h"
#include "map/plots/PlotCommands.h"

namespace vantor {
namespace {

using BuildingIncomeTest = CityTest;

TEST_F(BuildingIncomeTest, AnUnstaffedBuildingHoldsOneCycleAndStartsTheNextAtTheCollect)
{
    EXPECT_EQ(HeldAfter(6), 0);
    // 6 s of an 8 s cycle have gone, which is 6 / 8 = 0.75.
    EXPECT_FLOAT_EQ(Progress().surplus01.Value(), 0.75f);
    EXPECT_EQ(HeldAfter(77), 10);
    EXPECT_EQ(Progress().surplus01.Value(), 1);

    Progress().Snapshot(now, 1, false);
    Progress().Snapshot(now.AddHours(1), 2, true);
    EXPECT_EQ(HeldAfter(3600), 10) << "a banked cycle is neither added to nor doubled";

    Progress().CollectFromBuilding(now);
    // The hour spent waiting earns nothing: the new cycle counts from the collect, so 7.9 s is too
    // short and 8.1 s completes it.
    EXPECT_EQ(HeldAfter(7.9), 0);
    EXPECT_EQ(HeldAfter(0.2), 10);
}

TEST_F(BuildingIncomeTest, AStaffedBuildingKeepsItsUnfinishedCycleThroughACollectAndASkip)
{
    Plot().staffLevel.Set(1);
    // 13 s is three cycles of 4 s with 1 s over. The collect leaves that second alone, so 2.9 s
    // more makes 3.9, and another 0.2 completes the cycle.
    EXPECT_EQ(HeldAfter(13), 30);
    Progress().CollectFromBuilding(now);
    EXPECT_EQ(HeldAfter(2.9), 0);
    EXPECT_EQ(HeldAfter(0.2), 10);
    Progress().SkipHours(2);
    // Two hours are 7200 s, or 1800 cycles of 4 s.
    EXPECT_EQ(HeldAfter(0), 10 + 1800 * 10);
}

TEST_F(BuildingIncomeTest, ACityLeftBehindTakesItsHeldCashAlong)
{
    ASSERT_EQ(HeldAfter(9), 10);
    Step();
    Progress().Zero();
    EXPECT_EQ(HeldAfter(1), 0);
}

TEST_F(BuildingIncomeTest, AnEndlessNumberOfCyclesSaturatesAndLeavesTheClockSound)
{
    for (const int productionTime : {0, 1}) {
        ConfigData document = Document();
        document.buildings[1].ProductionTime = productionTime;
        Use(document);
        Plot().staffLevel.Set(1);
        Progress().ResetProgress();
        EXPECT_EQ(HeldAfter(0), 0);

        // Even at one second each, 3e9 cycles exceed the largest int, so the count stops there and
        // 10 is paid for each of 2147483647 cycles.
        const double held = HeldAfter(3e9).ToDouble();
        EXPECT_NEAR(held, 10.0 * std::numeric_limits<int>::max(), 1e9) << productionTime;
        EXPECT_EQ(Progress().surplus01.Value(), BuildingProgressData::NoProgress);
        Progress().Snapshot(now, 1, false);
        EXPECT_LT(std::abs((now - Progress().lastCheckTime.Value()).TotalSeconds()), 1);
    }
}

TEST_F(BuildingIncomeTest, ACollectPaysEveryFinishedCycleOnceHoweverStaleTheView)
{
    Plot().staffLevel.Set(1);
    CollectCashFromBuildingCommand collect(PlotID);
    std::vector<BigNumberModel> announced;
    // The handler reads the held cash itself, so seeing 30 shows that the event is raised before
    // that cash is cleared.
    const Subscription listening =
        collect.Executed.Subscribe([&] { announced.push_back(Progress().accumulated.Value()); });

    ASSERT_EQ(HeldAfter(4), 10);
    // The clock moves without an update, so the view still shows 10 although 12 s have earned 30.
    // The command has to catch up before it pays.
    now = now.AddSeconds(8);
    collect.Execute();
    collect.Execute();
    EXPECT_EQ(Cash(), 30);
    EXPECT_EQ(Plot().collectedCash.Value(), 30);
    EXPECT_EQ(announced, std::vector{Big(30)});
    EXPECT_FALSE(collect.CanBeExecuted().Value());
}

TEST_F(BuildingIncomeTest, APointIsPaidForAfterTheOldRatesHaveBeenBanked)
{
    Plot().staffLevel.Set(1);
    CurrentModel().SoftCurrency.Set(Big(1000));
    MapModel::Instance().ChangeUpgradeMode(EBuildingUpgradeMode::Construction);
    // These 8 s belong to the old rate and must be banked as 20 before the level rises. Afterwards
    // a cycle pays 20, so banking late would give 40.
    now = now.AddSeconds(8);
    UpgradeBuildingPlotCommand(PlotID).Execute();

    EXPECT_EQ(Cash() + Plot().lastUpdateCostForMakeover.value(), 1000);
    EXPECT_EQ(HeldAfter(0), 20);
    EXPECT_EQ(HeldAfter(4), 20 + 20);
}

TEST_F(BuildingIncomeTest, OnlyTheFirstStaffPriceIsForgotten)
{
    CurrentModel().SoftCurrency.Set(Big(1000));
    MapModel::Instance().ChangeUpgradeMode(EBuildingUpgradeMode::Stuff);
    UpgradeBuildingPlotCommand hire(PlotID);
    hire.Execute();
    EXPECT_EQ(Cash(), 1000 - 77);
    // The first hire leaves the optional empty, so its value may be read only after the second.
    EXPECT_FALSE(Plot().lastUpdateCostForStuff);
    hire.Execute();
    EXPECT_EQ(Cash() + Plot().lastUpdateCostForStuff.value(), 1000 - 77);
    EXPECT_EQ(CurrentModel().SummaryStuffLvl.Value(), 2);
}

} // namespace
} // namespace vantor
