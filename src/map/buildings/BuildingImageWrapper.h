#pragma once

#include "engine/scene/Node.h"

namespace vantor {

class Animator;

/// On the root of every building's art.
class BuildingImageWrapper final : public Component {
public:
    static constexpr const char* AnimationName = "animation";

    /// What moves the art; null for a still picture.
    Animator* GetSkeleton() const;
    /// Starts the art's animation afresh. A still picture is squashed and springs back instead.
    void Animate();
    /// Drains the colour from the art and holds it still, as on a locked card.
    void Desaturate();

    void Expose(Bindings& bindings) override;

private:
    void OnCreate() override;
    Routine Squash();

    Vec2 localScaleOnSpawn;
    Vec2 largerLocalScale;
};

} // namespace vantor
