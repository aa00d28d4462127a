// The document itself, and the queries that read one field of it.
#include "core/definition/IConfig.h"

#include "core/definition/ConfigData.h"
#include "core/definition/DefinitionIndex.h"

#include <cmath>

namespace vantor {
namespace {

// Returns a copy, because the fallback is no `std::string` that a reference could point to. Only
// empty text is replaced; malformed text passes through unchanged.
std::string TextOr(const std::string& text, const char* fallback)
{
    return text.empty() ? fallback : text;
}

// Parses the text anew on each call. Use it where a definition may leave an amount out.
BigNumberModel AmountOr(const std::string& text, const char* fallback)
{
    return BigNumberModel(TextOr(text, fallback));
}

TimeSpan WholeMilliseconds(double seconds)
{
    // Rounds to the nearest millisecond, to drop the noise of fractional input: 1.23456 s becomes
    // 1234.56, then 1235, and comes out as 1.235 s.
    return TimeSpan::FromSeconds(std::round(seconds * 1000) / 1000);
}

} // namespace

// Goes through `SetData`, so a faulty document throws here and no config comes into being.
IConfig::IConfig(ConfigData document)
{
    SetData(std::move(document));
}

// Replaces both pointers and leaves the old objects alone. A copy of this config made earlier
// therefore keeps the old document and index, whereas an edit through `Data()` is seen by each
// copy that shares the document.
void IConfig::SetData(ConfigData document)
{
    // Comes first for two reasons. It may throw, and then both members still hold the old state.
    // It also sorts rows of `document`, which must happen before the document is moved into
    // `data`.
    index = std::make_shared<const DefinitionIndex>(document);
    data = std::make_shared<ConfigData>(std::move(document));
}

// One multiplier serves all buildings; the template is ignored.
float IConfig::GetMultiplerForIncomeWhenGameOff(int) const
{
    return data->incomeMultiplerWhenGameOff;
}

BigNumberModel IConfig::GetStartCollectedCashForPlot() const
{
    // Parsed without a fallback, unlike the amounts that go through `AmountOr`.
    return BigNumberModel(data->startCollectedCash);
}

// `RequirePlayable` calls this on a new document, so text that cannot be parsed gets that document
// rejected before it is published.
BigNumberModel IConfig::GetStartSC() const
{
    return BigNumberModel(data->startSC);
}

int IConfig::GetStaffDifferenceThreshold() const
{
    return data->staffAndMakeoverParameters.UpgradeStaffForHCThreshold;
}

int IConfig::GetMaxPossiblePriceForStaffHCUpgrade() const
{
    return data->staffAndMakeoverParameters.MaxPossiblePriceForHCStaffUpgrade;
}

int IConfig::GetPartyTimeDurationTime() const
{
    return data->partyTimeParameters.DurationTime;
}

int IConfig::GetShootingDayActivationTime() const
{
    return data->theMoviesParameters.ActivationTime;
}

int IConfig::GetShootingDayExtensionTime() const
{
    return data->theMoviesParameters.ExtensionTime;
}

int IConfig::GetShootingDayTimeCap() const
{
    return data->theMoviesParameters.TimeCapability;
}

int IConfig::GetShootingDayBaseBonus() const
{
    return data->theMoviesParameters.BaseBonus;
}

int IConfig::GetShootingDayFreeBoostCooldown() const
{
    return data->theMoviesParameters.FreeShootingCooldown;
}

TimeSpan IConfig::GetDoubleUpCooldown() const
{
    // The field is in minutes. Multiplying by 60.0 keeps the fractions: 2.5 minutes give 150
    // seconds.
    return WholeMilliseconds(data->welcomePopupParameters.doubleUpCooldownInMinutes * 60.0);
}

TimeSpan IConfig::GetWelcomePopupCooldown() const
{
    return WholeMilliseconds(data->welcomePopupParameters.showWelcomePopupCooldowinInMinutes * 60.0);
}

int IConfig::GetShareHCReward() const
{
    return data->resetMapParameters.RewardForShare;
}

BigNumberModel IConfig::GetStartSCAfterReset() const
{
    // The fallback goes through the same parser as the document's own amounts, so it is written in
    // their notation, comma included.
    return AmountOr(data->resetMapParameters.StartSCAfterReset, "10,0 K");
}

EMap IConfig::GetTutorialMap() const
{
    return data->globalMapParameters.TutorialMap;
}

// The reference points into the document. It ends with that document, which `SetData` may release,
// so fetch it again and don't store it.
const std::vector<LootTableData>& IConfig::GetLootTables() const
{
    return data->lootTableParameters.LootTables;
}

const std::vector<SingleLootTableItemData>& IConfig::GetLootTablesItems() const
{
    return data->lootTableParameters.LootTablesItems;
}

int IConfig::GetBonusWaitingTime() const
{
    return data->randomBonusParameters.WaitingTime;
}

const std::string& IConfig::GetCashCollectedBonusLootTableName() const
{
    return data->randomBonusParameters.CashCollectedLootTable;
}

const std::string& IConfig::GetUpgradeBonusLootTableName() const
{
    return data->randomBonusParameters.UpgradeLootTable;
}

const std::vector<SingleDailyRewardData>& IConfig::GetDailyRewards() const
{
    return data->dailyRewardsParameters.DailyRewards;
}

const std::vector<FFWDDailyDataRaw>& IConfig::GetDailyFFWDs() const
{
    return data->dailyRewardsParameters.FfwdDailyRewards;
}

int IConfig::GetDailyRewardHour24() const
{
    return data->dailyRewardsParameters.HourOfDailyRotate;
}

BigNumberModel IConfig::GetDailyRewardMinimalCashAmount() const
{
    // A definition that leaves the minimum out sets no floor above zero.
    return AmountOr(data->dailyRewardsParameters.MinimalCashAmount, "0");
}

const std::vector<SpecialOfferData>& IConfig::GetSpecialOffers() const
{
    return data->specialoffersParameters.SpecialOffersData;
}

int IConfig::GetSpecialOffersColdown() const
{
    return data->specialoffersParameters.SpecialOffersColdown;
}

int IConfig::GetSpecialOffersPurchaseColdown() const
{
    return data->specialoffersParameters.SpecialOffersPurchaseColdown;
}

const std::string& IConfig::GetSpecialOffersResetString() const
{
    return data->specialoffersParameters.SpecialOffersResetString;
}

BigNumberModel IConfig::GetSpecialOfferMinimalCashAmount() const
{
    // Separate from the minimum for daily rewards, though an empty text means zero here too.
    return AmountOr(data->specialoffersParameters.MinimalCashAmount, "0");
}

bool IConfig::GetSpecialOfferEnabledOnStartup() const
{
    return data->specialoffersParameters.EnabledOnStartup;
}

bool IConfig::GetSpecialOfferDisplayBeforeDeltaPopups() const
{
    return data->specialoffersParameters.DisplayBeforeDeltaPopups;
}

const std::vector<RawVIPData>& IConfig::GetVipsData() const
{
    return data->vipsParameters.VipsList;
}

const std::vector<UnlockVIPCost>& IConfig::GetUnlockNewVIPCosts() const
{
    return data->vipsParameters.UnlockNewVIPCost;
}

int IConfig::GetInitialMaxCapacityValue() const
{
    return data->vipsParameters.InitialMaxCapacityValue;
}

const std::vector<VIPIncreaseMaxCapacityCost>& IConfig::GetMaxCapacityIncreaseCosts() const
{
    return data->vipsParameters.IncreaseMaxCapacityCosts;
}

int IConfig::CalculateVIPDeactivationPrice(int numberOfPlatinumCards) const
{
    // The formula belongs to the definition, so a new document can change the price without a
    // change here. The card count is passed on as given.
    return data->vipsParameters.DeactivationFormula.CalculatePrice(numberOfPlatinumCards);
}

float IConfig::VipIndicatorForCollectCashFromBuildingCooldownInMinutes() const
{
    return data->vipsParameters.VipIndicatorForCollectCashFromBuildingCooldownInMinutes;
}

const std::string& IConfig::TutorialID() const
{
    return data->tutorialParameters.TutorialID;
}

// A reference to the field itself, with no fallback: a definition that leaves the name out gives
// an empty string, which the caller has to expect.
const std::string& IConfig::FirstBlueprintNameForCase() const
{
    return data->tutorialParameters.TutorialBlueprintNameForCase;
}

const std::string& IConfig::GetTutorialVipID() const
{
    return data->tutorialParameters.TutorialVipID;
}

bool IConfig::GetShowLicensePopup() const
{
    return data->showLicensePopup;
}

bool IConfig::GetIsNameSelectDisabled() const
{
    return data->characterCustomizationParameters.NameSelectDisabled;
}

const std::string& IConfig::GetDefaultFemaleName() const
{
    return data->characterCustomizationParameters.DefaultFemaleName;
}

const std::string& IConfig::GetDefaultMaleName() const
{
    return data->characterCustomizationParameters.DefaultMaleName;
}

float IConfig::GetBoostForOneFriendInPercent() const
{
    return data->facebookParameters.BoostForOneFriendInPercent;
}

double IConfig::GetTimeForSocialGiftBrakeInDays() const
{
    return data->facebookParameters.TimeForGiftBrakeInDays;
}

std::string IConfig::GetLootTableNameForFB() const
{
    // Returned by value, unlike the other loot table names, because the fallback is not part of
    // the document.
    return TextOr(data->facebookParameters.FBGiftsLootTableName, "Collectible_Default_Drop");
}

const std::string& IConfig::GetCrossPromoLink() const
{
    // Read on every platform, like the app's own link below.
    return data->promotionParameters.CrossPromoAndroidLink;
}

const std::string& IConfig::GetThisAppLink() const
{
    return data->promotionParameters.MyAppAdroidLink;
}

const std::string& IConfig::GetShareTitle() const
{
    return data->promotionParameters.ShareTitle;
}

const std::string& IConfig::GetShareBodyText() const
{
    return data->promotionParameters.ShareBodyText;
}

const std::optional<OptionsParameters>& IConfig::GetOptionsParameters() const
{
    // May be empty. Test it before use, as no default options are made up here.
    return data->optionsParameters;
}

const std::vector<std::string>& IConfig::GetHintsLockits() const
{
    return data->loadingScreenHintParameters.hintLockits;
}

TimeSpan IConfig::GetHintDuration() const
{
    // This field is already in seconds, while the popup cooldowns above are in minutes and need
    // the factor of 60.
    return WholeMilliseconds(data->loadingScreenHintParameters.hintDuration);
}

bool IConfig::GetMaintenaceModeEnabled() const
{
    // False whenever the provider ended on a local definition, because `SetLocalConfig` clears
    // this flag in the published document. Only a definition from the cloud can close the gate.
    return data->androidMaintenanceModeParameters.EnableMaintenanceMode;
}

const std::string& IConfig::GetMaintenanceMessageLockit() const
{
    return data->androidMaintenanceModeParameters.MessageLockitKey;
}

std::string IConfig::GetForceUpdateStoreUrl() const
{
    // Built on each call, hence the return by value. The `market` scheme is handled by the store
    // app on Android. The id is appended as it stands: an `AppId` of "a.b" gives a link that ends
    // in "id=a.b".
    return "market://details?id=" + data->andoidForceUpdateParameters.AppId;
}

} // namespace vantor
