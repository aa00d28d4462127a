#include "ui/controls/TappableComponent.h"

#include "core/startup/InitGameBehaviour.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Bindings.h"
#include "map/MapModel.h"

#include <algorithm>
#include <utility>

namespace vantor {
namespace {

/// Each emission moves on to the next delay, so the first wait is the second entry.
constexpr float emitDelays[] = {0.5f, 0.4f, 0.33f, 0.22f, 0.11f, 0.05f};
constexpr int LastDelayIndex = std::ssize(emitDelays) - 1;

} // namespace

VANTOR_COMPONENT(TappableComponent);

void TappableComponent::OnCreate()
{
    Watch(InitGameBehaviour::WhenReady(),
          [this] { Watch(Changes(MapModel::Instance().CurrentUpgradeMode), [this] { Stop(); }); });
}

// A finger enters as it comes down, so its press must not fire a second time.
void TappableComponent::OnPointerDown(const PointerEvent& event)
{
    if (event.isMouse)
        Press();
}

void TappableComponent::OnPointerEnter(const PointerEvent& event)
{
    if (event.pressed || !event.isMouse)
        Press();
}

void TappableComponent::Update()
{
    // A pointer that slid in was pressed elsewhere, and its release is reported there.
    if (const Input* input = Input::FindInstance(); input && input->HeldCount() == 0)
        Stop();
    if (!ShouldEmitEvent || std::exchange(pressedThisFrame, false))
        return;
    TimeSinceLastEventEmitedWhenEmiting += Time::Delta;
    if (TimeSinceLastEventEmitedWhenEmiting >= emitDelays[EmitDelayIndex])
        Emit();
}

void TappableComponent::Press()
{
    Emit();
    pressedThisFrame = true;
}

void TappableComponent::Emit()
{
    ShouldEmitEvent = true;
    TimeSinceLastEventEmitedWhenEmiting = 0;
    EmitDelayIndex = std::min(EmitDelayIndex + 1, LastDelayIndex);
    PinnedEvent.Raise();
}

void TappableComponent::Stop()
{
    ShouldEmitEvent = false;
    EmitDelayIndex = 0;
    pressedThisFrame = false;
}

} // namespace vantor
