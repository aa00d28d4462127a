#pragma once

#include "core/definition/Config.h"
#include "model/perks/PerkModel.h"

namespace vantor {

/// The definition with the player's perks, which apply in the order in which they were added. Every query first
/// drops the perks that have expired. The list is mirrored in the player's `ActivePerks`, and so is saved.
class PerkConfig final : public Config {
public:
    explicit PerkConfig(std::shared_ptr<const IConfig> baseConfig);

    /// The published config when it has a perk layer, else null.
    static PerkConfig* Current();
    /// Adds perks to the published config, giving it a perk layer first if need be.
    static void Publish(PerkList perks);

    /// A perk that is there already is not added again.
    void AddPerk(PerkPtr perk);
    void LoadPerks(PerkList activePerks);
    void RemovePerk(PerkPtr perk);
    void RemoveAllPerksByName(EPerkName name);
    void RemoveExpiredPerks() const;
    /// The perks themselves: call `UpdatePerks` after changing the income or time of one.
    PerkList ActivePerks() const { return perks; }
    /// The first perk from this source, else null.
    PerkPtr FindPerk(EPerkName name) const;
    void UpdatePerks() const;
    bool ConcernsBuilding(const PerkModel& perk, int templateID) const;

    int Version() const override;
    BigNumberModel GetBuildingIncome(int templateID, int buildingLevel, int buildingConstructionLevel,
                                     const BigNumberModel& fame, int friendsFromFB, bool isTutorial,
                                     bool away) const override;
    float GetBuildingProductionTime(int templateID, int buildingStaffLevel) const override;
    int GetStaffRequiredForBuildingAutoIncome(int templateID, int buildingConstructionLevel,
                                              bool isTutorial) const override;
    BigNumberModel GetFameMultiplerForNewBuilding(int templateID, int lvl,
                                                  const BigNumberModel& collectedCash) const override;
    float GetFameMultiplerForIncome() const override;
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

private:
    /// What the perks do to one template while the player is playing.
    struct BuildingFactors {
        /// Their product is the multiplier, which may outgrow a float.
        std::vector<float> income{1};
        float productionTime = 1;

        void Add(const PerkModel& perk);
        BigNumberModel Multiply(const BigNumberModel& plainIncome) const;
    };

    void CachePerk(const PerkModel& perk) const;
    /// Null for a template without a category.
    const BuildingFactors* FactorsOf(int templateID) const;
    void MirrorInModel() const;
    template <class Predicate>
    void RemovePerksIf(Predicate matches) const;
    /// Passes the value through `apply` once for each perk with the effect.
    template <class Value, class Apply>
    Value WithPerks(EPerkType effect, Value value, Apply apply) const;

    std::shared_ptr<const IConfig> baseConfig;
    // Perks expire in the course of queries.
    mutable PerkList perks;
    mutable std::map<int, BuildingFactors> factors;
};

} // namespace vantor
