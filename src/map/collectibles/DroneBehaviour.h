#pragma once

#include "engine/animation/Curve.h"
#include "map/collectibles/MapCollectibleBehaviour.h"

namespace vantor {

/// Leans into each leg, and takes a photograph at its end. A tap does not hide it, but sends it home.
class DroneBehaviour final : public MapCollectibleBehaviour {
public:
    void MoveTo(Vec2 target) override;
    void RemoveFromScreen() override;

    void Expose(Bindings& bindings) override;

private:
    void PlayOwnSound() override;
    void ShowCollected() override;
    float Movement() override;

    void Flash(bool on);

    /// Both run over the share of the leg that is left.
    Curve leanMultiplier;
    Curve speedMultiplier;
    float BlinkAnimationDistance = 0.1f;
    float endAnimationSpeed = 0.5f;
    Ref<Node> blink;

    float totalDistance = Far;
};

} // namespace vantor
