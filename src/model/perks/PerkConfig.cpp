/*
 * Lays the active perks over a base configuration: a getter takes the plain value from baseConfig
 * and lets the matching perks change it. Income while playing and production time come from
 * factors per building, which are cached when a perk is added and rebuilt when one is removed; the
 * other effects are worked out by WithPerks on each call. Getters that apply perks first drop the
 * expired ones, so even a const read can shorten the list, rebuild the factors and update the
 * model's copy. Publish puts the layer in place once and afterwards adds perks to it.
 */
#include "model/perks/PerkConfig.h"

#include "core/definition/ConfigProviderManager.h"
#include "core/definition/DefinitionIndex.h"
#include "core/definition/records/WorldRecords.h"
#include "core/time/TimeManager.h"
#include "engine/base/Log.h"
#include "model/ModelManager.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vantor {
namespace {

constexpr int VersionPerPerk = 100;
constexpr float ShortestProductionTime = 1.f / 30;
/// No single factor of an income multiplier grows beyond this.
constexpr float LargestFactor = 1e7f;
/// Below this a multiplier is applied as a float, which keeps its fraction.
constexpr float SmallestBigMultiplier = 1000;

/// Halves go to the even neighbour.
int Round(float value)
{
    return SaturatingCast<int>(std::nearbyint(value));
}

BigNumberModel Discounted(const BigNumberModel& price, const PerkModel& perk)
{
    return price - price * perk.BonusPriceMultiplier;
}

int DiscountedGems(int price, const PerkModel& perk)
{
    // A share of 0.5 turns 5 into 2.5 and so 2, but 7 into 3.5 and so 4.
    return Round(static_cast<float>(price) - perk.BonusPriceMultiplier * static_cast<float>(price));
}

std::vector<MapCollectibleData> WithShorterCooldown(std::vector<MapCollectibleData> rows, const PerkModel& perk)
{
    const auto [type, seconds] = perk.CollectibleCooldownOrRewardMultiplier;
    if (const auto row = std::ranges::find(rows, type, &MapCollectibleData::collectibleType); row != rows.end()) {
        // All four bounds move by the same amount, so the ranges keep their width: 60 to 90 less
        // 15 is 45 to 75. A type without a row changes nothing.
        row->CooldownTimeMin -= seconds;
        row->CooldownTimeMax -= seconds;
        row->CooldownTimeAfterActivationMin -= seconds;
        row->CooldownTimeAfterActivationMax -= seconds;
    }
    return rows;
}

} // namespace

void PerkConfig::BuildingFactors::Add(const PerkModel& perk)
{
    if (perk.Has(EPerkType::Income)) {
        const float factor = perk.IncomeValueMultiplier;
        // A zero is taken as no factor, so it does not wipe out the income. Perks that work only
        // while the player is away are left to GetBuildingIncome, which applies them uncached.
        if (factor == 0 || !perk.Works(EPerksWorkingMode::WhilePlaying))
            return;
        // With 4000 in the last entry, a factor of 2000 makes it 8,000,000; a factor of 5000 would
        // make 20,000,000, so it gets an entry of its own.
        if (income.back() * factor > LargestFactor)
            income.push_back(factor);
        else
            income.back() *= factor;
    } else if (perk.Has(EPerkType::Time)) {
        productionTime *= 1 - perk.ProductionTimeReduce;
    }
}

BigNumberModel PerkConfig::BuildingFactors::Multiply(const BigNumberModel& plainIncome) const
{
    // A product too large for a float becomes infinite, fails the comparison and is worked out
    // again in big numbers.
    const float product = std::accumulate(income.begin(), income.end(), 1.f, std::multiplies());
    if (product < SmallestBigMultiplier)
        return plainIncome * product;
    return plainIncome * std::accumulate(income.begin(), income.end(), BigNumberModel(1, 0), std::multiplies());
}

// The base class copies the configuration and answers whatever is not overridden. It is
// initialised before the pointer is moved from.
PerkConfig::PerkConfig(std::shared_ptr<const IConfig> baseConfig)
    : Config(*baseConfig), baseConfig(std::move(baseConfig))
{
    // Entries are created here once. FactorsOf answers null for buildings without a category,
    // which then keep their plain production time and income while playing.
    for (const auto& [templateID, building] : Index().buildings)
        if (building.Category != EBuildingCategory::None)
            factors.try_emplace(templateID);
}

PerkConfig* PerkConfig::Current()
{
    // Null while the configuration in force is not a perk layer.
    return dynamic_cast<PerkConfig*>(&ConfigProviderManager::Instance().Config());
}

void PerkConfig::Publish(PerkList perks)
{
    if (PerkConfig* current = Current()) {
        current->LoadPerks(std::move(perks));
        return;
    }
    ConfigProviderManager& provider = ConfigProviderManager::Instance();
    const auto layer = std::make_shared<PerkConfig>(provider.BaseConfig.Value());
    // The perks go in before the layer is handed to the provider, so it is complete when it is put
    // in force.
    layer->LoadPerks(std::move(perks));
    provider.AddConfig(layer);
}

