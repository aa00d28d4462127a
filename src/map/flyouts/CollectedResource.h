#pragma once

#include "engine/scene/Node.h"
#include "map/flyouts/ECollectedResource.h"

namespace vantor {

class Image;
class ParticleSystem;
class Sprite;

/// One pooled icon: it pops up, flies to its counter and goes back to the pool.
class CollectedResource final : public Component {
public:
    static constexpr float SCALE_DURATION = 0.3f;
    static constexpr float ANIM_DURATION = 0.4f;

    static float GetSizeForResource(ECollectedResource kind);
    /// The picture's scale as it lands.
    static float GetEndSizeForResource(ECollectedResource kind);

    CollectedResource& Setup(ECollectedResource kind);
    CollectedResource& SetupSprite(const Sprite& sprite);
    /// The picture starts at twice this.
    CollectedResource& SetupScale(float size);
    /// For the next flight only.
    CollectedResource& PlayParticles(bool play);
    void Collect(Vec2 from);

    void Expose(Bindings& bindings) override;

private:
    float PauseBeforeFlight() const;
    Routine Sparkle();
    Routine Fly(float pause, Vec2 target);

    Ref<Image> spriteRenderer;
    Ref<ParticleSystem> particles;
    ECollectedResource CollectedResourceType = ECollectedResource::NONE;
    bool playParticle = false;
};

} // namespace vantor
