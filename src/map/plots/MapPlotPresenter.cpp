/*
 * Keeps one plot on the map in step with its template ID in the model. Init waits for the game to
 * be ready, then Bind watches the ID; a change brings a new tenancy, a new InteractCommand and the
 * matching view, a sale sign or a building. Pointer events lead to Interact, which executes the
 * command, and listeners on its Executed signal play the click, roll a bonus and collect fame. The
 * tenancy holds those listeners and the pending loads, so replacing it drops what belonged to the
 * former state.
 */
#include "map/plots/MapPlotPresenter.h"

#include "core/definition/IConfig.h"
#include "core/startup/InitGameBehaviour.h"
#include "engine/base/Log.h"
#include "engine/scene/Bindings.h"
#include "map/MapModel.h"
#include "map/buildings/MapBuildingPresenter.h"
#include "map/flyouts/CollectedResourcesManager.h"
#include "map/plots/BuyPlotCommandPresenter.h"
#include "map/plots/PlotCommands.h"
#include "model/ModelManager.h"
#include "shop/loot/GameBonusesManager.h"
#include "ui/UIManager.h"
#include "ui/art/ResourcesManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/tween/Tween.h"
#include "vips/VIPManager.h"
#include "vips/screens/VipIndicatorPresenter.h"

#include <cmath>

namespace vantor {
namespace {

constexpr float SpaViewScale = 0.7f;
constexpr float ImplosionTime = 0.7f;
constexpr float DustTime = 0.8f;
constexpr float GrowthTime = 0.3f;

/// A profit bonus is stored as a factor, and shown as what it adds.
std::string BonusText(const VipIndicatorInfo& bonus)
{
    using enum EVIPBonusType;
    // Rounded, not cut, so that a factor stored as slightly less than 1.15 still gives 115. For a
    // profit bonus the 100 of the factor then goes: 1.25 becomes 125 and shows as "+25%". Other
    // percentages stay whole, so 0.1 shows as "+10%".
    const int amount = SaturatingCast<int>(std::nearbyint(bonus.Value * 100));
    // Both range checks rely on the order of the enumerators, so a new bonus type must not be put
    // between their ends unless it belongs to that group.
    if (bonus.BonusType >= ProductionTimeForAll && bonus.BonusType <= ProductionTimeForSpecyficBuildingCategory)
        return fmt::format("-{}s", amount);
    const bool isFactor = bonus.BonusType >= ProfitsForAll && bonus.BonusType <= ProfitsForSpecyficBuildingCategory;
    return fmt::format("+{}%", isFactor ? amount - 100 : amount);
}

bool BuildingsTakeSwipes()
{
    const MapModel& modes = MapModel::Instance();
    return !modes.IsInUpgradeMode() && !modes.IsInBuildMode.Value() && !modes.IsPartyTime.Value();
}

} // namespace

VANTOR_COMPONENT(MapPlotPresenter);

void MapPlotPresenter::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(View, hookForBuilding);
}

void MapPlotPresenter::Init(int plotID)
{
    mapPlotID = plotID;
    Watch(InitGameBehaviour::WhenReady(), [this] { Bind(); });
}

void MapPlotPresenter::Bind()
{
    if (CurrentConfig().GetPlotTier(mapPlotID) == EBuildingCategory::Spa)
        View->SetScale(SpaViewScale);
    Watch(CurrentModel().GetOrCreateMapPlotData(mapPlotID).buildingTemplateID,
          [this](int templateID) { BuildingTemplateIDChanged(templateID); });
}

void MapPlotPresenter::BuildingTemplateIDChanged(int templateID)
{
    // Changes that arrive while the managers are not all initialized are ignored, since the code
    // below uses several of them.
    if (!InitGameBehaviour::AllManagersInitialized.Value())
        return;
    // Destroys the previous owner first, so the listeners and loads of the old command are gone
    // before a new one is set up.
    tenancy.emplace();
    // A rebuild still waiting would otherwise place the building of the former template.
    rebuilding.Stop();
    // A negative ID means that nothing stands on the plot.
    if (templateID < 0) {
        OfferForSale();
        return;
    }
    InteractCommand = std::make_shared<CollectCashFromBuildingCommand>(mapPlotID);
    // Guarded by the tenancy: if the ID changes again before the art arrives, the late result must
    // not reach the new state.
    ResourcesManager::Instance().LoadArtObject(
        EArtResource::Map_BuildingPlot, tenancy->Guard([this](const Prefab& view) { OnBuildingAssetLoaded(view); }));
}

void MapPlotPresenter::OfferForSale()
{
    // Also empties Building, so the next building on this plot is placed directly instead of going
    // through Rebuild.
    ClearHook();
    InteractCommand = std::make_shared<BuyPlotCommand>(mapPlotID);
    ResourcesManager::Instance().LoadArtObject(EArtResource::Map_BuildPlotCommand,
                                               tenancy->Guard([this](const Prefab& sign) { OnSignLoaded(sign); }));
    tenancy->Watch(InteractCommand->CanBeExecuted(), [this](bool affordable) { View->SetActive(affordable); });
}

void MapPlotPresenter::OnSignLoaded(const Prefab& sign)
{
    if (sign)
        sign.Instantiate<BuyPlotCommandPresenter>(*hookForBuilding).InitForPlot(mapPlotID);
}

