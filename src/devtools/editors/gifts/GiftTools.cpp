/*
 * Makes and copies gifts for the gift editors and asks the cloud for the stored ones, whose answer
 * reaches listeners through GiftListLoaded.
 */
#include "devtools/editors/gifts/GiftTools.h"

#include "devtools/editors/definitions/ConfigTools.h"
#include "devtools/editors/frame/Validate.h"
#include "engine/base/Log.h"
#include "model/cloud/Connector.h"

namespace vantor {

GiftTools& GiftTools::Instance()
{
    static GiftTools tools;
    return tools;
}

void GiftTools::CreateEmptyGift()
{
    ChoosenGift = {NullText, GetNewTransactionId(), EGiftType::EventGift, UNASSIGNED_LOOT_TABLE};
}

void GiftTools::ListServerGifts(Owner& asker)
{
    const auto deliver = [this](const std::vector<GiftsModel>& gifts) { GiftListLoaded.Raise(gifts); };
    Connector::I()->DB().GetAll<GiftsModel>(asker.Guard(deliver), LogCloudError);
}

std::string GiftTools::GetNewTransactionId()
{
    return fmt::format("{}", (DeviceClock::UtcNow() - DateTime::UnixEpoch()).TotalSeconds());
}

GiftsModel GiftTools::CloneGift(GiftsModel gift)
{
    // The underscore is not allowed by Validate::UserID, so a clone stays invalid until a real
    // user is typed in.
    gift.UserID += "_CLONE";
    // The copy must not share the transaction of its source.
    gift.TransactionID = GetNewTransactionId();
    return gift;
}

} // namespace vantor
