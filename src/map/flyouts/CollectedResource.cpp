/*
 * Shows one collected resource popping up and flying to its target. The setup calls return the
 * object itself, so they can be chained before Collect, which places it and starts Fly. Fly grows
 * the node, pauses, moves it while the sprite resizes, then announces the landing and returns the
 * object to CollectedResourcesManager.
 */
#include "map/flyouts/CollectedResource.h"

#include "engine/base/Random.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Bindings.h"
#include "map/flyouts/CollectedResourceTarget.h"
#include "map/flyouts/CollectedResourcesManager.h"
#include "ui/tween/Tween.h"

namespace vantor {
namespace {

/// Cases and cards have large pictures.
bool IsBulky(ECollectedResource kind)
{
    return IsVanityCase(kind) || kind == ECollectedResource::PLATINUM_CARDS;
}

} // namespace

VANTOR_COMPONENT(CollectedResource);

void CollectedResource::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(spriteRenderer, particles);
}

float CollectedResource::GetSizeForResource(ECollectedResource kind)
{
    if (kind == ECollectedResource::EXPERIENCE)
        return 1.25f;
    return IsBulky(kind) ? 0.6f : 1;
}

float CollectedResource::GetEndSizeForResource(ECollectedResource kind)
{
    // A finished scale, not doubled as in SetupScale: a bulky picture set up with 0.6 stands at
    // 1.2 and shrinks to 0.5 in flight.
    return IsBulky(kind) ? 0.5f : 2;
}

CollectedResource& CollectedResource::Setup(ECollectedResource kind)
{
    CollectedResourceType = kind;
    return *this;
}

CollectedResource& CollectedResource::SetupSprite(const Sprite& sprite)
{
    spriteRenderer->sprite = sprite;
    return *this;
}

CollectedResource& CollectedResource::SetupScale(float size)
{
    spriteRenderer->GetNode().SetScale(2 * size);
    return *this;
}

CollectedResource& CollectedResource::PlayParticles(bool play)
{
    playParticle = play;
    return *this;
}

void CollectedResource::Collect(Vec2 from)
{
    // Placed and shrunk to nothing before it is switched on, so it does not show at its old place
    // or size.
    GetNode().SetWorldPosition(from);
    GetNode().SetScale(0);
    GetNode().SetActive(true);
    if (playParticle && particles)
        StartRoutine(Sparkle());
    // The pause is worked out from playParticle before the flag is cleared below, so one request
    // for particles holds for one flight.
    StartRoutine(Fly(PauseBeforeFlight(), CollectedResourceTarget::TargetForResource(CollectedResourceType)));
    playParticle = false;
}

float CollectedResource::PauseBeforeFlight() const
{
    // The random pause spreads out cases that are collected together.
    if (IsVanityCase(CollectedResourceType))
        return Random::Range(0.25f, 0.35f);
    return playParticle ? 0.2f : 0;
}

Routine CollectedResource::Sparkle()
{
    co_await EndOfFrame();
    co_await EndOfFrame();
    particles->Play();
}

Routine CollectedResource::Fly(float pause, Vec2 target)
{
    const float endSize = GetEndSizeForResource(CollectedResourceType);
    co_await Tween::ScaleTo(GetNode(), 1, SCALE_DURATION, Easing::BackOut);
    co_await Tween::Wait(pause);
    co_await Tween::Parallel(Tween::MoveTowards(GetNode(), target, ANIM_DURATION, Easing::QuadIn),
                             Tween::ScaleTo(spriteRenderer->GetNode(), endSize, ANIM_DURATION, Easing::QuadIn));

    CollectedResourcesManager& manager = CollectedResourcesManager::Instance();
    // Announced before the return, after which the object is no longer this flight's to use.
    manager.AnnounceLanding(CollectedResourceType);
    manager.Return(*this);
}

} // namespace vantor
