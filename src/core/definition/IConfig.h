#pragma once

#include "map/EBuildingCategory.h"
#include "map/EBuildingQuality.h"
#include "map/EBuildingUpgradeMode.h"
#include "map/ECollectibleType.h"
#include "map/EFlyingDirection.h"
#include "map/EMap.h"
#include "model/rules/Rule.h"
#include "ui/ELanguage.h"
#include "ui/ETypeOfResource.h"
#include "vips/EExperienceBonusEvent.h"

namespace vantor {

class DefinitionIndex;
struct BuildingTemplateRaw;
struct ConfigData;
struct FFWDDailyDataRaw;
struct LootTableData;
struct MapCollectibleData;
struct OptionsParameters;
struct PartyTimeReward;
struct RawVIPData;
struct SingleDailyRewardData;
struct SingleLootTableItemData;
struct SpecialOfferData;
struct UnlockVIPCost;
struct VIPIncreaseMaxCapacityCost;

/// Everything that the game asks of its definition. Ask `CurrentConfig()`, and don't keep the answer.
///
/// The virtual queries are those that perks bear on: `Config` gives their plain rules and `PerkConfig` adds the
/// perks. The others have one answer, which is given here. A template, plot or row that is missing throws, unless
/// the query says otherwise. `isTutorial` asks for the gentler thresholds of the first city.
class IConfig {
public:
    /// The level, and the next and previous threshold, of points beyond the last threshold.
    static constexpr int BeyondLastLevel = 99999;
    /// The staff needed beyond the last row of requirements.
    static constexpr int UnreachableStaff = 999999;

    virtual ~IConfig() = default;

    /// Of two configs, the provider publishes the one with the higher version.
    virtual int Version() const = 0;
    ConfigData& Data() const { return *data; }
    /// Throws, and changes nothing, when the document repeats a key or has a malformed rule.
    void SetData(ConfigData document);

    // Income and production.
    /// The income of one cycle. The building's level does not raise it.
    virtual BigNumberModel GetBuildingIncome(int templateID, int buildingLevel, int buildingConstructionLevel,
                                             const BigNumberModel& fame, int friendsFromFB, bool isTutorial,
                                             bool away) const = 0;
    /// Without perks. While playing, a plot keeps its first answer until `DirtyBuildingIncome`.
    virtual BigNumberModel GetBuildingIncomeCache(int plotID, int templateID, int buildingLevel,
                                                  int buildingConstructionLevel, const BigNumberModel& fame,
                                                  int friendsFromFB, bool away) const = 0;
    virtual void DirtyBuildingIncome(int plotID) const = 0;
    /// Without perks. `staffLevel` stands for both the staff and the makeover points.
    virtual BigNumberModel GetIncomePerDayForNewBuilding(int templateID, int lvl, const BigNumberModel& fame,
                                                         int staffLevel, int fbFriendsCount, bool isTutorial) const = 0;
    /// The seconds of one cycle with this many staff points.
    virtual float GetBuildingProductionTime(int templateID, int buildingStaffLevel) const = 0;
    virtual int GetStaffRequiredForBuildingAutoIncome(int templateID, int buildingConstructionLevel,
                                                      bool isTutorial) const = 0;
    float GetMultiplerForIncomeWhenGameOff(int templateID) const;

    // Fame.
    /// The fame that this much collected cash is worth.
    virtual BigNumberModel GetFameMultiplerForNewBuilding(int templateID, int lvl,
                                                          const BigNumberModel& collectedCash) const = 0;
    /// The share by which each point of fame raises all income.
    virtual float GetFameMultiplerForIncome() const = 0;

    // Shop upgrades. `currency` goes in as that of the last step and comes out as that of this one. A missing rule
    // is logged and gives 0.
    virtual BigNumberModel GetBonusPrice(const BigNumberModel& lastPrice, int boughtUpgrades,
                                         Rule::EUpgradeType upgradeType, Rule::EReqCurr& currency) const = 0;
    virtual int GetBonusPrice(int lastPrice, int boughtUpgrades, Rule::EUpgradeType upgradeType,
                              Rule::EReqCurr& currency) const = 0;
    virtual BigNumberModel GetBonusRequirement(const BigNumberModel& lastReqirement, int boughtUpgrades,
                                               Rule::EUpgradeType upgradeType, Rule::EReqCurr& currency) const = 0;
    virtual int GetBonusRequirement(int lastReqirement, int boughtUpgrades, Rule::EUpgradeType upgradeType,
                                    Rule::EReqCurr& currency) const = 0;
    std::pair<Rule::EBonusType, int> GetBonusPerk(int boughtUpgrades, Rule::EUpgradeType upgradeType) const;

