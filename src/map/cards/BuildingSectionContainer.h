#pragma once

#include "engine/scene/Prefab.h"

namespace vantor {

class Text;
struct BuildingTemplateRaw;

/// The heading of one tier in the list of buildings.
class BuildingSectionLabel final : public Component {
public:
    Ref<Text> label;

    void Expose(Bindings& bindings) override;
};

/// The cards of one tier, laid out by the `Grid` on its node.
class BuildingSectionContainer final : public Component {
public:
    void AddBuildingCard(const BuildingTemplateRaw& building);
    void UpdateHeight();

    int CardCount() const;
    /// At least one, however narrow the section is.
    int CardsCountInRow() const;
    float SectionHeight() const;

    void Expose(Bindings& bindings) override;

private:
    Prefab buildingCard;
};

} // namespace vantor
