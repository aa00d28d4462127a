// Whose progress the cloud record holds. A record is never written before it has been read, or found absent.

#include "map/MapModel.h"
#include "model/ModelManager.h"
#include "model/cloud/Connector.h"
#include "model/saves/CloudSave.h"
#include "model/saves/SaveFile.h"
#include "model/saves/SaveFormat.h"
#include "services/social/FacebookManager.h"
#include "shop/box/OpenBox.h"
#include "ui/UIBasicActions.h"
#include "ui/UIManager.h"

namespace vantor {
namespace {

/// Where a login leads once the save is settled.
void ShowFriends()
{
    if (UIBasicActions* hub = UIBasicActions::FindInstance())
        hub->ShowSocialPopup();
}

} // namespace

// An empty id counts as having no cloud, since a record belongs to an identity.
bool ModelManager::HasCloud() const
{
    return useAWS && !Connector::CurrentID().empty();
}

// settledIdentity is set in AllowCloudWrites, so a new identity fails the comparison until its own
// record has been dealt with, even before CheckRemoteVersion has cleared the old one.
bool ModelManager::MayWriteRecord() const
{
    return HasCloud() && !BlockRemoteSave && settledIdentity == Connector::CurrentID();
}

// Writes without asking, so the caller has to check MayWriteRecord and that a model is loaded.
// Either outcome ends up in LastRemoteSaveSucceed.
void ModelManager::SaveToDynamoDB()
{
    const auto onFailure = [this](const CloudError& error) {
        LastRemoteSaveSucceed.Set(false);
        Log::Warning("ModelManager save[fail]: {} {}", error.what(), error.Inner);
    };
    Connector::I()->DB().SaveItem(SaveFormat::TableName, SaveFormat::ToRecord(*model),
                                  Guard([this] { LastRemoteSaveSucceed.Set(true); }), Guard(onFailure));
}

void ModelManager::RetryRead()
{
    if (!HasCloud() || BlockRemoteSave || cloud->IsReading())
        return;
    const auto onRecord = [this](LoadedModel record) {
        LastRemoteSaveSucceed.Set(true);
        // The comparison is with the stamp at loading, since saving moves the model's own stamp
        // on. Loaded at 100 and saved at 120, a game still asks about a record of 110, which holds
        // progress that was not in the loaded save.
        if (record && (record->LastSaveTime.Value() > loadedStamp || BelongsToAnotherGame(*record)))
            return RaiseQuestion(*record);
        // Permission has to come first, because SaveLocal also queues the cloud record.
        AllowCloudWrites();
        SaveLocal();
    };
    cloud->Read(onRecord, [this](const CloudError& error) {
        LastRemoteSaveSucceed.Set(false);
        Log::Warning("ModelManager load[fail]: {} {}", error.what(), error.Inner);
    });
}

bool ModelManager::BelongsToAnotherGame(const LocalModel& record) const
{
    // Equal stamps mean the same save even where the ids differ, as they do once RaiseQuestion has
    // blanked the model's.
    return model->ID != record.ID && record.LastSaveTime.Value() != loadedStamp;
}

void ModelManager::AllowCloudWrites()
{
    model->ID = settledIdentity = Connector::CurrentID();
    SetSettling(false);
}

void ModelManager::SetSettling(bool settling)
{
    // Animations are touched only when the state changes. The pending question is dropped either
    // way, so a late answer to it does nothing.
    if (std::exchange(BlockRemoteSave, settling) != settling)
        OpenBox::DisableAnims = settling;
    disputedStamp.reset();
}

void ModelManager::CheckRemoteVersion()
{
    settledIdentity.clear();
    SetSettling(HasCloud());
    if (!HasCloud()) {
        Log::Info("Use AWS or cognito id is not set");
        return ShowFriends();
    }
    const auto onRecord = [this](LoadedModel record) {
        if (record)
            return RaiseQuestion(*record);
        Log::Info("RemoteModel is null");
        AllowCloudWrites();
    };
    cloud->Read(onRecord, [this](const CloudError& error) {
        Log::Error("{} InnerEx: {}", error.what(), error.Inner);
        // Lifting the block permits no write: settledIdentity is still empty, so MayWriteRecord
        // refuses until a later read gets an answer.
        SetSettling(false);
        ShowFriends();
    });
}

void ModelManager::RaiseQuestion(const LocalModel& record)
{
    Log::Info("Show Sync popup");
    BlockRemoteSave = true;
    // The stamp is enough: SelectLocal needs it to outrank the record, and SelectRemote reads the
    // record afresh.
    disputedStamp = record.LastSaveTime.Value();
    // A file that does not claim the identity makes the next start ask too, should the player quit first.
    if (model->ID == record.ID)
        model->ID.clear();
}

void ModelManager::AskWhenFree()
{
    const UIManager* ui = UIManager::FindInstance();
    if (!disputedStamp || !ui || ui->CourtainIsShow.Value() || ui->IsActiveAnyPopup.Value())
        return;
    // A party's clock would run on behind the question.
    if (!MapModel::Instance().IsPartyTime.Value())
        UIBasicActions::Instance().ShowSyncPopup(false);
}

void ModelManager::SelectLocal()
{
    if (!disputedStamp)
        return;
    // The choice must win at the next start, even if this write does not get through.
    model->LastSaveTime.Set(std::max(model->LastSaveTime.Value(), *disputedStamp));
    AllowCloudWrites();
    SaveLocal();
    ShowFriends();
}

void ModelManager::SelectRemote()
{
    // Taking the stamp out makes a second tap do nothing while the read is under way.
    // BlockRemoteSave stays raised at least until it ends.
    if (!std::exchange(disputedStamp, std::nullopt))
        return;
    cloud->Read([this](LoadedModel record) { record ? TakeRecord(std::move(record)) : AllowCloudWrites(); },
                [this](const CloudError&) { SetSettling(false); });
}

void ModelManager::TakeRecord(LoadedModel record)
{
    // The file has to be written before the reload, which loads the game from it. If the write
    // fails, the old model plays on and the question returns.
    if (!file->WriteAndWait(*record))
        return RaiseQuestion(*record);
    // The flag is static, so the reload would leave it set.
    OpenBox::DisableAnims = false;
    ReloadScene();
}

void ModelManager::OnSynchronizeButtonClick()
{
    if (!FacebookManager::Instance().IsLoggedIn.Value())
        return UIBasicActions::Instance().ShowFacebookLoginPopupPopup();
    SaveLocal();
    UIBasicActions::Instance().ShowSyncPopup(true);
}

} // namespace vantor