    // Collectibles and traffic.
    virtual std::vector<MapCollectibleData> GetMapCollectibles() const = 0;
    virtual float GetMapCollectibleRewardsMultiplier(ECollectibleType type) const = 0;
    int GetVehiclesLimitCount() const { return 10; }
    float GetVehicleSpeedRangeMin() const { return 0.025f; }
    float GetVehicleSpeedRangeMax() const { return 0.05f; }
    float GetVehicleSpawnIntervalRangeMin() const { return 10; }
    float GetVehicleSpawnIntervalRangeMax() const { return 30; }

    // Experience.
    virtual int GetExpForEvent(EExperienceBonusEvent eventType) const = 0;
    int GetExpForNextLevel(int currentLevel, int previousNeededExp = 0) const;
    std::string GetLootTableNameForLevel(int achievedLevel) const;

    // Building templates.
    bool BuildingExists(int templateID) const;
    bool BuildingExists(std::string_view buildingName) const;
    bool IsCommandCentre(int templateID) const;
    EBuildingCategory GetBuildingCategory(int templateID) const;
    EBuildingQuality GetRarityForNewBuilding(int templateID) const;
    /// The name that saves, loot and art use.
    const std::string& GetNameForNewBuilding(int templateID) const;
    const std::string& GetLockitNameForBuilding(int templateID) const;
    const std::string& GetBuildingNameLockitByTemplateId(int templateID) const;
    int GetTemplateIDForName(std::string_view buildingName) const;
    const std::vector<BuildingTemplateRaw>& GetTemplateBuildingIDForTier(EBuildingCategory tier) const;
    std::vector<int> GetTemplateBuildingIDForRarity(EBuildingQuality rarity) const;
    BigNumberModel GetPriceForBuildNewBuilding(int templateID) const;

    // Plots. An unknown one costs 999 and has no tier.
    int PlotCount() const;
    BigNumberModel GetPriceForPlotUnlock(int mapSpotID) const;
    EBuildingCategory GetPlotTier(int mapSpotID) const;
    int GetDefaultBuildingIdForPlot(int mapSpotID) const;
    BigNumberModel GetStartCollectedCashForPlot() const;
    BigNumberModel GetStartSC() const;

    // Staff and makeovers.
    int GetBuildingMakeoverLevelForMakeoverPoints(int templateID, int points, bool isTutorial) const;
    int GetPointForNextMakeoverLevel(int templateID, int points, bool isTutorial) const;
    int GetPointForPreviousMakeoverLevel(int templateID, int points, bool isTutorial) const;
    int GetBuildingStaffLevelForStaffPoints(int points, bool isTutorial) const;
    int GetPointForNextStaffLevel(int points, bool isTutorial) const;
    int GetPointForPreviousStaffLevel(int points, bool isTutorial) const;
    /// The price of one more point.
    BigNumberModel GetPriceForBuildingUpgrade(EBuildingUpgradeMode mode, int templateID, int fromLevel,
                                              const std::optional<BigNumberModel>& lastPrice) const;
    /// How many rows of requirements the staff lags behind the makeovers.
    int GetStaffLevelShortage(int templateID, int makeoverPoints, int staffPoints, bool isTutorial) const;
    int GetStaffDifferenceThreshold() const;
    /// Grows with the gems that the player holds.
    int GetPriceForStaffDiffHC(int diff, int playerHC) const;
    int GetMaxPossiblePriceForStaffHCUpgrade() const;

    // Blueprints. For a level without a row, the first gives 500 and the second 0.
    int GetBlueprintsRequiredForBuildingLevel(int level) const;
    int GetBlueprintsCountForLevel(int level) const;
    int GetIncomeBonusFromBuildingLevel(int level) const;

    // Party time.
    int GetMaxCardForPTBar(int playerLevel) const;
    std::vector<std::string> GetVipsIDsForTier(EBuildingCategory tier) const;
    float GetCardChanceForTier(EBuildingCategory tier) const;
    int GetPartyTimeWaitingTime(int counter) const;
    int GetPartyTimeDurationTime() const;
    float GetPartyTimeTutorialWaitingTime() const;
    float GetIncomeMultiplerForPartyTime() const;
    int GetAdditionalExpForVipStars(int stars) const;
    /// In their order along the bar.
    std::vector<PartyTimeReward> GetPartyTimeRewards() const;

    // The shooting day, in minutes, and coming back.
    int GetShootingDayActivationTime() const;
    int GetShootingDayExtensionTime() const;
    int GetShootingDayTimeCap() const;
    int GetShootingDayBaseBonus() const;
    int GetShootingDayFreeBoostCooldown() const;
    TimeSpan GetDoubleUpCooldown() const;
    TimeSpan GetWelcomePopupCooldown() const;

