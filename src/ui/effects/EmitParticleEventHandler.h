#pragma once

#include "engine/scene/Component.h"

namespace vantor {

class ParticleSystem;

/// Starts an effect afresh, and deactivates its node when it has played out.
Routine PlayThrough(Ref<ParticleSystem> effect);

/// Keeps particle effects hidden until a clip or a presenter asks for them.
class EmitParticleEventHandler final : public Component {
public:
    void EmitParticle(int index);
    void StopEmittingParticle(int index);

    void Expose(Bindings& bindings) override;

private:
    void OnCreate() override;

    std::vector<Ref<ParticleSystem>> particles;
};

} // namespace vantor
