/*
 * Shows the building on one plot: its picture, held cash, cycle bar, staff hint and the panels of
 * the map modes. Initialize has to come first, as it stores the plot's id and makes the
 * subscriptions that look up data by it. From then on Update only refreshes the plot's progress
 * record, and the label and bar follow through the watched properties. Pictures load
 * asynchronously, and a change of level or template asks for a new one. Taps, mode changes and new
 * pictures share one animator, which the implosion takes over for good.
 */
#include "map/buildings/MapBuildingPresenter.h"

#include "core/definition/IConfig.h"
#include "core/definition/records/BuildingRecords.h"
#include "core/time/TimeManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "map/MapModel.h"
#include "map/buildings/BuildingLevelData.h"
#include "map/buildings/BuildingProgressData.h"
#include "map/buildings/StaffShortageHint.h"
#include "map/flyouts/CollectedResourcesManager.h"
#include "map/plots/PlotRules.h"
#include "map/upgrades/UpgradeBuildingPresenter.h"
#include "model/ModelManager.h"
#include "tutorial/highlights/TutorialComponent.h"
#include "ui/UIBasicActions.h"
#include "ui/UIManager.h"
#include "ui/art/ResourcesManager.h"
#include "ui/controls/TappableComponent.h"
#include "ui/sound/SoundManager.h"
#include "vips/VIPManager.h"

namespace vantor {
namespace {

/// Asking for the income is the costly part of a refresh, so the plots take turns.
constexpr int FramesPerFullRefresh = 5;
constexpr float PictureSwapDelay = 1.5f;
constexpr Vec2 SpaHintPosition = Vec2{1.5f, 1.9f} * WorldUnit;

bool IsMapCovered()
{
    const UIManager& ui = UIManager::Instance();
    return MapModel::Instance().IsPartyTime.Value() || ui.OpenBoxScenePresenter.Value() || ui.IsActiveAnyPopup.Value();
}

} // namespace

VANTOR_COMPONENT(MapBuildingPresenter);

void MapBuildingPresenter::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(buildingSpawnRoot, animator, buildingInformation, accumulatedLabel, progressSprite, surplusImage,
                  surplusBackground, staffIndicator, particle, rebuildParticle, implosionParticle, upgradeModePanel,
                  upgradePresenter, buildModePanel, LabelForSoldPrice, TappableSoldBuildingArea);
}

MapPlotData& MapBuildingPresenter::Plot() const
{
    return CurrentModel().GetOrCreateMapPlotData(plotID);
}

BuildingProgressData& MapBuildingPresenter::Progress() const
{
    return CurrentModel().GetOrCreateBuildingProgressData(plotID);
}

// A view outlives its building by the rest of a frame.
bool MapBuildingPresenter::StandsOnPlot() const
{
    // The id is tested first, so a negative one never makes the model create data for a plot that
    // does not exist.
    return plotID >= 0 && Plot().HasBuilding();
}

void MapBuildingPresenter::Initialize(int id)
{
    plotID = id;
    upgradePresenter->Initialize(plotID);
    Watch(TappableSoldBuildingArea->PinnedEvent, [this] { ShowBuildNewBuildingPopup(); });
    TutorialComponent::TagOnMap(*buildModePanel, "Plot" + std::to_string(plotID) + "_buildingView");
    BindIncome();
    BindModes();
    BindPicture();
    BindStaffHint();
}

void MapBuildingPresenter::BindIncome()
{
    // Brings the record up to date before it is watched, so the first values shown are not stale.
    Progress().UpdateProgress(TimeManager::GetNow());
    Watch(Progress().accumulated, [this](const BigNumberModel& cash) { ShowHeldCash(cash); });
    Watch(Progress().surplus01, [this](float surplus) { ShowProgress(surplus); });
}

void MapBuildingPresenter::BindModes()
{
    const MapModel& modes = MapModel::Instance();
    Watch(modes.CurrentUpgradeMode, [this] {
        ShowPanels();
        Bounce("appear");
    });
    Watch(modes.IsInBuildMode, [this] { ShowPanels(); });
    // Only the closing of the last popup counts: going from 2 to 1 does nothing, going from 1 to 0
    // hops.
    Watch(Observe(UIManager::Instance().ActivePopupsCount).Pairwise(), [this](std::pair<int, int> popups) {
        if (popups.first > 0 && popups.second == 0)
            Bounce("hop");
    });
}

void MapBuildingPresenter::BindPicture()
{
    const Property<int>& templateID = Plot().buildingTemplateID;
    const Property<int>& level = CurrentModel().GetOrCreateBuildingLevelData(templateID.Value(), true).Level;
    // Either value triggers a load, but only the level is passed on, because LoadPicture reads the
    // template from the plot itself.
    Watch(CombineLatest([](int, int reached) { return reached; }, templateID, level),
          [this](int reached) { LoadPicture(reached); });
}

void MapBuildingPresenter::BindStaffHint()
{
    if (CurrentConfig().GetPlotTier(plotID) == EBuildingCategory::Spa)
        staffIndicator->GetNode().SetPosition(SpaHintPosition);
    const auto refresh = [this] { RefreshStaffHint(); };
    Watch(CurrentModel().SummaryConstructionLvl, refresh);
    Watch(CurrentModel().SummaryStuffLvl, refresh);
    Watch(VIPManager::Instance().onVipsUpdate, refresh);
}

