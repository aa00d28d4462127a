/*
 * Works out the next step in a line of shop upgrades, tells whether the player can take it, and
 * buys it. GetNextUpgrade derives price and requirement from the amounts stored at the last
 * purchase, and Apply stores the new ones, so the two form a chain. Both the checks and the
 * payment find the player's balance through the two currency lookups, which return null for a
 * currency they do not cover.
 */
#include "model/upgrades/UpgradesHelper.h"

#include "engine/base/Log.h"
#include "model/ModelManager.h"
#include "model/perks/PerkConfig.h"
#include "model/perks/PerkFactory.h"

namespace vantor {
namespace {

/// The cash and fame lines count in big numbers, and the boosts in whole gems. Both are kept as save text.
template <class Query>
PriceInfo Following(const PriceInfo& last, Rule::EUpgradeType line, Query query)
{
    // Starting from a copy keeps the last currency unless the query puts another one into it.
    PriceInfo next = last;
    const bool isBoost = line != Rule::EUpgradeType::SC && line != Rule::EUpgradeType::Fame;
    const BigNumberModel amount =
        isBoost ? BigNumberModel(query(last.Amount().ToInt(), next.Currency), 0) : query(last.Amount(), next.Currency);
    next.Value = amount.Serialize();
    return next;
}

bool PlayerHolds(const PriceInfo& wanted, std::string_view what)
{
    if (const auto* amount = UpgradesHelper::GetBNMCurrencyFromModel(wanted.Currency))
        return amount->Value() >= wanted.Amount();
    // Gems are an int property, so the wanted amount is converted before the comparison.
    if (const auto* gems = UpgradesHelper::GetIntCurrencyFromModel(wanted.Currency))
        return gems->Value() >= wanted.Amount().ToInt();
    // A currency without a balance, such as None, counts as not held.
    Log::Error("Invalid type of {}", what);
    return false;
}

bool Pay(const PriceInfo& price)
{
    // The balance is not compared with the price here, so callers check EnoughCurrency first.
    if (auto* amount = UpgradesHelper::GetBNMCurrencyFromModel(price.Currency)) {
        *amount -= price.Amount();
        return true;
    }
    if (auto* gems = UpgradesHelper::GetIntCurrencyFromModel(price.Currency)) {
        *gems -= price.Amount().ToInt();
        return true;
    }
    Log::Error("Invalid type of Requirement");
    return false;
}

} // namespace

bool Upgrade::RequirementsDone() const
{
    return PlayerHolds(Requirement, "Requirement");
}

bool Upgrade::EnoughCurrency() const
{
    return PlayerHolds(Price, "Price");
}

Upgrade UpgradesHelper::GetNextUpgrade(Rule::EUpgradeType upgradeType)
{
    const UpgradeData& progress = CurrentModel().Upgrades[upgradeType];
    // A line out of range gets an upgrade with no perk and with currency None, for which
    // CanActivate is false.
    if (upgradeType < Rule::EUpgradeType::SC || upgradeType > Rule::EUpgradeType::Boost3)
        return {.UpgradeType = upgradeType};

    const IConfig& config = CurrentConfig();
    // Steps count from one: with no upgrades bought this asks for step 1, and with three bought
    // for step 4.
    const int step = progress.BoughtUpgrades + 1;
    // The parameter is generic because Following passes an int for the boosts and a big number for
    // cash and fame.
    const auto price = [&](const auto& last, Rule::EReqCurr& currency) {
        return config.GetBonusPrice(last, step, upgradeType, currency);
    };
    const auto requirement = [&](const auto& last, Rule::EReqCurr& currency) {
        return config.GetBonusRequirement(last, step, upgradeType, currency);
    };
    const auto [bonus, value] = config.GetBonusPerk(step, upgradeType);
    return {Following(progress.LastPrice, upgradeType, price),
            Following(progress.LastRequirement, upgradeType, requirement),
            PerkFactory::CreateUpgradePerk(bonus, static_cast<float>(value)), upgradeType};
}

bool UpgradesHelper::Apply(const Upgrade& upgrade)
{
    const bool paid = Pay(upgrade.Price);
    // A failed payment grants no perk and leaves the progress as it was, so the same step is
    // offered again.
    if (paid) {
        ApplyPerk(upgrade.Perk);
        // These amounts become the previous values from which the following step is computed, and
        // the count of bought upgrades goes up by one.
        CurrentModel().Upgrades[upgrade.UpgradeType].UpdateUpgrade(upgrade.Price, upgrade.Requirement);
    }
    ForceRecalculateUpgradeIndicator.Raise();
    return paid;
}

void UpgradesHelper::ApplyPerk(PerkPtr perk)
{
    PerkConfig::Publish({std::move(perk)});
}

// The pointer leads into the model that is current at this moment, so look it up anew rather than
// keeping it.
Property<BigNumberModel>* UpgradesHelper::GetBNMCurrencyFromModel(Rule::EReqCurr currency)
{
    switch (currency) {
    case Rule::EReqCurr::SC: return &CurrentModel().SoftCurrency;
    case Rule::EReqCurr::Fame: return &CurrentModel().Clients;
    case Rule::EReqCurr::PC: return &CurrentModel().PlatinumCards;
    default: return nullptr;
    }
}

Property<int>* UpgradesHelper::GetIntCurrencyFromModel(Rule::EReqCurr currency)
{
    return currency == Rule::EReqCurr::HC ? &CurrentModel().HardCurrency : nullptr;
}

} // namespace vantor
