// The queries of the features that take more than reading a field.
#include "core/definition/IConfig.h"

#include "core/definition/ConfigData.h"
#include "core/definition/DefinitionIndex.h"
#include "core/definition/PlatinumCards.h"
#include "core/definition/Rows.h"
#include "core/startup/AppData.h"
#include "model/ModelManager.h"

#include <fmt/core.h>

namespace vantor {
namespace {

// A city without a position throws, so GetFlyingDirection can compare the coordinates without a
// test.
const MapPosition& PositionOf(const GlobalMapParameters& world, EMap map)
{
    const MapPosition* position = FindRow(world.MapPositions, &MapPosition::Map, map);
    if (!position)
        ThrowUndefined("position for " + NameOf(map));
    return *position;
}

// Type and name must both match, and the first such row wins if there are several. The pointer
// leads into data and is null when nothing matches.
const ResourceToReplace* FindReplacement(const ConfigData& data, ETypeOfResource type, std::string_view name)
{
    for (const ResourceToReplace& row : data.resourcesToReplace)
        if (row.ResourceType == type && row.ResourceId == name)
            return &row;
    return nullptr;
}

// The bundle and prefab queries throw through here when a resource has no replacement, so callers
// should ask CanRepleaceResource first.
const ResourceToReplace& ReplacementOf(const ConfigData& data, ETypeOfResource type, std::string_view name)
{
    const ResourceToReplace* row = FindReplacement(data, type, name);
    if (!row)
        ThrowUndefined(fmt::format("replacement for the {} '{}'", NameOf(type), name));
    return *row;
}

} // namespace

std::pair<Rule::EBonusType, int> IConfig::GetBonusPerk(int boughtUpgrades, Rule::EUpgradeType upgradeType) const
{
    const Rule* rule = index->FindRule(Rule::ERuleType::Bonus, upgradeType, boughtUpgrades);
    // Without a matching rule the bonus is zero Fame, so the caller gets a usable pair either way.
    return rule ? rule->BonusResult(boughtUpgrades) : std::pair(Rule::EBonusType::Fame, 0);
}

int IConfig::GetExpForNextLevel(int currentLevel, int) const
{
    const ExperienceParameters& experience = data->experienceParameters;
    const std::vector<int>& levels = NonEmpty(experience.ExperienceLevels, "experience levels");
    const int level = std::max(currentLevel, 1);
    const int listed = static_cast<int>(levels.size());
    // Levels under 1 count as 1. With the levels 100, 200 and 300 and a rise of 50, level 2 needs
    // 200.
    if (level < listed)
        return levels[level - 1];
    // From here on the last entry is the base, so in that example level 3 needs 300 + 50 * 1 =
    // 350. The 1.0 turns the sum into double, which keeps a high level from overflowing int before
    // the cast.
    return SaturatingCast<int>(levels.back() + experience.ExperiencePointRise * (level - listed + 1.0));
}

std::string IConfig::GetLootTableNameForLevel(int achievedLevel) const
{
    const std::vector<std::string>& names = data->experienceParameters.LootTableNames;
    // The empty list has to be handled first, since std::clamp with an upper bound of 0 under its
    // lower bound of 1 is undefined. Levels past the end use the last name.
    return names.empty() ? "" : names[std::clamp(achievedLevel, 1, static_cast<int>(names.size())) - 1];
}

int IConfig::GetMaxCardForPTBar(int playerLevel) const
{
    const PartyTimeParameters& party = data->partyTimeParameters;
    const int cards =
        SaturatingCast<int>(party.MaxCardsForBar + party.CardsForBarIncreasePerLevel * (playerLevel - 1.0));
    // With 10 cards, 2 more per level and a limit of 20, level 4 gives 16 and level 9 gives 20
    // instead of 26. A level under 1 still gets 10.
    return cards < party.MaxCardsForBar ? party.MaxCardsForBar : std::min(cards, party.MaxCardsForBarLimit);
}

std::vector<std::string> IConfig::GetVipsIDsForTier(EBuildingCategory tier) const
{
    // An unlisted tier gets the guests of the first row, so the list must not be empty.
    const auto& rows = NonEmpty(data->partyTimeParameters.VipsIdsForTier, "party guests");
    return FieldOr(FindRow(rows, &VipsForTier::Tier, tier), &VipsForTier::Vips, rows.front().Vips);
}

float IConfig::GetCardChanceForTier(EBuildingCategory tier) const
{
    const auto& rows = data->partyTimeParameters.CardsChanceForTier;
    return FieldOr(FindRow(rows, &CardsChanceForTier::Tier, tier), &CardsChanceForTier::Chance, 1);
}

int IConfig::GetPartyTimeWaitingTime(int counter) const
{
    const std::vector<int>& times = NonEmpty(data->partyTimeParameters.WaitingTimes, "party waiting times");
    // A negative counter would turn into a huge unsigned number in the remainder below and pick an
    // unrelated time.
    if (counter < 0)
        ThrowUndefined(fmt::format("waiting time for party {}", counter));
    // The times repeat in a circle, so with three of them party 4 waits times[1].
    return times[counter % times.size()];
}

float IConfig::GetPartyTimeTutorialWaitingTime() const
{
    const float time = data->partyTimeParameters.TutorialWaitingTime;
    // Zero counts as not set, so the data cannot ask for no wait at all.
    return time == 0 ? 2 : time;
}

float IConfig::GetIncomeMultiplerForPartyTime() const
{
    const float multiplier = data->partyTimeParameters.IncomeMultipler;
    return multiplier == 0 ? 0.2f : multiplier;
}

int IConfig::GetAdditionalExpForVipStars(int stars) const
{
    const PartyTimeParameters& party = data->partyTimeParameters;
    const int experience[] = {party.ExpStars_1, party.ExpStars_2, party.ExpStars_3,
                              party.ExpStars_4, party.ExpStars_5, party.ExpStars_6};
    // Stars count from 1 and the array from 0. A number outside 1 to 6 earns nothing.
    return stars >= 1 && stars <= std::ssize(experience) ? experience[stars - 1] : 0;
}

std::vector<PartyTimeReward> IConfig::GetPartyTimeRewards() const
{
    // The rewards are copied before sorting, which leaves the order in data as it was. Equal
    // percentages keep that order because the sort is stable.
    std::vector<PartyTimeReward> rewards = data->partyTimeParameters.Rewards;
    std::ranges::stable_sort(rewards, {}, &PartyTimeReward::Percentage);
    return rewards;
}

BigNumberModel IConfig::GetNextResetValue(int nextPeakID, const BigNumberModel& PCCollected) const
{
    constexpr BigNumberModel tutorialFame(15, 0);
    // HasModel is tested before Model is read, so the query also answers without a player. During
    // the tutorial, a player without a reset gets the fixed goal of 15, whatever the peak.
    if (const ModelManager* manager = ModelManager::FindInstance(); manager && manager->HasModel())
        if (const IModel& player = manager->Model();
            !player.IsAfterTutorial.Value() && player.ResetCounter.Value() == 0)
            return tutorialFame;
    // Although this method is const, the call can append worked-out peaks to
    // data->resetMapParameters, where later calls find them listed.
    return PlatinumCards::FameForNextPeak(data->resetMapParameters, nextPeakID, PCCollected);
}

BigNumberModel IConfig::GetPlatinumCardReward(const BigNumberModel& fame) const
{
    return PlatinumCards::ForFame(data->resetMapParameters, fame);
}

EMap IConfig::GetNextMap(int& visitedMap) const
{
    const std::vector<EMap>& cities = NonEmpty(data->globalMapParameters.MapTransitionsSequence, "cities to visit");
    const int count = static_cast<int>(cities.size());
    // The clamp keeps the loop at least one city long, so the remainder below never divides by
    // zero.
    const int loopStart = std::clamp(data->globalMapParameters.IndexOfFirstElementInLoop, 0, count - 1);
    // With 5 cities and a loop from index 2, visits 0 to 4 follow the list, and visits 5, 6, 7 and
    // 8 lead to indexes 2, 3, 4 and 2. A negative visit throws in at() before the counter moves.
    const EMap next =
        cities.at(visitedMap < count ? visitedMap : loopStart + (visitedMap - loopStart) % (count - loopStart));
    ++visitedMap;
    return next;
}

EFlyingDirection IConfig::GetFlyingDirection(EMap source, EMap target) const
{
    const MapPosition& from = PositionOf(data->globalMapParameters, source);
    const MapPosition& to = PositionOf(data->globalMapParameters, target);
    // Longitude decides, and latitude only breaks a tie, where a target of lower latitude counts
    // as lying to the right. Equal positions give RightToLeft.
    const bool rightwards =
        from.Longitude == to.Longitude ? to.Latitude < from.Latitude : to.Longitude > from.Longitude;
    return rightwards ? EFlyingDirection::LeftToRight : EFlyingDirection::RightToLeft;
}

std::string IConfig::GetLootTableNameForVanityCase(int vanityCaseLevel, int vanityCaseSlot) const
{
    // Level 2 and slot 3 give VC_2_3, which must match a key of tablesByCaseSlot exactly.
    return fmt::format("VC_{}_{}", vanityCaseLevel, vanityCaseSlot);
}

std::vector<const LootTableData*> IConfig::GetLootTablesForVanityCase(int vanityCaseLevel) const
{
    std::vector<const LootTableData*> tables;
    // Slots are tried from 1 up to the first without a mapping, so their numbers must have no gap,
    // or the later tables are left out.
    for (int slot = 1;; ++slot) {
        const auto mapped = index->tablesByCaseSlot.find(GetLootTableNameForVanityCase(vanityCaseLevel, slot));
        if (mapped == index->tablesByCaseSlot.end())
            return tables;
        tables.push_back(FindRow(GetLootTables(), &LootTableData::ID, mapped->second));
    }
}

bool IConfig::CanRepleaceResource(ETypeOfResource type, std::string_view resourceName) const
{
    return FindReplacement(*data, type, resourceName) != nullptr;
}

const std::string& IConfig::RepleacedResourceBundleName(ETypeOfResource type, std::string_view resourceName) const
{
    return ReplacementOf(*data, type, resourceName).BundleName;
}

const std::string& IConfig::RepleacedResourcePrefabName(ETypeOfResource type, std::string_view resourceName) const
{
    return ReplacementOf(*data, type, resourceName).PrefabName;
}

std::string IConfig::GetNewestLanguageVersion(ELanguage currentLanguage) const
{
    const auto& rows = data->translationsParameters.Versions;
    return FieldOr(FindRow(rows, &TranslationResouce::Language, currentLanguage), &TranslationResouce::Version, "");
}

bool IConfig::GetForceUpdateEnabled() const
{
    const ForceUpdateParameters& update = data->andoidForceUpdateParameters;
    // A game that is already at the target version is not forced to update.
    return update.ForceUpdateEnabled && AppData::GameVersionInt() < update.TargetVersion;
}

} // namespace vantor
