/*
 * Holds what the steps share: copying the common fields from and to a record, revealing
 * components, and closing a step. Closing reports to experience, milestones and analytics, and
 * then asks the manager for the step called `NextStepName`, so the chain is linked by names and
 * not by pointers.
 */
#include "tutorial/steps/ITutorialStep.h"

#include "core/time/TimeManager.h"
#include "model/ModelManager.h"
#include "services/analytics/DeltaDNAManager.h"
#include "services/attribution/MilestoneReporter.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialProgressBarComponent.h"
#include "tutorial/highlights/TutorialComponent.h"
#include "vips/experience/ExperienceManager.h"

namespace vantor {
namespace {

bool GivesExperience(ETutorialType kind)
{
    using enum ETutorialType;
    return kind == Story || kind == ChangeMapAsset || kind == AddFamePoints;
}

} // namespace

void ITutorialStep::Read(const TutorialStepData& data)
{
    StepName = data.StepName;
    NextStepName = data.NextStepName;
    tutorialComponentsToShow = data.ComponentsToShow;
}

void ITutorialStep::Write(TutorialStepData& data) const
{
    // The type comes from the class itself; `Read` does not keep the one in the record.
    data.Type = Kind();
    data.StepName = StepName;
    data.NextStepName = NextStepName;
    data.ComponentsToShow = tutorialComponentsToShow;
}

void ITutorialStep::JustShowObjects() const
{
    for (const std::string& id : tutorialComponentsToShow)
        if (TutorialComponent* component = TutorialManager::Instance().FindComponent(id))
            component->ShowObject();
}

void ITutorialStep::FinishStep()
{
    // The report comes first, so that the time taken is measured before the next step starts.
    Report();
    RunNextStep();
}

void ITutorialStep::Report() const
{
    if (GivesExperience(Kind()))
        ExperienceManager::Instance().ExperienceBonusEvent(EExperienceBonusEvent::TutorialStep, nullptr, false);
    ReportMilestone(&MilestoneReporter::SendTutorialStepEvent, StepName);
    // The start time lives in the model; this class reads it but does not set it.
    const TimeSpan taken = TimeManager::GetNow() - CurrentModel().DeltaDNAParam.TutorialStepActivateTime;
    DeltaDNAManager::RecordEvent(
        "vq_TutorialStepFinished",
        {{"vq_TutorialID", StepName}, {"vq_TutorialStepDeltaTime", SaturatingCast<int>(taken.TotalSeconds())}});
}

void ITutorialStep::RunNextStep() const
{
    TutorialManager::Instance().RunTutorialStep(NextStepName);
}

void ITutorialStep::HideBar()
{
    TutorialManager::Instance().ProgressBar->HideProgressBar();
}

} // namespace vantor
