#pragma once

#include "core/startup/DataProviderManagerBase.h"
#include "model/LocalModel.h"

namespace vantor {

/// Owns the player's model: loads it at start-up, and keeps the save file and the cloud record up to date.
class ModelManager final : public DataProviderManagerBase, public SceneInstance<ModelManager> {
public:
    /// Whether the last cloud write got through, which is how the game knows that it is online.
    Property<bool> LastRemoteSaveSucceed{true};

    bool HasModel() const { return model != nullptr; }
    /// Throws until the model is loaded.
    IModel& Model() const;

    /// Before each save, and before anything that changes the rules of income.
    void SnapshotAllPlots();

    using DataProviderManagerBase::Init;
    void Init(std::function<void()> onInit, bool retry, const std::vector<std::any>& parameters) override;
    std::any GetData() override { return model.get(); }

private:
    void OnPause() override { Save(); }
    void OnQuit() override { Save(); }

    void Save();

    std::unique_ptr<LocalModel> model;
};

/// The player.
IModel& CurrentModel();

} // namespace vantor
