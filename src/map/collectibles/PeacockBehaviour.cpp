/*
 * Keeps a peacock standing until MoveTo sends it off, then moves it by the played time of its
 * looping jump clip. MoveTo fixes the ground point and the length of one hop, Hop places the node
 * along two curves from there, and Update watches for the arrival. The base class's straight step
 * is not used.
 */
#include "map/collectibles/PeacockBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Bindings.h"
#include "ui/sound/SoundBanks.h"
#include "ui/tween/Tween.h"

#include <cmath>

namespace vantor {
namespace {

constexpr auto JumpClip = "jump";
constexpr float FullSize = 0.2f;

} // namespace

VANTOR_COMPONENT(PeacockBehaviour);

void PeacockBehaviour::Expose(Bindings& bindings)
{
    MapCollectibleBehaviour::Expose(bindings);
    EXPOSE_FIELDS(XPositionCurve, YPositionCurve, skeletonAnimation);
}

void PeacockBehaviour::OnCreate()
{
    MapCollectibleBehaviour::OnCreate();
    StartRoutine(Tween::ScaleTo(GetNode(), FullSize, 0.5f));
}

void PeacockBehaviour::PlayOwnSound()
{
    PlaySound(CollectibleBank().PeacockAppearSound, false);
}

void PeacockBehaviour::MoveTo(Vec2 target)
{
    MapCollectibleBehaviour::MoveTo(target);
    awayFromMap = true;
    skeletonAnimation->Loop(JumpClip);
    skeletonAnimation->speed = 2;
    startPosition = Position();
    // A distance of 600 and a clip of 0.5 seconds give hops of 600 / 3 * 0.5 = 100.
    distancePerAnimation = DistanceToTarget() / 3 * skeletonAnimation->Length(JumpClip);
}

void PeacockBehaviour::Update()
{
    CountLifeDown();
    if (!awayFromMap)
        return;
    Hop();
    // Height is left out, as rising in a hop could look like passing the target.
    WatchDistance(std::abs(Target.x - Position().x));
}

void PeacockBehaviour::Hop()
{
    // Each hop starts from the ground, wherever in the air the last frame of the one before it was.
    const float t = skeletonAnimation->PlayedTime();
    // Played time that falls means the clip has looped.
    if (t < std::exchange(lastT, t))
        startPosition.x = Position().x;
    const float x = startPosition.x + XPositionCurve.Evaluate(t) * distancePerAnimation;
    GetNode().SetWorldPosition({std::max(x, Position().x), startPosition.y + YPositionCurve.Evaluate(t) * WorldUnit});
}

} // namespace vantor
