/*
 * Copies the player's figures out of the live model into a plain record, which later changes to
 * the model no longer touch.
 */
#include "events/reset/ResetMapData.h"

#include "core/definition/IConfig.h"
#include "model/LocalModel.h"

#include <algorithm>

namespace vantor {

// The reset's number is the model's counter plus one: with 2 in the model, the record says 3.
ResetMapData ResetMapData::Of(const LocalModel& model, Sprite screenshot)
{
    const auto signedVips = std::ranges::count_if(model.UnlockedVips, &VIPData::Unlocked);
    return {
        .ExperianceLevel = model.ExperienceLevel.Value(),
        .Fame = model.Clients.Value(),
        .SoftCurrency = model.SoftCurrency.Value(),
        .PlatinumCards = CurrentConfig().GetPlatinumCardReward(model.Clients.Value()),
        .VipsCounts = {static_cast<int>(signedVips), static_cast<int>(model.UnlockedVips.size())},
        .PartyTimeCounter = model.PartyTimeCounterFromLastReset.Value(),
        .ResetMapCounter = model.ResetCounter.Value() + 1,
        .Screenshot = std::move(screenshot),
    };
}

} // namespace vantor
