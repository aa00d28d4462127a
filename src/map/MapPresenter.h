#pragma once

#include "engine/reactive/Event.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneInstance.h"
#include "map/EBuildingUpgradeMode.h"
#include "map/EMap.h"

namespace vantor {

class Image;

/// The city screen: the city's picture, its plots, and the tint of the upgrade and build modes.
class MapPresenter final : public Component, public SceneInstance<MapPresenter> {
public:
    /// Raised with the city and its picture, which carries the roads, once that has been placed.
    Event<EMap, Node*> OnMapAssetChange;

    /// Null for a plot that the city does not have.
    Node* GetTransformForPlot(int plotID) const;
    /// Records the city at once; its picture follows when it has loaded.
    void ChangeMapAsset(EMap mapType);
    /// The same, by the city's name. Throws when no city has it.
    void ChangeMapAssetCheat(std::string_view map);

    void Expose(Bindings& bindings) override;

private:
    void OnCreate() override;
    void Start() override;

    void ShowFirstCity();
    void PlaceMap(EMap mapType, const Prefab& art);
    void OnUpgradeModeChanged(EBuildingUpgradeMode mode);
    void ShowFilter(bool shown, Color color);

    Ref<Image> mapModeFilter;
    Color constructionUpgradeColor;
    Color staffUpgradeColor;
    Color buildColor;
    Prefab MapPlotPresenter;
    /// The index is the plot's id.
    std::vector<Ref<Node>> MapPlotsContainers;
    /// The only plots of the tutorial's city, which has no club and no film set either.
    std::vector<Ref<Node>> TutorialPlots;
    Ref<Node> ClubPresenter;
    Ref<Node> TheMoviePresenter;

    std::vector<Ref<Node>> plotTransforms;
    Ref<Node> map;
    int mapRequests = 0;
};

} // namespace vantor
