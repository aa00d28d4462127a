/*
 * Loads a building's art and swaps it in below one node. DisplayBuilding hides the node and starts
 * a request, EnableNow asks for it to be seen, and OnArtLoaded replaces the old art, grants that
 * wish and raises Loaded.
 */
#include "map/cards/BuildingUIComponent.h"

#include "core/definition/IConfig.h"
#include "engine/scene/Bindings.h"
#include "map/buildings/BuildingImageWrapper.h"
#include "ui/art/ResourcesManager.h"

namespace vantor {

VANTOR_COMPONENT(BuildingUIComponent);

void BuildingUIComponent::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(placeForBuilding);
    EXPOSE_METHODS(EnableNow);
}

void BuildingUIComponent::OnLoad()
{
    if (!placeForBuilding)
        placeForBuilding = GetNode();
}

void BuildingUIComponent::DisplayBuilding(int templateID, int level)
{
    DisplayBuilding(CurrentConfig().GetNameForNewBuilding(templateID), level);
}

void BuildingUIComponent::DisplayBuilding(const std::string& buildingName, int level)
{
    awaitingLoad = true;
    placeForBuilding->SetActive(false);
    // Replacing the owner drops the previous request, so late art of an earlier building does not
    // overwrite this one.
    const auto onLoaded = request.emplace().Guard([this](const Prefab& art) { OnArtLoaded(art); });
    ResourcesManager::Instance().LoadBuildingImageWrapper(buildingName, level, onLoaded);
}

void BuildingUIComponent::EnableNow()
{
    showsWhenLoaded = awaitingLoad;
    if (!awaitingLoad)
        placeForBuilding->SetActive(true);
}

void BuildingUIComponent::OnArtLoaded(const Prefab& art)
{
    placeForBuilding->DestroyChildren();
    picture = art ? art.Instantiate(*placeForBuilding).Get<BuildingImageWrapper>() : nullptr;
    // Cleared before EnableNow, which would otherwise note the wish again instead of showing the
    // node.
    awaitingLoad = false;
    if (showsWhenLoaded)
        EnableNow();
    Loaded.Raise();
}

} // namespace vantor
