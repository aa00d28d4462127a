#include "events/party/PartyScore.h"

#include "engine/base/Math.h"

namespace vantor {

void PartyScore::Add(const CardModel& card, bool accepted, const std::vector<PartyTimeReward>& rewards)
{
    ++(accepted ? rightCounter : leftCounter);
    collectedSCWithoutBonuses += card.Payout();
    cardCounter += speedMultipler ? 2 : 1;
    if (accepted)
        GiveCardBonus(card.Bonus);
    if (currentReward < rewards.size() && Progress() >= rewards[currentReward].Percentage)
        GiveProgressBonus(rewards[currentReward++]);
}

// A multiplier replaces the one before it, and applies to the cash already won too.
void PartyScore::GiveProgressBonus(const PartyTimeReward& reward)
{
    if (reward.Type == EPartyTimeReward::HardCurrency)
        hardCurrency += SaturatingCast<int>(reward.Reward);
    else
        cashMultipler = reward.Reward;
}

} // namespace vantor
