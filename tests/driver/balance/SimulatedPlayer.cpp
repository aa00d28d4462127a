/*
 * Plays the game's economy for the career command, one visit at a time, mostly by running the
 * game's own commands instead of tapping. Each visit clears the screen, spends cards, takes what
 * is free and then repeats rounds of collecting, moving on, buying from popups and buying points.
 * What the player does is charged in seconds, which are turned into driver frames, so purchases
 * compete for the time of the visit. Resets and newly reached plot counts are recorded with the
 * time elapsed and the time played.
 */
#include "driver/balance/SimulatedPlayer.h"

#include "core/definition/IConfig.h"
#include "core/definition/records/BuildingRecords.h"
#include "driver/Driver.h"
#include "driver/balance/Investment.h"
#include "events/reset/MapReset.h"
#include "events/shooting/ShootingDayManager.h"
#include "map/MapModel.h"
#include "map/MapPresenter.h"
#include "map/plots/PlotCommands.h"
#include "map/plots/PlotRules.h"
#include "model/ModelManager.h"
#include "model/upgrades/UpgradesHelper.h"
#include "shop/catalogue/ShopPurchases.h"
#include "shop/daily/DailyRewardCommands.h"
#include "shop/loot/GameBonusesManager.h"
#include "ui/UIManager.h"
#include "vips/VIPManager.h"
#include "vips/experience/ExperienceManager.h"

#include <algorithm>

