#pragma once

#include "engine/scene/Component.h"

namespace vantor {

class ParticleSystem;

/// What a level-up clip calls at its key moment.
class LevelUpAnimationEventHandler final : public Component {
public:
    /// Whoever starts the clip sets it.
    std::function<void()> ChangeLevelValueEvent;

    void PlayParticlesSystem();
    void ChangeLevelValue();

    void Expose(Bindings& bindings) override;

private:
    void OnEnable() override;

    /// Either may be left out.
    Ref<ParticleSystem> firstParticleSystem;
    Ref<ParticleSystem> secondParticleSystem;
};

} // namespace vantor