void MapPlotPresenter::OnBuildingAssetLoaded(const Prefab& view)
{
    if (!view)
        return;
    View->SetActive(false);
    // The implosion needs an old building and a plot that is active in the scene. Otherwise the
    // new building is placed at once, without the delay.
    if (Building && GetNode().IsActiveInHierarchy()) {
        rebuilding = StartRoutine(Rebuild(view));
        return;
    }
    PlaceBuilding(view);
    // PlaceBuilding comes first, as it sets the Building that its own listeners use. Rebuild adds
    // its own fame listener instead of these two.
    tenancy->Watch(InteractCommand->Executed, [this] { ShowVipIndicator(); });
    tenancy->Watch(InteractCommand->Executed, [this] { CollectFame(false); });
}

void MapPlotPresenter::PlaceBuilding(const Prefab& view)
{
    // Removes the sign or the old building, so the hook holds one view at a time.
    ClearHook();
    Building = view.Instantiate<MapBuildingPresenter>(*hookForBuilding);
    Building->Initialize(mapPlotID);
    tenancy->Watch(InteractCommand->Executed, [this] { Building->ProcessClick(); });
    tenancy->Watch(InteractCommand->Executed, [this] { RollBonus(); });
}

void MapPlotPresenter::ClearHook()
{
    // Destroying the children takes the building's node with it, so the reference is cleared in
    // the same step.
    hookForBuilding->DestroyChildren();
    Building = nullptr;
}

// The old building implodes before its successor grows in its place.
Routine MapPlotPresenter::Rebuild(Prefab view)
{
    // The prefab came in by value because this routine outlives the callback that delivered it.
    // The old building stays in the hook for 0.7 + 0.8 = 1.5 seconds, until PlaceBuilding clears
    // it.
    Building->Implode();
    co_await Seconds(ImplosionTime);
    PlaySound(ECommonSounds::BuildingReplaceSound);
    co_await Seconds(DustTime);

    PlaceBuilding(view);
    tenancy->Watch(InteractCommand->Executed, [this] { CollectFame(true); });
    // Set before the first wait after placing, so the building does not appear at full size for a
    // frame before it grows.
    Building->GetNode().SetScale(0);
    Building->CelebrateRebuild();
    co_await Tween::ScaleTo(Building->GetNode(), 1, GrowthTime, Easing::CubicOut);
}

void MapPlotPresenter::OnPointerEnter(const PointerEvent& event)
{
    // Forgets a press from an earlier visit. A mouse that merely hovers does nothing here; one
    // dragged in with the button down swipes, as does a finger.
    mousePressedHere = false;
    if (event.pressed || !event.isMouse)
        Swipe();
}

// A finger enters a plot by landing on it. A mouse is already inside when it is pressed, so its first move counts.
void MapPlotPresenter::OnPointerDown(const PointerEvent& event)
{
    mousePressedHere = event.isMouse;
}

void MapPlotPresenter::OnPointerMove(const PointerEvent& event)
{
    // The exchange uses the press up, so further moves inside the same plot do not swipe again.
    if (std::exchange(mousePressedHere, false) && event.pressed)
        Swipe();
}

void MapPlotPresenter::OnPointerClick(const PointerEvent&)
{
    const bool isBusy = MapModel::Instance().IsInUpgradeMode() || UIManager::Instance().IsMapTransitionActive.Value();
    // Unlike Swipe, a tap does not ask CanBeExecuted first, so a purchase the player cannot afford
    // still reaches Execute.
    if (InteractCommand && InteractCommand->InteractOnTap() && !isBusy)
        Interact();
}

void MapPlotPresenter::Swipe()
{
    // The modes are checked here because a swipe crosses plots on its way, and in upgrade, build
    // or party mode it must not collect.
    if (InteractCommand && InteractCommand->InteractOnSwipe() && BuildingsTakeSwipes() &&
        InteractCommand->CanBeExecuted().Value())
        Interact();
}

// Buying the plot replaces the command while it runs, so it is held until it has ended.
void MapPlotPresenter::Interact()
{
    // During the tutorial the purchase sets the template ID, which this presenter watches, and
    // BuildingTemplateIDChanged then assigns a new InteractCommand in the middle of Execute.
    const std::shared_ptr<CommandBase> command = InteractCommand;
    command->Execute();
}

void MapPlotPresenter::RollBonus() const
{
    GameBonusesManager::Instance().TryAwardAGameBonus(Building->GetNode().WorldPosition(),
                                                      CurrentConfig().GetCashCollectedBonusLootTableName());
}

void MapPlotPresenter::ShowVipIndicator() const
{
    VIPManager& vips = VIPManager::Instance();
    if (!vips.CanShowVipIndicatorForBuilding(mapPlotID))
        return;
    // The value is taken without a test, which relies on the check just above.
    const VipIndicatorInfo bonus = vips.GetVipIdToShowIndicatorForBuilding(mapPlotID).value();
    const std::string text = BonusText(bonus);
    VipIndicatorPresenter::Instance().ShowIndicatorForVip(GetNode().WorldPosition(), bonus.VipId, text, false);
    Log::Info("Collected cash bonus from vip {} {}", bonus.VipId, text);
}

void MapPlotPresenter::CollectFame(bool isReplacement) const
{
    // Works out its fame when it is constructed, so Fame still gives the awarded amount after
    // Execute has updated the records.
    CollectFameFromBuildingCommand command(mapPlotID);
    if (!command.CanBeExecuted().Value())
        return;
    command.Execute();

    CollectedResourcesManager& flyOuts = CollectedResourcesManager::Instance();
    // Label and icons share one shifted start, so they stay together.
    const Vec2 from = CollectedResourcesManager::Beside(hookForBuilding->WorldPosition());
    if (isReplacement)
        flyOuts.CollectLabel(command.Fame().ToString(), from);
    // The texts are numbers of icons, not amounts of fame: a burst of five after a replacement,
    // otherwise one.
    flyOuts.Collect(ECollectedResource::FAME, isReplacement ? "5" : "1", from);
}

} // namespace vantor
