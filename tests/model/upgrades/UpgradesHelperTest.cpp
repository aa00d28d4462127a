/*
 * Checks the purchase of upgrade steps from price to perk. GetNextUpgrade describes the next step
 * of a line, CanActivate compares its price with the player's balance, and Apply pays and grants
 * the perk. A test asks for the next upgrade again after a purchase, since the following step has
 * its own price.
 */
#include "model/upgrades/UpgradesHelper.h"

#include "support/PlayerTest.h"

namespace vantor {
namespace {

using Line = Rule::EUpgradeType;

using UpgradesHelperTest = PlayerTest;

TEST_F(UpgradesHelperTest, BuyingAStepPaysGrantsItsPerkAndRaisesThePrice)
{
    const Upgrade first = UpgradesHelper::GetNextUpgrade(Line::SC);
    Player().SoftCurrency.Set(Big(249999));
    EXPECT_FALSE(first.CanActivate());
    // The step costs 250000, so one coin less was refused above, and exactly 7 must remain after
    // paying.
    Player().SoftCurrency.Set(Big(250007));
    EXPECT_TRUE(first.CanActivate());

    EXPECT_TRUE(UpgradesHelper::Apply(first));
    EXPECT_EQ(Player().SoftCurrency.Value(), Big(7));
    EXPECT_EQ(Income(Salon), Big(20));
    EXPECT_EQ(Player().ActivePerks, PerkList{first.Perk});

    const Upgrade second = UpgradesHelper::GetNextUpgrade(Line::SC);
    EXPECT_EQ(second.Price.Amount(), Big(125000000));
    EXPECT_EQ(second.Price.Currency, Rule::EReqCurr::SC);
    EXPECT_EQ(second.Perk->ProductionTimeReduce, 0.5f);
}

TEST_F(UpgradesHelperTest, FameIsRequiredButNotSpentAndGemsAre)
{
    Player().Clients.Set(Big(10));
    Player().HardCurrency.Set(130);
    // Ten fame stay ten, yet the next fame step asks for more. The gem step takes 100 of 130, and
    // the remaining 30 do not cover another.
    for (const Line line : {Line::Fame, Line::Boost1}) {
        EXPECT_TRUE(UpgradesHelper::GetNextUpgrade(line).CanActivate());
        UpgradesHelper::Apply(UpgradesHelper::GetNextUpgrade(line));
        EXPECT_FALSE(UpgradesHelper::GetNextUpgrade(line).CanActivate());
    }
    EXPECT_EQ(Player().Clients.Value(), Big(10));
    EXPECT_EQ(Player().HardCurrency.Value(), 30);
}

TEST_F(UpgradesHelperTest, APriceWithoutACurrencyBuysNothing)
{
    Upgrade upgrade = UpgradesHelper::GetNextUpgrade(Line::SC);
    upgrade.Price.Currency = Rule::EReqCurr::None;
    EXPECT_FALSE(UpgradesHelper::Apply(upgrade));
    EXPECT_TRUE(TakeError("Invalid type of Requirement"));
    EXPECT_EQ(Income(Salon), Big(10));
    EXPECT_EQ(Player().Upgrades[Line::SC].BoughtUpgrades, 0);
}

} // namespace
} // namespace vantor
