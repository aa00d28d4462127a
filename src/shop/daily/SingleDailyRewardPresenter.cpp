/*
 * Draws the card of one day and keeps it in step with the calendar. Bind must come first, as it
 * sets the day that RewardStatus asks about, fills in the texts and starts the watches. A later
 * change of the calendar goes through OnStatus, which either animates or calls ShowLook directly.
 * Both paths end in ShowLook, and lastStatus tells them what the card shows or is about to show.
 */
#include "shop/daily/SingleDailyRewardPresenter.h"

#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "ui/controls/CommonSprite.h"
#include "ui/localization/Texts.h"

namespace vantor {

using enum EDailyRewardStatus;

VANTOR_COMPONENT(SingleDailyRewardPresenter);

void SingleDailyRewardPresenter::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(bgImageComponent, imageForAvailable, imageForNotAvailableYet, dayLabel, rewardIcon, underRewardLight,
                  tmAmount, amountOriginalColor, amountAvailableColor, taken, alphaWhenTaken, particlesWhenActive);
}

void SingleDailyRewardPresenter::Bind(int day, bool forFastForward)
{
    DailyRewardsManager& calendar = DailyRewardsManager::Instance();
    // idx is assigned here because RewardStatus reads it below. The amount worked out is also
    // remembered by the calendar, for RewardOf to return.
    const FixedReward reward = calendar.InitializeAt(idx = day);
    dayLabel->Set(GetFormattedTextFromLockit("DAILY_DAY", day + 1));
    tmAmount->Set(reward.ToString());
    rewardIcon->sprite = CommonSprite::For(reward.RewardType);
    ShowLook(forFastForward ? NotAvailableYet : RewardStatus());
    if (forFastForward)
        return;

    // A missed day takes the calendar back to its first day while one stays claimable.
    Watch(calendar.DaysChanged, [this] { OnStatus(RewardStatus()); });
    Watch(GetNode().Require<Button>().Clicked, [this] {
        // Asked at the moment of the tap, since the status may have changed since Bind.
        if (RewardStatus() == AvailableToTake)
            ClaimRequested.Raise();
    });
}

// When the whole calendar turns over, the cards follow in a wave from the last day to the first.
void SingleDailyRewardPresenter::OnStatus(EDailyRewardStatus status)
{
    // DaysChanged reaches every bound card, and one whose status stayed the same must not have its
    // running animation cut off.
    if (status == lastStatus)
        return;
    // An older animation would otherwise finish later and put back the look of a status that has
    // passed.
    StopAllRoutines();
    if (status == AlreadyTaken && lastStatus == AvailableToTake)
        StartRoutine(Animate(0, "take", status));
    else if (status == NotAvailableYet)
        StartRoutine(Animate(static_cast<float>(DailyRewardsManager::DaysInACalendar - idx) / 7, "refresh", status));
    else
        ShowLook(status);
    // Animate records the status only at its end, so it is noted here; otherwise another change
    // meanwhile would start the same animation again.
    lastStatus = status;
}

Routine SingleDailyRewardPresenter::Animate(float delay, std::string clip, EDailyRewardStatus status)
{
    auto& animator = GetNode().Require<Animator>();
    particlesWhenActive->SetActive(false);
    co_await Seconds(delay);
    animator.Play(clip);
    co_await Seconds(animator.Length(clip));
    ShowLook(status);
}

void SingleDailyRewardPresenter::ShowLook(EDailyRewardStatus status)
{
    const bool available = status == AvailableToTake;
    const bool gone = status == AlreadyTaken;
    lastStatus = status;
    taken->SetActive(gone);
    // A taken day shares the background of one not yet available, and differs by its mark, lost
    // colour and opacity.
    bgImageComponent->sprite = available ? imageForAvailable : imageForNotAvailableYet;
    bgImageComponent->desaturated = rewardIcon->desaturated = gone;
    bgImageComponent->GetNode().opacity = gone ? alphaWhenTaken : 1;
    tmAmount->color = available ? amountAvailableColor : amountOriginalColor;
    particlesWhenActive->SetActive(available);
    underRewardLight->SetActive(available);
}

} // namespace vantor