void PerkConfig::AddPerk(PerkPtr perk)
{
    // The same object is not taken twice, since it would multiply the factors again; an equal but
    // separate perk still counts.
    if (!perk || std::ranges::count(perks, perk) > 0)
        return;
    Log::Info("Added new perk to config {}", perk->ToString());
    // Has to precede the move, which empties perk.
    CachePerk(*perk);
    perks.push_back(std::move(perk));
    MirrorInModel();
}

void PerkConfig::MirrorInModel() const
{
    if (const ModelManager* manager = ModelManager::FindInstance(); manager && manager->HasModel())
        manager->Model().ActivePerks = perks;
}

// Taken by value: AddPerk may overwrite the model's ActivePerks, and a reference to that very list
// would change under the loop.
void PerkConfig::LoadPerks(PerkList activePerks)
{
    for (PerkPtr& perk : activePerks)
        AddPerk(std::move(perk));
}

template <class Predicate>
void PerkConfig::RemovePerksIf(Predicate matches) const
{
    const auto isRemoved = [&](const PerkPtr& perk) {
        if (!matches(*perk))
            return false;
        Log::Info("Removed perk from config {}", perk->ToString());
        return true;
    };
    if (std::erase_if(perks, isRemoved) == 0)
        return;
    // Dividing a perk out again would drift, and cannot undo a factor of zero.
    UpdatePerks();
    MirrorInModel();
}

void PerkConfig::RemovePerk(PerkPtr perk)
{
    // Compared by address, so a copy with equal fields removes nothing.
    RemovePerksIf([&](const PerkModel& active) { return &active == perk.get(); });
}

void PerkConfig::RemoveAllPerksByName(EPerkName name)
{
    RemovePerksIf([&](const PerkModel& perk) { return perk.PerkName == name; });
}

void PerkConfig::RemoveExpiredPerks() const
{
    // A perk that expires exactly now is gone. The time is read once, so the whole list is
    // measured against the same moment.
    RemovePerksIf([now = TimeManager::GetNow()](const PerkModel& perk) { return perk.ExpireTime <= now; });
}

PerkPtr PerkConfig::FindPerk(EPerkName name) const
{
    const auto found = std::ranges::find(perks, name, &PerkModel::PerkName);
    return found == perks.end() ? nullptr : *found;
}

void PerkConfig::UpdatePerks() const
{
    for (auto& [templateID, building] : factors)
        building = {};
    for (const PerkPtr& perk : perks)
        CachePerk(*perk);
}

void PerkConfig::CachePerk(const PerkModel& perk) const
{
    for (auto& [templateID, building] : factors)
        if (ConcernsBuilding(perk, templateID))
            building.Add(perk);
}

const PerkConfig::BuildingFactors* PerkConfig::FactorsOf(int templateID) const
{
    // Expiry comes first, because it can rebuild the factors that are looked up next.
    RemoveExpiredPerks();
    const auto found = factors.find(templateID);
    return found == factors.end() ? nullptr : &found->second;
}

bool PerkConfig::ConcernsBuilding(const PerkModel& perk, int templateID) const
{
    switch (perk.ConcerningType) {
    case EConcerningType::All: return true;
    case EConcerningType::SpecificBuildings: return std::ranges::count(perk.BuildingsConcerned, templateID) > 0;
    // The two enums are compared by number, so the category members of EConcerningType have to
    // keep the values of EBuildingCategory.
    default: return BuildingExists(templateID) && int(GetBuildingCategory(templateID)) == int(perk.ConcerningType);
    }
}

// Perks apply in list order, each to the result of the one before: two discounts of 0.1 take 200
// to 180 and then 162. The apply function must not add or drop perks, as it runs while the list is
// being walked.
template <class Value, class Apply>
Value PerkConfig::WithPerks(EPerkType effect, Value value, Apply apply) const
{
    RemoveExpiredPerks();
    for (const PerkPtr& perk : perks)
        if (perk->Has(effect))
            value = apply(std::move(value), *perk);
    return value;
}

int PerkConfig::Version() const
{
    return VersionPerPerk * static_cast<int>(perks.size());
}

BigNumberModel PerkConfig::GetBuildingIncome(int templateID, int buildingLevel, int buildingConstructionLevel,
                                             const BigNumberModel& fame, int friendsFromFB, bool isTutorial,
                                             bool away) const
{
    const BigNumberModel plain = baseConfig->GetBuildingIncome(templateID, buildingLevel, buildingConstructionLevel,
                                                               fame, friendsFromFB, isTutorial, away);
    // The cached factors cover perks that work while playing, so income for time away walks
    // through the perks instead.
    if (!away) {
        const BuildingFactors* cached = FactorsOf(templateID);
        return cached ? cached->Multiply(plain) : plain;
    }
    return WithPerks(EPerkType::Income, plain, [&](const BigNumberModel& income, const PerkModel& perk) {
        const bool applies = perk.Works(EPerksWorkingMode::WhileAway) && ConcernsBuilding(perk, templateID);
        return applies ? income * perk.IncomeValueMultiplier : income;
    });
}

