#pragma once

#include "core/numbers/BigNumberModel.h"
#include "engine/render/Sprite.h"

namespace vantor {

class LocalModel;

/// What the player has made of a city, taken just before leaving it.
struct ResetMapData {
    static ResetMapData Of(const LocalModel& model, Sprite screenshot = {});

    int ExperianceLevel = 0;
    BigNumberModel Fame;
    BigNumberModel SoftCurrency;
    /// What the reset pays.
    BigNumberModel PlatinumCards;
    /// The VIPs signed, and all that there are.
    std::pair<int, int> VipsCounts;
    int PartyTimeCounter = 0;
    /// The number of this reset.
    int ResetMapCounter = 0;
    Sprite Screenshot;
};

} // namespace vantor
