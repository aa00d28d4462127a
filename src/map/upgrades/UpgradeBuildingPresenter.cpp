/*
 * Runs the upgrade control of one plot, where a tap buys a point of staff or makeover. Initialize
 * must come first, as it sets the plot and makes the command. OnModeChanged then swaps the taps
 * and the watched level to suit the map's mode. The tap itself draws no numbers: the change in the
 * plot's record calls ShowMakeover or ShowStaff, which look up the level and pass it to
 * ShowPoints. That draws it and tells whether a level was gained, which is then reported and
 * celebrated.
 */
#include "map/upgrades/UpgradeBuildingPresenter.h"

#include "core/definition/IConfig.h"
#include "engine/render/Image.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "map/MapModel.h"
#include "map/MapPresenter.h"
#include "map/buildings/StaffShortageHint.h"
#include "map/flyouts/CollectedResourcesManager.h"
#include "map/plots/PlotRules.h"
#include "model/ModelManager.h"
#include "services/attribution/MilestoneReporter.h"
#include "shop/loot/GameBonusesManager.h"
#include "ui/UIBasicActions.h"
#include "ui/controls/TappableComponent.h"
#include "ui/localization/Texts.h"
#include "ui/sound/SoundManager.h"
#include "ui/tween/Tween.h"
#include "vips/experience/ExperienceManager.h"

namespace vantor {
namespace {

constexpr Color Unaffordable{0.7f, 0.7f, 0.7f, 1};
constexpr float PressedScale = 8.f / 9;
constexpr float PulseTime = 0.15f;
constexpr Vec2 CloudDip{0, -25};
constexpr float BobTime = 0.6f;
constexpr float RestTime = 0.5f;

} // namespace

VANTOR_COMPONENT(UpgradeBuildingPresenter);

void UpgradeBuildingPresenter::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(TappableUpgradeArea, TappableUpgradeArea2, priceLabel, pointsLabel, levelLabel, firstStaffPriceLabel,
                  fillBack, fillMake, fillStaff, fillPoor, fillNoStaff, circleMake, circleStaff, circlePoor, cloud,
                  arrow, makeColor, staffColor, TapCircle, Indicator, firstStaffPlot, firstStaffPlotNotSC,
                  upgradeCloud);
}

float UpgradeBuildingPresenter::Level::FillAt(int points) const
{
    // For a level from 10 to 25, 16 points give 6 / 15 = 0.4. Where no higher bound exists the bar
    // is full, which also avoids dividing by zero. The result is not clamped.
    return to > from ? static_cast<float>(points - from) / static_cast<float>(to - from) : 1;
}

MapPlotData& UpgradeBuildingPresenter::Plot() const
{
    // Looked up at each call; the reference must not be kept across a move to the next city.
    return CurrentModel().GetOrCreateMapPlotData(plotID);
}

void UpgradeBuildingPresenter::Initialize(int id)
{
    plotID = id;
    // Made before the watches below, which use its events.
    UpgradeCommand.emplace(plotID);
    Watch(UpgradeCommand->Executed, [this] { OnPointBought(); });
    Watch(MapModel::Instance().CurrentUpgradeMode, [this](EBuildingUpgradeMode mode) { OnModeChanged(mode); });
    Watch(UpgradeCommand->CanBeExecuted(), [this](bool affordable) { ShowAffordable(affordable); });
}

void UpgradeBuildingPresenter::OnEnable()
{
    StartRoutine(BobCloud());
}

void UpgradeBuildingPresenter::OnDisable()
{
    // Disabling can cut a pulse short, and the node would come back smaller.
    GetNode().SetScale(1);
}

