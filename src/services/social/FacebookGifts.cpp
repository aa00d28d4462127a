/*
 * Works through a queue of visits: load the first errand's record, let its visitor change it, save
 * if needed, then take the next. The paths out of a load or save end in Finish, which keeps the
 * queue moving. The errand in progress stays at the front until then, since the callbacks read it
 * there.
 */
#include "services/social/FacebookGifts.h"

#include "model/cloud/Connector.h"

#include <algorithm>

namespace vantor {

void GiftPost::Visit(std::string recipient, std::function<void(Record&)> visit, std::function<void()> onFailure)
{
    errands.push_back({std::move(recipient), std::move(visit), std::move(onFailure)});
    // A size of one means the queue was idle. Otherwise a visit is under way, and Finish will
    // reach this errand.
    if (errands.size() == 1)
        RunFirst();
}

void GiftPost::Deliver(const std::string& sender, const std::string& recipient, std::function<void()> onArrival)
{
    Visit(recipient, [=](Record& record) {
        if (onArrival)
            onArrival();
        // A player without a record gets one here, and OnLoaded saves it because nothing was
        // stored.
        if (!record)
            record = FacebookGifts{recipient};
        if (std::ranges::count(record->GiftsSendToMe, sender) == 0)
            record->GiftsSendToMe.push_back(sender);
    });
}

void GiftPost::RunFirst()
{
    const auto onFailure = [this](const CloudError& error) {
        Log::Error("Load gifts failed: {}", error.what());
        if (errands.front().onFailure)
            errands.front().onFailure();
        Finish();
    };
    Connector::I()->DB().Load<FacebookGifts>(
        errands.front().recipient, Guard([this](const Record& stored) { OnLoaded(stored); }), Guard(onFailure));
}

void GiftPost::OnLoaded(const Record& stored)
{
    Record record = stored;
    errands.front().visit(record);
    // Only the sender lists are compared: a list of A left as it was is not written, A grown to A
    // and B is.
    if (!record || (stored && stored->GiftsSendToMe == record->GiftsSendToMe))
        return Finish();
    const auto onSuccess = [this] {
        Log::Info("FacebookGifts save[success]");
        Finish();
    };
    const auto onFailure = [this](const CloudError& error) {
        Log::Warning("FacebookGifts save[fail]: {}", error.what());
        Finish();
    };
    Connector::I()->DB().Save(*record, Guard(onSuccess), Guard(onFailure));
}

void GiftPost::Finish()
{
    errands.pop_front();
    if (!errands.empty())
        RunFirst();
}

} // namespace vantor
