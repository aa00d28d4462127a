/*
 * Checks the VIP rules as plain functions on small definitions written in the tests: level prices,
 * bonuses at a level, unlock and capacity prices, and the repair of a saved roster. No managers or
 * player are needed; the scene fixture serves for the logged errors. Much of it concerns what
 * happens outside the tables, where a rule has to extend or choose a row.
 */
#include "vips/VipRules.h"

#include "support/SceneTest.h"

namespace vantor {
namespace {

using enum EVIPBonusType;
using VipRulesTest = SceneTest;

TEST_F(VipRulesTest, PricesALevelByItsRowOrByTheFormula)
{
    struct Case {
        int level;
        bool multiplier;
        bool formula;
        const char* price;
    };
    // The table ends at level 2. A level with its own row ignores the formula and costs 3, or 3 *
    // 10 = 30 with the multiplier flag. Past the table the plain price grows from the last row, to
    // 6 and then 9. The formula case fits 10 * 2.5 + 4.9 = 29.9, cut to 29.
    for (const Case& each : {Case{1, false, true, "3"}, Case{1, true, false, "30"}, Case{2, false, false, "6"},
                             Case{3, false, false, "9"}, Case{3, true, false, "48"}, Case{2, true, true, "29"}}) {
        const RawVIPData definition{.Levels = {{1, {}, "0"}, {2, {}, "3", each.multiplier}},
                                    .PriceCalculationParam1 = 2.5f,
                                    .PriceCalculationParam2 = 4.9f,
                                    .UseParamCalculationFormula = each.formula};
        const VIPData vip{"A", true, each.level, "0", "10"};
        const VIPLevel next = VipRules::LevelOf(definition, each.level + 1);
        EXPECT_EQ(next.Level, each.level + 1);
        EXPECT_EQ(VipRules::LevelUpCost(definition, vip, next).ToString(), each.price);
    }
}

TEST_F(VipRulesTest, BonusesGrowPastTheTableAndALateTimeBonusIsLeftOut)
{
    const BonusData time{ProductionTimeForAll, 0.1f, 0.05f};
    const RawVIPData definition{
        .Levels = {{1, {{MoreXP, 7, 1}}, "0"}, {2, {time, {MoreXP, 1, 1}, {ProfitsForAll, 2, 0.5f}, time}, "2"}}};
    // The increase of 1 is not added at the row's own level.
    EXPECT_EQ(VipRules::BonusesAt(definition, 1).at(0).Value, 7);

    const std::vector<BonusData> bonuses = VipRules::BonusesAt(definition, 4);
    // Four bonuses go in and three come out, because the time bonus at the end of the row is
    // dropped. Level 4 is two past the table, so the first is 0.1 + 2 * 0.05 = 0.2 and the profit
    // bonus 2 + 2 * 0.5 = 3.
    ASSERT_EQ(bonuses.size(), 3u);
    EXPECT_FLOAT_EQ(bonuses[0].Value, 0.2f);
    EXPECT_FLOAT_EQ(bonuses[2].Value, 3);
    EXPECT_FLOAT_EQ(VipRules::LevelOf(definition, 4).Bonuses[0].Value, 0.2f) << "the screens show what acts";
}

TEST_F(VipRulesTest, AMissingPriceRowTakesTheNearest)
{
    const std::vector<UnlockVIPCost> unlocks{{0, "1"}, {1, "3"}, {5, "1,5 K"}};
    EXPECT_EQ(VipRules::UnlockCost(unlocks, 1), 3);
    EXPECT_EQ(VipRules::UnlockCost(unlocks, 9), 1500);
    EXPECT_TRUE(TakeError("No unlock price for 9"));

    const std::vector<VIPIncreaseMaxCapacityCost> places{{2, 100}, {16, 500}};
    // A capacity row holds until the next one begins, so 15 still pays the price of row 2. A
    // capacity below the first row takes that row and logs an error.
    EXPECT_EQ(VipRules::CapacityCost(places, 15), 100);
    EXPECT_EQ(VipRules::CapacityCost(places, 16), 500);
    EXPECT_EQ(VipRules::CapacityCost(places, 0), 100);
    EXPECT_TRUE(TakeError("capacity of 0"));
}

TEST_F(VipRulesTest, RepairFollowsTheDefinitionUnlessThatIsEmpty)
{
    const VIPData kept{"B", true, 4, "19", "12"};
    std::vector<VIPData> roster{{"Gone"}, kept, {"GoneToo"}};
    // An empty definition must leave the roster alone, or a failed load would wipe the player's
    // VIPs.
    VipRules::Repair(roster, {});
    EXPECT_EQ(roster.size(), 3u);
    VipRules::Repair(roster, std::vector<RawVIPData>{{"A"}, {"B"}});
    // Unknown entries go, B keeps its progress and its place, and the new A is added behind it,
    // although the definition lists A first.
    EXPECT_EQ(roster, (std::vector<VIPData>{kept, {"A"}}));
}

} // namespace
} // namespace vantor
