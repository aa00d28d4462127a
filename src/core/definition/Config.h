/*
 * Declares the rules that answer directly from a config document, together with a cache of
 * building incomes. Derived configs can replace most rules, but the cached income, its clearing
 * and the daily income are final. Whoever changes something that a plot's income depends on has to
 * clear that plot, or the old figure stays.
 */
#pragma once

#include "core/definition/IConfig.h"

namespace vantor {

/// A definition without perks. Its rules call one another by their full names, so that no perk leaks into them.
class Config : public IConfig {
public:
    /// Throws when the document repeats a key or has a malformed rule.
    explicit Config(ConfigData document);

    int Version() const override;
    // The construction level is in points, not in makeover levels. The rule here ignores the
    // building level and the away flag.
    BigNumberModel GetBuildingIncome(int templateID, int buildingLevel, int buildingConstructionLevel,
                                     const BigNumberModel& fame, int friendsFromFB, bool isTutorial,
                                     bool away) const override;
    float GetBuildingProductionTime(int templateID, int buildingStaffLevel) const override;
    // Gives 0 when the points lie below the table and UnreachableStaff when no row lies above
    // them.
    int GetStaffRequiredForBuildingAutoIncome(int templateID, int buildingConstructionLevel,
                                              bool isTutorial) const override;
    BigNumberModel GetFameMultiplerForNewBuilding(int templateID, int lvl,
                                                  const BigNumberModel& collectedCash) const override;
    float GetFameMultiplerForIncome() const override;
    // The currency is an output that is written only when a rule is found.
    BigNumberModel GetBonusPrice(const BigNumberModel& lastPrice, int boughtUpgrades, Rule::EUpgradeType upgradeType,
                                 Rule::EReqCurr& currency) const override;
    int GetBonusPrice(int lastPrice, int boughtUpgrades, Rule::EUpgradeType upgradeType,
                      Rule::EReqCurr& currency) const override;
    BigNumberModel GetBonusRequirement(const BigNumberModel& lastReqirement, int boughtUpgrades,
                                       Rule::EUpgradeType upgradeType, Rule::EReqCurr& currency) const override;
    int GetBonusRequirement(int lastReqirement, int boughtUpgrades, Rule::EUpgradeType upgradeType,
                            Rule::EReqCurr& currency) const override;
    std::vector<MapCollectibleData> GetMapCollectibles() const override;
    float GetMapCollectibleRewardsMultiplier(ECollectibleType type) const override;
    int GetExpForEvent(EExperienceBonusEvent eventType) const override;

    BigNumberModel GetBuildingIncomeCache(int plotID, int templateID, int buildingLevel, int buildingConstructionLevel,
                                          const BigNumberModel& fame, int friendsFromFB, bool away) const final;
    // Clearing a plot that has no entry does nothing.
    void DirtyBuildingIncome(int plotID) const final { BuildingIncomeCache.erase(plotID); }
    BigNumberModel GetIncomePerDayForNewBuilding(int templateID, int lvl, const BigNumberModel& fame, int staffLevel,
                                                 int fbFriendsCount, bool isTutorial) const final;

protected:
    /// Answers from the same document as another config.
    explicit Config(const IConfig& other) : IConfig(other) {}

private:
    // Mutable, because const methods fill and clear it; nothing here guards it against use from
    // several threads. It has one entry for each plot, and a config made through the protected
    // constructor starts with it empty.
    mutable std::map<int, BigNumberModel> BuildingIncomeCache;
};

} // namespace vantor
