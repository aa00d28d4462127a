/*
 * Checks how perks change the rules read from the configuration. Perks are published to the shared
 * perk configuration, and the current configuration then answers with their effects worked in,
 * while the underlying data stays as it was. The tests cover which perks multiply, which add up,
 * which questions ignore them, and how they are removed or expire.
 */
#include "model/perks/PerkConfig.h"

#include "model/perks/PerkBuilder.h"
#include "model/perks/PerkFactory.h"
#include "support/DefinitionTest.h"

#include <cmath>

namespace vantor {
namespace {

using enum EVIPBonusType;
using Mode = BonusData::EWorkinMode;

class PerkConfigTest : public DefinitionTest {
protected:
    // Gives the perk back so that a test can compare it with the active list later.
    static PerkPtr Add(PerkPtr perk)
    {
        PerkConfig::Publish({perk});
        return perk;
    }

    static PerkPtr AddVip(EVIPBonusType type, float value, int target = 0, Mode mode = Mode::Always)
    {
        return Add(PerkFactory::CreateVipPerk({type, value, 0, target, mode}));
    }
};

TEST_F(PerkConfigTest, IncomePerksConcernTheirBuildingsAndTheirHours)
{
    AddVip(ProfitsForSpecyficBuilding, 2, Salon);
    AddVip(ProfitsForSpecyficBuildingCategory, 3, int(EBuildingCategory::Fashion), Mode::WhenPlaying);
    AddVip(ProfitsForAll, 5, 0, Mode::WhenAway);

    // Salon earns 10 * 2 = 20 while playing and 10 * 2 * 5 = 100 away. Boutique is tripled only
    // while playing, so it makes 30 and then 10 * 5 = 50. Centre has just the general perk for the
    // time away.
    for (const auto& [building, playing, away] : {std::tuple{Centre, 10, 50}, {Salon, 20, 100}, {Boutique, 30, 50}}) {
        EXPECT_EQ(Income(building), Big(playing));
        EXPECT_EQ(Income(building, true), Big(away));
    }
}

TEST_F(PerkConfigTest, AMultiplierMayOutgrowAFloat)
{
    for (int i = 0; i < 12; ++i)
        AddVip(ProfitsForAll, 5000);
    // 5000 to the 12th is about 2.4e44, beyond the float limit of about 3.4e38. The ratio is
    // compared because an absolute tolerance would mean nothing at that size.
    EXPECT_NEAR(Income(Salon).ToDouble() / (10 * std::pow(5000, 12)), 1, 1e-4);
}

TEST_F(PerkConfigTest, RemovingPerksRestoresExactlyWhatWasBefore)
{
    const PerkPtr kept = Add(PerkFactory::CreateUpgradePerk(Rule::EBonusType::TimeReduce, 50));
    // The same perk again is not a second one: the list at the end holds it once and the time is
    // halved once.
    Add(kept);
    // Most of these factors have no exact binary form, so dividing them out again could leave an
    // error, and the income must come back as exactly 10.
    for (const float factor : {1.1f, 1.3f, 1.7f, 2.3f, 4999.f, 7001.f})
        AddVip(ProfitsForAll, factor);
    AddVip(ProductionTimeForAll, 1);
    // A reduction of the whole time does not reach zero but stops at a thirtieth of a second.
    EXPECT_EQ(CurrentConfig().GetBuildingProductionTime(Salon, 0), 0.033333335f);

    PerkConfig::Current()->RemoveAllPerksByName(EPerkName::VipPerk);
    EXPECT_EQ(Income(Salon), Big(10));
    EXPECT_EQ(CurrentConfig().GetBuildingProductionTime(Salon, 0), 4);
    EXPECT_EQ(PerkConfig::Current()->ActivePerks(), PerkList{kept});
}

TEST_F(PerkConfigTest, PerksExpireAtTheirMoment)
{
    const auto hourly =
        PerkBuilder().IncomeMultiplier(2).AllBuildings().WorksAlways().ExpireTimeDuration(TimeSpan::FromHours(1));
    // Two separate perks from one builder both count, so the income is 10 * 2 * 2 = 40.
    PerkConfig::Publish({hourly.Build(), hourly.Build()});
    EXPECT_TRUE(Logged("Added new perk to config Type: Income | income multiplier 2, production time reduce 0%, perk "
                       "concerning All. Perk works to 07.01.2030 13:00:00"));

    // One tick before the hour both still work; at the hour itself they are over.
    now = now.AddHours(1) - TimeSpan{1};
    EXPECT_EQ(Income(Salon), Big(40));
    now = now + TimeSpan{1};
    EXPECT_EQ(Income(Salon), Big(10));
    EXPECT_EQ(CurrentConfig().Version(), 0);
}

TEST_F(PerkConfigTest, OnlyFameUpgradesReachThePlainRules)
{
    AddVip(ProfitsForAll, 2);
    AddVip(ProductionTimeForAll, 0.5f);
    AddVip(MoreFameFromSpecyficBuilding, 1, Salon);
    Add(PerkFactory::CreateUpgradePerk(Rule::EBonusType::Fame, 48));

    const IConfig& config = CurrentConfig();
    // The doubled income and the halved time are both ignored: 10 tripled, over 86400 / 4 = 21600
    // cycles, is 648000 a day.
    EXPECT_EQ(config.GetIncomePerDayForNewBuilding(Salon, 1, Big(4), 1, 0, false), Big(10 * 3 * 86400 / 4));
    EXPECT_EQ(config.GetBuildingIncomeCache(0, Salon, 1, 1, {}, 0, false), Big(10));
    EXPECT_EQ(config.GetFameMultiplerForNewBuilding(Salon, 1, BigNumberModel("1 T")), Big(300));
    EXPECT_EQ(config.GetFameMultiplerForNewBuilding(Centre, 1, BigNumberModel("1 T")), Big(150));
}

TEST_F(PerkConfigTest, DiscountsCompoundAndSpareARequirementKnownToBeFame)
{
    // Two discounts on the same upgrades leave 0.9 * 0.5 = 0.45 of the price, where adding them up
    // would leave 0.4.
    AddVip(CashUpgrades, 0.1f);
    AddVip(CashUpgrades, 0.5f);
    AddVip(FameUpgrades, 0.5f);
    Add(PerkBuilder().SetSCBonusPriceMultiplier(0.9f).SetHCBonusPriceMultiplier(0.375f).InfinityExpireTime().Build());

    const IConfig& config = CurrentConfig();
    Rule::EReqCurr currency{};
    EXPECT_EQ(config.GetBonusRequirement(Big(0), 1, Rule::EUpgradeType::SC, currency), Big(112500));
    EXPECT_EQ(config.GetBonusPrice(0, 1, Rule::EUpgradeType::Boost1, currency), 62);
    EXPECT_EQ(config.GetBonusRequirement(Big(0), 1, Rule::EUpgradeType::Fame, currency), Big(5));
    EXPECT_EQ(config.GetBonusRequirement(Big(10), 2, Rule::EUpgradeType::Fame, currency), Big(100));
}

TEST_F(PerkConfigTest, VipsHelpWithCollectiblesStaffAndExperience)
{
    AddVip(MapPickupRewards, 0.5f, int(ECollectibleType::Drone));
    AddVip(MapPickupRewards, 0.25f, int(ECollectibleType::Drone));
    AddVip(MapPickupCooldown, 15, int(ECollectibleType::Paparazzi));
    AddVip(RemoveStaffRequirementForSpecyficBuilding, 0, Salon);
    AddVip(MoreXP, 0.25f);

    const IConfig& config = CurrentConfig();
    // Rewards add up, unlike income: 1 + 0.5 + 0.25 = 1.75, where multiplying would give 1.875.
    EXPECT_EQ(config.GetMapCollectibleRewardsMultiplier(ECollectibleType::Drone), 1.75f);
    EXPECT_EQ(config.GetMapCollectibleRewardsMultiplier(ECollectibleType::Paparazzi), 1);
    EXPECT_EQ(config.GetMapCollectibles()[0].CooldownTimeMin, 60);
    EXPECT_EQ(config.GetMapCollectibles()[1].CooldownTimeMin, 45);
    // The 15 s are taken off in the answer only. The definition keeps its 60, so the reduction
    // cannot pile up from call to call.
    EXPECT_EQ(config.Data().mapCollectibles[1].CooldownTimeMin, 60);
    EXPECT_EQ(config.GetStaffRequiredForBuildingAutoIncome(Salon, 60, false), 0);
    EXPECT_EQ(config.GetStaffRequiredForBuildingAutoIncome(Boutique, 60, false), 51);
    EXPECT_EQ(config.GetExpForEvent(EExperienceBonusEvent::StaffLevelUp), 188);
}

} // namespace
} // namespace vantor
