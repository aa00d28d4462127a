/*
 * Lets an animation clip start up to two particle effects and tell its starter when to change the
 * shown level. Enabling the component first switches both effects off.
 */
#include "vips/experience/LevelUpAnimationEventHandler.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Bindings.h"
#include "ui/effects/EmitParticleEventHandler.h"

namespace vantor {

VANTOR_COMPONENT(LevelUpAnimationEventHandler);

void LevelUpAnimationEventHandler::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(firstParticleSystem, secondParticleSystem);
    EXPOSE_METHODS(PlayParticlesSystem, ChangeLevelValue);
}

// An effect that was cut short must not burst again when the panel comes back.
void LevelUpAnimationEventHandler::OnEnable()
{
    for (const Ref<ParticleSystem>& effect : {firstParticleSystem, secondParticleSystem})
        if (effect)
            effect->GetNode().SetActive(false);
}

void LevelUpAnimationEventHandler::PlayParticlesSystem()
{
    for (const Ref<ParticleSystem>& effect : {firstParticleSystem, secondParticleSystem})
        if (effect)
            StartRoutine(PlayThrough(effect));
}

void LevelUpAnimationEventHandler::ChangeLevelValue()
{
    // Calling an empty std::function would throw, so a clip without a listener does nothing here.
    if (ChangeLevelValueEvent)
        ChangeLevelValueEvent();
}

} // namespace vantor
