/*
 * Puts a clip between a button's click and its action. Begin starts the clip and locks out further
 * starts through animationStarted; the action fires at once or, with InvokeWhenAnimationEnded,
 * when the clip reports its end. Reset opens the lock again, and also runs whenever the component
 * is enabled or disabled.
 */
#include "ui/controls/AnimatedButton.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "ui/UIManager.h"
#include "ui/hud/WatchOpenPopupShowButton.h"

namespace vantor {

VANTOR_COMPONENT(AnimatedButton);

void AnimatedButton::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(onClick, InvokeWhenAnimationEnded);
    EXPOSE_METHODS(StartAnimation, StartAnimationWithoutInvokeAction, OnButtonAnimationEnd);
}

void AnimatedButton::OnCreate()
{
    auto& button = GetNode().Require<Button>();
    // What the button did by itself is cleared before the Watch below, which would otherwise lose
    // its own subscription.
    button.onClick = {};
    button.Clicked.DropSubscribers();
    Watch(button.Clicked, [this] { StartAnimation(); });

    animator = GetNode().Require<Animator>();
    hideWhenPopupIsShow = GetNode().Get<WatchOpenPopupShowButton>() != nullptr;
}

// A clip that is cut short never reports its end, and would leave the button squashed and deaf.
void AnimatedButton::OnDisable()
{
    // Must come before Reset, which clears the flag. Without a started clip restScale may never
    // have been stored.
    if (animationStarted && !hideWhenPopupIsShow)
        GetNode().SetScale(restScale);
    Reset();
}

bool AnimatedButton::Begin()
{
    // The exchange tests the lock and takes it in one step. Without an animator it is not reached,
    // so the lock stays open.
    if (!animator || std::exchange(animationStarted, true))
        return false;
    restScale = GetNode().Scale();
    animator->SetEnabled(true);
    animator->Play("ButtonAnimation");
    return true;
}

void AnimatedButton::StartAnimation()
{
    if (Begin() && !InvokeWhenAnimationEnded)
        OnClick();
}

void AnimatedButton::StartAnimationWithoutInvokeAction()
{
    if (Begin())
        animationWithoutInvoke = true;
}

void AnimatedButton::OnClick()
{
    onClick();
    Clicked.Raise();
}

void AnimatedButton::OnButtonAnimationEnd()
{
    // Read before Reset, which clears animationWithoutInvoke.
    const bool fires = InvokeWhenAnimationEnded && !animationWithoutInvoke;
    Reset();
    if (hideWhenPopupIsShow && UIManager::Instance().IsActiveAnyPopup.Value())
        StartRoutine(Vanish());
    if (fires)
        OnClick();
}

void AnimatedButton::Reset()
{
    animationStarted = false;
    animationWithoutInvoke = false;
    if (animator) {
        animator->Stop();
        animator->SetEnabled(false);
    }
}

Routine AnimatedButton::Vanish()
{
    co_await EndOfFrame();
    GetNode().SetScale(0);
}

} // namespace vantor
