/*
 * Plays the cloud clips that cover a change of city and sends a plane across while they open. Code
 * and clip events work together: ShowClouds starts the closing clip, StartFlying starts the
 * opening one, and DisableAnimator puts everything to rest. AnimationPlaying is raised by Play and
 * lowered by DisableAnimator, and the raycast blocker follows it. EndTransition runs beside the
 * clips and relies on their lengths alone to time the plane and the end of the transition.
 */
#include "map/world/MapTransitionPresenter.h"

#include "core/startup/InitGameBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Bindings.h"
#include "ui/UIManager.h"
#include "ui/tween/Tween.h"

namespace vantor {
namespace {

constexpr float PlaneScale = 0.2f;
/// The plane is gone so many seconds before the clouds are.
constexpr float PlaneLead = 0.5f;

} // namespace

VANTOR_COMPONENT(MapTransitionPresenter);

void MapTransitionPresenter::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(animator, raycastBlocker, plane, planePoints, zoomIn);
    EXPOSE_METHODS(StartFlying, DisableAnimator, EnableParticles, DisableParticles, AnimationEnabled, SetZoomIn,
                   ZoomInCamera, ZoomOutCamera);
}

void MapTransitionPresenter::Start()
{
    Watch(AnimationPlaying, [this](bool playing) { BlockRaycast(playing); });
    Watch(InitGameBehaviour::WhenReady(), [this] { UIManager::Instance().RegisterMapTransitionPresenter(*this); });
}

float MapTransitionPresenter::AppearanceLength() const
{
    return animator->Length(APPEARANCE_ANIMATION_NAME);
}

float MapTransitionPresenter::DisappearanceLength() const
{
    return animator->Length(DISAPPEARANCE_ANIMATION_NAME);
}

void MapTransitionPresenter::Play(const char* clip)
{
    AnimationPlaying.Set(true);
    // DisableAnimator leaves the animator off, so it must be switched on again before a clip can
    // run.
    animator->SetEnabled(true);
    animator->Play(clip);
}

void MapTransitionPresenter::ShowClouds()
{
    Play(APPEARANCE_ANIMATION_NAME);
}

void MapTransitionPresenter::ShowClouds(EFlyingDirection flyingDirection)
{
    ShowClouds();
    StartRoutine(EndTransition(flyingDirection));
}

void MapTransitionPresenter::ShowFullCloudsAnimationWithoutPlane()
{
    ShowClouds();
    StartRoutine(EndTransition(std::nullopt));
}

Routine MapTransitionPresenter::EndTransition(std::optional<EFlyingDirection> flyingDirection)
{
    // Nothing here starts the opening clip; the routine only keeps time. If closing takes 2
    // seconds and opening 3, the plane leaves at 2 and the transition is marked as over at 5.
    co_await Seconds(AppearanceLength());
    if (flyingDirection)
        Flyight(*flyingDirection);
    co_await Seconds(DisappearanceLength());
    UIManager::Instance().IsMapTransitionActive.Set(false);
}

void MapTransitionPresenter::Flyight(EFlyingDirection flyingDirection)
{
    const bool leftwards = flyingDirection == EFlyingDirection::RightToLeft;
    const int from = leftwards ? 0 : 2;
    EnableParticles();
    // A negative x scale mirrors the plane for flights to the right; y keeps the scale it has.
    plane->SetScale({leftwards ? PlaneScale : -PlaneScale, plane->Scale().y});
    plane->SetWorldPosition(planePoints.at(from)->WorldPosition());
    // An opening clip of 3 seconds gives a crossing of 2.5. The clip has to be longer than
    // PlaneLead for any time to be left.
    StartRoutine(
        Tween::MoveTowards(plane, planePoints.at(from + 1)->WorldPosition(), DisappearanceLength() - PlaneLead));
}

void MapTransitionPresenter::StartFlying(EFlyingDirection flyingDirection)
{
    Play(DISAPPEARANCE_ANIMATION_NAME);
    Flyight(flyingDirection);
}

void MapTransitionPresenter::DisableAnimator()
{
    animator->SetEnabled(false);
    AnimationPlaying.Set(false);
    DisableParticles();
}

void MapTransitionPresenter::SetParticles(bool emitting)
{
    for (const auto& child : plane->Children()) {
        // Children without a particle system give null and are passed over.
        auto* trail = child->Get<ParticleSystem>();
        if (trail && emitting) {
            trail->Play();
            Log::Info("Start emmiting particles");
        } else if (trail) {
            trail->Stop();
            // Stop only ends the emission; Clear also removes the particles already in the air, so
            // no trail is left hanging.
            trail->Clear();
            Log::Info("Stop emmiting particles");
        }
    }
}

void MapTransitionPresenter::ZoomCamera(float fromFactor, float toFactor, float time)
{
    const float size = Camera::Instance().orthographicSize;
    const auto resize = [](float value) { Camera::Instance().orthographicSize = value; };
    StartRoutine(Tween::PerformFunction(resize, size * fromFactor, size * toFactor, time));
}

} // namespace vantor
