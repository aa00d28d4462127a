#pragma once

#include "tutorial/steps/ITutorialStep.h"

namespace vantor {

/// One line of a story, on a child of its step.
class TutorialStoryDialog final : public Component {
public:
    ECharacters WhoSay = ECharacters::Me;
    std::string Text;
};

/// A short dialog over the map, which its button finishes.
class StoryStep final : public ITutorialStep {
public:
    ETutorialType Kind() const override { return ETutorialType::Story; }
    void ActivateStep() override;
    void FinishStepWithoutFireNext() override;

    void Read(const TutorialStepData& data) override;
    void Write(TutorialStepData& data) const override;

private:
    std::vector<TutorialDialogData> Lines() const;

    std::string ButtonText;
};

} // namespace vantor
