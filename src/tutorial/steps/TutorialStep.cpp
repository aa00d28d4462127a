/*
 * Runs a step that waits for a requirement and points at components meanwhile. Activation clears
 * what an earlier run left, collects the requirements from the nodes that `Read` filled,
 * subscribes them, and only then attaches the bar, the highlights and the finish. The collected
 * pointers are shared by these parts and hold from activation until `StandDown`. Meeting the
 * requirement reports and moves the chain on, while an ending from outside only stands down and
 * hides the bar.
 */
#include "tutorial/steps/TutorialStep.h"

#include "engine/reactive/Stream.h"
#include "engine/scene/Bindings.h"
#include "model/ModelManager.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialProgressBarComponent.h"
#include "tutorial/document/TutorialLoader.h"
#include "tutorial/highlights/TutorialComponent.h"
#include "tutorial/requirements/TutorialRequirements.h"
#include "ui/UIManager.h"

#include <algorithm>

namespace vantor {
namespace {

TutorialRequirementData RecordOf(const Node& holder)
{
    const auto* held = holder.Get<TutorialRequirements>();
    // A node may hold no requirement; a default record is written for it.
    if (!held)
        return {};
    return {held->type, held->ConvertParametersToList(), held->AnimateReq, held->TutorialComponentID};
}

} // namespace

VANTOR_COMPONENT(TutorialStep);

void TutorialStep::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(ReqToDoneObject, ReqToPlayAnimObject, AnimationRequContainer);
}

void TutorialStep::Read(const TutorialStepData& data)
{
    using enum ETutorialAnimationType;
    ITutorialStep::Read(data);
    Text = data.ButtonOrBarText;
    HideProgressBar = data.HideProgressBar;
    IsFinishedTutorialStep = data.IsTutorialEnd;
    // An arrow wins when both flags are set, and neither flag gives a circle. `Write` therefore
    // sets at most one of them.
    animationType = data.IsArrow ? Arrow : data.IsFinger ? Finger : Circle;
    TutorialLoader::AddTutorialReqTo(*ReqToDoneObject, data.ReqToDone.value());
    TutorialLoader::AddTutorialReqTo(*ReqToPlayAnimObject, data.ReqToAnyAnim.value());
    for (const TutorialRequirementData& highlight : data.ReqToAnimList)
        TutorialLoader::AddTutorialReqTo(AnimationRequContainer->AddChild("Highlight"), highlight);
}

void TutorialStep::Write(TutorialStepData& data) const
{
    ITutorialStep::Write(data);
    data.ButtonOrBarText = Text;
    data.HideProgressBar = HideProgressBar;
    data.IsTutorialEnd = IsFinishedTutorialStep;
    data.IsArrow = animationType == ETutorialAnimationType::Arrow;
    data.IsFinger = animationType == ETutorialAnimationType::Finger;
    data.ReqToDone = RecordOf(*ReqToDoneObject);
    data.ReqToAnyAnim = RecordOf(*ReqToPlayAnimObject);
    // Appends, so the record handed in should have an empty highlight list.
    for (const auto& holder : AnimationRequContainer->Children())
        data.ReqToAnimList.push_back(RecordOf(*holder));
}

void TutorialStep::ActivateStep()
{
    StandDown();
    // The tutorial counts as over when this step starts, not when it finishes.
    if (IsFinishedTutorialStep)
        EndTutorial();
    JustShowObjects();
    SubscribeRequirements();
    ShowBar();
    // A player who is asked to sign a VIP must be able to pay.
    Property<BigNumberModel>& cards = CurrentModel().PlatinumCards;
    if (ReqToDone && ReqToDone->type == ERequirementsType::UnlockVIP && cards.Value() == 0)
        cards.Set({1, 0});
    // A component that has not registered yet is passed over here and bound later by
    // `NewComponentRegistered`.
    for (const TutorialRequirements* highlight : ComponentsAndReqToAnimate)
        if (auto* component = TutorialManager::Instance().FindComponent(highlight->TutorialComponentID))
            BindHighlight(component, *highlight);
    // Comes last because the finish calls `StandDown`, which empties the list that the loop above
    // walks. Without a requirement the step does not finish by itself.
    if (ReqToDone)
        Watch(FirstTrue(ReqToDone->Done), [this] { OnRequirementMet(); });
}

