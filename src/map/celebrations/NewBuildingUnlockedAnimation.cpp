/*
 * Turns announcements of unlocked buildings into celebrations shown one after another. Each passes
 * through the shared animation queue, then waits in a queue of this component's own, which a
 * single routine works off. Display prepares the stage and requests the art, OnArtLoaded shows it
 * and starts to listen to the button, and the tap there frees the turn for the next building.
 */
#include "engine/animation/Animator.h"
#include "engine/scene/Bindings.h"
#include "map/buildings/BuildingLevelData.h"
#include "map/cards/BuildingUIComponent.h"
#include "map/celebrations/BuildingCelebration.h"
#include "shop/box/OpenBoxScenePresenter.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/story/StorySpawner.h"
#include "ui/UIBasicActions.h"
#include "ui/UIManager.h"
#include "ui/controls/AnimatedButton.h"
#include "ui/sound/SoundManager.h"
#include "ui/tween/Tween.h"

#include <set>

namespace vantor {

/// Presents a building that has reached level 1, once in a run of the game, until the player taps on.
class NewBuildingUnlockedAnimation final : public BuildingCelebration {
public:
    void Expose(Bindings& bindings) override
    {
        BuildingCelebration::Expose(bindings);
        EXPOSE_FIELDS(objectsToDisable, objectsToEnable, buildingGraphics, continueButton);
    }

private:
    /// Lets a building that has just been built be seen on its plot first.
    static constexpr float DelayOnTheMap = 0.88f;

    void OnCreate() override
    {
        Watch(buildingGraphics->Loaded, [this] { OnArtLoaded(); });
    }

    void OnEnable() override
    {
        registration = BuildingLevelData::NewBuildingUnlockedEv.Subscribe([this](int id) { AddAnimationtoQueue(id); });
    }

    void AddAnimationtoQueue(int templateID)
    {
        const auto celebrate = Guard([this, templateID] { OnBuildingUnlocked(templateID); });
        UIBasicActions::Instance().AddAnimationToQueue(celebrate, templateID, -1);
    }

    void OnBuildingUnlocked(int templateID)
    {
        // The ids are not removed again, so a second announcement of the same building ends here.
        if (!unlockedBuidlings.insert(templateID).second)
            return;
        // Claimed already now, to cover the delay on the map and the wait for a turn; Display
        // claims the screen again before it shows anything.
        ClaimScreen();
        unlockedBuilding.push_back(templateID);
        // A running routine finds the new id in the queue by itself, and a second one would show
        // the same front twice.
        if (!displaying.IsRunning())
            displaying = StartRoutine(DisplayEach());
    }

    Routine DisplayEach()
    {
        for (; !unlockedBuilding.empty(); unlockedBuilding.pop_front()) {
            // Display returns once the art is requested, not when the player is done. This wait is
            // what keeps the next building back, also when a new routine starts while the last
            // picture is still up.
            co_await Until([this] { return !displayAnimation; });
            co_await Display(unlockedBuilding.front());
        }
    }

    Routine Display(int templateID)
    {
        displayAnimation = true;
        // Read once, before the waits, so that the delay and the header go by the same answer.
        const bool fromCase = static_cast<bool>(UIManager::Instance().OpenBoxScenePresenter.Value());
        co_await Tween::Wait(fromCase ? 0 : DelayOnTheMap);
        // After a tap the former picture can stay visible while the Leave clip runs, and
        // requesting new art at once would hide it in mid-clip.
        co_await Until([this] { return !buildingGraphics->IsShowing(); });

        ClaimScreen();
        TellThoseBelow(true);
        PlaySound(EAudioClip::NewBuilding);
        SetStage(objectsToDisable, objectsToEnable, fromCase ? "HEADER_NEW_BUILDING" : "HEADER_NEW_BUILDING_UNLOCKED",
                 templateID);
        buildingGraphics->DisplayBuilding(templateID, 1);
    }

    void OnArtLoaded()
    {
        // Listening starts only with the art, so an earlier tap cannot dismiss a building that has
        // not been seen.
        continuing = continueButton->Clicked.Subscribe([this] { OnButtonClick(); });
        buildingGraphics->EnableNow();
        animator->Play("NewBuildingReceive");
    }

    /// What the celebration covers hides its own button meanwhile.
    static void TellThoseBelow(bool isOpen)
    {
        // A cast of a null pointer gives null, so nothing is told when no box scene is open.
        if (auto* scene =
                dynamic_cast<OpenBoxScenePresenter*>(UIManager::Instance().OpenBoxScenePresenter.Value().Get()))
            scene->NewBuildingAnimationIsOpen(isOpen);
        if (const Ref<StorySpawner> story = TutorialManager::Instance().StorySpawner)
            story->NewBuildingAnimationIsOpen(isOpen);
    }

    void OnButtonClick()
    {
        TellThoseBelow(false);
        // Lets DisplayEach go on to the next building, which still waits for this picture to
        // disappear.
        displayAnimation = false;
        animator->Play("Leave");
        // Further taps during the Leave clip do nothing; the next loaded picture subscribes anew.
        continuing.End();
    }

    std::vector<Ref<Node>> objectsToDisable;
    std::vector<Ref<Node>> objectsToEnable;
    Ref<BuildingUIComponent> buildingGraphics;
    Ref<AnimatedButton> continueButton;

    /// Those that wait for their turn, and all that have had or will have one.
    std::deque<int> unlockedBuilding;
    std::set<int> unlockedBuidlings;
    /// A building is on screen and has not been dismissed.
    bool displayAnimation = false;
    RoutineHandle displaying;
    Subscription continuing;
};

VANTOR_COMPONENT(NewBuildingUnlockedAnimation);

} // namespace vantor
