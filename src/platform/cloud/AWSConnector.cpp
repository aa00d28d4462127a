/*
 * Runs table operations on a background worker and brings their results back to the main thread.
 * The public methods wrap an operation as a piece of work and hand it to Start, which records a
 * Call and queues the work with AWSSynchronizer. The worker posts the ending through Dispatcher,
 * while ExpireLateCalls fails calls that are past their deadline. Whichever ending comes first
 * sets the flag in the Call, and the other then does nothing.
 */
#include "platform/cloud/AWSConnector.h"

#include "engine/base/Dispatcher.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "platform/cloud/AWSSynchronizer.h"
#include "platform/cloud/DynamoTables.h"
#include "platform/cloud/EmbeddedTables.h"
#include "platform/services/LocalService.h"
#include "platform/storage/DataFolder.h"

#include <atomic>

namespace vantor {
namespace {

const LocalService service("cloud");

AWSConnector::OnItems WithoutItems(AWSConnector::OnSuccessCallback onSuccess)
{
    // An empty callback has to stay empty, because a lambda around it would pass the check in
    // Succeed and then call nothing.
    return onSuccess ? [onSuccess](const Json&) { onSuccess(); } : AWSConnector::OnItems();
}

} // namespace

/// The first ending holds. The worker reads `ended` alone.
struct AWSConnector::Call {
    OnItems onSuccess;
    OnFailureCallback onFailure;
    // The clock starts when the call is created, so time spent waiting in the queue counts towards
    // the limit.
    double deadline = Time::UnscaledElapsed + TimeLimitSeconds;
    std::atomic<bool> ended = false;

    void Succeed(const Json& items)
    {
        // The exchange marks the call as ended even when there is no callback, which lets
        // ExpireLateCalls drop it.
        if (!ended.exchange(true) && onSuccess)
            onSuccess(items);
    }

    void Fail(const CloudError& error)
    {
        if (!ended.exchange(true) && onFailure)
            onFailure(error);
    }

    /// Does the work, and gives the ending for the main thread to run.
    static std::function<void()> Perform(const std::shared_ptr<Call>& call, const std::function<Json()>& work)
    {
        try {
            // The work runs right here, while the arguments are evaluated; just the callback is
            // put off. The bound shared pointer keeps the call alive until then.
            return std::bind(&Call::Succeed, call, work());
        } catch (const CloudError& error) {
            return std::bind(&Call::Fail, call, error);
        } catch (const std::exception& error) {
            // Other exceptions are turned into a CloudError, so onFailure deals with one type.
            return std::bind(&Call::Fail, call, CloudError(error.what()));
        }
    }
};

// Whatever is not "dynamodb" counts as embedded, including a misspelt name, which is also logged.
AWSConnector::AWSConnector(const AWSSettings& settings) : isEmbedded(settings.backend != "dynamodb")
{
    if (!isEmbedded) {
        tables = std::make_shared<DynamoTables>(settings);
        return;
    }
    if (settings.backend != "embedded")
        Log::Error("There is no cloud backend \"{}\"; the embedded one is used", settings.backend);
    tables = std::make_shared<EmbeddedTables>(DataFolder::PathOf("cloud.db"));
    // Seeding is queued in the constructor, ahead of the calls made through this connector. The
    // copied pointer keeps the tables alive for it.
    AWSSynchronizer::Add([tables = tables] { tables->SeedShipped(); });
}

void AWSConnector::LoadItem(std::string_view table, CloudKey key, OnItems onSuccess, OnFailureCallback onFailure)
{
    // A missing item is a success with a null Json, not a failure.
    const auto get = [key](ICloudTables& cloud, const CloudTable& in) { return cloud.Get(in, key).value_or(Json()); };
    Start("Get", table, get, std::move(onSuccess), std::move(onFailure));
}

void AWSConnector::SaveItem(std::string_view table, Json item, OnSuccessCallback onSuccess, OnFailureCallback onFailure)
{
    // Members that are null are left out of the stored item.
    std::erase_if(item.Members(), [](const Json::Member& member) { return member.second.IsNull(); });
    // The lambda is not const, so that it and the item in it can be moved into Start rather than
    // copied.
    auto put = [item = std::move(item)](ICloudTables& cloud, const CloudTable& in) {
        cloud.Put(in, item);
        return Json();
    };
    Start("Put", table, std::move(put), WithoutItems(std::move(onSuccess)), std::move(onFailure));
}

void AWSConnector::DeleteItem(std::string_view table, Json item, OnSuccessCallback onSuccess,
                              OnFailureCallback onFailure)
{
    const auto remove = [item](ICloudTables& cloud, const CloudTable& in) {
        // The caller may pass a whole item, as the table picks the key out of it.
        cloud.Delete(in, in.KeyOf(item));
        return Json();
    };
    Start("Delete", table, remove, WithoutItems(std::move(onSuccess)), std::move(onFailure));
}

void AWSConnector::QueryItems(std::string_view table, std::string hashKey, OnItems onSuccess,
                              OnFailureCallback onFailure)
{
    const auto query = [=](ICloudTables& cloud, const CloudTable& in) { return Json::Array(cloud.Query(in, hashKey)); };
    Start("Query", table, query, std::move(onSuccess), std::move(onFailure));
}

void AWSConnector::GetDataByRequest(std::string_view table, std::vector<std::string> projection, OnItems onSuccess,
                                    OnFailureCallback onFailure)
{
    const auto scan = [=](ICloudTables& cloud, const CloudTable& in) {
        return Json::Array(cloud.Scan(in, projection));
    };
    Start("Scan", table, scan, std::move(onSuccess), std::move(onFailure));
}

void AWSConnector::Start(std::string_view name, std::string_view tableName, Work work, OnItems onSuccess,
                         OnFailureCallback onFailure)
{
    // The worker gets this table by reference, so it must outlive the queued work.
    const CloudTable& table = CloudTable::Named(tableName);
    const auto call = calls.emplace_back(new Call{std::move(onSuccess), std::move(onFailure)});
    if (isEmbedded) {
        const Json details = Json::Object({{"table", table.name}});
        // In a mode other than Work the operation is never queued: the service's answer ends the
        // call as a failure, and the tables stay untouched.
        if (service.Mode() != EServiceMode::Work)
            return service.Ask(name, details, [call](auto) { call->Fail(CloudError("The cloud is unavailable")); });
        service.Note(name, details);
    }
    AWSSynchronizer::Add([call, &table, tables = tables, work = std::move(work)] {
        // A call that expired in the queue is skipped, so a save already reported as failed is not
        // written afterwards. One that expires during the work may still have changed the table.
        if (!call->ended)
            Dispatcher::Post(Call::Perform(call, [&] { return work(*tables, table); }));
    });
}

// A callback may start further calls.
void AWSConnector::ExpireLateCalls()
{
    // Ended calls leave the list here, so one that expires below is removed on the next pass.
    std::erase_if(calls, [](const auto& call) { return call->ended.load(); });
    // The loop goes over a copy, because a call started by a callback is appended to the list and
    // could invalidate its iterators. An exception from one callback is logged and does not keep
    // the others from expiring.
    for (const auto& call : std::vector(calls))
        if (Time::UnscaledElapsed > call->deadline)
            LogExceptions([&] { call->Fail(CloudError("The cloud did not answer in time")); });
}

} // namespace vantor
