/*
 * Checks the scoring of a party and the drawing of its deck. Swiped cards go through one score
 * together with the configured rewards, and progress, cash and hard currency are read between
 * batches, so the order of the swipes matters. The deck tests change the tiers step by step and
 * count the cards drawn.
 */
#include "events/party/PartyScore.h"
#include "support/DefinitionTest.h"

#include <algorithm>

namespace vantor {
namespace {

class PartyRules : public DefinitionTest {
protected:
    /// Each card pays 20.
    void Swipe(int count, bool accepted = true, ECardBonusType bonus = ECardBonusType::None)
    {
        for (int i = 0; i < count; ++i)
            score.Add({i, EBuildingCategory::Beauty, Big(100), "VIP_01", bonus}, accepted, rewards);
    }

    static int Count(const std::vector<CardModel>& deck, auto value, auto field)
    {
        // The field is used as a projection, so one helper counts by tier, cash or bonus.
        return static_cast<int>(std::ranges::count(deck, value, field));
    }

    std::vector<PartyTimeReward> rewards = CurrentConfig().GetPartyTimeRewards();
    PartyScore score{100};
    std::vector<CardTier> tiers{5, {0.5f, {"VIP_01"}, {}}};
};

TEST_F(PartyRules, MultipliersReplaceEachOtherAndRejectedCardsPayAlike)
{
    Swipe(19, false);
    EXPECT_EQ(score.hardCurrency, 0);
    Swipe(1, false);
    EXPECT_EQ(score.hardCurrency, 1);
    Swipe(20);
    // The multiplier applies to everything earned so far, including the 20 rejected cards: 40 * 20
    // * 2 = 1600. At 60 cards it is 3 in place of 2, not 2 * 3, and cards beyond the hundredth
    // still pay.
    EXPECT_EQ(score.Cash().ToInt(), 40 * 20 * 2);
    Swipe(20);
    EXPECT_EQ(score.Cash().ToInt(), 60 * 20 * 3);
    Swipe(60);
    EXPECT_EQ(score.Cash().ToInt(), 120 * 20 * 5);
    EXPECT_EQ(score.hardCurrency, 3);
}

TEST_F(PartyRules, AnAcceptedCardOfSpeedDoublesOnlyLaterCards)
{
    Swipe(1, false, ECardBonusType::Speed);
    Swipe(1, true, ECardBonusType::Speed);
    // The rejected card gives no bonus and the accepted one still counts once itself, making 0.02.
    // The next two count double: 0.02 + 2 * 0.02 = 0.06.
    EXPECT_FLOAT_EQ(score.Progress(), 0.02f);
    Swipe(2);
    EXPECT_FLOAT_EQ(score.Progress(), 0.06f);
}

TEST_F(PartyRules, AnyNumberOfRewardsArriveOneACard)
{
    // All eight fall due with the first card, yet each card hands out one. Twelve cards therefore
    // give eight, and the surplus cards nothing.
    rewards.assign(8, {0.01f, EPartyTimeReward::HardCurrency, 1});
    Swipe(3);
    EXPECT_EQ(score.hardCurrency, 3);
    Swipe(9);
    EXPECT_EQ(score.hardCurrency, 8);
}

TEST_F(PartyRules, TheDeckFollowsTheBuiltTiers)
{
    const auto empty = DrawDeck(tiers);
    EXPECT_EQ(Count(empty, EBuildingCategory::Administration, &CardModel::Tier), 500);
    EXPECT_EQ(empty.back().Payout(), Big(1));

    tiers[3] = {0, {"VIP_03"}, {Big(30)}};
    EXPECT_EQ(Count(DrawDeck(tiers), EBuildingCategory::Fashion, &CardModel::Tier), 500);

    tiers[4].incomes = {Big(40)};
    const auto deck = DrawDeck(tiers);
    const int spas = Count(deck, Big(40), &CardModel::Cash);
    // With a chance of one half, 500 cards give 250 on average with a deviation of about 11, so a
    // margin of 60 keeps this random check steady.
    EXPECT_NEAR(spas, 250, 60);
    EXPECT_EQ(Count(deck, ECardBonusType::None, &CardModel::Bonus), 500 - spas);
    EXPECT_EQ(Count(deck, ECardBonusType::Speed, &CardModel::Bonus), 1);
}

} // namespace
} // namespace vantor