void MapBuildingPresenter::Update()
{
    // Skipped frames lose no income, since progress is worked out from the time since the check
    // point and catches up on the next refresh.
    if (IsMapCovered() || !StandsOnPlot())
        return;
    // Plot 7 gets its full refresh on frames 3, 8 and 13, because 3 + 7 divides by 5, and plot 8
    // gets it one frame earlier. On the frames between, only the bar moves.
    if ((Time::Frame + plotID) % FramesPerFullRefresh == 0)
        Progress().UpdateProgress(TimeManager::GetNow());
    else
        Progress().UpdateSurplus(TimeManager::GetNow());
}

void MapBuildingPresenter::ShowHeldCash(const BigNumberModel& cash)
{
    progressSprite->SetActive(cash > 0);
    accumulatedLabel->GetNode().SetActive(cash > 0);
    if (cash > 0)
        accumulatedLabel->Set(cash.ToString());
}

void MapBuildingPresenter::ShowProgress(float surplus)
{
    surplusImage->fillAmount = surplus;
    // `NoProgress` is negative and hides the bar's background, while 0 is an empty bar that still
    // shows.
    surplusBackground->SetActive(surplus >= 0);
}

void MapBuildingPresenter::ShowPanels()
{
    const bool upgrading = MapModel::Instance().IsInUpgradeMode();
    const bool building = MapModel::Instance().IsInBuildMode.Value();
    buildingSpawnRoot->SetActive(!upgrading);
    upgradeModePanel->SetActive(upgrading);
    buildingInformation->SetActive(!upgrading && !building);

    // The old watch ends first, so repeated calls do not pile up watches on the same cash. Outside
    // build mode the offer is not worked out at all.
    buildModeBinds.EndSubscriptions();
    if (building)
        buildModeBinds.Watch(Plot().collectedCash, [this] { ShowFameOffer(); });
    else
        buildModePanel->SetActive(false);
}

// The panel promises the best that another unlocked building of the tier would pay.
void MapBuildingPresenter::ShowFameOffer()
{
    const IConfig& config = CurrentConfig();
    BigNumberModel best;
    int unlocked = 0;
    for (const BuildingTemplateRaw& other : config.GetTemplateBuildingIDForTier(config.GetPlotTier(plotID))) {
        if (LevelOfBuilding(other.TemplateID) == 0)
            continue;
        ++unlocked;
        if (other.TemplateID != Plot().buildingTemplateID.Value())
            best = std::max(best, FameOfCash(other.TemplateID, Plot().collectedCash.Value()));
    }
    // The standing building is in the count but not in `best`, so with just one unlocked building
    // there is nothing to change to and the panel stays hidden.
    buildModePanel->SetActive(unlocked > 1);
    LabelForSoldPrice->Set("+ " + best.ToString());
}

void MapBuildingPresenter::ShowBuildNewBuildingPopup()
{
    PlaySound(ECommonSounds::GenericMechanicSound);
    UIBasicActions::Instance().ShowBuildNewBuildingPopup(plotID, BigNumberModel::Zero);
}

void MapBuildingPresenter::RefreshStaffHint()
{
    if (StandsOnPlot())
        staffIndicator->SetShortage(!Plot().IsAutomated());
}

void MapBuildingPresenter::LoadPicture(int level)
{
    if (!StandsOnPlot())
        return;
    // Stops a swap still waiting for its delay, which would otherwise put an older picture over
    // the one requested now.
    pictureSwap.Stop();
    // Replacing the request object drops the one made for the previous load, so that a late answer
    // for an old level is not placed.
    const auto onLoaded = pictureRequest.emplace().Guard([this](const Prefab& picture) { OnPictureLoaded(picture); });
    ResourcesManager::Instance().LoadBuildingImageWrapper(
        CurrentConfig().GetNameForNewBuilding(Plot().buildingTemplateID.Value()), level, onLoaded);
}

void MapBuildingPresenter::OnPictureLoaded(const Prefab& picture)
{
    if (!picture)
        return;
    // Only a replacement waits. The first picture of this view goes up at once and is the one
    // counted as a rebuild.
    if (normalView) {
        // The prefab is captured by value, because the reference may be gone when the delay ends.
        pictureSwap = Invoke(PictureSwapDelay, [this, picture] { PlacePicture(picture); });
    } else {
        ++CurrentModel().DeltaDNAParam.Rebuilds;
        PlacePicture(picture);
    }
    ShowPanels();
}

void MapBuildingPresenter::PlacePicture(const Prefab& picture)
{
    buildingSpawnRoot->DestroyChildren();
    normalView = picture.Instantiate(*buildingSpawnRoot);
    Bounce("appear");
}

// Plays only the effects of collecting; the cash itself is not moved here. The label shows
// `accumulated` as of the last refresh, so it does not include time that passed since.
void MapBuildingPresenter::ProcessClick()
{
    if (UIManager::Instance().IsMapTransitionActive.Value())
        return;
    Bounce("collect");
    CollectedResourcesManager& flyOuts = CollectedResourcesManager::Instance();
    const Vec2 place = GetNode().WorldPosition();
    flyOuts.CollectLabel(Progress().accumulated.Value().ToString(), CollectedResourcesManager::Beside(place));
    flyOuts.Collect(ECollectedResource::SOFT_CURRENCY, CollectedResourcesManager::OneIcon, place);
    particle->Play();
}

void MapBuildingPresenter::Implode()
{
    Bounce("implode");
    // Set after the clip has started, because Bounce plays nothing once the flag is up. Later
    // taps, mode changes or pictures then cannot cut the implosion short.
    isImploding = true;
    implosionParticle->Play();
}

void MapBuildingPresenter::CelebrateRebuild()
{
    rebuildParticle->Play();
}

void MapBuildingPresenter::Bounce(const char* clip)
{
    if (!isImploding)
        animator->Play(clip);
}

} // namespace vantor
