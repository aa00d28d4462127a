/*
 * Switches one city's marker between its locked and unlocked looks and brings its button in and
 * out. The button is hidden by scale, not by deactivation: HideButton sets it to 0 and re-arms the
 * click, and the unlock routines tween it up to targetButtonSize. A press shrinks it again and
 * raises clickedOnButton, which is how the map learns that the player is done.
 */
#include "map/world/CityPresenter.h"

#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/scene/Bindings.h"
#include "ui/tween/Tween.h"

namespace vantor {

VANTOR_COMPONENT(CityPresenter);

void CityPresenter::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(unlocked, locked, button, particles, lockedImage, targetButtonSize);
    EXPOSE_METHODS(ClickOnButton);
}

void CityPresenter::ShowLook(bool isUnlocked)
{
    unlocked->SetActive(isUnlocked);
    locked->SetActive(!isUnlocked);
}

void CityPresenter::UnlockCityAndShowButton(bool immediate, bool isTargetCity)
{
    if (!immediate) {
        StartRoutine(FadeLockAway());
        return;
    }
    ShowUnlockedCity();
    if (isTargetCity)
        StartRoutine(
            Tween::Chain(Tween::Wait(1), Tween::ScaleTo(button, targetButtonSize, 0.6f, Easing::ElasticInOut)));
}

Routine CityPresenter::FadeLockAway()
{
    // The unlocked picture goes on first, so the city does not vanish while the locked one fades;
    // the locked node is switched off only at alpha 0.
    unlocked->SetActive(true);
    co_await Tween::PerformFunction([this](float alpha) { ChangeAlpha(alpha); }, 1.f, 0.f, 0.5f, Easing::CircIn);
    locked->SetActive(false);
    co_await Seconds(0.2f);
    co_await Tween::ScaleTo(button, targetButtonSize, 0.33f, Easing::BackIn);
}

void CityPresenter::BounceCity(bool playParticles)
{
    GetNode().SetScale(1);
    StartRoutine(Bounce(playParticles));
}

Routine CityPresenter::Bounce(bool playParticles)
{
    Animator& animator = GetNode().Require<Animator>();
    if (playParticles)
        particles->SetActive(true);
    animator.Play("CityMapBounce");
    co_await Seconds(2.5f);
    animator.Play("Idle");
    if (playParticles)
        particles->SetActive(false);
}

void CityPresenter::HideButton()
{
    button->SetScale(0);
    buttonClicked = false;
}

void CityPresenter::ClickOnButton()
{
    // exchange hands back the old flag, so the first press passes and a second one during the 0.3
    // second shrink stops here.
    if (std::exchange(buttonClicked, true))
        return;
    StartRoutine(Tween::ScaleTo(button, 0.f, 0.3f, Easing::BackOut));
    clickedOnButton.Raise();
}

void CityPresenter::ChangeAlpha(float alpha)
{
    lockedImage->color.a = alpha;
}

} // namespace vantor
