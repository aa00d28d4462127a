/*
 * Owns the current model from loading to saving. Init reads the cloud record if there is a cloud,
 * ChooseModel picks between it and the local file, Adopt installs the winner or a new player, and
 * Finish announces that the manager is ready. From then on SaveLocal stamps and writes the file,
 * and the record too when that is allowed. The resets suspend saving before they delete anything,
 * then reload the scene.
 */
#include "model/ModelManager.h"

#include "core/startup/Service.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Bindings.h"
#include "model/cloud/Connector.h"
#include "model/perks/PerkConfig.h"
#include "model/saves/CloudSave.h"
#include "model/saves/SaveFile.h"
#include "model/saves/SaveFormat.h"

namespace vantor {
namespace {

constexpr float AutosaveSeconds = 20;
constexpr float QuestionSeconds = 0.5f;
constexpr float ReloadDelay = 0.2f;

} // namespace

VANTOR_COMPONENT(ModelManager);

IModel& CurrentModel()
{
    return ModelManager::Instance().Model();
}

ModelManager::ModelManager() : file(std::make_unique<SaveFile>()), cloud(std::make_unique<CloudSave>()) {}

// Defined here, where SaveFile and CloudSave are complete types, which unique_ptr needs in order
// to delete them.
ModelManager::~ModelManager() = default;

void ModelManager::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(useAWS);
    EXPOSE_METHODS(ResetProgress, ResetRemoteProgress);
}

IModel& ModelManager::Model() const
{
    if (!model)
        ThrowMissingObject(typeid(IModel));
    return *model;
}

void ModelManager::Start()
{
    // The timer may run before Init is done, since SaveLocal returns at once while there is no
    // model.
    InvokeRepeating(AutosaveSeconds, AutosaveSeconds, [this] { SaveLocal(); });
    InvokeRepeating(QuestionSeconds, QuestionSeconds, [this] { AskWhenFree(); });
}

void ModelManager::Init(Callback onInit, bool, const std::vector<std::any>&)
{
    Log::Info("Connector (cognito) finished?{}", Connector::CurrentID().empty() ? "False" : "True");
    // Shared by a game without a cloud and a failed read, so the player can go on from the file
    // either way. This path does not call AllowCloudWrites.
    const auto loadLocalModel = [this, onInit] {
        Adopt(file->Load());
        Finish(onInit);
    };
    if (!HasCloud())
        return loadLocalModel();
    cloud->Read([this, onInit](LoadedModel record) { ChooseModel(std::move(record), onInit); },
                [loadLocalModel](const CloudError& error) {
                    Log::Error("ModelManager load[fail]: {} {}", error.what(), error.Inner);
                    loadLocalModel();
                });
}

// The later stamp wins and equal ones choose the cloud, unless the file is another identity's.
void ModelManager::ChooseModel(LoadedModel record, const Callback& onInit)
{
    LoadedModel local = file->Load();
    // Noted now, because Adopt may take the record away and leave the pointer empty.
    const bool hasRecord = record != nullptr;
    const auto fileHolds = [&] {
        const DateTime fileStamp = local->LastSaveTime.Value(), recordStamp = record->LastSaveTime.Value();
        // With one identity, a file of 10:05 beats a record of 10:00. With two identities the file
        // also wins at 09:00, and only equal stamps give way to the record.
        return local->ID == record->ID ? fileStamp > recordStamp : fileStamp != recordStamp;
    };
    // Without a record the file is used even if it is missing too; Adopt then makes a new player.
    // The order of the tests keeps fileHolds from reading a null model.
    const bool useFile = !record || (local && fileHolds());
    Adopt(std::move(useFile ? local : record));

    if (hasRecord)
        Log::Warning("ModelManager ({}) load[success]", useFile ? "local" : "cognito");
    // The record is still held here only if the file was chosen.
    if (record && BelongsToAnotherGame(*record))
        RaiseQuestion(*record);
    else
        AllowCloudWrites();
    Finish(onInit);
    if (!hasRecord) {
        Log::Info("ModelManager create new model.");
        SaveToDynamoDB();
    }
    LastRemoteSaveSucceed.Set(true);
}

void ModelManager::Adopt(LoadedModel loaded)
{
    model = loaded ? std::move(loaded) : LocalModel::NewPlayer();
    loadedStamp = model->LastSaveTime.Value();
    // A failure in publishing the perks is logged and does not stop the load.
    LogExceptions([this] { PerkConfig::Publish(model->ActivePerks); });
}

void ModelManager::Finish(const Callback& onInit)
{
    // State and service are set before the callback, which may already rely on this manager.
    initializationState.Set(EManagerInitState::Initialized);
    Service<ModelManager>::SetImplementation(*this, true);
    if (onInit)
        onInit();
}

// Stamps only ever rise, so that a clock that is set back cannot make an older save win.
void ModelManager::SaveLocal()
{
    if (!model || savesSuspended)
        return;
    // If the last stamp is 100 and the clock says 90, the new stamp is 101.
    model->LastSaveTime.Set(std::max(TimeManager::GetNow(), model->LastSaveTime.Value() + TimeSpan{1}));
    file->Write(*model);
    if (MayWriteRecord())
        SaveToDynamoDB();
    else
        RetryRead();
}

void ModelManager::BankAndSave()
{
    if (!model)
        return;
    // A snapshot that fails is logged, and the save still takes place.
    LogExceptions([this] { SnapshotAllPlots(); });
    SaveLocal();
}

void ModelManager::SnapshotAllPlots()
{
    const DateTime now = TimeManager::GetNow();
    for (int plotID = 0; plotID < CurrentConfig().PlotCount(); ++plotID)
        if (Model().GetOrCreateMapPlotData(plotID).HasBuilding())
            Model().GetOrCreateBuildingProgressData(plotID).Snapshot(now, 1, false);
}

void ModelManager::SetCollectedCashForAllBuidlings(const std::string& cash)
{
    // Parsed before the loop, so that a bad text throws before any plot has changed.
    const BigNumberModel amount = AmountOf(cash);
    for (auto& [plotID, plot] : Model().PlotDatas) {
        if (!plot.HasBuilding())
            continue;
        plot.SetCashCollected(amount);
        // The cash turned into fame is a part of the collected cash, so it starts again with the
        // new amount.
        plot.ResetCashSpentOnFame();
    }
}

void ModelManager::ResetProgress()
{
    ReloadScene([this] { file->Remove(); });
}

void ModelManager::ResetRemoteProgress()
{
    // Set before the request, as an autosave during the wait could write the record again.
    savesSuspended = true;
    const auto reset = Guard([this] { ResetProgress(); });
    // Success and failure lead to the same callback, so the local reset follows in both cases.
    Connector::I()->DB().DeleteItem(SaveFormat::TableName, Json::Object({{"ID", Model().ID}}), reset, reset);
}

void ModelManager::ReloadScene(Callback before)
{
    // Otherwise an autosave within the delay could write back the file that is about to be
    // removed.
    savesSuspended = true;
    Invoke(ReloadDelay, [before] {
        if (before)
            before();
        Scene::Current().Reload();
    });
}

} // namespace vantor
