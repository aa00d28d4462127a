#pragma once

#include "engine/scene/Prefab.h"
#include "map/EBuildingQuality.h"
#include "map/plots/PlotCommands.h"

namespace vantor {

class BuildingUIComponent;
class Image;
class Text;

/// One kind of building. A simple card shows its level and blueprints; a full one offers to build it on a plot.
class BuildingCardPresenter final : public Component {
public:
    /// Makes a card at the smaller size that lists use.
    static BuildingCardPresenter& AddToList(const Prefab& card, Node& list);

    /// A plot's default building (`isDefaultBlueprint`) can be built there even while it is locked.
    void Initialize(int templateID, int plotID, bool isSimple, bool isDefaultBlueprint, const BigNumberModel& cost);
    /// Throws on a simple card.
    void OnCardTap();
    void SetupLevel(int level);
    void SetupBlueprints(int blueprints);

    void Expose(Bindings& bindings) override;

private:
    void OnCreate() override;

    void ShowPicture(int level);
    void ShowAsLocked();
    void ShowRarity(EBuildingQuality rarity);
    void ShowIncome(int level);
    void OfferToBuild();

    Ref<BuildingUIComponent> placeForBuilding;
    Ref<Node> BuildingPosWhenLevel0;
    /// The faces of an unlocked card and a locked one. Only the first takes a tap, for building unlocks.
    Ref<Node> ActiveCard;
    Ref<Node> LockedCard;
    Ref<Node> QuestionMarkLabel;
    /// The looks of an affordable price and of one that is not.
    Ref<Node> ActiveImage;
    Ref<Node> InActiveImage;
    Ref<Text> NameLabel;
    Ref<Text> LvlLabel;
    Ref<Text> IncomeLabel;
    Ref<Text> PriceLabel;
    Ref<Text> BlueprintsLabel;
    Ref<Node> ProgressBarParent;
    Ref<Image> ProgressBarProgressImage;
    /// The frames of common, rare and legendary buildings, and the medals of their levels.
    Ref<Node> Silver;
    Ref<Node> Gold;
    Ref<Node> Black;
    Ref<Node> SilverCircle;
    Ref<Node> GoldCircle;
    Ref<Node> BlackCircle;

    int TemplateID = 0;
    int PlotID = 0;
    BigNumberModel price;
    std::optional<BuildNewBuildingOnPlotCommand> Command;
};

} // namespace vantor
