/*
 * Fetches the save record kept under the current identity and turns it into a model. Read raises
 * readsUnderWay before it asks the database, and both endings lower it before they call back, so a
 * callback already finds IsReading without its own read. Decode sorts the answers into a model,
 * null or a failure.
 */
#include "model/saves/CloudSave.h"

#include "model/LocalModel.h"
#include "model/cloud/Connector.h"
#include "model/saves/SaveFile.h"
#include "model/saves/SaveFormat.h"
#include "platform/storage/DataFolder.h"

namespace vantor {
namespace {

/// Throws `CloudError` when the record must not be overwritten.
std::unique_ptr<LocalModel> Decode(const Json& record)
{
    try {
        return record.IsNull() ? nullptr : SaveFormat::FromRecord(record);
    } catch (const NewerSaveFormat& error) {
        // This handler has to stay ahead of the general one: NewerSaveFormat is a std::exception
        // too, and would otherwise end as null.
        throw CloudError(error.what());
    } catch (const std::exception& error) {
        const std::string kept = SaveFile::FreeName("cloud-record.kept");
        if (!DataFolder::Write(kept, record.Dump()))
            throw CloudError("The unusable cloud record cannot be copied", error.what());
        Log::Error("The cloud record cannot be used, and is kept as {}: {}", kept, error.what());
        return nullptr;
    }
}

} // namespace

void CloudSave::Read(OnRecord onRecord, AWSConnector::OnFailureCallback onFailure)
{
    const std::string identity = Connector::CurrentID();
    const auto fail = [=, this](const CloudError& error) {
        --readsUnderWay;
        onFailure(error);
    };
    const auto decode = [=, this](const Json& item) {
        // The identity was copied when the read began, so a switch of player during the wait shows
        // up here.
        if (identity != Connector::CurrentID())
            return fail(CloudError("The identity has changed meanwhile"));
        std::unique_ptr<LocalModel> record;
        try {
            record = Decode(item);
        } catch (const CloudError& error) {
            return fail(error);
        }
        --readsUnderWay;
        onRecord(std::move(record));
    };
    ++readsUnderWay;
    Connector::I()->DB().LoadItem(SaveFormat::TableName, {identity}, Guard(decode), Guard(fail));
}

} // namespace vantor