void UpgradeBuildingPresenter::OnModeChanged(EBuildingUpgradeMode mode)
{
    // Without this the taps of the former mode would stay bound, and one tap would buy more than
    // one point.
    modeBinds.EndSubscriptions();
    Dress(mode);
    if (mode == EBuildingUpgradeMode::None)
        return;
    for (const auto& area : {TappableUpgradeArea, TappableUpgradeArea2})
        modeBinds.Watch(area->PinnedEvent, [this] { UpgradeCommand->Execute(); });

    // Points drop to zero as a plot is emptied, which is nothing to show.
    const auto isBuilt = [this](int) { return Plot().HasBuilding(); };
    if (mode == EBuildingUpgradeMode::Construction)
        modeBinds.Watch(Observe(Plot().constructionLevel).Where(isBuilt), [this](int points) { ShowMakeover(points); });
    else
        modeBinds.Watch(Observe(Plot().staffLevel).Where(isBuilt), [this](int points) { ShowStaff(points); });
}

void UpgradeBuildingPresenter::Dress(EBuildingUpgradeMode mode)
{
    const bool makeover = mode == EBuildingUpgradeMode::Construction;
    const bool staff = mode == EBuildingUpgradeMode::Stuff;
    fillMake->GetNode().SetActive(makeover);
    circleMake->SetActive(makeover);
    fillStaff->GetNode().SetActive(staff);
    circleStaff->SetActive(staff);
    // Every mode but Construction gets the staff colour, None included, though both fills are
    // hidden then.
    priceLabel->color = fillBack->color = makeover ? makeColor : staffColor;
}

void UpgradeBuildingPresenter::ShowMakeover(int points)
{
    const IConfig& config = CurrentConfig();
    const int templateID = Plot().buildingTemplateID.Value();
    const bool isFirstCity = CurrentModel().ResetCounter.Value() == 0;
    const Level level{config.GetBuildingMakeoverLevelForMakeoverPoints(templateID, points, isFirstCity),
                      config.GetPointForPreviousMakeoverLevel(templateID, points, isFirstCity),
                      config.GetPointForNextMakeoverLevel(templateID, points, isFirstCity)};
    // Each mode remembers its own last fill, so switching between them is not taken for a gained
    // level.
    if (ShowPoints(EBuildingUpgradeMode::Construction, points, level, constructionFill)) {
        ReportMilestone(&MilestoneReporter::SendConstructionLevelIncreaseEvent, Plot());
        CelebrateLevel("GEN_MAKEOVER_PROFIT", EExperienceBonusEvent::MakeoverLevelUp);
    }

    // Both modes share these nodes, so what ShowStaff left on them has to be undone here.
    firstStaffPlot->SetActive(false);
    upgradeCloud->SetActive(true);
    fillNoStaff->GetNode().SetActive(false);
}

void UpgradeBuildingPresenter::ShowStaff(int points)
{
    const IConfig& config = CurrentConfig();
    const bool isTutorial = !CurrentModel().IsAfterTutorial.Value();
    const Level level{config.GetBuildingStaffLevelForStaffPoints(points, isTutorial),
                      config.GetPointForPreviousStaffLevel(points, isTutorial),
                      config.GetPointForNextStaffLevel(points, isTutorial)};
    if (ShowPoints(EBuildingUpgradeMode::Stuff, points, level, staffFill)) {
        ReportMilestone(&MilestoneReporter::SendStaffLevelIncreaseEvent, Plot());
        CelebrateLevel("GEN_STAFF_PROD_TIME", EExperienceBonusEvent::StaffLevelUp);
    }

    const int needed = StaffRequiredOn(Plot());
    if (points == needed)
        PlaySound(ECommonSounds::IncomeAutomatedSound);
    // Marks on the same bar how much staff automation needs. In a level from 10 to 25 a need of 16
    // shows at 0.4, while a need of 40 gives 2 and is clamped to a full bar. The mark goes once
    // the need is met.
    fillNoStaff->fillAmount = Clamp01(level.FillAt(needed));
    fillNoStaff->GetNode().SetActive(points < needed);
    // With no staff yet, the offer of the first one takes the place of the cloud.
    firstStaffPlot->SetActive(points == 0);
    upgradeCloud->SetActive(points != 0);
}

