/*
 * Runs the tutorial: it waits until play can begin, finds the saved step, and activates steps one
 * at a time. Once the game is ready, Start asks the loader for the document. Both the loader's
 * answer and the falling curtain start WaitAndStartTut, and the started flag lets just one of
 * those routines go on to collect the steps. RunTutorialStep saves the step's name and leaves the
 * activation to a routine that can be stopped. Interface components register here by ID, at any
 * time, and the current step is told of late arrivals.
 */
#include "tutorial/TutorialManager.h"

#include "core/definition/IConfig.h"
#include "core/startup/InitGameBehaviour.h"
#include "core/time/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Bindings.h"
#include "map/MapModel.h"
#include "model/ModelManager.h"
#include "tutorial/TutorialProgressBarComponent.h"
#include "tutorial/document/TutorialLoader.h"
#include "tutorial/highlights/TutorialComponent.h"
#include "tutorial/highlights/TutorialUISpawnerComponent.h"
#include "tutorial/steps/TutorialStep.h"
#include "tutorial/story/StorySpawner.h"
#include "ui/UIManager.h"
#include "ui/effects/FullScreenAnimatorController.h"

#include <algorithm>

namespace vantor {
namespace {

constexpr float StartInterval = 0.5f;
/// Gives a celebration that the last step earned the time to claim the screen.
constexpr float CelebrationGrace = 0.1f;
constexpr float DelayBeforeTalk = 0.3f;
constexpr float DelayBeforeTask = 1;

bool IsScreenFree()
{
    const Component* animator = UIManager::Instance().FullScreenAnimator.Get();
    // A missing animator or controller counts as a free screen, so the wait in ActivateInTime does
    // not hang on it.
    const auto* controller = animator ? animator->GetNode().Get<FullScreenAnimatorController>() : nullptr;
    return !controller || !controller->AnimatorIsVisible.Value();
}

} // namespace

VANTOR_COMPONENT(TutorialManager);

void TutorialManager::Init(bool)
{
    initializationState.Set(EManagerInitState::Initialized);
}

void TutorialManager::Start()
{
    Watch(InitGameBehaviour::WhenReady(), [this] {
        Watch(FirstTrue(CurrentModel().IsAfterTutorial), [this] { RevealAllHidden(); });
        Watch(UIManager::Instance().CourtainIsShow, [this](bool shown) {
            // If the document has not been answered yet, nothing starts here, and the loader
            // starts the routine itself later.
            if (!shown && loaded)
                StartRoutine(WaitAndStartTut());
        });
        LoadTutorialFromDB();
    });
}

void TutorialManager::RegisterComponent(TutorialComponent& component)
{
    tutorialComponents[component.ID] = component;
    // RevealAllHidden reaches just the components registered by then, so one that arrives after
    // the tutorial shows itself here.
    if (component.HideObject && CurrentModel().IsAfterTutorial.Value())
        component.ShowObject();
    // A step may be current before the part of the screen it points to exists. Steps of other
    // classes are not told.
    if (auto* step = dynamic_cast<TutorialStep*>(actualTutorialStep.Get()))
        step->NewComponentRegistered(component);
}

// A player who has finished does not depend on the document for their controls.
void TutorialManager::RevealAllHidden()
{
    // Entries stay in the map after their component is gone, so the reference is tested first.
    for (const auto& [id, component] : tutorialComponents)
        if (component && component->HideObject)
            component->ShowObject();
}

TutorialComponent* TutorialManager::FindComponent(const std::string& id) const
{
    const auto found = tutorialComponents.find(id);
    return found == tutorialComponents.end() ? nullptr : found->second.Get();
}

void TutorialManager::BindStaffIcon(const Property<bool>& isHidden)
{
    Watch(isHidden, [this](bool hidden) { ChangeStaffStatus(hidden); });
}

void TutorialManager::RegisterSpawner(TutorialUISpawnerComponent& value)
{
    spawner = value;
}

void TutorialManager::RegisterStorySpawner(class StorySpawner& value)
{
    StorySpawner = value;
}

void TutorialManager::RegisterProgressBar(TutorialProgressBarComponent& value)
{
    ProgressBar = value;
}

void TutorialManager::StartAnimation(Node& target, bool moveUp, bool worldPosition)
{
    // A spawner must have registered before this or the two methods below are called.
    // StopAnimation alone can do without one.
    spawner->SpawnCircle(target, moveUp, worldPosition);
}

void TutorialManager::StartAnimationArrow(Node& target, bool moveUp, bool worldPosition, bool swipeArrow)
{
    spawner->SpawnArrow(target, moveUp, worldPosition, swipeArrow);
}

void TutorialManager::StartAnimationFinger(Node& target, bool moveUp, bool worldPosition)
{
    spawner->SpawnFinger(target, moveUp, worldPosition);
}

void TutorialManager::StopAnimation()
{
    if (spawner)
        spawner->DestroyLast();
}

void TutorialManager::LoadTutorialFromDB()
{
    GetNode().Require<TutorialLoader>().Load(CurrentConfig().TutorialID());
}

Routine TutorialManager::WaitAndStartTut()
{
    while (!CurrentModel().IsPlayerAfterBasicCustomization.Value())
        co_await Seconds(StartInterval);
    // The curtain may have come back during the wait. Giving up is harmless, because its next fall
    // starts this routine again.
    if (UIManager::Instance().CourtainIsShow.Value())
        co_return;
    co_await Seconds(StartInterval);
    // Several of these routines can be waiting at once. The first to get here sets the flag, and
    // the others leave.
    if (std::exchange(started, true))
        co_return;
    CollectSteps();
    StartTutorial();
}

// Of two steps with one name, the first counts.
void TutorialManager::CollectSteps()
{
    // Steps without a name are all kept, since FindStep does not match an empty name.
    for (ITutorialStep* step : GetNode().Require<TutorialLoader>().StandingSteps())
        if (!FindStep(step->GetStepName()))
            steps.emplace_back(step);
}

ITutorialStep* TutorialManager::FindStep(const std::string& name) const
{
    const auto found = std::ranges::find_if(steps, [&](const auto& step) { return step->GetStepName() == name; });
    return found == steps.end() || name.empty() ? nullptr : found->Get();
}

void TutorialManager::StartTutorial()
{
    // With steps A, B and C and B saved, A reveals its objects, B runs and C is left alone. If no
    // step has the saved name, all of them reveal their objects and none runs.
    for (const Ref<ITutorialStep>& step : steps) {
        if (step->GetStepName() == CurrentModel().ActualTutorialStep)
            return RunTutorialStep(step->GetStepName());
        step->JustShowObjects();
    }
}

void TutorialManager::RunTutorialStep(const std::string& name)
{
    ITutorialStep* step = FindStep(name);
    if (!step)
        return;
    CurrentModel().DeltaDNAParam.TutorialStepActivateTime = TimeManager::GetNow();
    Log::Info("Activate tutorial step: {}", name);
    // The name and the step are recorded before the delays, so components that register during the
    // wait already reach the new step.
    CurrentModel().ActualTutorialStep = name;
    actualTutorialStep = step;
    // A step that is still waiting to be activated must not start after another has taken its
    // place.
    activation.Stop();
    activation = StartRoutine(ActivateInTime(step));
}

Routine TutorialManager::ActivateInTime(Ref<ITutorialStep> step)
{
    co_await Seconds(CelebrationGrace);
    // The short grace comes first because a celebration that has not begun yet would leave the
    // screen looking free. After it, a story or popup waits 0.3 seconds more, and a task 1 second.
    co_await Until(IsScreenFree);
    const bool isTalk = step->Kind() == ETutorialType::Story || step->Kind() == ETutorialType::Popup;
    if (isTalk)
        MapModel::Instance().BackToNormalMode();
    co_await Seconds(isTalk ? DelayBeforeTalk : DelayBeforeTask);
    step->ActivateStep();
}

void TutorialManager::AbandonStep()
{
    // Stopped first, so a step that is finished during its delay is not activated afterwards.
    activation.Stop();
    if (actualTutorialStep)
        actualTutorialStep->FinishStepWithoutFireNext();
}

void TutorialManager::FinishTutorial()
{
    AbandonStep();
    // Steps the player never reached reveal their objects too, so nothing stays hidden by a
    // tutorial that is over.
    for (const Ref<ITutorialStep>& step : steps)
        step->JustShowObjects();
    CurrentModel().IsAfterTutorial.Set(true);
    CurrentModel().ActualTutorialStep = LastStep;
}

void TutorialManager::SkipActualTutorialStep()
{
    AbandonStep();
    // The abandoned step is still referenced, so it can name its successor. If no step has that
    // name, the saved step stays as it was.
    if (actualTutorialStep)
        RunTutorialStep(actualTutorialStep->GetNextStep());
}

} // namespace vantor
