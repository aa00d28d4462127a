/*
 * Carries a collectible across the map and reports what happens to it through three handlers.
 * Update counts the lifetime down, takes one step through the virtual Movement and hands the
 * distance left to WatchDistance, which notices the arrival. A tap closes collecting, calls
 * CollectAction and then plays the effect, while AwayAction follows when the lifetime or the
 * particles end. Nothing here destroys the node: that is left to the handlers.
 */
#include "map/collectibles/MapCollectibleBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Bindings.h"
#include "map/MapSpace.h"
#include "ui/sound/SoundManager.h"

namespace vantor {

VANTOR_COMPONENT(MapCollectibleBehaviour);

void MapCollectibleBehaviour::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(collectibleType, animClip, renderer, particle, onGround, front, back);
}

CollectibleSounds& CollectibleBank()
{
    return *SoundManager::Instance().collectibleSounds;
}

void MapCollectibleBehaviour::OnCreate()
{
    audioSource = GetNode().Add<AudioSource>();
    PlayOwnSound();
}

void MapCollectibleBehaviour::PlayOwnSound()
{
    using enum ECollectibleSounds;
    PlaySound(
        CollectibleBank().GetSound(collectibleType == ECollectibleType::Paparazzi ? PaparazziIdleSound : PlaneIdle),
        true);
}

void MapCollectibleBehaviour::Spawn(Vec2 start, float activationTime)
{
    GetNode().SetWorldPosition(start);
    timeToRemove = activationTime;
}

void MapCollectibleBehaviour::MoveTo(Vec2 target, float time)
{
    // Undoes the factor that Step multiplies by, so the way is divided by the seconds and by
    // PixelsPerSecond. A time of 0 leaves the speed as it was.
    if (time > 0)
        speed = (target - Position()).Length() / time / MapSpace::PixelsPerSecond;
    MoveTo(target);
}

void MapCollectibleBehaviour::MoveTo(Vec2 target)
{
    Target = target;
    Velocity = (target - Position()).Normalized();
    // The new leg may be longer than what was left of the old one, which WatchDistance would take
    // for an arrival.
    lastDistace = Far;
    if (front && back)
        Face(Velocity);
}

void MapCollectibleBehaviour::Face(Vec2 heading)
{
    const bool fromBehind = MapSpace::IsSeenFromBehind(heading);
    Node& look = fromBehind ? *back : *front;
    back->SetActive(fromBehind);
    front->SetActive(!fromBehind);
    look.SetScale({MapSpace::IsMirrored(heading) ? -1.f : 1.f, 1.f});
}

void MapCollectibleBehaviour::Update()
{
    if (particlesStarted && !particle->IsPlaying())
        Call(AwayAction);
    CountLifeDown();
    WatchDistance(Movement());
}

void MapCollectibleBehaviour::LateUpdate()
{
    if (onGround && renderer)
        renderer->order = MapSpace::StandingOrder(Position().y);
}

void MapCollectibleBehaviour::CountLifeDown()
{
    timeToRemove -= Time::Delta;
    if (timeToRemove > 0)
        return;
    // Far keeps the countdown from ending a second time: a frame's time is too small to change the
    // largest float.
    timeToRemove = Far;
    EndCollecting();
    Call(AwayAction);
}

float MapCollectibleBehaviour::Step(float stepSpeed)
{
    GetNode().SetWorldPosition(Position() + Velocity * (stepSpeed * MapSpace::PixelsPerSecond * Time::Delta));
    return DistanceToTarget();
}

void MapCollectibleBehaviour::WatchDistance(float distance)
{
    const bool hadNoWayToGo = Velocity == Vec2{};
    // Distances of 6, 2 and 3 report the arrival on the third frame, just past the target. With a
    // heading of zero the distance could never grow, so that counts as arrived at once.
    const bool arrived = hadNoWayToGo || distance > lastDistace;
    lastDistace = arrived ? Far : distance;
    if (arrived)
        Call(GotToTargetPosition);
}

// A handler may replace itself, so a copy of it runs. One that has removed the object is the last to be called.
void MapCollectibleBehaviour::Call(const Handler& handler)
{
    if (const Handler copy = handler; copy && !GetNode().IsBeingDestroyed())
        copy(*this);
}

void MapCollectibleBehaviour::EndCollecting()
{
    CanCollect = false;
    GetNode().interactive = false;
}

void MapCollectibleBehaviour::OnPointerDown(const PointerEvent&)
{
    if (!CanCollect)
        return;
    // Closed before the handler runs, so a second tap finds nothing to collect; the collected flag
    // is set before it too, since handlers may ask for it.
    EndCollecting();
    collected = true;
    Call(CollectAction);
    ShowCollected();
}

void MapCollectibleBehaviour::ShowCollected()
{
    Invoke(PlayCollectAnimation(), [this] {
        if (renderer)
            renderer->SetActive(false);
        else
            Log::Error("Something went wrong");
    });
    // Update calls AwayAction once these particles have stopped; without any, the lifetime still
    // ends it.
    particlesStarted = static_cast<bool>(particle);
}

float MapCollectibleBehaviour::PlayCollectAnimation()
{
    if (particle)
        particle->Play();
    Animator* animator = GetNode().Get<Animator>();
    if (!animator)
        return 0;
    animator->PlayOnce(animClip);
    return animator->Length(animClip);
}

void MapCollectibleBehaviour::PlaySound(const AudioClip& clip, bool loop)
{
    audioSource->Stop();
    audioSource->clip = clip;
    audioSource->loop = loop;
    audioSource->Play();
}

void MapCollectibleBehaviour::StopSound()
{
    audioSource->Stop();
}

void MapCollectibleBehaviour::Mute(bool mute)
{
    audioSource->mute = mute;
}

} // namespace vantor
