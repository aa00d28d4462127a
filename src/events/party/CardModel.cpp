/*
 * Builds the deck of cards for a party from the buildings that the player owns. GetDataForParty
 * collects the chance, the VIP ids and the plot incomes of each building tier, and DrawDeck then
 * draws every card from those tiers by random rolls. The position of a tier in the vector is its
 * category, so both steps depend on the same order.
 */
#include "events/party/CardModel.h"

#include "core/definition/IConfig.h"
#include "core/definition/records/PartyRecords.h"
#include "engine/base/Random.h"
#include "model/ModelManager.h"

#include <algorithm>

namespace vantor {
namespace {

constexpr int DeckSize = 500;
constexpr BigNumberModel One(1, 0);

BigNumberModel IncomeOf(const MapPlotData& plot)
{
    IModel& model = CurrentModel();
    const int templateID = plot.buildingTemplateID.Value();
    return CurrentConfig().GetBuildingIncome(templateID, model.GetBuildingLevelData(templateID).Level.Value(),
                                             plot.constructionLevel.Value(), model.Clients.Value(),
                                             model.InvitedFriendsCount.Value(), false, false);
}

// The cast cuts off the fraction, so a random value of 0.5 gives 499.
int Roll()
{
    return static_cast<int>(Random::Value() * 999);
}

std::string VipFor(const CardTier& tier, int roll)
{
    // An empty list is caught first, since the remainder by a size of zero is undefined.
    return tier.vipIDs.empty() ? "" : tier.vipIDs[roll % tier.vipIDs.size()];
}

/// Every card of the top tier has a bonus, but a deck holds only one of speed.
ECardBonusType BonusFor(EBuildingCategory tier, int roll, bool& deckHasSpeed)
{
    if (tier != EBuildingCategory::Spa)
        return ECardBonusType::None;
    // The flag is touched only when the remainder is 1, so other rolls do not use up the deck's
    // one speed card. Later rolls with remainder 1 fall through to Money: with a fresh flag, rolls
    // 4 and 7 give Speed and then Money.
    if (roll % 3 == 1 && !std::exchange(deckHasSpeed, true))
        return ECardBonusType::Speed;
    return roll % 3 == 2 ? ECardBonusType::HardCurrency : ECardBonusType::Money;
}

/// Each built tier takes its chance, from the highest down; the lowest takes what is left.
CardModel InitCardForID(int id, const std::vector<CardTier>& tiers, bool& deckHasSpeed)
{
    // With no built plot at all this is the end iterator, so the loop below never runs and the
    // plain card is returned.
    const auto lowest = std::ranges::find_if(tiers, [](const CardTier& tier) { return !tier.incomes.empty(); });
    for (auto tier = tiers.end(); tier != lowest;) {
        // Skipping a tier without incomes also keeps the remainder below from dividing by zero.
        if ((--tier)->incomes.empty())
            continue;
        const int roll = Roll();
        const auto category = static_cast<EBuildingCategory>(tier - tiers.begin());
        // One roll decides the chance, the income, the VIP and the bonus, so these are linked. A
        // chance of 0.2 accepts rolls below 200; an accepted roll of 7 with three incomes takes
        // the one at index 1.
        if (tier == lowest || tier->chance * 1000 > static_cast<float>(roll))
            return {id, category, tier->incomes[roll % tier->incomes.size()], VipFor(*tier, roll),
                    BonusFor(category, roll, deckHasSpeed)};
    }
    constexpr auto plain = EBuildingCategory::Administration;
    return {id, plain, One, VipFor(tiers.at(static_cast<int>(plain)), Roll()), ECardBonusType::None};
}

} // namespace

CardModel::CardModel(int id, EBuildingCategory tier, BigNumberModel cash, std::string vipID, ECardBonusType bonus)
    : ID(id),
      Tier(tier),
      Bonus(bonus),
      Cash(cash),
      VipID(std::move(vipID)),
      Stars(PartyTimeParameters::GetStarsForTier(tier))
{
}

BigNumberModel CardModel::Payout() const
{
    // The floor of one keeps a card from paying nothing when the income or the multiplier is tiny.
    return BigNumberModel::Max(Cash * CurrentConfig().GetIncomeMultiplerForPartyTime(), One);
}

std::vector<CardTier> GetDataForParty()
{
    const IConfig& config = CurrentConfig();
    std::vector<CardTier> tiers;
    for (const EBuildingCategory category : ValuesOf<EBuildingCategory>()) {
        CardTier tier{config.GetCardChanceForTier(category), config.GetVipsIDsForTier(category), {}};
        for (int plotID = 0; plotID < config.PlotCount(); ++plotID)
            if (const MapPlotData& plot = CurrentModel().GetOrCreateMapPlotData(plotID);
                plot.HasBuilding() && config.GetPlotTier(plotID) == category)
                tier.incomes.push_back(IncomeOf(plot));
        // A tier is added even when it has no buildings, because InitCardForID turns the position
        // back into the category.
        tiers.push_back(std::move(tier));
    }
    return tiers;
}

std::vector<CardModel> DrawDeck(const std::vector<CardTier>& tiers)
{
    std::vector<CardModel> deck;
    deck.reserve(DeckSize);
    // Shared by all draws of this deck, and reset for the next one.
    bool deckHasSpeed = false;
    for (int id = 0; id < DeckSize; ++id)
        deck.push_back(InitCardForID(id, tiers, deckHasSpeed));
    return deck;
}

} // namespace vantor
