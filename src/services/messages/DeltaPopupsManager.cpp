/*
 * Requests image messages at start and then at a fixed interval, and queues those that come back.
 * The popup kinds put their messages in through ShowImageWhenNoPopup; Update passes them on to the
 * UI's own queue, first in, first out, once the game has released them.
 */
#include "services/messages/DeltaPopupsManager.h"

#include "engine/scene/Bindings.h"
#include "services/messages/DeltaBasePopup.h"
#include "services/messages/RemoteMessage.h"
#include "ui/UIManager.h"

namespace vantor {
namespace {

void SendRequests(const std::vector<Ref<DeltaBasePopup>>& kinds)
{
    for (const Ref<DeltaBasePopup>& kind : kinds)
        kind->SendRequestToDelta();
}

} // namespace

VANTOR_COMPONENT(DeltaPopupsManager);

void DeltaPopupsManager::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(requestOnStart, requestPeriodically);
}

// The analytics manager is a provider, and so has finished before this one starts.
void DeltaPopupsManager::Init(bool)
{
    // Nothing lowers the flag again, so one release holds for the life of this manager.
    Watch(UIManager::Instance().RemoteMessagesReleased, [this] { showPopups = true; });
    SendRequests(requestOnStart);
    InvokeRepeating(CHECK_INTERVAL, CHECK_INTERVAL, [this] { SendRequests(requestPeriodically); });
    initializationState.Set(EManagerInitState::Initialized);
}

void DeltaPopupsManager::ShowImageWhenNoPopup(std::shared_ptr<RemoteMessage> message)
{
    if (message)
        popupsInQueue.push_back(std::move(message));
}

void DeltaPopupsManager::Update()
{
    // Only the front is examined, and at most one message leaves per update. A picture still
    // loading therefore holds back the messages behind it, which keeps their order.
    if (showPopups && !popupsInQueue.empty() && popupsInQueue.front()->AreResourcesLoaded()) {
        UIBasicActions::Instance().AddDeltaImagePopupToQueue(popupsInQueue.front());
        popupsInQueue.pop_front();
    }
    // Updated even before the release, so that the UI can tell that messages are waiting.
    UIManager::Instance().RemoteMessagesWaiting = !popupsInQueue.empty();
}

} // namespace vantor
