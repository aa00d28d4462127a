#pragma once

#include "engine/base/Enum.h"
#include "engine/serial/Record.h"

namespace vantor {

VANTOR_ENUM(EGiftType, EventGift, CompensationGift);

/// A gift from the support team, which the game pays out and then deletes.
struct GiftsModel {
    static constexpr std::string_view TableName = "SupportGifts";

    std::string UserID;
    std::string TransactionID;
    EGiftType GiftType = EGiftType::EventGift;
    std::string LootTableName;
    VANTOR_FIELDS(UserID, TransactionID, GiftType, LootTableName)

    bool operator==(const GiftsModel&) const = default;
    bool Equals(const GiftsModel& other) const { return *this == other; }
    bool EqualsDisregardTransactionID(const GiftsModel& other) const
    {
        return UserID == other.UserID && GiftType == other.GiftType && LootTableName == other.LootTableName;
    }
};

} // namespace vantor
