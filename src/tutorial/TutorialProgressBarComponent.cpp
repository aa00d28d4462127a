/*
 * Shows the current task's text with a counter and a fill bar, and animates their changes.
 * ShowProgressBar replaces the watches on the two values, which then drive UpdateTextProgress and
 * UpdateBar until the next show or hide. The entry, exit and change animations are routines on
 * this component, and two flags keep the bump and the shine from running twice at once. Since a
 * stopped routine cannot tidy up after itself, StopAnimating restores the flags, scale and
 * positions before a new entry or exit begins.
 */
#include "tutorial/TutorialProgressBarComponent.h"

#include "core/startup/InitGameBehaviour.h"
#include "engine/render/Image.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "tutorial/TutorialManager.h"
#include "ui/localization/Texts.h"
#include "ui/tween/Tween.h"

namespace vantor {
namespace {

constexpr float ShownScale = 0.8f;
constexpr float LeastFill = 0.02f;
constexpr float PulseScale = 1.2f;
constexpr float PulseTime = 0.11f;
constexpr float BumpLegTime = 0.15f;
constexpr Vec2 BumpUp = Vec2{0, 0.2f} * WorldUnit;
constexpr Vec2 BumpDown = Vec2{0, -0.1f} * WorldUnit;

} // namespace

VANTOR_COMPONENT(TutorialProgressBarComponent);

void TutorialProgressBarComponent::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(Text, TextProgress, Avatar, Dialog, ProgressImage, Shine, ProgressBar, shinePosLeft, shinePosRight,
                  animationTime, shineAnimTime);
}

void TutorialProgressBarComponent::OnCreate()
{
    // The resting place is read once, before any bump can move the bar, and all bumps are measured
    // from it.
    startPosition = ProgressBar->Position();
    Watch(InitGameBehaviour::WhenReady(), [this] { TutorialManager::Instance().RegisterProgressBar(*this); });
    GetNode().SetActive(false);
}

void TutorialProgressBarComponent::ShowProgressBar(const std::string& textLockit,
                                                   const Property<std::optional<std::string>>& actualValue,
                                                   std::string neededValue, const Property<float>& progressPercent)
{
    // The old task's values must not write into the new task's note.
    binds.EndSubscriptions();
    // Stored before the watches are made, because UpdateTextProgress appends it to the counter.
    endValue = std::move(neededValue);
    Text->Set(GetTextOrReturnKeyFromLockit(textLockit));
    binds.Watch(actualValue, [this](const std::optional<std::string>& value) { UpdateTextProgress(value); });
    binds.Watch(progressPercent, [this](float progress) { UpdateBar(progress); });
    // Read before the node is switched on, since afterwards it would be true in both cases.
    const bool wasUp = GetNode().IsActiveInHierarchy();
    GetNode().SetActive(true);
    // This also ends a running AnimateHide, which would otherwise switch the node off under the
    // new task.
    StopAnimating();
    StartRoutine(wasUp ? AnimateHideShow() : AnimateShow());
}

void TutorialProgressBarComponent::HideProgressBar()
{
    // Done even when the note is not visible, so that hidden values stop updating it.
    binds.EndSubscriptions();
    if (!GetNode().IsActiveInHierarchy())
        return;
    StopAnimating();
    StartRoutine(AnimateHide());
}

void TutorialProgressBarComponent::UpdateTextProgress(const std::optional<std::string>& actualValue)
{
    // With a needed value of 10, "3" gives "3/10", a blank gives "0/10", and no value at all gives
    // "/10".
    const bool isBlank = actualValue == "" || actualValue == " ";
    TextProgress->Set((isBlank ? "0" : actualValue.value_or("")) + "/" + endValue);
    // The text is set even while the note is inactive, and only the pulse is left out.
    if (Node& label = TextProgress->GetNode(); IsActiveAndEnabled())
        StartRoutine(Tween::Chain(Tween::ScaleTo(label, PulseScale, PulseTime, Easing::QuadIn),
                                  Tween::ScaleTo(label, 1, PulseTime, Easing::QuadOut)));
}

void TutorialProgressBarComponent::UpdateBar(float progress)
{
    // A sliver stays visible at the start: 0 is drawn as 0.02, while 0.5 stays 0.5.
    ProgressImage->fillAmount = std::max(progress, LeastFill);
    if (!IsActiveAndEnabled())
        return;
    StartRoutine(AnimateProgress());
    StartRoutine(AnimateShine());
}

void TutorialProgressBarComponent::StopAnimating()
{
    StopAllRoutines();
    // A bump or shine stopped halfway leaves its flag set, and without this reset it would never
    // play again.
    ResetFlags();
    TextProgress->GetNode().SetScale(1);
    ProgressBar->SetPosition(startPosition);
}

void TutorialProgressBarComponent::ResetFlags()
{
    Shine->SetPosition(shinePosLeft->Position());
    ShineAnimationsInProgress = isProgressAnimating = false;
}

Routine TutorialProgressBarComponent::AnimateShow()
{
    // The avatar grows first and the dialog follows, which takes half a second with the default
    // time.
    GetNode().SetScale(1);
    Dialog->SetScale(0);
    Avatar->SetScale(0);
    co_await Tween::ScaleTo(Avatar, ShownScale, animationTime);
    co_await Tween::ScaleTo(Dialog, ShownScale, animationTime);
}

Routine TutorialProgressBarComponent::AnimateHide()
{
    Dialog->SetScale(1);
    co_await Tween::ScaleTo(Dialog, 0, animationTime);
    // Comes last, because the shrinking dialog has to be seen until the end.
    GetNode().SetActive(false);
}

Routine TutorialProgressBarComponent::AnimateHideShow()
{
    // For a note that is already up, the avatar stays and only the dialog closes and opens again,
    // closing in half the time.
    Dialog->SetScale(ShownScale);
    co_await Tween::ScaleTo(Dialog, 0, animationTime / 2);
    co_await Tween::ScaleTo(Dialog, ShownScale, animationTime);
}

Routine TutorialProgressBarComponent::AnimateProgress()
{
    // Updates that come during a bump share it. The four legs of 0.15 seconds take 0.6 seconds
    // together, up and back, then down and back.
    if (std::exchange(isProgressAnimating, true))
        co_return;
    co_await Tween::LocalMoveTowards(ProgressBar, startPosition + BumpUp, BumpLegTime, Easing::QuadOut);
    co_await Tween::LocalMoveTowards(ProgressBar, startPosition, BumpLegTime, Easing::QuartIn);
    co_await Tween::LocalMoveTowards(ProgressBar, startPosition + BumpDown, BumpLegTime, Easing::QuadOut);
    co_await Tween::LocalMoveTowards(ProgressBar, startPosition, BumpLegTime, Easing::QuartIn);
    isProgressAnimating = false;
}

Routine TutorialProgressBarComponent::AnimateShine()
{
    // The shine has its own flag because it lasts for a different time than the bump and may end
    // before it.
    if (std::exchange(ShineAnimationsInProgress, true))
        co_return;
    // The last run left the shine at its right end.
    Shine->SetPosition(shinePosLeft->Position());
    co_await Tween::LocalMoveTowards(Shine, shinePosRight->Position(), shineAnimTime, Easing::Linear);
    ShineAnimationsInProgress = false;
}

} // namespace vantor
