/*
 * Builds tutorial steps as child nodes from a document, and writes standing steps back into one.
 * OnCreate may first build steps from a scene resource, and Load then asks the cloud for a
 * document to replace them. Success and failure both end in StartManager, so the tutorial goes on
 * with whichever steps stand. The order of the children is the order of the steps, and the manager
 * relies on it to know what comes before the saved step.
 */
#include "tutorial/document/TutorialLoader.h"

#include "engine/base/Log.h"
#include "engine/scene/Bindings.h"
#include "engine/serial/Resources.h"
#include "model/cloud/Connector.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/requirements/TutorialRequirements.h"
#include "tutorial/steps/StoryStep.h"

#include <set>

namespace vantor {

VANTOR_COMPONENT(TutorialLoader);

void TutorialLoader::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(TutorialID, sceneDocument, tutorialStepPrefab, tutorialPopupStepPrefab, tutorialExpandPopupStepPrefab,
                  tutorialShowVIPPopupStepPrefab, tutorialChangeMapAssetStepPrefab, tutorialAddFameStepPrefab);
}

void TutorialLoader::OnCreate()
{
    // This builds the steps without starting the manager, which waits for the answer to Load.
    if (!sceneDocument.empty())
        Build(FromJson<TutorialRaw>(Resources::ReadJson(sceneDocument), {.strict = true}));
}

void TutorialLoader::Load(std::string tutorialID)
{
    TutorialID = std::move(tutorialID);
    Load();
}

void TutorialLoader::Load()
{
    Connector::I()->DB().Load<TutorialRaw>(
        TutorialID, Guard([this](const std::optional<TutorialRaw>& document) { OnLoaded(document); }),
        Guard([this](const CloudError& error) { OnFailed(error.what()); }));
}

void TutorialLoader::OnLoaded(const std::optional<TutorialRaw>& document)
{
    if (!document)
        return OnFailed("there is no document " + TutorialID);
    // The whole document is checked before anything is removed. If the second of three steps is
    // incomplete, none is used and the standing steps stay untouched.
    for (const TutorialStepData& step : document->Steps)
        if (!step.IsComplete())
            return OnFailed("the step " + step.StepName + " lacks a record");
    Log::Info("Tutorial {} load[success] ", TutorialID);
    // The old steps go before the new ones are added, or both sets would stand under the node.
    ClearManager();
    Build(*document);
    StartManager();
}

void TutorialLoader::OnFailed(std::string_view reason)
{
    Log::Error("Load tutorial failed: {}", reason);
    // The manager has to start here too, or a failed load would leave the player without any
    // tutorial.
    StartManager();
}

void TutorialLoader::StartManager()
{
    auto& manager = GetNode().Require<TutorialManager>();
    // Set first, because from now on the manager may also start the routine when the curtain
    // falls. The routine started here gives up if the curtain is still shown.
    manager.loaded = true;
    manager.StartRoutine(manager.WaitAndStartTut());
}

void TutorialLoader::ClearManager()
{
    GetNode().DestroyChildren();
}

void TutorialLoader::Build(const TutorialRaw& document)
{
    for (const TutorialStepData& data : document.Steps) {
        ITutorialStep& step = AddStep(data.Type);
        step.GetNode().name = data.StepName;
        step.Read(data);
    }
}

ITutorialStep& TutorialLoader::AddStep(ETutorialType type)
{
    const auto copy = [this](const Prefab& prefab) -> ITutorialStep& {
        return prefab.Instantiate<ITutorialStep>(GetNode());
    };
    switch (type) {
    // A story step is made in code, while the other kinds are copies of prefabs.
    case ETutorialType::Story: return GetNode().AddChild("Story").Add<StoryStep>();
    case ETutorialType::Popup: return copy(tutorialPopupStepPrefab);
    case ETutorialType::ExpandPopup: return copy(tutorialExpandPopupStepPrefab);
    case ETutorialType::NewVipPopup: return copy(tutorialShowVIPPopupStepPrefab);
    case ETutorialType::ChangeMapAsset: return copy(tutorialChangeMapAssetStepPrefab);
    case ETutorialType::AddFamePoints: return copy(tutorialAddFameStepPrefab);
    // Each kind without a case of its own becomes the plain step.
    default: return copy(tutorialStepPrefab);
    }
}

TutorialRequirements* TutorialLoader::AddTutorialReqTo(Node& holder, const TutorialRequirementData& data)
{
    std::unique_ptr<TutorialRequirements> requirement = TutorialRequirements::OfKind(data.Type);
    if (!requirement)
        return nullptr;
    // The requirement is filled in before the holder takes ownership of it, so it is complete when
    // it is attached. The pointer returned does not own it.
    requirement->AnimateReq = data.IsAnimationReq;
    requirement->TutorialComponentID = data.ComponentIDToAnimation;
    requirement->SetParametersFromList(data.Parameters);
    return static_cast<TutorialRequirements*>(&holder.Attach(std::move(requirement)));
}

std::vector<ITutorialStep*> TutorialLoader::StandingSteps() const
{
    std::vector<ITutorialStep*> steps;
    // A child may still be listed after its destruction has begun. Skipping it keeps replaced
    // steps out of the new tutorial and out of a saved document.
    for (const auto& child : GetNode().Children())
        if (auto* step = child->Get<ITutorialStep>(); step && !child->IsBeingDestroyed())
            steps.push_back(step);
    return steps;
}

void TutorialLoader::Create()
{
    if (TutorialID.empty())
        return Log::Error("Insert TutorialID");
    TutorialRaw document{TutorialID, {}};
    std::set<std::string> names;
    for (const ITutorialStep* step : StandingSteps()) {
        // Nothing is saved when a name occurs twice, since the manager finds steps by name and
        // would use only the first. Two steps with empty names count as such a pair.
        if (!names.insert(step->GetStepName()).second)
            return Log::Error("Two tutorial steps are named {}", step->GetStepName());
        step->Write(document.Steps.emplace_back());
    }
    // The save is answered later, and its outcome is only logged.
    Connector::I()->DB().Save(
        document, [] { Log::Info("Tutorial save[success]"); },
        [](const CloudError& error) { Log::Error("Tutorial save[fail]: {}", error.what()); });
}

} // namespace vantor
