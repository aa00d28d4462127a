#pragma once

#include "engine/serial/Record.h"
#include "shop/EDailyRewardType.h"

#include <string>
#include <vector>

namespace vantor {

struct SingleDailyRewardData {
    int index = 0;
    EDailyRewardType RewardTypeRaw{};
    std::string RewardAmountRaw;
    VANTOR_FIELDS(index, RewardTypeRaw, RewardAmountRaw)

    bool operator==(const SingleDailyRewardData&) const = default;
};

/// The calendar's last and best reward: levels of a building or, without a valid one, the alternative.
struct FFWDDailyDataRaw {
    int buildingTemplateID = 0;
    int buildingLevel = 0;
    int buildingBlueprints = 0;
    EDailyRewardType alternativeReward{};
    VANTOR_FIELDS(buildingTemplateID, buildingLevel, buildingBlueprints, alternativeReward)

    bool IsValidBuilding() const;
    bool operator==(const FFWDDailyDataRaw&) const = default;
};

struct DailyRewardsParameters {
    std::vector<SingleDailyRewardData> DailyRewards;
    std::vector<FFWDDailyDataRaw> FfwdDailyRewards;
    int HourOfDailyRotate = 0;
    std::string MinimalCashAmount;
    VANTOR_FIELDS(DailyRewards, FfwdDailyRewards, HourOfDailyRotate, MinimalCashAmount)
};

} // namespace vantor