float PerkConfig::GetBuildingProductionTime(int templateID, int buildingStaffLevel) const
{
    const float plain = baseConfig->GetBuildingProductionTime(templateID, buildingStaffLevel);
    const BuildingFactors* cached = FactorsOf(templateID);
    // A perk that takes off the whole time makes the factor 0; the lower limit keeps the result
    // above zero.
    return std::max(ShortestProductionTime, cached ? plain * cached->productionTime : plain);
}

int PerkConfig::GetStaffRequiredForBuildingAutoIncome(int templateID, int buildingConstructionLevel,
                                                      bool isTutorial) const
{
    const int plain =
        baseConfig->GetStaffRequiredForBuildingAutoIncome(templateID, buildingConstructionLevel, isTutorial);
    return WithPerks(EPerkType::RemoveStaffRequirement, plain,
                     [&](int staff, const PerkModel& perk) { return ConcernsBuilding(perk, templateID) ? 0 : staff; });
}

// A VIP's fame perk raises the fame that is won; an upgrade's raises what fame is worth.
BigNumberModel PerkConfig::GetFameMultiplerForNewBuilding(int templateID, int lvl,
                                                          const BigNumberModel& collectedCash) const
{
    const BigNumberModel plain = baseConfig->GetFameMultiplerForNewBuilding(templateID, lvl, collectedCash);
    return WithPerks(EPerkType::Fame, plain, [&](const BigNumberModel& fame, const PerkModel& perk) {
        const bool applies = perk.PerkName == EPerkName::VipPerk && ConcernsBuilding(perk, templateID);
        // A share of 0.2 makes 120 of 100, and a second one compounds to 144.
        return applies ? fame + fame * perk.FameValueMultiplier : fame;
    });
}

float PerkConfig::GetFameMultiplerForIncome() const
{
    return WithPerks(EPerkType::Fame, baseConfig->GetFameMultiplerForIncome(), [](float share, const PerkModel& perk) {
        // Shares are added, not compounded: 0.02 and a perk of 0.01 give 0.03.
        return perk.PerkName == EPerkName::UpgradeToResetMap ? share + perk.FameValueMultiplier : share;
    });
}

BigNumberModel PerkConfig::GetBonusPrice(const BigNumberModel& lastPrice, int boughtUpgrades,
                                         Rule::EUpgradeType upgradeType, Rule::EReqCurr& currency) const
{
    const BigNumberModel plain = baseConfig->GetBonusPrice(lastPrice, boughtUpgrades, upgradeType, currency);
    return WithPerks(EPerkType::PriceSCReduce, plain, Discounted);
}

int PerkConfig::GetBonusPrice(int lastPrice, int boughtUpgrades, Rule::EUpgradeType upgradeType,
                              Rule::EReqCurr& currency) const
{
    const int plain = baseConfig->GetBonusPrice(lastPrice, boughtUpgrades, upgradeType, currency);
    return WithPerks(EPerkType::PriceHCReduce, plain, DiscountedGems);
}

BigNumberModel PerkConfig::GetBonusRequirement(const BigNumberModel& lastReqirement, int boughtUpgrades,
                                               Rule::EUpgradeType upgradeType, Rule::EReqCurr& currency) const
{
    const EPerkType discount = currency == Rule::EReqCurr::Fame ? EPerkType::None : EPerkType::PriceSCReduce;
    const BigNumberModel plain = baseConfig->GetBonusRequirement(lastReqirement, boughtUpgrades, upgradeType, currency);
    return WithPerks(discount, plain, Discounted);
}

int PerkConfig::GetBonusRequirement(int lastReqirement, int boughtUpgrades, Rule::EUpgradeType upgradeType,
                                    Rule::EReqCurr& currency) const
{
    const int plain = baseConfig->GetBonusRequirement(lastReqirement, boughtUpgrades, upgradeType, currency);
    return WithPerks(EPerkType::PriceHCReduce, plain, DiscountedGems);
}

std::vector<MapCollectibleData> PerkConfig::GetMapCollectibles() const
{
    return WithPerks(EPerkType::PickupCooldown, baseConfig->GetMapCollectibles(), WithShorterCooldown);
}

float PerkConfig::GetMapCollectibleRewardsMultiplier(ECollectibleType type) const
{
    const float plain = baseConfig->GetMapCollectibleRewardsMultiplier(type);
    return WithPerks(EPerkType::PickupReward, plain, [&](float multiplier, const PerkModel& perk) {
        const CollectibleBonus& bonus = perk.CollectibleCooldownOrRewardMultiplier;
        // Key picks the type of pickup, and the shares add up: 1 with two perks of 0.25 gives 1.5.
        return bonus.Key == type ? multiplier + bonus.Value : multiplier;
    });
}

int PerkConfig::GetExpForEvent(EExperienceBonusEvent eventType) const
{
    return WithPerks(
        EPerkType::Experience, baseConfig->GetExpForEvent(eventType), [](int points, const PerkModel& perk) {
            // Rounded after each perk: 10 points with 0.25 make 12.5 and so 12, and a second such
            // perk makes 15.
            return Round(perk.ExperienceValueMultiplier * static_cast<float>(points) + static_cast<float>(points));
        });
}

} // namespace vantor
