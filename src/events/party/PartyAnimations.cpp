/*
 * Holds the small looping and pulsing motions of the party screen. Throb gives one pulse, which
 * the countdown's label starts whenever its text changes, while the icon and the tutorial hand
 * share Shuttle, which never finishes by itself. Both of these remember their first position, so
 * each new run starts from the same place.
 */
#include "events/party/PartyAnimations.h"

#include "engine/base/Time.h"
#include "engine/render/Image.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "ui/tween/Tween.h"

namespace vantor {
namespace {

/// From the start by so many world units and back, for ever.
Routine Shuttle(Ref<Node> node, Vec2 start, Vec2 by, float secondsEachWay)
{
    for (node->SetPosition(start);;) {
        co_await Tween::LocalMoveTowards(node, start + by * WorldUnit, secondsEachWay, Easing::CubicOut);
        co_await Tween::LocalMoveTowards(node, start, secondsEachWay, Easing::CubicOut);
    }
}

} // namespace

Routine Throb(Ref<Node> node)
{
    // A pulse may begin while another has left the node enlarged, so the scale is reset first.
    node->SetScale(1);
    co_await Tween::ScaleTo(node, 1.2f, 0.1f);
    co_await Tween::ScaleTo(node, 1.f, 0.1f);
}

VANTOR_COMPONENT(PTTimeScaleComponent);

void PTTimeScaleComponent::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(circleFill);
}

void PTTimeScaleComponent::Update()
{
    // Grows by the elapsed seconds, so an empty circle is full after one second and then stays at
    // 1.
    circleFill->fillAmount = Clamp01(circleFill->fillAmount + Time::Delta);
    const std::string& text = GetNode().Require<Text>().Value();
    if (text == oldText)
        return;
    // The old text starts empty, so the first text that is not empty also counts as a tick.
    oldText = text;
    circleFill->fillAmount = 0;
    StartRoutine(Throb(GetNode()));
}

VANTOR_COMPONENT(PartyTimeIconAnimation);

Routine PartyTimeIconAnimation::Bob()
{
    co_await EndOfFrame();
    // Only the first run stores the position. Reading it anew on each enable could pick up a node
    // stopped mid-bob, and the icon would drift.
    start = start.value_or(GetNode().Position());
    co_await Shuttle(GetNode(), *start, {0, -0.15f}, 0.2f);
}

VANTOR_COMPONENT(PartyTimeTutorialAnimation);

void PartyTimeTutorialAnimation::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(hand);
}

Routine PartyTimeTutorialAnimation::Show()
{
    start = start.value_or(hand->Position());
    hand->SetPosition(*start);
    const std::function<void(float)> fade = [this](float opacity) { GetNode().opacity = opacity; };
    co_await Tween::PerformFunction(fade, 0.3f, 1.f, 0.7f);
    // Moves 11 world units to the left and back, 0.9 seconds each way, and starts only after the
    // fade-in is done.
    co_await Shuttle(hand, *start, {-11, 0}, 0.9f);
}

} // namespace vantor
