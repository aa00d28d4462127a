/*
 * Animates a building's art, through its own animator if it has one and otherwise by scaling its
 * node.
 */
#include "map/buildings/BuildingImageWrapper.h"

#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/scene/Bindings.h"
#include "ui/tween/Tween.h"

namespace vantor {
namespace {

constexpr Vec2 Stretch{0.8f, 1.2f};
constexpr float SquashTime = 0.2f;

} // namespace

VANTOR_COMPONENT(BuildingImageWrapper);

void BuildingImageWrapper::Expose(Bindings& bindings)
{
    EXPOSE_METHODS(Animate);
}

void BuildingImageWrapper::OnCreate()
{
    localScaleOnSpawn = GetNode().Scale();
    // A resting scale of 1 by 1 gives 0.8 by 1.2, narrower and taller.
    largerLocalScale = localScaleOnSpawn * Stretch;
}

Animator* BuildingImageWrapper::GetSkeleton() const
{
    return GetNode().Get<Animator>();
}

void BuildingImageWrapper::Animate()
{
    if (Animator* skeleton = GetSkeleton())
        skeleton->Play(AnimationName);
    else
        StartRoutine(Squash());
}

void BuildingImageWrapper::Desaturate()
{
    for (Image* image : GetNode().GetAllInChildren<Image>())
        image->desaturated = true;
    if (Animator* skeleton = GetSkeleton())
        skeleton->speed = 0;
}

// Both steps aim at scales stored at creation, not at the current one, so repeated taps do not add
// up to a lasting change in size.
Routine BuildingImageWrapper::Squash()
{
    co_await Tween::ScaleTo(GetNode(), largerLocalScale, SquashTime, Easing::BackIn);
    co_await Tween::ScaleTo(GetNode(), localScaleOnSpawn, SquashTime, Easing::BackOut);
}

} // namespace vantor
