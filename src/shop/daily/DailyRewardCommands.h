#pragma once

#include "model/commands/CommandBase.h"

namespace vantor {

/// Takes the day that is unlocked.
class ClaimDailyRewardCommand final : public CommandBase {
public:
    ClaimDailyRewardCommand() : CommandBase(CommandRequirement::ForClaimDailyReward()) {}

    /// Where in the world the reward's icons start.
    void SetClaimPosition(Vec2 place) { position = place; }

private:
    void _Execute() override;

    Vec2 position;
};

/// Completes the calendar: every day that is left, and then the super reward.
class FastForwardClaimDailyRewardsCommand final : public CommandBase {
public:
    FastForwardClaimDailyRewardsCommand() : CommandBase(CommandRequirement::ForFastForwardDailyClaimReward()) {}

private:
    void _Execute() override;
};

/// Sends one of the calendar's events that carry just these two numbers.
void ReportDailyReward(std::string_view eventName, int day, int pickUpTimes);

} // namespace vantor
