#pragma once

#include "core/definition/records/PartyRecords.h"
#include "events/party/CardModel.h"

namespace vantor {

/// What one party has won so far.
class PartyScore {
public:
    explicit PartyScore(int cardsForBar = 50) : maxCardForBar(static_cast<float>(cardsForBar)) {}

    int leftCounter = 0;
    int rightCounter = 0;
    int hardCurrency = 0;

    BigNumberModel Cash() const { return collectedSCWithoutBonuses * cashMultipler; }
    /// 1 is a full bar, which the progress may pass.
    float Progress() const { return cardCounter / maxCardForBar; }

    /// Scores a card, and grants at most one of the rewards, which are sorted by their thresholds.
    void Add(const CardModel& card, bool accepted, const std::vector<PartyTimeReward>& rewards);
    /// After a card of speed, every card counts twice on the bar.
    void GiveCardBonus(ECardBonusType bonus) { speedMultipler |= bonus == ECardBonusType::Speed; }

private:
    void GiveProgressBonus(const PartyTimeReward& reward);

    float maxCardForBar;
    float cardCounter = 0;
    BigNumberModel collectedSCWithoutBonuses;
    float cashMultipler = 1;
    bool speedMultipler = false;
    std::size_t currentReward = 0;
};

} // namespace vantor