void TutorialStep::EndTutorial() const
{
    // Keeps the signal below from being raised again when the step is run once more.
    if (CurrentModel().IsAfterTutorial.Value())
        return;
    CurrentModel().IsAfterTutorial.Set(true);
    UIManager::Instance().RemoteMessagesReleased.Raise();
}

void TutorialStep::SubscribeRequirements()
{
    ReqToDone = ReqToDoneObject->Get<TutorialRequirements>();
    ReqToAnim = ReqToPlayAnimObject->Get<TutorialRequirements>();
    for (TutorialRequirements* highlight : AnimationRequContainer->GetAllInChildren<TutorialRequirements>())
        if (!std::ranges::count(ComponentsAndReqToAnimate, highlight->TutorialComponentID,
                                &TutorialRequirements::TutorialComponentID))
            ComponentsAndReqToAnimate.push_back(highlight);
    // Subscribing resets `Done` and drops the bar's watches, so it has to come before `ShowBar`
    // and before the watches in `ActivateStep`.
    for (TutorialRequirements* requirement : GetNode().GetAllInChildren<TutorialRequirements>())
        requirement->SubscribeRequirements();
}

void TutorialStep::ShowBar()
{
    // Hiding is needed even when this step shows no bar, because a step that was met leaves its
    // own bar standing.
    if (!ReqToDone || HideProgressBar)
        return HideBar();
    ReqToDone->RegisterActualValues(actualProgressValue, actualProgressPercent);
    TutorialManager::Instance().ProgressBar->ShowProgressBar(Text, actualProgressValue, ReqToDone->GetNeededValue(),
                                                             actualProgressPercent);
}

void TutorialStep::NewComponentRegistered(TutorialComponent& component)
{
    // Finds nothing while the step is inactive, since `StandDown` has emptied the list.
    for (const TutorialRequirements* highlight : ComponentsAndReqToAnimate)
        if (highlight->TutorialComponentID == component.ID)
            BindHighlight(component, *highlight);
}

// A finger behind a gate shows the gesture only once.
void TutorialStep::BindHighlight(Ref<TutorialComponent> component, const TutorialRequirements& requirement)
{
    // With a gate both answers must be true; without one the highlight's own is enough. `Distinct`
    // keeps a change that leaves the combined answer alone from starting the animation again.
    const Stream<bool> condition =
        ReqToAnim ? CombineLatest(std::logical_and<bool>(), requirement.Done, ReqToAnim->Done).Distinct()
                  : Observe(requirement.Done);
    const bool playsOnce = ReqToAnim && animationType == ETutorialAnimationType::Finger;
    Watch(condition, [=, this](bool met) {
        // The flag is used up only when `met` is true, as `&&` stops early. For a gated finger,
        // the answers true, false, true give on, off, off. The flag belongs to the step, so its
        // highlights share one showing.
        if (component)
            component->Animate(animationType, met && !(playsOnce && std::exchange(fingerAnimationPlayed, true)));
    });
}

// The bar is left to the next step.
void TutorialStep::OnRequirementMet()
{
    // Must precede the next step, which may highlight the same components; standing down later
    // would switch those off.
    StandDown();
    Report();
    // `wasRun` is not cleared again, so a step that is activated and met a second time reports but
    // does not run the next.
    if (!std::exchange(wasRun, true))
        RunNextStep();
}

void TutorialStep::FinishStepWithoutFireNext()
{
    StandDown();
    HideBar();
}

void TutorialStep::StandDown()
{
    EndSubscriptions();
    for (const TutorialRequirements* highlight : std::exchange(ComponentsAndReqToAnimate, {}))
        if (auto* component = TutorialManager::Instance().FindComponent(highlight->TutorialComponentID))
            component->AnimateObject(false);
    ReqToDone = ReqToAnim = nullptr;
}

} // namespace vantor
