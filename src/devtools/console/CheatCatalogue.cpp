/*
 * Builds lists of labelled actions, one list per section, and registers them with the console. A
 * callable's parameter list selects the alternative in `CheatAction`, and so the kind of row and
 * its inputs; changing a signature changes the row. `Call` wraps manager methods directly,
 * `WithChoice` adds a list of enum names, and the small functions cover cheats that need checks,
 * several steps or a closed console. What they throw ends in the log of the row that ran them.
 */
#include "core/startup/Service.h"
#include "devtools/Parse.h"
#include "devtools/console/CheatActionComponent.h"
#include "devtools/console/CheatsManager.h"
#include "events/shooting/ShootingDayManager.h"
#include "map/MapPresenter.h"
#include "map/collectibles/MapCollectibleManager.h"
#include "model/ModelManager.h"
#include "services/notifications/LocalNotificationManager.h"
#include "services/social/FacebookManager.h"
#include "shop/ads/AdsManager.h"
#include "shop/daily/DailyRewardsManager.h"
#include "shop/gifts/GiftsManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/UIBasicActions.h"
#include "ui/camera/CameraLayerTool.h"
#include "vips/VIPManager.h"
#include "vips/character/CustomizationManager.h"

// Every cheat of the console, section by section. Each acts at once on the running game, and nothing is undone.
namespace vantor {
namespace {

// Each case level is set to this count.
constexpr int CasesGiven = 10;
// Levels count from 1, so 4 covers the levels 1, 2, 3 and 4.
constexpr int CaseLevels = 4;
constexpr TimeSpan BrandDealLength = TimeSpan::FromHours(8);

// The action is built implicitly from whatever callable stands beside the label in the lists
// below.
struct Cheat {
    std::string label;
    CheatAction action;
};

using Cheats = std::vector<Cheat>;

/// Calls a method of the scene's manager with the row's inputs.
template <class Class, class Result, class... Inputs>
std::function<void(Inputs...)> Call(Result (Class::*method)(Inputs...))
{
    using Manager = std::conditional_t<std::is_same_v<Class, ModelCheats>, ModelManager, Class>;
    // A pointer to an inherited method carries the base class in its type, so `&ModelManager::X`
    // arrives here with `ModelCheats` when that class declares X; the alias leads back to the
    // manager that has the instance. The instance is looked up at each press and not when the list
    // is built. The method's result is dropped.
    return [method](Inputs... inputs) { (Manager::Instance().*method)(inputs...); };
}

// `E` has to be named by the caller, because it cannot be deduced from a lambda.
template <class E>
CheatAction WithChoice(std::function<void(E)> action)
{
    // The row delivers the chosen name as text, and `Parse::Enum` turns it back into the value
    // before the typed action runs.
    return CheatAction::Choosing<E>([action](const std::string& name) { action(Parse::Enum<E>(name)); });
}

// Lets the cheats below close the console, each at the point in its own steps where that is
// needed.
void HideConsole()
{
    CheatsManager::Instance().HideConsole();
}

void GiveVanityCases()
{
    // The count is set and not added to: a level that holds 3 cases or 25 ends with 10 either way.
    for (int level = 1; level <= CaseLevels; ++level)
        CurrentModel().GetCountOfBoxes(level)->Set(CasesGiven);
}

void SkipHours(int hours)
{
    // Going back would hold every building's clock in the future.
    if (hours < 0)
        throw std::invalid_argument("Hours cannot be skipped backwards");
    // Zero passes the check and is handed on like any other count.
    CurrentModel().SkipTime(hours);
}

// The text parameter gives this cheat a text row, so the number is parsed here instead of by the
// row. Text that is no whole number throws before the experience is set.
void ChangeExperienceTo(const std::string& points)
{
    CurrentModel().Experience.Set(ModelCheats::AtLeast(RequireInt(points), 0));
}

// Works like `ChangeExperienceTo`, but passes 1 instead of 0 as the bound. Only the level is set
// here; the experience points are not written along with it.
void ChangeLevelTo(const std::string& level)
{
    CurrentModel().ExperienceLevel.Set(ModelCheats::AtLeast(RequireInt(level), 1));
}

void ShowWelcomePopup()
{
    // The popup is requested first, so if that throws, the console stays open.
    UIBasicActions::Instance().ShowWelcomePopup();
    HideConsole();
}

void ActivateBrandDeal(EBrandDealType type)
{
    CurrentModel().ActiveBrandDealType.Set(type);
    // The end is counted from now and replaces the earlier one. A deal activated at 10:00 ends at
    // 18:00; activating it again at 12:00 moves the end to 20:00 and does not add up to 16 hours.
    CurrentModel().TimeBrandDealActiveTo.Set(DeviceClock::Now() + BrandDealLength);
}

// Merges the effects into one set of bits, which the returned action passes on at each press.
CheatAction SetPerkAs(std::initializer_list<EPerkType> effects)
{
    // The merging happens before the return because the list's elements live only as long as the
    // calling expression; an action that captured the list itself would read dead memory later.
    // Effects with the values 1 and 4, for instance, would merge to 5.
    int flags = 0;
    for (const EPerkType effect : effects)
        flags |= static_cast<int>(effect);
    return [flags] { ModelManager::Instance().SetPerkType(static_cast<EPerkType>(flags)); };
}

void ShareScreenshot()
{
    // Here the console closes first, so that its window is already inactive when the share begins.
    HideConsole();
    FacebookManager::Instance().FacebookShare();
}

void AddBlueprints(int count)
{
    // The integer parameter gives the row one number field. The console closes only once the call
    // has returned without throwing.
    CurrentModel().AddBlueprintsToAll(count);
    HideConsole();
}

void ResetBuildingLevels()
{
    CurrentModel().ResetBuildingLevels();
    HideConsole();
}

Cheats Optimizing()
{
    // The layer lambdas take `auto`, and the enum named in `WithChoice` settles both their
    // parameter type and the names on offer.
    return {
        {"Enable Layer", WithChoice<ECameraLayer>([](auto layer) { CameraLayerTool::Instance().EnableLayer(layer); })},
        {"Disable Layer",
         WithChoice<ECameraLayer>([](auto layer) { CameraLayerTool::Instance().DisableLayer(layer); })},
        {"Switch FPS visibility", Call(&CheatsManager::SwitchFPSManagerVisibility)},
    };
}

Cheats Saves()
{
    return {
        {"Reset local game progress", Call(&ModelManager::ResetProgress)},
        {"Reset remote game progress", Call(&ModelManager::ResetRemoteProgress)},
    };
}

Cheats TestFeatures()
{
    // Two entries differ from the plain calls. The notification manager is reached through
    // `Service` and so needs a lambda, as `Call` relies on a static `Instance()`. The language
    // cheat uses `Choosing` directly, because its method takes the chosen name as text and needs
    // no conversion to the enum.
    return {
        {"Finish Tutorial", Call(&TutorialManager::FinishTutorial)},
        {"Skip actual step", Call(&TutorialManager::SkipActualTutorialStep)},
        {"Run Tutorial Step", Call(&TutorialManager::RunTutorialStep)},
        {"Activate PartyTime", Call(&ModelManager::ActivatePartyTimeNow)},
        {"Enable free movies", Call(&ShootingDayManager::ForceEnableFreeMovies)},
        {"End movies", Call(&ShootingDayManager::ForceMoviesEnd)},
        {"Show basic customization", Call(&CustomizationManager::ForceShowBasicCustomizationPopup)},
        {"Show test gifts", Call(&GiftsManager::ShowTestGifts)},
        {"Test Next Daily", Call(&DailyRewardsManager::TestNextDaily)},
        {"Test Last Daily", Call(&DailyRewardsManager::SetToLast)},
        {"Test Local Notification", [] { Ref(Service<LocalNotificationManager>::Value())->Test(); }},
        {"Change Lang", CheatAction::Choosing<ELanguage>(Call(&ModelManager::ChangeLanguageTo))},
        {"Vanity Cases", GiveVanityCases},
        {"Skip hours", SkipHours},
        {"Show Welcome Popup", ShowWelcomePopup},
        {"Show Rewarded Ad", Call(&AdsManager::ShowRewardedAd)},
        {"Activate Brand Deal", WithChoice<EBrandDealType>(ActivateBrandDeal)},
    };
}

Cheats Cash()
{
    // The experience and level entries are text rows that parse for themselves; the other rows
    // take their inputs from the signatures of the manager's methods.
    return {
        {"Change SC to 100 aa", Call(&ModelManager::ChangeSoftCurrencyTo100aa)},
        {"Change Soft Currency", Call(&ModelManager::ChangeSoftCurrencyTo)},
        {"Change Hard Currency", Call(&ModelManager::ChangeHardCurrencyTo)},
        {"Add to SC", Call(&ModelManager::AddToSoftCurrency)},
        {"Substract from SC", Call(&ModelManager::SubtituteToSoftCurrency)},
        {"Multiply SC", Call(&ModelManager::MultiplyToSoftCurrency)},
        {"Change Exp to", ChangeExperienceTo},
        {"Change ExpLvl to", ChangeLevelTo},
    };
}

Cheats Fame()
{
    return {
        {"ChangeFameTo", Call(&ModelManager::ChangeFameTo)},
        {"ChangeFameToFinish", Call(&ModelManager::ChangeFameToFinish)},
        {"Add collected cash to all buildings", Call(&ModelManager::SetCollectedCashForAllBuidlings)},
    };
}

Cheats Map()
{
    // Where a label lists two inputs, the row's first field becomes the method's first argument,
    // so label and parameters must keep the same order.
    return {
        {"Change staff lvl (id, lvl)", Call(&ModelManager::ChangeStuffLevel)},
        {"Change makeover lvl (id, lvl)", Call(&ModelManager::ChangeConstructionLevel)},
        {"Change map asset", CheatAction::Choosing<EMap>(Call(&MapPresenter::ChangeMapAssetCheat))},
    };
}

Cheats Vehicles()
{
    return {
        {"Change new vehicle speed (min, max)", Call(&ModelManager::ChangeSpawnVehicleSpeed)},
        {"Change vehicles spawn interval(min, max)", Call(&ModelManager::ChangeVehiclesSpawnInterval)},
        {"Change vehicles limit", Call(&ModelManager::ChangeVehiclesLimitCount)},
        {"Spawn Vahicle", Call(&ModelManager::SpawnVehicleNow)},
    };
}

Cheats Bonuses()
{
    return {
        {"Change bonus waitingTime propability", Call(&ModelManager::ChangeBonusWaitingTime)},
        {"Collect Item From Loot Table", Call(&ModelManager::CollectItemFromLootTable)},
    };
}

Cheats Perks()
{
    // The `SetPerkAs` entries cover every combination of the three effects: three single ones,
    // three pairs and one with all, which makes 7. A fourth effect would need 8 more rows to keep
    // that up, since four effects have 15 combinations. Their bits are fixed when this list is
    // built.
    return {
        {"Set income multiplier", Call(&ModelManager::SetPerkIncomeMultiplier)},
        {"Set time reduce percent", Call(&ModelManager::SetPerkTimeReducePercent)},
        {"Set fame increase percent", Call(&ModelManager::SetPerkFameIncrease)},
        {"Set perk as only Income", SetPerkAs({EPerkType::Income})},
        {"Set perk as only Time", SetPerkAs({EPerkType::Time})},
        {"Set perk as only Fame", SetPerkAs({EPerkType::Fame})},
        {"Set perk as Income & Time", SetPerkAs({EPerkType::Income, EPerkType::Time})},
        {"Set perk as Income & Fame", SetPerkAs({EPerkType::Income, EPerkType::Fame})},
        {"Set perk as Fame & Time", SetPerkAs({EPerkType::Fame, EPerkType::Time})},
        {"Set perk as Income & Fame & Time", SetPerkAs({EPerkType::Income, EPerkType::Fame, EPerkType::Time})},
        {"Set for Tier I Buildings", Call(&ModelManager::SetForTierIBuildings)},
        {"Set for Tier II Buildings", Call(&ModelManager::SetForTierIIBuildings)},
        {"Set for Tier III Buildings", Call(&ModelManager::SetForTierIIIBuildings)},
        {"Set for Tier IV Buildings", Call(&ModelManager::SetForTierIVBuildings)},
        {"Set for All Buildings", Call(&ModelManager::SetForAllBuildings)},
        {"Set for specyfic TemplateID Buildings", Call(&ModelManager::SetForSpecyficTemplateIDBuildings)},
        {"Set perk duration (minutes)", Call(&ModelManager::SetPerkDuration)},
        {"Add custom perk", Call(&ModelManager::AddCustomPerk)},
    };
}

Cheats Facebook()
{
    return {
        {"Log out FB", Call(&FacebookManager::FacebookLogout)},
        {"Share", ShareScreenshot},
    };
}

Cheats Collectibles()
{
    return {
        {"Spawn Drone", Call(&MapCollectibleManager::SpawnDrone)},
        {"Spawn Private Jet", Call(&MapCollectibleManager::SpawnPrivateJet)},
        {"Spawn Paparazzi", Call(&MapCollectibleManager::SpawnPaparazzi)},
        {"Spawn Peacock", Call(&MapCollectibleManager::SpawnPeacock)},
    };
}

Cheats Vips()
{
    return {
        {"Increase Capacity", Call(&ModelManager::IncreaseMaxCapacity)},
        {"Set Capacity", Call(&ModelManager::SetMaxCapacity)},
        {"Change Platinum Cards", Call(&ModelManager::ChangePlatinumCardsCurrencyTo)},
        {"Unlock Vip", Call(&VIPManager::CheatUnlockVip)},
    };
}

Cheats BuildingLevels()
{
    // Both entries go through the functions above, and not straight to the model, so that the
    // console closes afterwards.
    return {
        {"Add Blueprints", AddBlueprints},
        {"ResetBuildingLevels", ResetBuildingLevels},
    };
}

} // namespace

void CheatsManager::PinBasicCheats()
{
    // The order here is the order on screen, both of the sections and of the rows within them. The
    // names also serve as keys: two entries with the same section name would end up under one
    // heading.
    const std::pair<std::string, Cheats> sections[] = {
        {"Optimizing", Optimizing()},
        {"Saves / Progress", Saves()},
        {"Test features", TestFeatures()},
        {"Cash cheats", Cash()},
        {"Fame cheats", Fame()},
        {"Map cheats", Map()},
        {"Vehicles", Vehicles()},
        {"Bonuses testing", Bonuses()},
        {"Perks testing", Perks()},
        {"Facebook", Facebook()},
        {"Map Collectibles", Collectibles()},
        {"Vips options", Vips()},
        {"Building Levels", BuildingLevels()},
    };
    // The list is constant, so each action is copied into the call, and the rows keep their copies
    // after this array is gone.
    for (const auto& [section, cheats] : sections)
        for (const Cheat& cheat : cheats)
            RegisterCheat(cheat.label, cheat.action, section);
}

} // namespace vantor
