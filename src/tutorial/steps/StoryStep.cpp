/*
 * Turns a story record into child nodes with one dialog each, and plays them through the story
 * spawner. The children are the only store of the lines: writing and playing both collect them
 * through `Lines`.
 */
#include "tutorial/steps/StoryStep.h"

#include "engine/scene/Node.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/story/StorySpawner.h"

namespace vantor {

void StoryStep::Read(const TutorialStepData& data)
{
    ITutorialStep::Read(data);
    ButtonText = data.ButtonOrBarText;
    for (const TutorialDialogData& line : data.Dialogs) {
        auto& dialog = GetNode().AddChild("Line").Add<TutorialStoryDialog>();
        dialog.WhoSay = line.WhoSay;
        dialog.Text = line.DialogText;
    }
}

void StoryStep::Write(TutorialStepData& data) const
{
    ITutorialStep::Write(data);
    data.ButtonOrBarText = ButtonText;
    data.Dialogs = Lines();
}

std::vector<TutorialDialogData> StoryStep::Lines() const
{
    std::vector<TutorialDialogData> lines;
    for (const TutorialStoryDialog* dialog : GetNode().GetAllInChildren<TutorialStoryDialog>())
        lines.push_back({dialog->WhoSay, dialog->Text});
    return lines;
}

void StoryStep::ActivateStep()
{
    HideBar();
    JustShowObjects();
    // Without lines the spawner would show a bare stage with only its button, so an empty story
    // finishes at once.
    if (Lines().empty())
        FinishStep();
    else
        TutorialManager::Instance().StorySpawner->SpawnDialogs(Lines(), Guard([this] { FinishStep(); }), ButtonText);
}

void StoryStep::FinishStepWithoutFireNext()
{
    // `Dismiss` drops the finishing callback, so no report and no next step follow.
    TutorialManager::Instance().StorySpawner->Dismiss();
}

} // namespace vantor
