#pragma once

#include "engine/reactive/Event.h"
#include "engine/scene/Prefab.h"

namespace vantor {

class BuildingImageWrapper;

/// A building's picture inside the interface, as on a card or in a celebration.
class BuildingUIComponent final : public Component {
public:
    /// Raised when the newest request has ended, also when its art is missing.
    Event<> Loaded;

    /// Hides the picture while the new one loads; `EnableNow` shows it again.
    void DisplayBuilding(int templateID, int level);
    void DisplayBuilding(const std::string& buildingName, int level);
    /// Shows the picture at once, or as soon as it is there.
    void EnableNow();

    bool IsShowing() const { return placeForBuilding->IsActiveInHierarchy(); }
    /// Null while there is none.
    BuildingImageWrapper* Picture() const { return picture.Get(); }

    void Expose(Bindings& bindings) override;

private:
    void OnLoad() override;
    void OnArtLoaded(const Prefab& art);

    /// The component's own node unless set.
    Ref<Node> placeForBuilding;

    Ref<BuildingImageWrapper> picture;
    std::optional<Owner> request;
    bool awaitingLoad = true;
    bool showsWhenLoaded = false;
};

} // namespace vantor
