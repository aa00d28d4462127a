/*
 * Plays particle effects by switching their nodes on and off. Clips call the exposed methods with
 * an index into the bound list, which is checked: one out of range throws.
 */
#include "ui/effects/EmitParticleEventHandler.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Bindings.h"

namespace vantor {

Routine PlayThrough(Ref<ParticleSystem> effect)
{
    // Switching off first makes the activation a real change even when the node is already active.
    effect->GetNode().SetActive(false);
    effect->GetNode().SetActive(true);
    while (effect->IsPlaying())
        co_await NextFrame();
    effect->GetNode().SetActive(false);
}

VANTOR_COMPONENT(EmitParticleEventHandler);

void EmitParticleEventHandler::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(particles);
    EXPOSE_METHODS(EmitParticle, StopEmittingParticle);
}

void EmitParticleEventHandler::OnCreate()
{
    for (const Ref<ParticleSystem>& effect : particles)
        effect->GetNode().SetActive(false);
}

void EmitParticleEventHandler::EmitParticle(int index)
{
    StartRoutine(PlayThrough(particles.at(index)));
}

void EmitParticleEventHandler::StopEmittingParticle(int index)
{
    particles.at(index)->GetNode().SetActive(false);
}

} // namespace vantor