namespace vantor {
namespace {

// Long frames, to get through many days quickly; Spend hands out time in these units.
constexpr float FrameSeconds = 3;
/// Over the whole city, with a look at what it has brought.
constexpr double SecondsPerSwipe = 6;
// A staff or makeover point costs this much of the player's time.
constexpr double SecondsPerPoint = 0.12;
constexpr double SecondsPerPopup = 4;
constexpr double SecondsPerMove = 30;
/// At most; a player with nothing to buy swipes again at once.
constexpr double SecondsBetweenSwipes = 15;
// At one frame of 3 s per tap this allows six minutes before the player gives up.
constexpr int MostTapsToClearScreen = 120;

/// The purchases of a visit were worth making when they raised the income by this factor.
constexpr double NoticeableGrowth = 1.05;
/// Nobody thinks twice about this share of their cash.
constexpr double SmallChange = 0.1;

double Cash()
{
    return CurrentModel().SoftCurrency.Value().ToDouble();
}

// The shop's calls want a node of the scene, and those without a plot of their own get the first
// plot.
const Node& PlotNode(int plotID = 0)
{
    return *MapPresenter::Instance().GetTransformForPlot(plotID);
}

ShopItem ItemOf(EShopCategory category, EShopItemType type)
{
    const std::vector<ShopItem> items = Shop().GetItems(category);
    // The category must hold an item of this type, since the result of the search is not tested.
    // The item is returned by value because the list ends with this function.
    return *std::ranges::find(items, type, &ShopItem::itemType);
}

/// What the player is saving for: the next plot, or the next cash upgrade if that is cheaper.
double SavingsGoal()
{
    const double upgrade = UpgradesHelper::GetNextUpgrade(Rule::EUpgradeType::SC).Price.Amount().ToDouble();
    // Plots are built in the order of their ids from 0, so the number built is also the id of the
    // next one.
    const int plotID = SimulatedPlayer::PlotsBuilt();
    if (plotID == CurrentConfig().PlotCount())
        return upgrade;
    return std::min(upgrade, CurrentConfig().GetPriceForPlotUnlock(plotID).ToDouble());
}

/// Of the cards that the plot offers, the one with the highest income.
std::optional<int> BestBuildingFor(int plotID)
{
    const IConfig& config = CurrentConfig();
    std::optional<int> best;
    for (const BuildingTemplateRaw& building : config.GetTemplateBuildingIDForTier(config.GetPlotTier(plotID))) {
        const int id = building.TemplateID;
        // A card can be used when it has a level, or when it is the default building of this plot.
        const bool isUnlocked = LevelOfBuilding(id) > 0 || id == config.GetDefaultBuildingIdForPlot(plotID);
        // A building may stand in the city once. Incomes are compared at one makeover and one
        // staff point, and on a tie the earlier card stays.
        if (isUnlocked && !CurrentModel().BuildingExsistOnMap(id) &&
            (!best || IncomeOf(id, 1, 1) > IncomeOf(*best, 1, 1)))
            best = id;
    }
    return best;
}

/// The quickest to pay for itself, of those that can be paid.
std::optional<Investment> BestOf(const std::vector<std::vector<Investment>>& optionsByPlot)
{
    // Read once, as nothing is bought while the options are compared.
    const double cash = Cash();
    std::optional<Investment> best;
    for (const std::vector<Investment>& options : optionsByPlot)
        for (const Investment& option : options)
            if (option.cost <= cash && (!best || option.PaybackSeconds() < best->PaybackSeconds()))
                best = option;
    return best;
}

std::vector<Investment> InvestmentsOn(int plotID)
{
    return InvestmentsIn(CurrentModel().GetOrCreateMapPlotData(plotID));
}

bool SignVip(VIPManager& vips)
{
    // A full house is enlarged first, if that is possible and there is somebody left to sign.
    if (vips.MaximumCapacityHasBeenReached() && !vips.HaveAllVips() && vips.CanIncreaseCapacity())
        vips.IncreaseMaxCapacity(false);
    // Enlarging alone does not count: the result is true when a VIP was signed.
    return vips.CanUnlockNewVIP() && vips.UnlockNewVip();
}

/// Keeps most of the cards for the next VIP.
bool LevelUpCheapestVip(VIPManager& vips)
{
    const auto isWanted = [&](const VIPData& vip) {
        // If a new VIP costs 50 cards, a level may cost up to 5.
        return vips.IsReadyToLevelUp(vip) && vips.GetLevelUpCost(vip) <= vips.GetNewVipCost() * SmallChange;
    };
    std::vector<VIPData> ready = vips.UnlockedVips();
    std::erase_if(ready, [&](const VIPData& vip) { return !isWanted(vip); });
    if (ready.empty())
        return false;
    vips.LevelUpVIP(std::ranges::min(ready, {}, [&](const VIPData& vip) { return vips.GetLevelUpCost(vip); }), false);
    return true;
}

} // namespace

SimulatedPlayer::SimulatedPlayer(Driver& driver) : driver(driver), firstVisit(driver.now), visitStart(driver.now) {}

int SimulatedPlayer::PlotsBuilt()
{
    const auto isBuilt = [](const auto& entry) { return entry.second.HasBuilding(); };
    // Counts the plots with a building; the map may also hold records of plots that have none.
    return static_cast<int>(std::ranges::count_if(CurrentModel().PlotDatas, isBuilt));
}

bool SimulatedPlayer::Visit(TimeSpan length)
{
    visitStart = driver.now;
    ClearScreen();
    SpendCards();
    TakeWhatIsFree();

    double growth = 1;
    // The length is tested between rounds, so a visit can run a little over it.
    while (driver.now - visitStart < length) {
        SwipeOverCity();
        MoveOnIfFamous();
        // Taken after a possible move to a new city, so the loss of income from a reset does not
        // count as shrinkage. The floor of 1 keeps the division below from meeting a zero.
        const double before = std::max(IncomeOfCity(), 1.0);
        const DateTime nextSwipe = driver.now.AddSeconds(SecondsBetweenSwipes);
        // Purchases from popups go first, one at a time, and the screen is cleared after each.
        // Points get what is left of the time until the next swipe.
        while (driver.now < nextSwipe && BuyFromPopup())
            ClearScreen();
        BuyPoints(nextSwipe);
        // Gains of the rounds multiply: two rounds of 1.03 give about 1.061, which passes as
        // noticeable. A round that lowers the income counts as 1.
        growth *= std::max(IncomeOfCity() / before, 1.0);
    }
    // Must be stored before the next visit sets visitStart anew, or the time played in this one
    // would be lost.
    playedBefore = Now().played;
    return growth >= NoticeableGrowth;
}

SimulatedPlayer::Moment SimulatedPlayer::Now() const
{
    // The first figure includes the time away, the second only the time inside visits.
    return {driver.now - firstVisit, playedBefore + (driver.now - visitStart)};
}

void SimulatedPlayer::Spend(double seconds)
{
    // What is short of a full frame stays owed to later calls. Spending 4 s steps one frame of 3
    // and leaves 1; another 4 s makes 5, steps one more and leaves 2. So 25 points of 0.12 s also
    // add up to a frame.
    for (owedSeconds += seconds; owedSeconds >= FrameSeconds; owedSeconds -= FrameSeconds)
        driver.Step(1, FrameSeconds);
}

void SimulatedPlayer::ClearScreen()
{
    UIManager& ui = UIManager::Instance();
    for (int taps = 0; taps < MostTapsToClearScreen; ++taps) {
        // A box being opened or a fullscreen animation is tapped through first; popups are closed
        // when neither is in the way.
        if (ui.OpenBoxScenePresenter.Value() || ui.IsActiveFullscreenAnimation.Value())
            TapFirstOf({"NewBuilding/Continue", "Collect", "Opening"});
        else if (ui.IsActiveAnyPopup.Value())
            ui.HideAllPopups();
        else
            return;
        // Each pass costs a frame, so that animations can move on before the next look.
        Spend(FrameSeconds);
    }
    // The picture has to be taken before Fail ends the run.
    driver.RunLine("shot simulated-player.png");
    Fail("the simulated player cannot get back to the city");
}

// The names are in order of preference. One that is missing or out of reach is passed over, and if
// none can be tapped nothing happens.
void SimulatedPlayer::TapFirstOf(std::initializer_list<std::string_view> names)
{
    for (const std::string_view name : names)
        if (const Node* node = Driver::Find(name))
            if (const std::optional<Vec2> point = Driver::ReachOf(*node))
                return driver.Tap(*point);
}

void SimulatedPlayer::SwipeOverCity()
{
    Spend(SecondsPerSwipe);
    // The swipe's time has passed by now and may have brought something up on the screen.
    ClearScreen();
    for (int plotID = 0; plotID < PlotsBuilt(); ++plotID) {
        // Collects through the commands, plot by plot, and not by moving a pointer.
        CollectCashFromBuildingCommand(plotID).Execute();
        CollectFameFromBuildingCommand(plotID).Execute();
    }
    GameBonusesManager::Instance().TryAwardAGameBonus({}, CurrentConfig().GetCashCollectedBonusLootTableName());
}

void SimulatedPlayer::MoveOnIfFamous()
{
    const BigNumberModel fame = CurrentModel().Clients.Value();
    // Resets as soon as the fame suffices and does not hold out for a larger reward.
    if (fame < FameNeededForReset(CurrentModel()))
        return;
    // Recorded before the reset, while the plots are still those of the old city.
    resets.push_back({Now(), PlotsBuilt(), fame, CurrentConfig().GetPlatinumCardReward(fame)});
    EMap source{};
    EMap target{};
    ModelManager::Instance().ResetMap(true, source, target);
    // The cards are spent at once, before the time for the move has passed.
    SpendCards();
    Spend(SecondsPerMove);
}

void SimulatedPlayer::SpendCards()
{
    VIPManager& vips = VIPManager::Instance();
    // Signing comes first; a level is bought only when nobody could be signed. The perks are
    // rebuilt after each change, and the loop ends when neither is possible.
    while (SignVip(vips) || LevelUpCheapestVip(vips))
        vips.RebuildPerks();
}

void SimulatedPlayer::TakeWhatIsFree()
{
    ClaimDailyRewardCommand().Execute();
    if (ShootingDayManager::CheckForFreeMovies())
        ShootingDayManager::Instance().WatchAdToActivateShootingDay();
}

bool SimulatedPlayer::BuyFromPopup()
{
    // Stops at the first purchase that succeeds, so the order is the order of preference and a
    // call buys at most one thing.
    const bool bought = BuyUpgrade() || BuyMultiplier() || BuyPlot() || ReplaceBuilding() || OpenCase();
    if (bought)
        Spend(SecondsPerPopup);
    return bought;
}

bool SimulatedPlayer::BuyUpgrade()
{
    // A fame upgrade goes before a cash upgrade when both can be had.
    const bool fame = UpgradesHelper::GetNextUpgrade(Rule::EUpgradeType::Fame).CanActivate();
    if (!fame && !UpgradesHelper::GetNextUpgrade(Rule::EUpgradeType::SC).CanActivate())
        return false;
    const EShopItemType type = fame ? EShopItemType::Fame_Bonus : EShopItemType::Cash_Bonus;
    ShopPurchases::ProcessUpgradeClick(ItemOf(EShopCategory::Upgrades, type), PlotNode());
    return true;
}

bool SimulatedPlayer::BuyMultiplier()
{
    const ShopItem item = ItemOf(EShopCategory::Upgrades, EShopItemType::Global_Multiplier);
    if (!item.Affordable())
        return false;
    ShopPurchases::ProcessUpgradeGlobalMultiplier(Shop(), item, PlotNode());
    return true;
}

bool SimulatedPlayer::BuyPlot()
{
    const int plotID = PlotsBuilt();
    // With all plots built there is no next id to ask a price for.
    if (plotID == CurrentConfig().PlotCount())
        return false;
    const BigNumberModel price = CurrentConfig().GetPriceForPlotUnlock(plotID);
    // Empty when the cash falls short and also when no card fits the plot; either way nothing is
    // bought.
    const std::optional<int> building =
        CurrentModel().SoftCurrency.Value() >= price ? BestBuildingFor(plotID) : std::nullopt;
    if (!building)
        return false;
    Build(plotID, *building, price);
    // Only a number of plots reached for the first time is recorded. With five records, rebuilding
    // five plots after a reset adds nothing, and the sixth plot adds one.
    if (PlotsBuilt() > std::ssize(plotRecords))
        plotRecords.push_back(Now());
    return true;
}

// A better building is worth the loss of the old one's points once small change will staff it.
bool SimulatedPlayer::ReplaceBuilding()
{
    for (int plotID = 0; plotID < PlotsBuilt(); ++plotID) {
        const int standing = CurrentModel().GetOrCreateMapPlotData(plotID).buildingTemplateID.Value();
        const std::optional<int> other = BestBuildingFor(plotID);
        // Both are weighed at one point of each kind, so the points already put into the standing
        // building do not protect it.
        if (!other || IncomeOf(*other, 1, 1) <= IncomeOf(standing, 1, 1))
            continue;
        // The price of the first staff point, hence the level of 0.
        const BigNumberModel firstStaff =
            CurrentConfig().GetPriceForBuildingUpgrade(EBuildingUpgradeMode::Stuff, *other, 0, {});
        if (firstStaff.ToDouble() > SmallChange * Cash())
            continue;
        // Replacing is done at a price of zero; what it costs the player is the old building's
        // points.
        Build(plotID, *other, BigNumberModel::Zero);
        return true;
    }
    return false;
}

bool SimulatedPlayer::OpenCase()
{
    // A copy of each item, because the price of the first case is filled in below.
    for (ShopItem item : Shop().GetItems(EShopCategory::Chests)) {
        const bool isForCash = item.CaseLevel() == 1;
        // The price is set before the item is passed on, so the purchase sees the same amount that
        // was weighed here.
        if (isForCash)
            item.price = {Shop().CalculatePriceForVanityCaseLvl1().ToString(), ECurrency::SoftCurrency};
        const bool isCheap = isForCash && item.price.AsBigNumber().ToDouble() <= SmallChange * Cash();
        // A case the player already holds is opened whatever its price.
        if (isCheap || CurrentModel().GetCountOfBoxes(item.CaseLevel())->Value() > 0) {
            ShopPurchases::DecideWhatToDoWithVanityCasesOnClick(item);
            return true;
        }
    }
    return false;
}

// Points bring the goal nearer when they pay for themselves before it would have been reached.
void SimulatedPlayer::BuyPoints(DateTime until)
{
    std::vector<std::vector<Investment>> options;
    // The position in the list is the plot's id, which is what lets a single plot be refreshed
    // below.
    for (int plotID = 0; plotID < PlotsBuilt(); ++plotID)
        options.push_back(InvestmentsOn(plotID));
    // Worked out once per call. With a goal of 60000 and an income of 1000 per second it is 60 s
    // away; points that cost 3000 and bring 100 per second pay back in 30 s and are bought.
    const double secondsToGoal = SavingsGoal() / IncomeOfCity();

    while (driver.now < until) {
        const std::optional<Investment> best = BestOf(options);
        if (!best || best->PaybackSeconds() > secondsToGoal)
            return;
        // These are totals to reach, not numbers to add, so a kind that is already there is left
        // alone.
        RaisePoints(best->plotID, EBuildingUpgradeMode::Stuff, best->staff);
        RaisePoints(best->plotID, EBuildingUpgradeMode::Construction, best->makeover);
        // Charged even if no point could be raised, so that the clock moves on and the loop comes
        // to its end.
        Spend(SecondsPerPoint);
        // Only the options of the plot that was changed are worked out again.
        options[best->plotID] = InvestmentsOn(best->plotID);
    }
}

void SimulatedPlayer::Build(int plotID, int templateID, const BigNumberModel& price)
{
    BuildNewBuildingOnPlotCommand(plotID, templateID, price).Execute();
    // Raised for a first building on a plot as well as for a replacement, since both come through
    // here.
    ExperienceManager::Instance().ExperienceBonusEvent(EExperienceBonusEvent::ReplaceBuildingForFame, nullptr, false);
}

void SimulatedPlayer::RaisePoints(int plotID, EBuildingUpgradeMode mode, int points)
{
    // A reference to the model's own property, so it follows each point that the command adds.
    const Property<int>& held = CurrentModel().GetOrCreateMapPlotData(plotID).GetPoints(mode);
    const int before = held.Value();
    if (before >= points)
        return;
    // The command is given only the plot, so the mode has to be set before it is made and runs.
    MapModel::Instance().ChangeUpgradeMode(mode);
    // Ends at the target, or earlier when the command can no longer be executed, so an estimate
    // that was too low leaves the plot short of its target.
    for (UpgradeBuildingPlotCommand command(plotID); held.Value() < points && command.CanBeExecuted().Value();)
        command.Execute();
    MapModel::Instance().BackToNormalMode();
    // Charges the points that were really added: from 5 to 12 takes 7 * 0.12 = 0.84 s.
    Spend(SecondsPerPoint * (held.Value() - before));
}

} // namespace vantor
