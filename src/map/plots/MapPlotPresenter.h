#pragma once

#include "engine/input/PointerTarget.h"
#include "engine/scene/Prefab.h"

namespace vantor {

class CommandBase;
class MapBuildingPresenter;

/// One plot of the city. While it is empty it shows a sign and a tap buys it; once it is built a swipe collects.
class MapPlotPresenter final : public Component, public PointerTarget {
public:
    void Init(int plotID);

    void Expose(Bindings& bindings) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerMove(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void Bind();
    void BuildingTemplateIDChanged(int templateID);
    void OfferForSale();
    void OnSignLoaded(const Prefab& sign);
    void OnBuildingAssetLoaded(const Prefab& view);
    void PlaceBuilding(const Prefab& view);
    void ClearHook();
    Routine Rebuild(Prefab view);

    void Swipe();
    void Interact();
    void RollBonus() const;
    void ShowVipIndicator() const;
    /// A building that replaced another makes more of its fame.
    void CollectFame(bool isReplacement) const;

    /// The plot's own ground, which shows while the player can buy it.
    Ref<Node> View;
    Ref<Node> hookForBuilding;

    int mapPlotID = 0;
    Ref<MapBuildingPresenter> Building;
    std::shared_ptr<CommandBase> InteractCommand;
    /// Owns the listeners and the loads of the current command, so that the next one supersedes them.
    std::optional<Owner> tenancy;
    RoutineHandle rebuilding;
    bool mousePressedHere = false;
};

} // namespace vantor
