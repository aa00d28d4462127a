#pragma once

#include "events/EBrandDealType.h"
#include "map/EBuildingCategory.h"
#include "map/EMap.h"
#include "map/buildings/BuildingProgressData.h"
#include "model/IShortModel.h"
#include "model/MapPlotData.h"
#include "model/perks/PerkModel.h"
#include "model/upgrades/UpgradeData.h"
#include "services/analytics/DeltaDNAParameters.h"
#include "ui/ELanguage.h"
#include "vips/VIPData.h"

namespace vantor {

/// Everything that is saved of one player. The values given here are those of a field that a save lacks;
/// `NewPlayer` sets those in which a new game differs. Records in the maps stay where they are until erased.
class LocalModel final : public IShortModel {
public:
    static constexpr int PlotsInACity = 12;

    /// Needs the definition, for the starting cash.
    static std::unique_ptr<LocalModel> NewPlayer();

    /// The cloud identity of the owner, and the one before it.
    std::string ID;
    std::string OldID;
    Property<DateTime> LastSaveTime;
    /// Earned in all.
    Property<BigNumberModel> AllPlatinumCards;

    // The city.
    EMap CurrentMap{};
    int VisitedMapCounter = 0;
    std::map<EMap, bool> UnlockedCities;
    /// By plot.
    std::map<int, MapPlotData> PlotDatas;
    std::map<int, BuildingProgressData> BuildingProgress;
    Property<int> SummaryConstructionLvl;
    Property<int> SummaryStuffLvl;
    Property<bool> RebuildedBuilding;

    // Timed events.
    Property<int> ResetCounter;
    /// The number of the last reset whose summary paid for sharing; the reward is once a reset.
    int SharedResetNumber = 0;
    Property<int> PartyTimeCounterFromLastReset;
    Property<int> AllPartyTimesCounter;
    DateTime LastPartyTime;
    DateTime ShootingDayExpiredTime;
    DateTime ShootingDayLastFreeBoost;
    Property<int> ArrowCounterForShootingDay;
    Property<DateTime> TimeBrandDealActiveTo;
    Property<DateTime> TimeBrandDealNotAvailableTill;
    /// The deal activated last; `GetActiveBrandDeal` knows whether it still runs.
    Property<EBrandDealType> ActiveBrandDealType;
    DateTime LastDoubleUpped;

    // The shop and rewards.
    Property<int> VanityCaseLv1Amount;
    Property<int> VanityCaseLv2Amount;
    Property<int> VanityCaseLv3Amount;
    Property<int> VanityCaseLv4Amount;
    Property<int> VanityCaseLv1PriceCounter;
    Property<bool> WasOpenFirstCase;
    std::map<Rule::EUpgradeType, UpgradeData> Upgrades;
    Property<bool> WasBoughtCashUpgrade;
    Property<bool> WasBoughtFameUpgrade;
    DateTime LastGameBonusTime;
    Property<int> dailiesTaken;
    Property<DateTime> lastTimeDailyTaken{DeviceClock::Now().AddYears(-1)};
    Property<int> fFWDDailyIndex;
    Property<int> dailiesBought;

    // Offers.
    Property<std::string> SpecialOfferResetString{"Reset0"};
    Property<int> SpecialOfferActualID;
    Property<DateTime> SpecialOfferLastStart;
    Property<DateTime> SpecialOfferLastPurchase;
    std::vector<int> SoldSpecialOffers;
    Property<bool> SpecialOfferDeliveriesProfitsActive;
    Property<bool> SpecialOfferPartyTimeActive;
    Property<bool> SpecialOfferChestAfterAdsActive;
    Property<int> TimedOfferActualID;
    Property<DateTime> TimedOfferLastPurchase{DeviceClock::Now().AddYears(-1)};

    // VIPs and perks.
    std::vector<VIPData> UnlockedVips;
    /// -1 until the VIPs' manager has set it.
    Property<int> MaxCapacity{-1};
    PerkList ActivePerks;

    // Friends.
    Property<int> InvitedFriendsCount;
    std::map<std::string, DateTime> DataTimesForLastGiftSend;
    bool WasFirstGiftRecived = false;

    // The tutorial and the character.
    std::string ActualTutorialStep;
    Property<bool> IsAfterTutorial;
    Property<bool> WasFameOpened;
    Property<std::string> PlayerName;
    Property<bool> IsPlayerFemale{true};
    Property<bool> IsPlayerAfterBasicCustomization;
    Property<ELanguage> PlayerNameLanguage{ELanguage::english};
    Property<bool> IsPlayerWithoutName;

