#pragma once

#include "core/numbers/BigNumberModel.h"
#include "shop/EDailyRewardType.h"

namespace vantor {

/// A reward of the calendar or of an offer, with its amount worked out.
struct FixedReward {
    EDailyRewardType RewardType = EDailyRewardType::None;
    BigNumberModel RewardAmount;

    /// Cash is written as a percentage of what the player holds, but is never less than `minimalCash`. Fame is a
    /// percentage of what the next city takes.
    static FixedReward Derive(EDailyRewardType type, const std::string& amountRaw, const BigNumberModel& minimalCash);

    /// The amount, with its unit where it is hours.
    std::string ToString() const;
    /// The icons fly from this place in the world.
    void Claim(Vec2 from = {}) const;
};

} // namespace vantor
