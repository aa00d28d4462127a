#pragma once

#include "core/startup/DataProviderManagerBase.h"
#include "model/LocalModel.h"
#include "model/ModelCheats.h"

namespace vantor {

class CloudSave;
class SaveFile;

/// Owns the player's model: loads it at start-up, and keeps the save file and the cloud record up to date.
/// No progress is lost unless the player chooses so; docs/saves.md has the rules.
class ModelManager final : public DataProviderManagerBase, public ModelCheats, public SceneInstance<ModelManager> {
public:
    /// Whether the last exchange with the cloud got through, which is how the game knows that it is online.
    Property<bool> LastRemoteSaveSucceed;
    /// Raised while it is being settled whose progress the cloud record shall hold.
    bool BlockRemoteSave = false;

    ModelManager();
    ~ModelManager() override;

    bool HasModel() const { return model != nullptr; }
    /// Throws until the model is loaded.
    IModel& Model() const;

    /// Stamps the model, and queues the file and the cloud record.
    void SaveLocal();
    /// On pausing and quitting, and before anything that changes the rules of income.
    void SnapshotAllPlots();

    /// Trades fame for platinum cards and takes back cash and upgrades. Only a change of city writes the two cities.
    void ResetMap(bool changeMap, EMap& source, EMap& target);
    /// Moves the player to the next city, with empty plots and no fame.
    void ChangeMapAsset(EMap& source, EMap& target);
    void ChangeMapAsset();
    void ResetBuildingsOnMap();
    void SetCollectedCashForAllBuidlings(const std::string& cash);

    /// After a change of identity: asks the player when the new one has a record.
    void CheckRemoteVersion();
    /// The two answers.
    void SelectLocal();
    void SelectRemote();
    void OnSynchronizeButtonClick();

    /// Deletes the file, or the record and the file, and reloads the scene.
    void ResetProgress();
    void ResetRemoteProgress();

    using DataProviderManagerBase::Init;
    void Init(std::function<void()> onInit, bool retry, const std::vector<std::any>& parameters) override;
    std::any GetData() override { return model.get(); }
    void Expose(Bindings& bindings) override;

private:
    using Callback = std::function<void()>;
    using LoadedModel = std::unique_ptr<LocalModel>;

    void Start() override;
    void OnPause() override { BankAndSave(); }
    void OnQuit() override { BankAndSave(); }

    void ChooseModel(LoadedModel record, const Callback& onInit);
    void Adopt(LoadedModel loaded);
    void Finish(const Callback& onInit);
    void BankAndSave();
    void ReloadScene(Callback before = {});

    bool HasCloud() const;
    bool MayWriteRecord() const;
    void SaveToDynamoDB();
    void RetryRead();
    bool BelongsToAnotherGame(const LocalModel& record) const;
    void AllowCloudWrites();
    void SetSettling(bool settling);
    void RaiseQuestion(const LocalModel& record);
    void AskWhenFree();
    void TakeRecord(LoadedModel record);

    bool useAWS = true;
    LoadedModel model;
    std::unique_ptr<SaveFile> file;
    std::unique_ptr<CloudSave> cloud;

    /// The model's stamp when it was loaded.
    DateTime loadedStamp;
    /// The identity whose record has been read in this run and may be replaced.
    std::string settledIdentity;
    /// The stamp of the record about which the player has yet to answer.
    std::optional<DateTime> disputedStamp;
    /// Until the scene reloads, a save would bring the old model back.
    bool savesSuspended = false;
};

/// The player.
IModel& CurrentModel();

} // namespace vantor
