/*
 * Forwards reads and deletions of support gifts to the shared cloud client, so a Connector has to
 * exist before any call.
 */
#include "model/cloud/GiftsDynamoConnector.h"

#include "engine/scene/Bindings.h"
#include "model/cloud/Connector.h"

namespace vantor {

VANTOR_COMPONENT(GiftsDynamoConnector);

void GiftsDynamoConnector::GetSupportGifts(const std::string& saveID,
                                           std::function<void(const std::vector<GiftsModel>&)> onSuccess,
                                           OnFailure onFailure)
{
    Connector::I()->DB().Query<GiftsModel>(saveID, std::move(onSuccess), std::move(onFailure));
}

void GiftsDynamoConnector::DeleteOneSupportGift(const GiftsModel& gift, std::function<void()> onSuccess,
                                                OnFailure onFailure)
{
    Connector::I()->DB().Delete(gift, std::move(onSuccess), std::move(onFailure));
}

void GiftsDynamoConnector::DeleteSupportGifts(const std::vector<GiftsModel>& giftList, std::function<void()> onSuccess,
                                              OnFailure onFailure)
{
    // The copies of the lambda share one counter. Three gifts take it from 3 to 0, and the third
    // deletion reports success; a failed deletion does not count down, so success then stays out.
    const auto countDown = [onSuccess, left = std::make_shared<std::size_t>(giftList.size())] {
        if (--*left == 0 && onSuccess)
            onSuccess();
    };
    for (const GiftsModel& gift : giftList)
        DeleteOneSupportGift(gift, countDown, onFailure);
}

} // namespace vantor