    // Moving to the next city.
    /// The fame that it takes to reach the next peak of platinum cards.
    BigNumberModel GetNextResetValue(int nextPeakID, const BigNumberModel& PCCollected) const;
    BigNumberModel GetPlatinumCardReward(const BigNumberModel& fame) const;
    int GetShareHCReward() const;
    BigNumberModel GetStartSCAfterReset() const;
    /// Counts the visit.
    EMap GetNextMap(int& visitedMap) const;
    EMap GetTutorialMap() const;
    bool IsTutorialMap(EMap map) const { return map == GetTutorialMap(); }
    EFlyingDirection GetFlyingDirection(EMap source, EMap target) const;

    // Loot.
    const std::vector<LootTableData>& GetLootTables() const;
    const std::vector<SingleLootTableItemData>& GetLootTablesItems() const;
    /// The slot's own name, not that of the table behind it.
    std::string GetLootTableNameForVanityCase(int vanityCaseLevel, int vanityCaseSlot) const;
    /// One for each slot; null where the slot names no table.
    std::vector<const LootTableData*> GetLootTablesForVanityCase(int vanityCaseLevel) const;
    int GetBonusWaitingTime() const;
    const std::string& GetCashCollectedBonusLootTableName() const;
    const std::string& GetUpgradeBonusLootTableName() const;

    // Daily rewards and special offers.
    const std::vector<SingleDailyRewardData>& GetDailyRewards() const;
    const std::vector<FFWDDailyDataRaw>& GetDailyFFWDs() const;
    int GetDailyRewardHour24() const;
    BigNumberModel GetDailyRewardMinimalCashAmount() const;
    const std::vector<SpecialOfferData>& GetSpecialOffers() const;
    int GetSpecialOffersColdown() const;
    int GetSpecialOffersPurchaseColdown() const;
    const std::string& GetSpecialOffersResetString() const;
    BigNumberModel GetSpecialOfferMinimalCashAmount() const;
    bool GetSpecialOfferEnabledOnStartup() const;
    bool GetSpecialOfferDisplayBeforeDeltaPopups() const;

    // VIPs.
    const std::vector<RawVIPData>& GetVipsData() const;
    const std::vector<UnlockVIPCost>& GetUnlockNewVIPCosts() const;
    int GetInitialMaxCapacityValue() const;
    const std::vector<VIPIncreaseMaxCapacityCost>& GetMaxCapacityIncreaseCosts() const;
    int CalculateVIPDeactivationPrice(int numberOfPlatinumCards) const;
    float VipIndicatorForCollectCashFromBuildingCooldownInMinutes() const;

    // A new player.
    const std::string& TutorialID() const;
    const std::string& FirstBlueprintNameForCase() const;
    const std::string& GetTutorialVipID() const;
    bool GetShowLicensePopup() const;
    bool GetIsNameSelectDisabled() const;
    const std::string& GetDefaultFemaleName() const;
    const std::string& GetDefaultMaleName() const;

    // Friends and links.
    float GetBoostForOneFriendInPercent() const;
    double GetTimeForSocialGiftBrakeInDays() const;
    std::string GetLootTableNameForFB() const;
    const std::string& GetCrossPromoLink() const;
    const std::string& GetThisAppLink() const;
    const std::string& GetShareTitle() const;
    const std::string& GetShareBodyText() const;
    const std::optional<OptionsParameters>& GetOptionsParameters() const;

    // Art and texts.
    bool CanRepleaceResource(ETypeOfResource type, std::string_view resourceName) const;
    const std::string& RepleacedResourceBundleName(ETypeOfResource type, std::string_view resourceName) const;
    const std::string& RepleacedResourcePrefabName(ETypeOfResource type, std::string_view resourceName) const;
    /// Empty when the definition names none.
    std::string GetNewestLanguageVersion(ELanguage currentLanguage) const;
    const std::vector<std::string>& GetHintsLockits() const;
    TimeSpan GetHintDuration() const;

    // The gates at the start. Every platform reads the Android records.
    bool GetMaintenaceModeEnabled() const;
    const std::string& GetMaintenanceMessageLockit() const;
    bool GetForceUpdateEnabled() const;
    std::string GetForceUpdateStoreUrl() const;

protected:
    explicit IConfig(ConfigData document);
    /// The copy shares the document.
    IConfig(const IConfig&) = default;

    const DefinitionIndex& Index() const { return *index; }

private:
    std::shared_ptr<ConfigData> data;
    std::shared_ptr<const DefinitionIndex> index;
};

/// The definition that the provider publishes, perks included.
const IConfig& CurrentConfig();

} // namespace vantor
