#pragma once

#include "core/numbers/BigNumberModel.h"
#include "map/EBuildingCategory.h"

namespace vantor {

/// Only `Speed` changes the score; the others mark a card for lights and cheers.
VANTOR_ENUM(ECardBonusType, None, Money, Speed, HardCurrency);

/// One guest at the club's door.
struct CardModel {
    CardModel(int id, EBuildingCategory tier, BigNumberModel cash, std::string vipID, ECardBonusType bonus);

    /// The place in the deck.
    int ID;
    EBuildingCategory Tier;
    ECardBonusType Bonus;
    /// What one plot of the tier makes in a cycle.
    BigNumberModel Cash;
    std::string VipID;
    int Stars;

    /// What the card pays, whichever way it is swiped.
    BigNumberModel Payout() const;
};

/// What the cards of one building tier are drawn from.
struct CardTier {
    float chance = 1;
    std::vector<std::string> vipIDs;
    /// One for each built plot.
    std::vector<BigNumberModel> incomes;
};

/// By `EBuildingCategory`, from the player's city as it stands.
std::vector<CardTier> GetDataForParty();
std::vector<CardModel> DrawDeck(const std::vector<CardTier>& tiers);

} // namespace vantor
