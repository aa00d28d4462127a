/*
 * Checks the player's model: how saves are read, how time and brand deals act on it, how a short
 * copy stays apart, and when commands may run. A local file and a cloud record pass through
 * different readers with different defaults. The later tests change the live player and read the
 * outcome from its properties.
 */
#include "map/MapModel.h"
#include "model/commands/CommandBase.h"
#include "model/saves/SaveFormat.h"
#include "support/PlayerTest.h"

namespace vantor {
namespace {

using LocalModelTest = PlayerTest;

TEST_F(LocalModelTest, WhatAFileLacksIsRepairedAndWhatARecordLacksIsNew)
{
    // Plot 3 is listed twice and the later entry wins. Absent values get the defaults for repair,
    // and the empty upgrades are filled to two entries.
    const auto file = SaveFormat::FromFile(Json::Parse(R"({"Upgrades": {}, "_serializedMapPlotData": [
        {"plotID": 3, "staffLevel": 1}, {"plotID": 3, "staffLevel": 2}]})"));
    EXPECT_EQ(file->ActualTutorialStep, "Step0");
    EXPECT_EQ(file->VanityCaseLv1Amount.Value(), 0);
    EXPECT_EQ(file->lastTimeDailyTaken.Value(), now.AddYears(-1));
    EXPECT_EQ(file->Upgrades.size(), 2);
    EXPECT_EQ(file->PlotDatas.at(3).staffLevel.Value(), 2);
    EXPECT_EQ(file->DeltaDNAParam.GameStartedTime, now);
    const auto saved = SaveFormat::FromFile(Json::Parse(R"({"LastSaveTime": "2026-03-01T10:00:00"})"));
    // With a save time in the file, the start of the game is taken from it instead of from the
    // present.
    EXPECT_EQ(saved->DeltaDNAParam.GameStartedTime, DateTime::Of(2026, 3, 1, 10));

    const auto record = SaveFormat::FromRecord(Json::Object({{"ID", "someone"}}));
    EXPECT_EQ(record->ActualTutorialStep, "TUT_RC6_Step0");
    EXPECT_EQ(record->VanityCaseLv1Amount.Value(), 1);
    EXPECT_EQ(record->lastTimeDailyTaken.Value(), now.AddYears(-10));
    EXPECT_TRUE(record->PlotDatas.empty());
}

TEST_F(LocalModelTest, CountsAtTheLimitLeaveRoomForRewards)
{
    const auto file = SaveFormat::FromFile(Json::Parse(R"({"HardCurrency": 2147483647,
        "_serializedMapPlotData": [{"plotID": 3, "staffLevel": 2147483647}]})"));
    // Counts are cut to a thousand million, which leaves more than 1.1 thousand million before an
    // int would overflow.
    EXPECT_EQ(file->HardCurrency.Value(), 1'000'000'000);
    EXPECT_EQ(file->PlotDatas.at(3).staffLevel.Value(), 1'000'000'000);
}

TEST_F(LocalModelTest, TimeMovesOnlyForBuiltPlotsAndAResetKeepsTheFirst)
{
    Build(R"({"TimeManager": {}})");
    // Plot 7 gets a progress record but no building, so its clock must stay put.
    Player().GetOrCreateBuildingProgressData(7);
    Player().FastForwardTime(2);
    // Time is advanced by moving the last check back, which makes the next update see two more
    // hours.
    EXPECT_EQ(Player().BuildingProgress.at(0).lastCheckTime.Value(), now.AddHours(-2));
    EXPECT_EQ(Player().BuildingProgress.at(7).lastCheckTime.Value(), now);

    Player().BuildingProgress.at(0).capacityOnLastCheck.Set(Big(5));
    Player().ResetBuildingProgress();
    ASSERT_EQ(Player().BuildingProgress.size(), 1);
    EXPECT_EQ(Player().BuildingProgress.at(0).capacityOnLastCheck.Value(), Big(0));
}

TEST_F(LocalModelTest, ABrandDealEndsWhenItIsAskedForTooLate)
{
    Player().ActiveBrandDealType.Set(EBrandDealType::Sale);
    Player().TimeBrandDealActiveTo.Set(now);
    // The deal still holds at its very last moment. Once a frame has passed, asking for it also
    // resets the stored type.
    EXPECT_EQ(Player().GetActiveBrandDeal(), EBrandDealType::Sale);
    Step();
    EXPECT_EQ(Player().GetActiveBrandDeal(), EBrandDealType::None);
    EXPECT_EQ(Player().ActiveBrandDealType.Value(), EBrandDealType::None);
}

TEST_F(LocalModelTest, AShortModelIsDetached)
{
    const auto copy = ShortModel::FromModel(Player());
    // Subscribing reports the current value at once, which brings the count from -1 to 0; a later
    // change of the player would make it 1.
    int changes = -1;
    const Subscription watch = Player().HardCurrency.Subscribe([&] { ++changes; });
    copy->HardCurrency += 5;
    copy->AddBlueprints(Salon, 1);
    EXPECT_EQ(copy->SoftCurrency.Value(), Player().SoftCurrency.Value());
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(Player().BuildingsLevels.contains(Salon));
}

// Counts its runs and pays nothing, so the cash stays as the test sets it.
struct CountingCommand final : CommandBase {
    explicit CountingCommand(CommandRequirement::Ptr requirement) : CommandBase(std::move(requirement)) {}
    void _Execute() override { ++runs; }
    int runs = 0;
};

TEST_F(LocalModelTest, ACommandRunsOnlyWhileItsRequirementIsMet)
{
    const BigNumberModel price = CurrentConfig().GetPriceForPlotUnlock(1);
    {
        // The three attempts differ in one condition each: no cash, then enough cash outside build
        // mode, then both met. Only the last one runs.
        CountingCommand buy(CommandRequirement::ForBuyPlotCommand(1));
        Player().SoftCurrency.Set(Big(0));
        buy.Execute();
        Player().SoftCurrency.Set(price);
        buy.Execute();
        MapModel::Instance().ChangeToBuildMode();
        buy.Execute();
        EXPECT_EQ(buy.runs, 1);
    }
    MapModel::Instance().BackToNormalMode();
}

} // namespace
} // namespace vantor
