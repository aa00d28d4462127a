#pragma once

#include "engine/input/PointerTarget.h"
#include "engine/scene/Node.h"
#include "map/ECollectibleType.h"

namespace vantor {

class AudioClip;
class AudioSource;
class CollectibleSounds;
class ParticleSystem;

/// The clips of all the collectibles.
CollectibleSounds& CollectibleBank();

/// Something that crosses the city and can be tapped once. It only moves, counts its life down and makes its own
/// noise; its three handlers decide what comes of that.
class MapCollectibleBehaviour : public Component, public PointerTarget {
public:
    using Handler = std::function<void(MapCollectibleBehaviour&)>;

    /// Its lifetime is over, or the effect of a tap is.
    Handler AwayAction;
    Handler CollectAction;
    Handler GotToTargetPosition;

    ECollectibleType CollectibleType() const { return collectibleType; }
    Vec2 Position() const { return GetNode().WorldPosition(); }
    bool Collected() const { return collected; }

    void Spawn(Vec2 start, float activationTime);
    /// Sets the speed that takes it there in so many seconds.
    void MoveTo(Vec2 target, float time);
    virtual void MoveTo(Vec2 target);
    /// From now on it takes no tap.
    virtual void RemoveFromScreen() { EndCollecting(); }

    void PlaySound(const AudioClip& clip, bool loop);
    void StopSound();
    void Mute(bool mute);

    void OnPointerDown(const PointerEvent&) override;
    void Expose(Bindings& bindings) override;

protected:
    static constexpr float Far = std::numeric_limits<float>::max();

    void OnCreate() override;
    void Update() override;
    void LateUpdate() override;

    virtual void PlayOwnSound();
    virtual void ShowCollected();
    /// Takes this frame's step, and gives the distance that is left.
    virtual float Movement() { return Step(speed); }

    float Step(float stepSpeed);
    float DistanceToTarget() const { return (Target - Position()).Length(); }
    void CountLifeDown();
    /// It has passed its target once the distance grows again.
    void WatchDistance(float distance);
    /// Gives the animation's length.
    float PlayCollectAnimation();
    void Call(const Handler& handler);

    Ref<AudioSource> audioSource;
    Ref<ParticleSystem> particle;
    /// The direction, of length 1.
    Vec2 Velocity;
    Vec2 Target;
    /// World units in a thirtieth of a second.
    float speed = 0;
    float lastDistace = Far;

private:
    void EndCollecting();
    void Face(Vec2 heading);

    ECollectibleType collectibleType{};
    /// The clip of the node's own animator that a tap plays.
    std::string animClip;
    /// The picture, which a tap hides.
    Ref<Node> renderer;
    /// The picture passes behind the buildings that stand nearer, while the node takes taps above them all.
    bool onGround = false;
    /// For one that rides the roads: its look from the front and from behind, each shown for its headings.
    Ref<Node> front, back;

    float timeToRemove = Far;
    bool CanCollect = true;
    bool collected = false;
    bool particlesStarted = false;
};

} // namespace vantor
