/*
 * Sets out the plots of the city screen, swaps the city's picture and tints the screen as the map
 * modes change. OnCreate gives every anchor its plot, then Start subscribes to the modes and waits
 * until the game is ready before it picks the first city. A change of city reaches the model and
 * the plots at once, while the picture comes later through a callback.
 */
#include "map/MapPresenter.h"

#include "core/definition/IConfig.h"
#include "core/startup/InitGameBehaviour.h"
#include "engine/render/Image.h"
#include "engine/scene/Bindings.h"
#include "map/MapModel.h"
#include "map/MapSpace.h"
#include "map/plots/MapPlotPresenter.h"
#include "model/ModelManager.h"
#include "ui/art/ResourcesManager.h"
#include "ui/sound/SoundManager.h"

namespace vantor {

VANTOR_COMPONENT(MapPresenter);

void MapPresenter::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(mapModeFilter, constructionUpgradeColor, staffUpgradeColor, buildColor, MapPlotPresenter,
                  MapPlotsContainers, TutorialPlots, ClubPresenter, TheMoviePresenter);
}

void MapPresenter::OnCreate()
{
    for (const Ref<Node>& anchor : MapPlotsContainers) {
        anchor->order = MapSpace::StandingOrder(anchor->Position().y);
        // Read before the plot is added, so the first anchor gets id 0 and each id is also the
        // index into plotTransforms.
        const auto plotID = static_cast<int>(plotTransforms.size());
        Node& plot = MapPlotPresenter.Instantiate(*anchor);
        plotTransforms.emplace_back(plot);
        // The word `class` is needed because the prefab field of the same name hides the type.
        plot.Require<class MapPlotPresenter>().Init(plotID);
    }
}

void MapPresenter::Start()
{
    const MapModel& modes = MapModel::Instance();
    Watch(modes.CurrentUpgradeMode, [this](EBuildingUpgradeMode mode) { OnUpgradeModeChanged(mode); });
    Watch(modes.IsInBuildMode, [this](bool building) { ShowFilter(building, buildColor); });
    Watch(InitGameBehaviour::WhenReady(), [this] { ShowFirstCity(); });
}

Node* MapPresenter::GetTransformForPlot(int plotID) const
{
    return plotID >= 0 && plotID < std::ssize(plotTransforms) ? plotTransforms[plotID].Get() : nullptr;
}

void MapPresenter::ShowFirstCity()
{
    const IModel& model = CurrentModel();
    const bool isLearning = !model.IsAfterTutorial.Value() && model.VisitedMapCounter == 0;
    ChangeMapAsset(isLearning ? CurrentConfig().GetTutorialMap() : model.CurrentMap);
}

void MapPresenter::ChangeMapAsset(EMap mapType)
{
    // Loads may finish out of order. With requests 1 and 2 both pending the counter stands at 2,
    // so a late answer to 1 is dropped. An empty prefab leaves the old picture standing.
    const int request = ++mapRequests;
    const auto onLoaded = Guard([this, mapType, request](const Prefab& art) {
        if (art && request == mapRequests)
            PlaceMap(mapType, art);
    });
    ResourcesManager::Instance().LoadMap(mapType, onLoaded);

    const bool isWholeCity = !CurrentConfig().IsTutorialMap(mapType);
    ClubPresenter->SetActive(isWholeCity);
    TheMoviePresenter->SetActive(isWholeCity);
    for (const Ref<Node>& anchor : MapPlotsContainers)
        anchor->SetActive(isWholeCity || std::ranges::count(TutorialPlots, anchor) > 0);
    CurrentModel().CurrentMap = mapType;
}

void MapPresenter::ChangeMapAssetCheat(std::string_view map)
{
    const std::optional<EMap> city = ParseEnum<EMap>(map);
    if (!city)
        throw std::invalid_argument("There is no city called " + std::string(map));
    ChangeMapAsset(*city);
}

void MapPresenter::PlaceMap(EMap mapType, const Prefab& art)
{
    if (map)
        map->Destroy();
    map = art.Instantiate(GetNode());
    map->SetSiblingIndex(0);
    // Raised last, so listeners get the new picture and not the node just destroyed.
    OnMapAssetChange.Raise(mapType, map.Get());
}

void MapPresenter::OnUpgradeModeChanged(EBuildingUpgradeMode mode)
{
    const bool staff = mode == EBuildingUpgradeMode::Stuff;
    // With no mode chosen the construction colour is set as well, which does not show because the
    // filter is hidden.
    ShowFilter(mode != EBuildingUpgradeMode::None, staff ? staffUpgradeColor : constructionUpgradeColor);
    if (staff)
        PlaySound(ECommonSounds::EnterStaffSectionSound);
    else if (mode == EBuildingUpgradeMode::Construction)
        PlaySound(ECommonSounds::EnterMakeoverSectionSound);
}

void MapPresenter::ShowFilter(bool shown, Color color)
{
    mapModeFilter->color = color;
    mapModeFilter->GetNode().SetActive(shown);
}

} // namespace vantor
