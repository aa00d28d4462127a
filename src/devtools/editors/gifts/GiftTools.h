#pragma once

#include "engine/reactive/Event.h"
#include "engine/reactive/Owner.h"
#include "model/cloud/GiftsModel.h"

namespace vantor {

class GiftTools {
public:
    static constexpr char UNASSIGNED_LOOT_TABLE[] = "Unassigned loot table";

    static GiftTools& Instance();

    Event<std::vector<GiftsModel>> GiftListLoaded;
    GiftsModel ChoosenGift;

    void CreateEmptyGift();
    /// Reads the gifts of all players. The answer is dropped if `asker` has gone by then.
    void ListServerGifts(Owner& asker);

    /// The seconds since 1970, with their fraction.
    static std::string GetNewTransactionId();
    static GiftsModel CloneGift(GiftsModel gift);
};

} // namespace vantor
