#pragma once

#include "engine/scene/Component.h"
#include "tutorial/document/TutorialRaw.h"

namespace vantor {

/// One link of the tutorial's chain. It shows something or waits for something, and then runs the next.
class ITutorialStep : public Component {
public:
    virtual ETutorialType Kind() const = 0;
    virtual void ActivateStep() = 0;
    /// Reveals the step's components; those that have not registered are skipped.
    void JustShowObjects() const;
    /// Ends what the step shows without a reward, a report or the next step. Only cheats do that.
    virtual void FinishStepWithoutFireNext() = 0;
    const std::string& GetStepName() const { return StepName; }
    const std::string& GetNextStep() const { return NextStepName; }

    /// From and to a complete record of the step's kind. Overrides call these first.
    virtual void Read(const TutorialStepData& data);
    virtual void Write(TutorialStepData& data) const;

protected:
    /// Reports, and runs the next step.
    void FinishStep();
    void Report() const;
    void RunNextStep() const;
    static void HideBar();

private:
    std::string StepName;
    std::string NextStepName;
    std::vector<std::string> tutorialComponentsToShow;
};

} // namespace vantor