    // Options and counters.
    bool SoundPlaying = true;
    bool MusicPlaying = true;
    Property<int> GamesRunCounter{1};
    DeltaDNAParameters DeltaDNAParam;

    // Saved, but read by nothing.
    ELanguage Language = ELanguage::english;
    int Shop_CashUpgradesUnlocked = 0;
    int Shop_FameUpgradesUnlocked = 0;
    Property<int> ArrowCounterForPartyTime;

    /// The three maps of records travel as these lists.
    std::vector<MapPlotData> _serializedMapPlotData;
    std::vector<BuildingProgressData> _serializedBuildingProgressData;
    std::vector<BuildingLevelData> _serializedBuildingsLevelsData;

    VANTOR_FIELDS(ID, OldID, LastSaveTime, SoftCurrency, HardCurrency, Clients, Experience, ExperienceLevel,
                  LastLevelExperience, PlatinumCards, AllPlatinumCards, CurrentMap, VisitedMapCounter, UnlockedCities,
                  SummaryConstructionLvl, SummaryStuffLvl, RebuildedBuilding, ResetCounter, SharedResetNumber,
                  PartyTimeCounterFromLastReset, AllPartyTimesCounter, LastPartyTime, ShootingDayExpiredTime,
                  ShootingDayLastFreeBoost, ArrowCounterForShootingDay, TimeBrandDealActiveTo,
                  TimeBrandDealNotAvailableTill, ActiveBrandDealType, LastDoubleUpped, VanityCaseLv1Amount,
                  VanityCaseLv2Amount, VanityCaseLv3Amount, VanityCaseLv4Amount, VanityCaseLv1PriceCounter,
                  WasOpenFirstCase, Upgrades, WasBoughtCashUpgrade, WasBoughtFameUpgrade, LastGameBonusTime,
                  dailiesTaken, lastTimeDailyTaken, fFWDDailyIndex, dailiesBought, SpecialOfferResetString,
                  SpecialOfferActualID, SpecialOfferLastStart, SpecialOfferLastPurchase, SoldSpecialOffers,
                  SpecialOfferDeliveriesProfitsActive, SpecialOfferPartyTimeActive, SpecialOfferChestAfterAdsActive,
                  TimedOfferActualID, TimedOfferLastPurchase, UnlockedVips, MaxCapacity, ActivePerks,
                  InvitedFriendsCount, DataTimesForLastGiftSend, WasFirstGiftRecived, ActualTutorialStep,
                  IsAfterTutorial, WasFameOpened, PlayerName, IsPlayerFemale, IsPlayerAfterBasicCustomization,
                  PlayerNameLanguage, IsPlayerWithoutName, SoundPlaying, MusicPlaying, GamesRunCounter, DeltaDNAParam,
                  Language, Shop_CashUpgradesUnlocked, Shop_FameUpgradesUnlocked, ArrowCounterForPartyTime,
                  _serializedMapPlotData, _serializedBuildingProgressData, _serializedBuildingsLevelsData)

    /// Before each writing, and after each reading.
    void PrepareForSave();
    void RepairAfterLoad();

    MapPlotData& GetOrCreateMapPlotData(int plotID);
    BuildingProgressData& GetOrCreateBuildingProgressData(int plotID);
    /// Zeroes the first plot's progress and erases the others'.
    void ResetBuildingProgress();
    bool BuildingExsistOnMap(int buildingID) const;
    /// Both make so many hours of production due at once.
    void FastForwardTime(int hours);
    void SkipTime(int hoursToSkip);

    void UnlockCity(EMap map) { UnlockedCities[map] = true; }
    bool IsUnlockedCity(EMap map) const { return UnlockedCities.contains(map) && UnlockedCities.at(map); }
    /// Ends the deal when its time has passed.
    EBrandDealType GetActiveBrandDeal();

    /// Warns and gives null for a level outside 1 to 4.
    Property<int>* GetCountOfBoxes(int level);
    void IncreaseCountOfBoxes(int level, int by);
    void DecreaseCountOfBoxes(int level, int by) { IncreaseCountOfBoxes(level, -by); }

    bool IsBuildingTierUnlocked(EBuildingCategory category) const;
    void AddBlueprintsToAll(int howMuch);
    void ResetBuildingLevels();

    void ConsumeLootTableItem(const LootTableItemInstance& item) override;
};

using IModel = LocalModel;

} // namespace vantor
