/*
 * Fills a config document with its built-in values. Each helper builds one section and returns it,
 * and the constructor assigns the sections to the fields, so nothing depends on outside state.
 * Large amounts are strings in the notation that BigNumberModel reads, with a decimal comma and a
 * suffix such as K, M or aa.
 */
#include "core/definition/ConfigData.h"

#include <fmt/core.h>

namespace vantor {
namespace {

using Tier = EBuildingCategory;

// Used by the map collectibles and by the Facebook parameters, so a change here reaches both.
constexpr const char* DefaultDrop = "Collectible_Default_Drop";
constexpr const char* AndroidAppId = "example.vantor.game";
constexpr const char* IosAppId = "1000000001";

std::vector<MapPlotDataRaw> Plots()
{
    using enum EBuildingCategory;
    // The first number counts up from 0 without gaps, while the second leaves out 1, 5 and 11, so
    // neither can stand in for the other. Categories come in blocks: one plot, then three, five
    // and three.
    return {{0, 0, "3", Administration}, {1, 2, "70", Beauty},     {2, 3, "9 K", Beauty},    {3, 4, "120 K", Beauty},
            {4, 6, "150 M", Fashion},    {5, 7, "210 B", Fashion}, {6, 8, "250 T", Fashion}, {7, 9, "310 aa", Fashion},
            {8, 10, "320 aa", Fashion},  {9, 12, "330 bb", Spa},   {10, 13, "370 cc", Spa},  {11, 14, "430 dd", Spa}};
}

std::vector<BlueprintsDataRaw> Blueprints()
{
    // The first number counts from 1. The second stops growing at 500 in row 10, while the third
    // still doubles from 20000 to 40000 in row 11.
    return {{1, 1, 1},     {2, 4, 5},      {3, 10, 10},    {4, 50, 30},      {5, 100, 80},    {6, 150, 250},
            {7, 200, 700}, {8, 300, 2000}, {9, 400, 6000}, {10, 500, 20000}, {11, 500, 40000}};
}

std::vector<ShopItemRaw> ShopItems()
{
    using enum EShopCategory;
    using Item = EShopItemType;
    const auto gems = [](const char* amount) { return Price{amount, ECurrency::HardCurrency}; };
    // The two bonuses that use this carry an amount of zero here; the prices that grow with each
    // purchase are written in UpgradeRules.
    const Price byRule{"0", ECurrency::SoftCurrency};
    const Price money{"999", ECurrency::RealCurrency};
    // For time skips the number after the type is in hours, so seven days are 7 * 24 = 168. The
    // same 4, 24 and 168 appear in the TimeSkip rules of UpgradeRules and have to change together
    // with these.
    return {
        {Upgrades, Item::Cash_Bonus, 1, byRule, "Yellow"},
        {Upgrades, Item::Fame_Bonus, 1, byRule, "Cyan"},
        {Upgrades, Item::Global_Multiplier, 4, gems("300"), "Sand"},
        {Upgrades, Item::Time_Skip_4H, 4, gems("300"), "Sand_Time"},
        {Upgrades, Item::Time_Skip_24H, 24, gems("300"), "Sand_Time"},
        {Upgrades, Item::Time_Skip_7D, 168, gems("300"), "Sand_Time"},
        {Chests, Item::Vanity_Case_1, 1, gems("100"), "Yellow"},
        {Chests, Item::Vanity_Case_2, 1, gems("150"), "Yellow"},
        {Chests, Item::Vanity_Case_3, 1, gems("200"), "Yellow"},
        {Chests, Item::Vanity_Case_4, 1, gems("150"), "Exclusive"},
        {HardCurrency, Item::GemsPack_1, 10, money, "Yellow_HC"},
        {HardCurrency, Item::GemsPack_2, 50, money, "Yellow_HC"},
        {HardCurrency, Item::GemsPack_3, 200, money, "Yellow_HC"},
        {HardCurrency, Item::GemsPack_4, 500, money, "Yellow_HC"},
        {HardCurrency, Item::GemsPack_5, 1500, money, "Yellow_HC"},
    };
}

std::vector<MapCollectibleData> Collectibles()
{
    using enum ECollectibleType;
    // Fills pairs of fields from single values: the cooldown pair is given twice, and the active
    // time goes into two fields. The drone's row becomes 60, 75, 60, 75, 20, 20.
    const auto row = [](ECollectibleType type, float active, float longestCooldown) {
        return MapCollectibleData{60, longestCooldown, 60, longestCooldown, active, active, type, DefaultDrop};
    };
    return {row(Drone, 20, 75), row(Paparazzi, 14, 90), row(PrivateJet, 10, 90)};
}

std::vector<BrandDealRaw> BrandDeals()
{
    using enum EBrandDealType;
    // The schedules are in cron order: minute, hour, day of the month, month, weekday. "0 10 * *
    // Mon" is ten o'clock on Mondays, and the seven rows give each weekday one deal.
    return {
        {BoostPromotion, "0 10 * * Mon", 600, true},    {DoubleXP, "0 10 * * Tue", 600, true},
        {PaparazziGathering, "0 10 * * Wed", 60, true}, {ExclusivePromotion, "0 10 * * Thu", 60, true},
        {IncreasedIncome, "0 10 * * Fri", 60, true},    {LongerBonus, "0 10 * * Sat", 60, true},
        {RareDrop, "0 10 * * Sun", 60, true},
    };
}

PartyTimeParameters Party()
{
    using enum EPartyTimeReward;
    // Named fields must stay in the order in which the struct declares them, or this does not
    // compile. Both maps keyed by tier list the same four tiers, so a new tier needs an entry in
    // each. The last five waiting times repeat the first five. A bar of 100 that grows by 3 passes
    // the limit of 225 at the 42nd step, since 41 steps give 223. The rewards are sorted by their
    // first number.
    return {
        .DurationTime = 20,
        .WaitingTimes = {600, 900, 900, 600, 1800, 600, 900, 900, 600, 1800},
        .MaxCardsForBar = 100,
        .VipsIdsForTier = {{Tier::Administration, {"VIP_01", "VIP_02"}},
                           {Tier::Beauty, {"VIP_01", "VIP_02", "VIP_03"}},
                           {Tier::Fashion, {"VIP_03", "VIP_04"}},
                           {Tier::Spa, {"VIP_04"}}},
        .CardsChanceForTier = {{Tier::Administration, 1},
                               {Tier::Fashion, 0.2f},
                               {Tier::Beauty, 0.5f},
                               {Tier::Spa, 0.5f}},
        .TutorialWaitingTime = 2,
        .IncomeMultipler = 0.2f,
        .CardsForBarIncreasePerLevel = 3,
        .MaxCardsForBarLimit = 225,
        .Rewards = {{0.2f, HardCurrency, 1},
                    {0.4f, SoftCurrency, 2},
                    {0.5f, HardCurrency, 1},
                    {0.6f, SoftCurrency, 3},
                    {0.8f, HardCurrency, 1},
                    {0.9f, SoftCurrency, 5}},
    };
}

/// Rows that count up from `first`, each with one of the amounts.
template <class Row>
std::vector<Row> Numbered(int first, std::initializer_list<const char*> amounts)
{
    std::vector<Row> rows;
    // The counter moves on with each amount, so starting from 0, "1", "3" and "7" become rows 0, 1
    // and 2. Taking an amount out of the middle renumbers those after it.
    for (const char* amount : amounts)
        rows.push_back({first++, amount});
    return rows;
}

VipsParameters Vips()
{
    // The unlock costs are 34 rows, numbered 0 to 33, and from "7" on each is about two and a half
    // times the one before. A new cost belongs at the end, where it leaves the other numbers
    // alone.
    return {
        .UnlockNewVIPCost = Numbered<UnlockVIPCost>(
            0, {"1",      "3",      "7",      "18",     "44",     "109",    "273",    "684",    "1,71 K",
                "4,27 K", "10,7 K", "26,7 K", "66,8 K", "167 K",  "417 K",  "1,04 M", "2,61 M", "6,52 M",
                "16,3 M", "40,7 M", "102 M",  "255 M",  "637 M",  "1,59 B", "3,98 B", "9,95 B", "24,9 B",
                "62,2 B", "155 B",  "389 B",  "971 B",  "2,43 T", "6,07 T", "15,2 T"}),
        .IncreaseMaxCapacityCosts = {{1, 100}, {16, 500}, {21, 1000}, {26, 2000}},
        .InitialMaxCapacityValue = 10,
        .DeactivationFormula = {50, 1000, 0.8305f, 49.539f},
    };
}

ResetMapParameters MapReset()
{
    // The peaks are numbered from 1, unlike the VIP costs, and run to 13. Peaks 4 and 5 are both
    // "18", so an amount does not identify its peak.
    return {
        .FamePeaks = Numbered<FamePeak>(
            1, {"1", "3", "7", "18", "18", "26", "109", "274", "684", "1,71 K", "4,31 K", "21,5 K", "86,7 K"}),
        .FameToPCMulValue = 3800,
        .FameToPCSQRTValue = 3,
        .FameToPCPOWValue = 3,
        .PeakAddToNextValue = "15",
        .PeakMultiplerNextValue = 5.6f,
        .RewardForShare = 5,
        .StartSCAfterReset = "10,0 K",
    };
}

DailyRewardsParameters DailyRewards()
{
    DailyRewardsParameters daily{.HourOfDailyRotate = 1, .MinimalCashAmount = "1 K"};
    // One row for each day, numbered from 0, so the list follows DAILIES_COUNT by itself.
    for (int day = 0; day < ConfigData::DAILIES_COUNT; ++day)
        daily.DailyRewards.push_back({day, EDailyRewardType::HardCurrency, "1"});
    // Makes five equal rows, of which the next line replaces the first. The order matters: front
    // needs a row to exist, and a later assign would wipe the replacement.
    daily.FfwdDailyRewards.assign(5, {-1, 0, 0, EDailyRewardType::VanityCase_Lv4});
    daily.FfwdDailyRewards.front() = {2, 4, 0, EDailyRewardType::None};
    return daily;
}

// Builds an offer whose text keys come from its number: offer 3 uses HEADER_SO_3, DES_SO_3 and
// MAIN_SO_3. Those texts must exist under the same number. The extra rewards, the length of 1440
// minutes, which is one day, and the key of the visual reward are the same for every offer.
SpecialOfferData Offer(int id, ESpecialOfferMainType type, const char* amount, bool repeatable, float discount)
{
    using enum ESpecialOfferExtraType;
    // The number alone decides this, so giving number 1 to another offer also gives it the welcome
    // mark and the plane.
    const bool welcome = id == 1;
    return {
        .ID = id,
        .NameID = fmt::format("HEADER_SO_{}", id),
        .DescriptionID = fmt::format("DES_SO_{}", id),
        .MainOffer = {type, amount, fmt::format("MAIN_SO_{}", id)},
        .DurationInMinutes = 1440,
        .IsWelcomeOffer = welcome,
        .IsRepeatable = repeatable,
        .ExtraRewards = {{Fame, "8"}, {HardCurrency, "500"}, {VanityCase_Lv1, "4"}, {SoftCurrency, "30"}},
        .VisualReward = {welcome ? ESpecialOfferVisualType::TheMoviesPlane : ESpecialOfferVisualType::None,
                         "VISUAL_SO_1"},
        .Discount = discount,
    };
}

SpecialOffersParameters SpecialOffers()
{
    using enum ESpecialOfferMainType;
    // The numbers have to stay unique, because the text keys are made from them. The flag makes
    // offers 4, 5 and 6 repeatable, and the last argument is the discount.
    return {
        .SpecialOffersData = {Offer(1, DeliveriesProfits, "0", false, 0.4f), Offer(2, PartyTime, "0", false, 0.5f),
                              Offer(3, ChestAfterAds, "0", false, 0.6f), Offer(4, LegendaryBluePrints, "0", true, 0.9f),
                              Offer(5, RareChest, "5", true, 0.4f), Offer(6, Fame, "100", true, 0.9f)},
        .SpecialOffersColdown = 60,
        .SpecialOffersPurchaseColdown = 1,
        .SpecialOffersResetString = "Reset1",
        .MinimalCashAmount = "1 K",
    };
}

LoadingScreenHintParameters Hints()
{
    LoadingScreenHintParameters hints{.hintDuration = 30};
    // Counts from HINT_1 to HINT_12 inclusive; a further hint needs both its text and a higher
    // limit here.
    for (int number = 1; number <= 12; ++number)
        hints.hintLockits.push_back(fmt::format("HINT_{}", number));
    return hints;
}

std::vector<std::string> UpgradeRules()
{
    // Each string is one rule: a kind, an upgrade and a number joined by underscores, then fields
    // split by semicolons, which leaves the comma free for decimals. The lines marked Loop carry a
    // list, such as ten factors for a price, instead of one value. The long bonus rule is several
    // literals that the language joins into one string; a comma between them would split it into
    // separate rules, and each piece but the last has to end in a semicolon.
    return {
        "Req_SCUpgrade_1;PRICE",
        "Price_SCUpgrade_1;250 K;SC",
        "Price_SCUpgrade_Loop_2;*500;*524;*1050,6;*900;*1700;*1310;*694;*1510;*497;*1900",
        ("Bonus_SCUpgrade_Loop_1;2;IncomeMul;50;ReduceTime;2;IncomeMul;2;IncomeMul;50;ReduceTime;1;FameBonus;"
         "2;IncomeMul;2;FameBonus;2;IncomeMul;2;FameBonus;2;IncomeMul;3;IncomeMul;3;IncomeMul;2;IncomeMul;"
         "3;IncomeMul;2;IncomeMul;50;ReduceTime;3;IncomeMul;2;IncomeMul;3;IncomeMul;3;IncomeMul;2;IncomeMul;"
         "3;IncomeMul;50;ReduceTime;2;IncomeMul;2;IncomeMul;3;IncomeMul;2;IncomeMul;3;IncomeMul;2;IncomeMul;"
         "3;IncomeMul"),
        "Req_FameUpgrade_1;10;Fame",
        "Req_FameUpgrade_Loop_2;*10;*10;*15;*14,05;*21,95;*18,001;*11,986;*20,04008;*10,0135;*24,93",
        "Price_FameUpgrade_1;0;Fame",
        "Bonus_FameUpgrade_1;2;IncomeMul",
        "Req_Boost1_1;PRICE",
        "Price_Boost1_1;100;HC",
        "Bonus_Boost1_1;4;TimeSkip",
        "Req_Boost2_1;PRICE",
        "Price_Boost2_1;300;HC",
        "Bonus_Boost2_1;24;TimeSkip",
        "Req_Boost3_1;PRICE",
        "Price_Boost3_1;300;HC",
        "Bonus_Boost3_1;168;TimeSkip",
    };
}

ExperienceParameters Experience()
{
    using enum EExperienceBonusEvent;
    // The levels stop growing at 10000, so equal entries are intended to stand side by side and
    // the position tells them apart. In the event rows the experience comes first and the event
    // second. Config::GetExpForEvent answers 0 for an event that has no row, so a forgotten row
    // shows up as missing experience and not as an error.
    return {
        .ExperienceLevels = {0, 2000, 4000, 6000, 8000, 10000, 10000, 10000, 10000, 10000},
        .ExperienceForEvents = {{0, None},
                                {750, ShootingDayEnabling},
                                {500, ShootingDayExtending},
                                {750, PartyTimeStarting},
                                {750, BrandDealEnabling},
                                {150, OpenFreeVanityCase},
                                {500, PurchaseVanityCase},
                                {150, ReplaceBuildingForFame},
                                {150, MakeoverLevelUp},
                                {150, StaffLevelUp},
                                {500, SCUpgrade},
                                {500, FameUpgrade},
                                {500, CityMultiplier},
                                {250, TimeSkip_4h},
                                {350, TimeSkip_24h},
                                {750, TimeSkip_7d},
                                {20, TutorialStep}},
    };
}

std::vector<int> StaffThresholds()
{
    // Nine thresholds set by hand, then 1200 to 5400 in steps of 300, which are 15 more, and 6000
    // to 30000 in steps of 1000, another 25. That makes 49 in rising order. The loops include
    // their upper limits, and 5700 is left out between them.
    std::vector<int> thresholds{1, 25, 60, 100, 200, 300, 400, 600, 900};
    for (int points = 1200; points <= 5400; points += 300)
        thresholds.push_back(points);
    for (int points = 6000; points <= 30000; points += 1000)
        thresholds.push_back(points);
    return thresholds;
}

StaffAndMakeoverParameters StaffAndMakeovers()
{
    // Each additional gem factor is ten times the one before, from 0.0008 to 8. The first numbers
    // of the staff requirements are, apart from 1, also makeover thresholds, so moving a threshold
    // in one table puts the two out of step.
    return {
        .BaseHCPerStaffLevelUpgrade = 15,
        .UpgradeStaffForHCThreshold = 1,
        .MaxPossiblePriceForHCStaffUpgrade = 5000,
        .AdditionalHCPerStaffLevelUpgrade = {0.0008f, 0.008f, 0.08f, 0.8f, 8},
        .MakeoverLevelPointsRequired = {5,    50,   100,  200,  350,  450,  600,  800,  1100, 1400, 1600,
                                        1900, 2100, 2300, 2500, 2800, 3000, 3200, 3600, 4000, 4600, 5000},
        .StaffLevelPointsRequired = StaffThresholds(),
        .StaffRequirementsData = {{1, 1},
                                  {50, 51},
                                  {100, 68},
                                  {200, 201},
                                  {350, 351},
                                  {450, 418},
                                  {600, 601},
                                  {800, 801},
                                  {1100, 1101},
                                  {1400, 1401},
                                  {1600, 1605},
                                  {1900, 1868}},
    };
}

PromotionParameters Promotion()
{
    const char* const iosLink = "https://vantor.example/more-games/ios";
    const char* const androidLink = "https://vantor.example/more-games/android";
    // The values go in by position, with iOS before Android in both pairs. Each link is used
    // twice, so a change to one constant reaches two fields.
    return {iosLink, androidLink, iosLink, androidLink, "My super result!", "Play this awsome game!"};
}

GlobalMapParameters World()
{
    using enum EMap;
    // Counted from zero, entry 14 is TelAviv, so the part from there to the end has nine entries.
    // Inserting a city before it means raising the index as well. Positions give the longitude
    // first and then the latitude, with west as negative. Texas is not in the sequence but still
    // needs a position, being the tutorial map.
    return {
        .MapTransitionsSequence = {LosAngeles, Miami,      NewYork, LosAngeles, London, Miami,  Barcelona, NewYork,
                                   Paris,      LosAngeles, London,  Milano,     Miami,  London, TelAviv,   NewYork,
                                   Barcelona,  Paris,      Dubai,   London,     Miami,  Milano, LosAngeles},
        .IndexOfFirstElementInLoop = 14,
        .TutorialMap = Texas,
        .MapPositions = {{Barcelona, 2.17694f, 41.3825f},
                         {Dubai, 55.2962f, 25.2684f},
                         {London, -0.1275f, 51.50722f},
                         {LosAngeles, -118.2439f, 34.0544f},
                         {Miami, -80.1937f, 25.7743f},
                         {Milano, 9.19034f, 45.46416f},
                         {NewYork, -73.9808f, 40.7648f},
                         {Paris, 2.35183f, 48.85658f},
                         {TelAviv, 34.780914f, 32.08315f},
                         {Texas, -100, 31}},
    };
}

} // namespace

ConfigData::ConfigData()
{
    // Config uses several of these as factors. A fame constant of 0.02 means that 50 fame doubles
    // an income, as 1 + 50 * 0.02 = 2. A time bonus of 0.5 halves the production time with each
    // staff level, so level 3 leaves an eighth.
    buildingsConstValues = {
        .BUILDING_INCOME_MAKEOVER_POINTS_MULTIPLY = 2,
        .FAME_MULTIPLY_FOR_BUILDING_INCOME = 0.02f,
        .BUILDING_MAKEOVER_COST_MUL_CONST = 1.15f,
        .BUILDING_MAKEOVER_COST_SUB_CONST = 2,
        .BUILDING_STAFF_COST_MUL_CONST = 1.15f,
        .BUILDING_STAFF_COST_SUB_CONST = 2,
        .TIME_BONUS_PER_STAFF_LEVEL = 0.5f,
    };
    mapPlots = Plots();
    blueprintDatas = Blueprints();
    shop = ShopItems();
    mapCollectibles = Collectibles();
    brandDeals = BrandDeals();
    startCollectedCash = "10,0 B";
    startSC = "10";
    incomeMultiplerWhenGameOff = 0.5f;
    welcomePopupParameters = {.doubleUpCooldownInMinutes = 300, .showWelcomePopupCooldowinInMinutes = 5};
    randomBonusParameters = {"Random_Chance", "Random_Chance", 60};
    partyTimeParameters = Party();
    theMoviesParameters = {.ActivationTime = 240,
                           .ExtensionTime = 120,
                           .TimeCapability = 720,
                           .BaseBonus = 2,
                           .FreeShootingCooldown = 720};
    tutorialParameters = {"TemplateTutorial7", "hair_design", "VIP_01"};
    vipsParameters = Vips();
    facebookParameters = {2, 1, DefaultDrop};
    // Three keys lead to the same table, so a change to DEFAULT affects all of them.
    lootTableParameters.VanityCaseToLootTableMapping = {
        {"VC_1_1", "DEFAULT"}, {"VC_1_2", "DEFAULT"}, {"VC_1_3", "DEFAULT"}};
    resetMapParameters = MapReset();
    dailyRewardsParameters = DailyRewards();
    specialoffersParameters = SpecialOffers();
    loadingScreenHintParameters = Hints();
    upgrades = UpgradeRules();
    experienceParameters = Experience();
    staffAndMakeoverParameters = StaffAndMakeovers();
    // Multiplies the fame for a rebuilt building in Config::GetFameMultiplerForNewBuilding, so 1
    // leaves it unchanged and 0.5 would halve it.
    FamePercentage01 = 1;
    promotionParameters = Promotion();
    globalMapParameters = World();
    // One assignment fills both platforms, so they start with equal values but remain separate
    // fields.
    androidMaintenanceModeParameters = iosMaintenanceModeParameters = {"DES_MAINTENANCE"};
    // The number is written once for each platform, so raising one leaves the other as it is.
    andoidForceUpdateParameters = {AndroidAppId, 1001011};
    iosForceUpdateParameters = {IosAppId, 1001011};
}

} // namespace vantor
