/*
 * Works out what a reward is worth to this player and pays it into the model. Derive fixes the
 * amount from the player's state at that moment, and ToString and Claim use the stored result, so
 * later changes to the player's cash do not alter it.
 */
#include "shop/loot/FixedReward.h"

#include "core/definition/IConfig.h"
#include "core/time/TranslatedTimeFormat.h"
#include "engine/base/Strings.h"
#include "map/flyouts/CollectedResourcesManager.h"
#include "model/ModelManager.h"
#include "ui/localization/Texts.h"

namespace vantor {

using enum EDailyRewardType;

FixedReward FixedReward::Derive(EDailyRewardType type, const std::string& amountRaw, const BigNumberModel& minimalCash)
{
    const IModel& model = CurrentModel();
    // Text that is not a number counts as 0 percent, which leaves cash at its minimum.
    const float percent = ParseFloat(amountRaw).value_or(0);
    if (type == SoftCurrency) {
        const BigNumberModel base = BigNumberModel::Max(model.SoftCurrency.Value(), minimalCash);
        // The minimum applies to both the base and the result. With a minimum of 500, holding
        // 10000 at 20 percent gives 2000, holding 1000 gives 500, and holding nothing at 200
        // percent gives 1000.
        return {type, BigNumberModel::Max(base * (percent * 0.01f), minimalCash)};
    }
    if (type == Fame)
        return {type,
                CurrentConfig().GetNextResetValue(model.ResetCounter.Value() + 1, model.AllPlatinumCards.Value()) *
                    (percent * 0.01)};
    return {type, BigNumberModel(amountRaw)};
}

std::string FixedReward::ToString() const
{
    return RewardAmount.ToString() +
           (RewardType == Time_In_Hours ? GetTextFromLockit(TranslatedTimeFormat::HOURS) : "");
}

void FixedReward::Claim(Vec2 from) const
{
    IModel& model = CurrentModel();
    const int count = RewardAmount.ToInt();
    const auto fly = [from](ECollectedResource kind, int icons) {
        CollectedResourcesManager::Instance().Collect(kind, std::to_string(icons), from);
    };

    if (RewardType == SoftCurrency) {
        model.SoftCurrency += RewardAmount;
        fly(ECollectedResource::SOFT_CURRENCY, count);
    } else if (RewardType == HardCurrency) {
        model.HardCurrency += count;
        fly(ECollectedResource::HARD_CURRENCY, count);
    } else if (RewardType == Fame) {
        model.Clients += RewardAmount;
        // Always five icons, whatever the amount.
        fly(ECollectedResource::FAME, 5);
    } else if (RewardType == Time_In_Hours) {
        model.FastForwardTime(count);
    } else if (RewardType >= VanityCase_Lv1 && RewardType <= VanityCase_Lv4) {
        // Relies on the four cases being consecutive in both enums: VanityCase_Lv3 is 2 above the
        // first, so it adds boxes of type 3 and flies the third icon.
        const int above = static_cast<int>(RewardType) - static_cast<int>(VanityCase_Lv1);
        model.IncreaseCountOfBoxes(1 + above, count);
        fly(static_cast<ECollectedResource>(static_cast<int>(ECollectedResource::VANITY_CASE_1) + above), count);
    }
}

} // namespace vantor
