/*
 * Checks the rules that turn the definition's rows into levels, prices, incomes and rewards, on a
 * small test document. The ConfigTest cases ask the current configuration, whose Data() is the
 * live document: a change made through it shows in the next answer, so the order of lines within a
 * test matters. Incomes are also remembered per plot until marked dirty. The PlatinumCards cases
 * need no configuration and pass their exchange parameters in directly.
 */
#include "core/definition/PlatinumCards.h"
#include "support/DefinitionTest.h"

namespace vantor {
namespace {

using ConfigTest = DefinitionTest;

// One question to a ladder of levels, shared by the makeover and the staff tests.
struct RungCase {
    int points;
    bool isTutorial;
    // The level reached, the points at which it began, and the points at which the next one
    // begins.
    std::array<int, 3> levelPreviousNext;
};

TEST_F(ConfigTest, MakeoverLevelsAreGentlerForTheFirstCommandCentre)
{
    const IConfig& config = CurrentConfig();
    // A level begins exactly at its threshold: in the tutorial 24 points are still level 1 and 25
    // are level 2. The flag also moves the thresholds, as level 1 runs to 25 with it and to 50
    // without. Past the last rung the three answers are 99999.
    const RungCase cases[] = {{4, true, {0, 0, 5}},
                              {5, false, {1, 5, 50}},
                              {24, true, {1, 5, 25}},
                              {25, true, {2, 25, 100}},
                              {100, true, {3, 100, 200}},
                              {4999, false, {21, 4600, 5000}},
                              {5000, false, {99999, 99999, 99999}}};
    for (const auto& [points, tutorial, expected] : cases) {
        const std::array actual{config.GetBuildingMakeoverLevelForMakeoverPoints(Centre, points, tutorial),
                                config.GetPointForPreviousMakeoverLevel(Centre, points, tutorial),
                                config.GetPointForNextMakeoverLevel(Centre, points, tutorial)};
        EXPECT_EQ(actual, expected) << points;
    }
    // The same 25 points in the tutorial gave the Centre level 2, so the gentler ladder is not for
    // other buildings.
    EXPECT_EQ(config.GetBuildingMakeoverLevelForMakeoverPoints(Salon, 25, true), 1);
}

TEST_F(ConfigTest, StaffLevelsAreGentlerInTheFirstCity)
{
    const IConfig& config = CurrentConfig();
    // The tutorial ladder takes hold from the second point: with one point the next level is still
    // at 25, with two it is at 20. At 60 points the tutorial has reached level 4 and the ordinary
    // ladder level 3.
    const RungCase cases[] = {{0, true, {0, 0, 1}},     {1, true, {1, 1, 25}},     {2, true, {1, 1, 20}},
                              {20, true, {2, 20, 40}},  {20, false, {1, 1, 25}},   {59, true, {3, 40, 60}},
                              {60, true, {4, 60, 100}}, {60, false, {3, 60, 100}}, {29999, false, {48, 29000, 30000}}};
    for (const auto& [points, tutorial, expected] : cases) {
        const std::array actual{config.GetBuildingStaffLevelForStaffPoints(points, tutorial),
                                config.GetPointForPreviousStaffLevel(points, tutorial),
                                config.GetPointForNextStaffLevel(points, tutorial)};
        EXPECT_EQ(actual, expected) << points;
    }
    EXPECT_EQ(config.GetBuildingProductionTime(Salon, 0), 8);
    EXPECT_EQ(config.GetBuildingProductionTime(Salon, 25), 2);
}

TEST_F(ConfigTest, StaffMustKeepUpWithMakeovers)
{
    const IConfig& config = CurrentConfig();
    for (const auto& [points, staff] : {std::pair{0, 0}, {49, 1}, {50, 51}, {100, 68}, {1899, 1605}, {1900, 999999}})
        EXPECT_EQ(config.GetStaffRequiredForBuildingAutoIncome(Salon, points, true), staff) << points;
    // Here the demand rises one point after the threshold, at 26 and 101, whereas the Salon's has
    // already risen at 50.
    for (const auto& [points, staff] : {std::pair{25, 1}, {26, 20}, {100, 20}, {101, 68}})
        EXPECT_EQ(config.GetStaffRequiredForBuildingAutoIncome(Centre, points, true), staff) << points;

    EXPECT_EQ(config.GetStaffLevelShortage(Salon, 100, 1, false), 1);
    EXPECT_EQ(config.GetStaffLevelShortage(Salon, 101, 1, false), 2);
    EXPECT_EQ(config.GetStaffLevelShortage(Salon, 25, 34, true), 1);
    for (const auto& [shortage, gems] : {std::pair{0, 0}, {1, 15}, {2, 15}, {4, 81}, {9, 8008}})
        EXPECT_EQ(config.GetPriceForStaffDiffHC(shortage, 1001), gems) << shortage;
}

TEST_F(ConfigTest, IncomeGrowsWithMakeoversFriendsAndFameButNotWithTheLevel)
{
    const IConfig& config = CurrentConfig();
    // The base of 10 times 200 points times a factor of 4. The building level of 9 plays no part.
    EXPECT_EQ(config.GetBuildingIncome(Salon, 9, 200, {}, 0, false, false), Big(10 * 200 * 4));
    // The ints are worked out from left to right, so the division meets 300 and loses nothing: 300
    // / 2 * 3 = 450.
    EXPECT_EQ(config.GetBuildingIncome(Salon, 1, 5, Big(100), 25, false, false), Big(10 * 5 * 2 * 3 / 2 * 3));
    // Compared with a tolerance because the value, about 4.6e23, has passed through double.
    EXPECT_NEAR(config.GetBuildingIncome(Salon, 1, 5000, {}, 0, false, false).ToDouble(), 50000 * 9.2233e18, 1e20);
    // A day has 86400 seconds and the Salon pays 10 every 4 of them, which makes 216000.
    EXPECT_EQ(config.GetIncomePerDayForNewBuilding(Salon, 1, {}, 1, 0, false), Big(10 * 86400 / 4));
    EXPECT_EQ(config.GetFameMultiplerForNewBuilding(Salon, 3, BigNumberModel("1 T")), Big(50));
}

TEST_F(ConfigTest, APlotKeepsItsIncomeUntilItIsDirty)
{
    // The first argument is the plot that the income is remembered for, and the same number is
    // later marked dirty.
    const auto income = [](int points, bool away) {
        return CurrentConfig().GetBuildingIncomeCache(3, Salon, 1, points, {}, 0, away);
    };
    EXPECT_EQ(income(1, false), Big(10));
    EXPECT_EQ(income(2, true), Big(20));
    // Still the 10 from the first call, although the points have changed. The away income of 20
    // was worked out afresh and was not stored in its place.
    EXPECT_EQ(income(2, false), Big(10));
    CurrentConfig().DirtyBuildingIncome(3);
    EXPECT_EQ(income(2, false), Big(20));
}

TEST_F(ConfigTest, SmallUpgradePricesComeFromTheBaseAndLargeOnesFromTheLast)
{
    using enum EBuildingUpgradeMode;
    const struct {
        EBuildingUpgradeMode mode;
        int fromLevel;
        // Empty when no earlier price is known; the price then has to come from the base.
        std::optional<BigNumberModel> last;
        int price;
    } cases[] = {{Stuff, 0, Big(500), 77},           {Stuff, 1, Big(77), 4},          {Stuff, 11, Big(5), 16},
                 {Stuff, 50, Big(10), 11},           {Construction, 1, Big(500), 20}, {Construction, 3, {}, 26},
                 {Construction, 3, Big(1001), 1151}, {None, 3, Big(1000), 0}};
    // The figures fit a rise of 15 percent a level, cut to whole numbers. From the base, Stuff at
    // level 11 costs 4 * 1.15^10 = 16.18, so 16, and the last price of 5 is ignored. From the last
    // price, 10 * 1.15 gives 11 and 1001 * 1.15 gives 1151.
    for (const auto& [mode, fromLevel, last, price] : cases)
        EXPECT_EQ(CurrentConfig().GetPriceForBuildingUpgrade(mode, Salon, fromLevel, last), Big(price));
}

TEST_F(ConfigTest, ListsGoOnBeyondTheirLastRow)
{
    const IConfig& config = CurrentConfig();
    EXPECT_EQ(config.GetIncomeBonusFromBuildingLevel(12), 60000);
    EXPECT_EQ(config.GetBlueprintsRequiredForBuildingLevel(0), 500);
    EXPECT_EQ(config.GetPartyTimeWaitingTime(14), 1800);
    for (const auto& [level, cards] : {std::pair{0, 100}, {20, 157}, {43, 225}})
        EXPECT_EQ(config.GetMaxCardForPTBar(level), cards);
    // Data() gives write access even through a const reference. Level 11 lies two rises of 7 above
    // the 10000 of level 9, hence 10014.
    config.Data().experienceParameters.ExperiencePointRise = 7;
    for (const auto& [level, points] : {std::pair{0, 0}, {2, 2000}, {9, 10000}, {11, 10014}})
        EXPECT_EQ(config.GetExpForNextLevel(level), points);
    // The price stops at 1000, and the largest int must reach that limit without overflowing on
    // the way.
    for (const auto& [cards, gems] : {std::pair{0, 50}, {100, 133}, {1144, 1000}, {INT_MAX, 1000}})
        EXPECT_EQ(config.CalculateVIPDeactivationPrice(cards), gems);

    // GetNextMap notes its answer in this variable, which is why the same call gives another map
    // the second time.
    int visited = 31;
    EXPECT_EQ(config.GetNextMap(visited), EMap::LosAngeles);
    EXPECT_EQ(config.GetNextMap(visited), EMap::TelAviv);
    EXPECT_EQ(config.GetFlyingDirection(EMap::LosAngeles, EMap::London), EFlyingDirection::LeftToRight);
    EXPECT_EQ(config.GetFlyingDirection(EMap::Dubai, EMap::Paris), EFlyingDirection::RightToLeft);
}

TEST_F(ConfigTest, MissingRowsFallBackOrThrow)
{
    const IConfig& config = CurrentConfig();
    EXPECT_EQ(config.GetPriceForPlotUnlock(12), Big(999));
    EXPECT_EQ(config.GetPlotTier(12), EBuildingCategory::None);
    // Three null pointers, not an empty list, so a caller has to check each slot before using it.
    EXPECT_EQ(config.GetLootTablesForVanityCase(1), std::vector<const LootTableData*>(3));
    EXPECT_EQ(config.GetVipsIDsForTier(EBuildingCategory::None), (std::vector<std::string>{"VIP_01", "VIP_02"}));

    // From here on the rows that the calls below look for are gone. The fallbacks above need them,
    // so they come first.
    config.Data().partyTimeParameters = {};
    config.Data().experienceParameters = {};
    config.Data().globalMapParameters = {};
    int visited = 0;
    EXPECT_THROW(Income(99), std::out_of_range);
    EXPECT_THROW(config.GetTemplateIDForName("castle"), std::out_of_range);
    EXPECT_THROW(config.GetPartyTimeWaitingTime(0), std::out_of_range);
    EXPECT_THROW(config.GetVipsIDsForTier(EBuildingCategory::Spa), std::out_of_range);
    EXPECT_THROW(config.GetExpForNextLevel(1), std::out_of_range);
    EXPECT_THROW(config.GetNextMap(visited), std::out_of_range);
    EXPECT_THROW(config.GetFlyingDirection(EMap::Dubai, EMap::Paris), std::out_of_range);
    EXPECT_THROW(config.RepleacedResourceBundleName(ETypeOfResource::Vip, "VIP_01"), std::out_of_range);
}

TEST_F(ConfigTest, ADocumentThatCannotBeBuiltChangesNothing)
{
    const std::function<void(ConfigData&)> faults[] = {
        [](ConfigData& data) { data.buildings[1].TemplateID = Centre; },
        [](ConfigData& data) { data.buildings[1].ID = "boutique"; },
        [](ConfigData& data) { data.buildings[1].Income = "plenty"; },
        [](ConfigData& data) { data.blueprintDatas.push_back({1}); },
        [](ConfigData& data) { data.upgrades.emplace_back("Price_SCUpgrade"); },
    };
    for (const auto& spoil : faults) {
        // A fresh document each time, so that one fault cannot hide behind another.
        ConfigData document = Document();
        spoil(document);
        EXPECT_ANY_THROW(ConfigProviderManager::Instance().Config().SetData(document));
        // The new document has to be built completely before it replaces the old one. The loop
        // keeps using the same configuration, so damage from one fault would also show in later
        // rounds.
        EXPECT_EQ(Income(Salon), Big(10));
    }
}

TEST(PlatinumCardsTest, TheRewardIsARoundFigureAtEverySize)
{
    ResetMapParameters exchange = ConfigData().resetMapParameters;
    EXPECT_EQ(PlatinumCards::ForFame(exchange, {}), 1);
    EXPECT_EQ(PlatinumCards::ForFame(exchange, BigNumberModel("1 aa")), 2667);
    EXPECT_EQ(PlatinumCards::ForFame(exchange, BigNumberModel("100 bb")), 84300);

    // With these the reward is the fame itself, rounded.
    exchange = {.FameToPCMulValue = 1, .FameToPCSQRTValue = 1};
    // Reads the exchange parameters by reference, and builds the fame as mantissa times a power of
    // ten.
    const auto reward = [&](std::int64_t mantissa, int zeros) {
        return PlatinumCards::ForFame(exchange, BigNumberModel(mantissa, 0) * BigNumberModel(1, zeros)).ToString();
    };
    EXPECT_EQ(reward(1, 15), "1,00 aa");
    // 27 with 14 zeros is 2.7 aa, which rounds up to 3.
    EXPECT_EQ(reward(27, 14), "3,00 aa");
    // 3e400 is beyond the range of a double, so the rounding cannot go through one.
    EXPECT_EQ(reward(27, 399), (BigNumberModel(3, 0) * BigNumberModel(1, 400)).ToString());
}

TEST(PlatinumCardsTest, TheNextPeakDoesNotDependOnEarlierQuestions)
{
    ResetMapParameters exchange = ConfigData().resetMapParameters;
    EXPECT_EQ(PlatinumCards::FameForNextPeak(exchange, 1, {1, 0}), 3800);
    EXPECT_NEAR(PlatinumCards::FameForNextPeak(exchange, 2, {2, 0}).ToDouble(), 147975, 2);

    const BigNumberModel fresh = PlatinumCards::FameForNextPeak(exchange, 16, {5, 0});
    EXPECT_EQ(exchange.FamePeaks.at(13).PCNeeded, "485 K");
    // A question about a much later peak, put in between, must not change the answer for peak 16.
    PlatinumCards::FameForNextPeak(exchange, 30, {5, 0});
    EXPECT_EQ(PlatinumCards::FameForNextPeak(exchange, 16, {5, 0}), fresh);

    // The single peak needs 0 and each further one would add 0, so none would ever pass 5. The
    // search has to end in an exception instead of running on.
    exchange = {.FamePeaks = {{1, "0"}}, .PeakAddToNextValue = "0"};
    EXPECT_THROW(PlatinumCards::FameForNextPeak(exchange, 1, {5, 0}), std::out_of_range);
}

} // namespace
} // namespace vantor
