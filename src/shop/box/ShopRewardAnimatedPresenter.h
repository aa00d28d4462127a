#pragma once

#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"
#include "shop/loot/LootTableItemInstance.h"

namespace vantor {

class Image;
class IShortModel;
class Text;

/// The card of one reward: it flies out of the case, presents itself, and takes its place in the strip.
class ShopRewardAnimatedPresenter final : public Component {
public:
    /// Each is raised once: as the card leaves for its place, and when it is there.
    Event<LootTableItemInstance> WillPlace;
    Event<> AnimFinishedEv;

    const LootTableItemInstance& Reward() const { return reward.value(); }
    void Bind(const LootTableItemInstance& won, IShortModel& before, IShortModel& after);
    /// `stage` is where in the world the card presents itself.
    Routine BasicAnimation(Vec2 casePosition, Vec2 stage);

    void Expose(Bindings& bindings) override;

private:
    /// A building's level and its way to the next.
    struct Standing {
        int level = 0;
        float progress = 0;
    };

    void BindCommon(const std::string& background, std::string_view nameKey);
    void BindVip();
    void BindBlueprints(IShortModel& before, IShortModel& after);
    void LoadBuilding(int templateID, int level, Ref<Node> place);

    Routine Present();
    Routine FillBar(float start, float end, float seconds, int ticks);
    Routine LevelUp();
    void ShowFinalStanding();

    Ref<Node> floatingObject;
    Ref<Node> Boom;
    /// Has a child for each look: bgCash, bgGems, bgSilver and so on.
    Ref<Node> backgrounds;
    Ref<Node> parentCommon;
    Ref<Image> mainRewardImage;
    Ref<Text> mainRewardNameLabel;
    Ref<Text> mainRewardAmountLabel;
    Ref<Node> parentBuilding;
    Ref<Node> placeForBuildingOld;
    Ref<Node> placeForBuildingNew;
    Ref<Text> buildingNameLabel;
    Ref<Text> buildingLevelLabel;
    Ref<Text> addedBlueprintsLabel;
    Ref<Image> blueprintProgressFG;
    Ref<Node> buildingLevelCircleParent;

    std::optional<LootTableItemInstance> reward;
    Standing from;
    Standing to;
    /// The card keeps the stage until it has presented itself, or the player taps for the next.
    bool StayPositionFlag = false;
};

} // namespace vantor
