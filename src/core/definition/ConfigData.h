/*
 * Holds the whole game definition as plain data, with amounts of money kept as text until a query
 * parses them. `IConfig::SetData` takes a document by value, builds a `DefinitionIndex` from it
 * and keeps both. The index copies the rows it serves, so a later edit through `IConfig::Data()`
 * reaches the queries that read a field directly but not those that go through the index.
 */
#pragma once

#include "core/definition/records/BuildingRecords.h"
#include "core/definition/records/DailyRewardRecords.h"
#include "core/definition/records/EventRecords.h"
#include "core/definition/records/LootRecords.h"
#include "core/definition/records/PartyRecords.h"
#include "core/definition/records/PlayerRecords.h"
#include "core/definition/records/PresentationRecords.h"
#include "core/definition/records/ServiceRecords.h"
#include "core/definition/records/ShopRecords.h"
#include "core/definition/records/SpecialOfferRecords.h"
#include "core/definition/records/VipRecords.h"
#include "core/definition/records/WorldRecords.h"

#include <optional>

namespace vantor {

/// The game definition: every tuned number in one document. The game reads it through `IConfig`.
struct ConfigData {
    static constexpr int DAILIES_COUNT = 13;
    static constexpr int PLOT_COUNT = 12;
    static constexpr std::string_view TableName = "ConfigData";

    /// The built-in definition, which a stored one is read over. It has no buildings, VIPs or loot tables.
    ConfigData();

    // `TemplateID` and `ID` must each be unique across the rows, or `DefinitionIndex` throws.
    std::vector<BuildingTemplateRaw> buildings;
    BuildingsConstValues buildingsConstValues;
    /// The definition's name, and its key in the cloud.
    std::string ID;
    // Of two rows with the same `Index`, the lookup keeps the first and ignores the second without
    // an error.
    std::vector<MapPlotDataRaw> mapPlots;
    // Building the index sorts these rows in place, so the cached file holds them in sorted order,
    // whatever order they arrived in. A repeated `ForLevel` throws.
    std::vector<BlueprintsDataRaw> blueprintDatas;
    std::vector<ShopItemRaw> shop;
    std::vector<MapCollectibleData> mapCollectibles;
    std::vector<BrandDealRaw> brandDeals;
    std::string startCollectedCash;
    std::string startSC;
    float incomeMultiplerWhenGameOff = 0;
    WelcomePopupParameters welcomePopupParameters;
    bool showLicensePopup = false;
    RandomBonusParameters randomBonusParameters;
    PartyTimeParameters partyTimeParameters;
    TheMoviesParameters theMoviesParameters;
    CharacterCustomizationParameters characterCustomizationParameters;
    TutorialParameters tutorialParameters;
    VipsParameters vipsParameters;
    FacebookParameters facebookParameters;
    LootTableParameters lootTableParameters;
    // An empty `StartSCAfterReset` in here is read as "10,0 K", not as zero.
    ResetMapParameters resetMapParameters;
    DailyRewardsParameters dailyRewardsParameters;
    SpecialOffersParameters specialoffersParameters;
    LoadingScreenHintParameters loadingScreenHintParameters;
    /// The texts that `Rule` reads.
    std::vector<std::string> upgrades;
    ExperienceParameters experienceParameters;
    StaffAndMakeoverParameters staffAndMakeoverParameters;
    std::vector<ResourceToReplace> resourcesToReplace;
    float FamePercentage01 = 0;
    // The getter hands out the optional itself, so its callers must handle a definition that has
    // no options.
    std::optional<OptionsParameters> optionsParameters;
    PromotionParameters promotionParameters;
    GlobalMapParameters globalMapParameters;
    // `LNTimes()` fills this in on its first call when it is absent, so merely asking for the
    // times changes the document.
    std::optional<LocalNotificationsTimes> _lnTimes;
    TranslationResurcesParameters translationsParameters;
    MaintenanceModeParameters androidMaintenanceModeParameters;
    MaintenanceModeParameters iosMaintenanceModeParameters;
    ForceUpdateParameters andoidForceUpdateParameters;
    ForceUpdateParameters iosForceUpdateParameters;
    // Names each data member above once, in the order of declaration. Keep the two lists in step
    // when a member is added or renamed.
    VANTOR_FIELDS(buildings, buildingsConstValues, ID, mapPlots, blueprintDatas, shop, mapCollectibles, brandDeals,
                  startCollectedCash, startSC, incomeMultiplerWhenGameOff, welcomePopupParameters, showLicensePopup,
                  randomBonusParameters, partyTimeParameters, theMoviesParameters, characterCustomizationParameters,
                  tutorialParameters, vipsParameters, facebookParameters, lootTableParameters, resetMapParameters,
                  dailyRewardsParameters, specialoffersParameters, loadingScreenHintParameters, upgrades,
                  experienceParameters, staffAndMakeoverParameters, resourcesToReplace, FamePercentage01,
                  optionsParameters, promotionParameters, globalMapParameters, _lnTimes, translationsParameters,
                  androidMaintenanceModeParameters, iosMaintenanceModeParameters, andoidForceUpdateParameters,
                  iosForceUpdateParameters)

    LocalNotificationsTimes& LNTimes() { return _lnTimes ? *_lnTimes : _lnTimes.emplace(); }
};

} // namespace vantor
