#pragma once

#include "engine/reactive/Event.h"
#include "engine/render/Sprite.h"
#include "shop/daily/DailyRewardsManager.h"

namespace vantor {

class Image;
class Text;

/// The card of one day.
class SingleDailyRewardPresenter final : public Component {
public:
    /// Raised when the card is tapped while its day can be taken.
    Event<> ClaimRequested;

    /// A card of the fast-forward only shows what is still to come.
    void Bind(int day, bool forFastForward);
    EDailyRewardStatus RewardStatus() const { return DailyRewardsManager::Instance().CurrentRewardStatus(idx); }

    void Expose(Bindings& bindings) override;

private:
    void OnStatus(EDailyRewardStatus status);
    void ShowLook(EDailyRewardStatus status);
    Routine Animate(float delay, std::string clip, EDailyRewardStatus status);

    Ref<Image> bgImageComponent;
    Sprite imageForAvailable, imageForNotAvailableYet;
    Ref<Text> dayLabel;
    Ref<Image> rewardIcon;
    Ref<Node> underRewardLight;
    Ref<Text> tmAmount;
    Color amountOriginalColor, amountAvailableColor;
    Ref<Node> taken;
    float alphaWhenTaken = 1;
    Ref<Node> particlesWhenActive;

    int idx = 0;
    EDailyRewardStatus lastStatus = EDailyRewardStatus::NotAvailableYet;
};

} // namespace vantor
