#pragma once

#include "engine/animation/Curve.h"
#include "map/collectibles/MapCollectibleBehaviour.h"

namespace vantor {

class Animator;

/// Stands and shows off until it is sent away, and then hops off to the right.
class PeacockBehaviour final : public MapCollectibleBehaviour {
public:
    void MoveTo(Vec2 target) override;

    void Expose(Bindings& bindings) override;

private:
    void OnCreate() override;
    void Update() override;
    void PlayOwnSound() override;

    void Hop();

    /// Over the time of one hop: the share of `distancePerAnimation`, and the height in world units.
    Curve XPositionCurve;
    Curve YPositionCurve;
    Ref<Animator> skeletonAnimation;

    Vec2 startPosition;
    float distancePerAnimation = 0;
    float lastT = -1;
    bool awayFromMap = false;
};

} // namespace vantor
