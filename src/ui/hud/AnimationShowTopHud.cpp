/*
 * Keeps the top bar above its template position until the tutorial component says that it is not
 * hidden. Showing it slides it down and then enables the resource targets beneath it, while hiding
 * it moves it away at once.
 */
#include "ui/hud/AnimationShowTopHud.h"

#include "core/startup/InitGameBehaviour.h"
#include "engine/scene/Bindings.h"
#include "map/flyouts/CollectedResourceTarget.h"
#include "tutorial/highlights/TutorialComponent.h"
#include "ui/tween/Tween.h"

namespace vantor {
namespace {

constexpr Vec2 HiddenOffset{0, 150};
constexpr float SlideTime = 0.5f;

} // namespace

VANTOR_COMPONENT(AnimationShowTopHud);

void AnimationShowTopHud::Expose(Bindings& bindings)
{
    EXPOSE_METHODS(RegisterHudCollectedResourceTarget);
}

void AnimationShowTopHud::OnCreate()
{
    // The template's position must be read before the node is moved, as both end points derive
    // from it.
    showPosition = GetNode().Position();
    hidePosition = showPosition + HiddenOffset;
    GetNode().SetPosition(hidePosition);
    Watch(InitGameBehaviour::WhenReady(), [this] {
        Watch(GetNode().Require<TutorialComponent>().IsHidden, [this](bool hidden) { ShowHudAnimation(hidden); });
    });
}

void AnimationShowTopHud::ShowHudAnimation(bool isHidden)
{
    // A slide under way must end here, or it could go on moving a hidden bar and then enable its
    // targets.
    StopAllRoutines();
    if (isHidden)
        GetNode().SetPosition(hidePosition);
    else
        StartRoutine(SlideIn());
}

Routine AnimationShowTopHud::SlideIn()
{
    co_await Tween::LocalMoveTowards(GetNode(), showPosition, SlideTime, Easing::BackOut);
    RegisterHudCollectedResourceTarget();
}

void AnimationShowTopHud::RegisterHudCollectedResourceTarget()
{
    for (CollectedResourceTarget* target : GetNode().GetAllInChildren<CollectedResourceTarget>())
        target->SetEnabled(true);
}

} // namespace vantor
