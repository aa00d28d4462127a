#pragma once

#include "engine/reactive/Property.h"
#include "tutorial/highlights/ETutorialAnimationType.h"
#include "tutorial/steps/ITutorialStep.h"

namespace vantor {

class TutorialComponent;
class TutorialRequirements;

/// A task: it shows the progress bar, points at what will help, and finishes when its requirement is met.
class TutorialStep final : public ITutorialStep {
public:
    ETutorialType Kind() const override { return ETutorialType::Normal; }
    void ActivateStep() override;
    void FinishStepWithoutFireNext() override;
    /// Gives a component that has come late, such as a card in a popup, its highlight.
    void NewComponentRegistered(TutorialComponent& component);

    void Read(const TutorialStepData& data) override;
    void Write(TutorialStepData& data) const override;
    void Expose(Bindings& bindings) override;

private:
    void EndTutorial() const;
    void SubscribeRequirements();
    void ShowBar();
    void BindHighlight(Ref<TutorialComponent> component, const TutorialRequirements& requirement);
    void OnRequirementMet();
    void StandDown();

    std::string Text;
    bool HideProgressBar = false;
    bool IsFinishedTutorialStep = false;
    ETutorialAnimationType animationType = ETutorialAnimationType::Circle;
    Ref<Node> ReqToDoneObject;
    Ref<Node> ReqToPlayAnimObject;
    Ref<Node> AnimationRequContainer;

    // These three are set only while the step is active. The first requirement for a component counts.
    TutorialRequirements* ReqToDone = nullptr;
    TutorialRequirements* ReqToAnim = nullptr;
    std::vector<TutorialRequirements*> ComponentsAndReqToAnimate;
    Property<std::optional<std::string>> actualProgressValue;
    Property<float> actualProgressPercent;
    bool wasRun = false;
    bool fingerAnimationPlayed = false;
};

} // namespace vantor