bool UpgradeBuildingPresenter::ShowPoints(EBuildingUpgradeMode mode, int points, const Level& level, float& lastFill)
{
    const std::string price = PriceOfNextPoint(Plot(), mode).ToString();
    priceLabel->Set(price);
    firstStaffPriceLabel->Set(price);
    pointsLabel->Set(std::to_string(points));
    const bool isLastLevel = level.number == IConfig::BeyondLastLevel;
    levelLabel->Set(isLastLevel ? GetTextFromLockit("UPGRADE_LAST_LEVEL") : std::to_string(level.number));
    Indicator->SetShortage(!Plot().IsAutomated());

    const float fill = level.FillAt(points);
    // All three get the same amount, so whichever is active shows the right one.
    fillMake->fillAmount = fillStaff->fillAmount = fillPoor->fillAmount = fill;
    // A gained level shows as a falling fill. In a level from 10 to 25, 24 points fill 0.93; if
    // the next level starts at 25, the next point brings the fill to 0. The exchange stands first
    // so that the new fill is stored even at zero points, which never count as a gain.
    return fill < std::exchange(lastFill, fill) && points > 0;
}

void UpgradeBuildingPresenter::CelebrateLevel(const char* textKey, EExperienceBonusEvent event) const
{
    UIBasicActions::Instance().ShowHudInformation(GetTextOrReturnKeyFromLockit(textKey));
    PlaySound(ECommonSounds::BuildingLevelUpByPointsSound);
    ExperienceManager::Instance().ExperienceBonusEvent(event, MapPresenter::Instance().GetTransformForPlot(plotID),
                                                       true);
}

void UpgradeBuildingPresenter::ShowAffordable(bool affordable)
{
    circlePoor->SetActive(!affordable);
    fillPoor->GetNode().SetActive(!affordable);
    firstStaffPlotNotSC->SetActive(!affordable);
    cloud->color = arrow->color = affordable ? Palette::White : Unaffordable;
    // BobCloud looks at this only between bobs, so one under way is finished first.
    shouldAnimate = affordable;
}

void UpgradeBuildingPresenter::OnPointBought()
{
    const Vec2 place = GetNode().WorldPosition();
    GameBonusesManager::Instance().TryAwardAGameBonus(place, CurrentConfig().GetUpgradeBonusLootTableName());
    CollectedResourcesManager::Instance().CollectUpgrade("1", CollectedResourcesManager::Beside(place));
    // The bonus and the flyout belong to the purchase and come even when the control is disabled;
    // the pulse and the ring need it active.
    if (!IsActiveAndEnabled())
        return;
    // With quick taps two pulses would otherwise pull at the same scale.
    pulse.Stop();
    pulse = StartRoutine(Pulse());
    TapCircle.Instantiate(GetNode());
}

Routine UpgradeBuildingPresenter::Pulse()
{
    GetNode().SetScale(PressedScale);
    co_await Tween::ScaleTo(GetNode(), 1, PulseTime, Easing::CubicIn);
}

Routine UpgradeBuildingPresenter::BobCloud()
{
    co_await EndOfFrame();
    // Stored once only. The routine starts again at each enabling, and a bob cut short would
    // otherwise make its dipped position the new resting place, letting the cloud sink further
    // each time.
    if (!cloudRest)
        cloudRest = upgradeCloud->Position();
    upgradeCloud->SetPosition(*cloudRest);
    for (;;) {
        // Checked every half second, so bobbing resumes within that time once a point can be paid
        // for.
        while (!shouldAnimate)
            co_await Seconds(RestTime);
        // Down and back take 0.6 seconds each, and every round ends at the resting place.
        co_await Tween::LocalMoveTowards(upgradeCloud, *cloudRest + CloudDip, BobTime, Easing::CubicOut);
        co_await Tween::LocalMoveTowards(upgradeCloud, *cloudRest, BobTime, Easing::CubicOut);
    }
}

} // namespace vantor
