/*
 * Queues a celebration for each level-up that is announced while the component is enabled. When
 * its turn comes, it claims the screen, sets the texts and requests two pictures, the level before
 * and the level reached. The clip and its sound wait until both requests have ended, in whatever
 * order they do.
 */
#include "engine/animation/Animator.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "map/buildings/BuildingLevelData.h"
#include "map/cards/BuildingUIComponent.h"
#include "map/celebrations/BuildingCelebration.h"
#include "ui/UIBasicActions.h"
#include "ui/localization/Texts.h"
#include "ui/sound/SoundManager.h"

namespace vantor {

/// Shows a building's old look beside its new one. It ends by itself.
class NewBuildingLevelAnimation final : public BuildingCelebration {
public:
    void Expose(Bindings& bindings) override
    {
        BuildingCelebration::Expose(bindings);
        EXPOSE_FIELDS(objectsToActivate, objectsToDeactivate, leftBuildingGraphics, rightBuildingGraphics, smallLabel);
    }

private:
    /// Offered to the description, whatever the level.
    static constexpr int DescribedAmount = 10;

    void OnCreate() override
    {
        // Set up once for all celebrations; the handler is told which of the two pictures has
        // ended its load.
        for (const auto& graphic : {leftBuildingGraphics, rightBuildingGraphics})
            Watch(graphic->Loaded, [this, graphic] { OnArtLoaded(*graphic); });
    }

    void OnEnable() override
    {
        registration = BuildingLevelData::NewBuildingLevel.Subscribe(
            [this](int id, int level) { AddAnimationtoQueue(id, level); });
    }

    void AddAnimationtoQueue(int templateID, int unlockedLevel)
    {
        // The queue may run this much later, so the ids are copied and the guard ties the call to
        // this component.
        const auto celebrate = Guard([=, this] { OnBuildingLevelUp(templateID, unlockedLevel); });
        UIBasicActions::Instance().AddAnimationToQueue(celebrate, templateID, unlockedLevel);
    }

    void OnBuildingLevelUp(int templateID, int level)
    {
        ClaimScreen();
        SetStage(objectsToDeactivate, objectsToActivate, "HEADER_BUILDING_LEVEL_UP", templateID);
        smallLabel->Set(GetFormattedTextFromLockit("DES_BUILDING_LEVEL_UP", DescribedAmount));
        // Reset before the requests, so that a load that ends within its call is counted for this
        // celebration.
        LoadCounter = 0;
        // For a building that reaches level 3, the left side shows level 2 and the right side
        // level 3.
        leftBuildingGraphics->DisplayBuilding(templateID, level - 1);
        rightBuildingGraphics->DisplayBuilding(templateID, level);
    }

    void OnArtLoaded(BuildingUIComponent& graphic)
    {
        graphic.EnableNow();
        // The first load makes the count 1 and returns; the second makes it 2 and starts the clip.
        // Missing art raises Loaded as well, so it does not hold the clip back.
        if (++LoadCounter < 2)
            return;
        PlaySound(EAudioClip::BuildingLevelUp);
        animator->Play("NewLevelUpBuildingAnimation");
    }

    std::vector<Ref<Node>> objectsToActivate;
    std::vector<Ref<Node>> objectsToDeactivate;
    Ref<BuildingUIComponent> leftBuildingGraphics;
    Ref<BuildingUIComponent> rightBuildingGraphics;
    Ref<Text> smallLabel;

    int LoadCounter = 0;
};

VANTOR_COMPONENT(NewBuildingLevelAnimation);

} // namespace vantor
