/*
 * Each burst shows a particle node for the effect's own duration and then hides it.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Bindings.h"

namespace vantor {

/// Fires the ribbon's bursts when its clip asks for them.
class RibbonAnimationEventHandler final : public Component {
public:
    void PlayCenterParticleSystem() { StartRoutine(Burst(centerParticleSystem)); }
    void PlayRightParticleSystem() { StartRoutine(Burst(rightParticleSystem)); }

    void Expose(Bindings& bindings) override
    {
        EXPOSE_FIELDS(centerParticleSystem, rightParticleSystem);
        EXPOSE_METHODS(PlayCenterParticleSystem, PlayRightParticleSystem);
    }

private:
    // The reference is taken by value, because the routine keeps its own copy across the wait.
    static Routine Burst(Ref<ParticleSystem> effect)
    {
        // Switching off first makes a node that is already active go through activation again.
        effect->GetNode().SetActive(false);
        effect->GetNode().SetActive(true);
        co_await Seconds(effect->duration);
        effect->GetNode().SetActive(false);
    }

    Ref<ParticleSystem> centerParticleSystem;
    Ref<ParticleSystem> rightParticleSystem;
};

VANTOR_COMPONENT(RibbonAnimationEventHandler);

} // namespace vantor
