/*
 * Moves a drone leg by leg across the map, shrinking it with height and leaning it into its
 * heading. MoveTo measures the whole leg, and Movement divides the way left by that length, so
 * both curves and the camera flash follow one share that falls from 1 towards 0. A tap plays the
 * collect animation and then calls AwayAction.
 */
#include "map/collectibles/DroneBehaviour.h"

#include "engine/scene/Bindings.h"
#include "ui/sound/SoundManager.h"

namespace vantor {
namespace {

constexpr float CruisingSpeed = 0.25f;
constexpr float LeanDegrees = 10;

/// The higher on the screen, the farther away.
float SizeAt(Vec2 position)
{
    const float depth = position.y / WorldUnit;
    // Ten units up give 0.9 - 0.15 = 0.75.
    return 0.9f - 0.01f * (depth + 5);
}

} // namespace

VANTOR_COMPONENT(DroneBehaviour);

void DroneBehaviour::Expose(Bindings& bindings)
{
    MapCollectibleBehaviour::Expose(bindings);
    EXPOSE_FIELDS(leanMultiplier, speedMultiplier, BlinkAnimationDistance, endAnimationSpeed, blink);
}

void DroneBehaviour::PlayOwnSound()
{
    PlaySound(CollectibleBank().DroneIdleSound, true);
}

void DroneBehaviour::MoveTo(Vec2 target)
{
    MapCollectibleBehaviour::MoveTo(target);
    totalDistance = DistanceToTarget();
    speed = CruisingSpeed;
}

void DroneBehaviour::RemoveFromScreen()
{
    MapCollectibleBehaviour::RemoveFromScreen();
    // Has to come after MoveTo, which sets the cruising speed again.
    speed = endAnimationSpeed;
}

void DroneBehaviour::ShowCollected()
{
    Invoke(PlayCollectAnimation(), [this] { Call(AwayAction); });
}

float DroneBehaviour::Movement()
{
    const float left = totalDistance > 0 ? DistanceToTarget() / totalDistance : 0;
    GetNode().SetScale(SizeAt(Position()));
    if (Velocity.x != 0)
        GetNode().SetRotation(leanMultiplier.Evaluate(left) * (Velocity.x < 0 ? LeanDegrees : -LeanDegrees));
    Flash(left <= BlinkAnimationDistance);
    return Step(speed * speedMultiplier.Evaluate(left));
}

void DroneBehaviour::Flash(bool on)
{
    // The sound marks the change from off to on, not each frame of the flash.
    if (on && !blink->IsActive() && !audioSource->mute)
        SoundManager::Instance().PlayEfxClip(CollectibleBank().DroneCameraFlashSound);
    blink->SetActive(on);
}

} // namespace vantor
