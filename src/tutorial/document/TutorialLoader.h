#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "tutorial/document/TutorialRaw.h"

namespace vantor {

class ITutorialStep;
class TutorialRequirements;

/// Turns a tutorial document into steps under the manager's node, and back.
class TutorialLoader final : public Component {
public:
    std::string TutorialID;

    /// Replaces the steps with the cloud's. When those cannot be had, the ones that stand are used.
    void Load();
    void Load(std::string tutorialID);
    void ClearManager();
    /// For authors: saves the steps that stand as the cloud's document.
    void Create();
    /// In the document's order.
    std::vector<ITutorialStep*> StandingSteps() const;

    /// Null for a record of no known kind.
    static TutorialRequirements* AddTutorialReqTo(Node& holder, const TutorialRequirementData& data);

    void Expose(Bindings& bindings) override;

private:
    void OnCreate() override;

    void OnLoaded(const std::optional<TutorialRaw>& document);
    void OnFailed(std::string_view reason);
    void StartManager();
    void Build(const TutorialRaw& document);
    ITutorialStep& AddStep(ETutorialType type);

    /// The resource that gives the scene its own steps.
    std::string sceneDocument;
    Prefab tutorialStepPrefab;
    Prefab tutorialPopupStepPrefab;
    Prefab tutorialExpandPopupStepPrefab;
    Prefab tutorialShowVIPPopupStepPrefab;
    Prefab tutorialChangeMapAssetStepPrefab;
    Prefab tutorialAddFameStepPrefab;
};

} // namespace vantor
