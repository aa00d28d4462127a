#pragma once

#include "core/startup/ManagerBase.h"
#include "engine/scene/SceneInstance.h"

#include <map>

namespace vantor {

class ITutorialStep;
class StorySpawner;
class TutorialComponent;
class TutorialProgressBarComponent;
class TutorialUISpawnerComponent;

/// Leads a new player through the chain of steps that stand under its node, and resumes it at every start.
class TutorialManager final : public ManagerBase, public SceneInstance<TutorialManager> {
public:
    static constexpr const char* LastStep = "Finish";

    /// Shortages of staff are marked only once the tutorial has explained them.
    Property<bool> ShowStaffIndicator;
    Ref<class StorySpawner> StorySpawner;
    Ref<TutorialProgressBarComponent> ProgressBar;
    /// The document's load has answered, well or not.
    bool loaded = false;

    void Init(bool retry) override;

    /// The newest component of an ID takes its place.
    void RegisterComponent(TutorialComponent& component);
    /// Null when no living component has registered under the ID.
    TutorialComponent* FindComponent(const std::string& id) const;
    void BindStaffIcon(const Property<bool>& isHidden);
    void RegisterSpawner(TutorialUISpawnerComponent& value);
    void RegisterStorySpawner(class StorySpawner& value);
    void RegisterProgressBar(TutorialProgressBarComponent& value);

    void StartAnimation(Node& target, bool moveUp, bool worldPosition);
    void StartAnimationArrow(Node& target, bool moveUp, bool worldPosition, bool swipeArrow);
    void StartAnimationFinger(Node& target, bool moveUp, bool worldPosition);
    void StopAnimation();

    void LoadTutorialFromDB();
    /// Starts the tutorial, once, when the player has a character and the loading screen is gone.
    Routine WaitAndStartTut();
    /// Reveals what the steps before the saved one revealed, and runs that one.
    void StartTutorial();
    /// An unknown name does nothing.
    void RunTutorialStep(const std::string& name);

    // For the developer console.
    void FinishTutorial();
    void SkipActualTutorialStep();

private:
    void Start() override;

    void CollectSteps();
    ITutorialStep* FindStep(const std::string& name) const;
    Routine ActivateInTime(Ref<ITutorialStep> step);
    void AbandonStep();
    void RevealAllHidden();
    void ChangeStaffStatus(bool isHidden) { ShowStaffIndicator.Set(!isHidden); }

    std::map<std::string, Ref<TutorialComponent>> tutorialComponents;
    /// In the document's order.
    std::vector<Ref<ITutorialStep>> steps;
    Ref<ITutorialStep> actualTutorialStep;
    Ref<TutorialUISpawnerComponent> spawner;
    RoutineHandle activation;
    bool started = false;
};

} // namespace vantor
