/*
 * Shows an on/off state by moving a knob between two markers and swapping two labels. A click
 * flips the state first and then raises the event.
 */
#include "ui/controls/ToggleButton.h"

#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"

namespace vantor {

VANTOR_COMPONENT(ToggleButton);

void ToggleButton::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(onStateLabel, offStateLabel, onStatePosition, offStatePosition, Toggle);
}

void ToggleButton::OnCreate()
{
    // The button is optional; without one, the switch flips only when ButtonClick is called.
    if (const auto* button = GetNode().Get<Button>())
        Watch(button->Clicked, [this] { ButtonClick(); });
}

void ToggleButton::SetState(bool on)
{
    isOn = on;
    Toggle->SetLocalPosition((isOn ? onStatePosition : offStatePosition)->LocalPosition());
    onStateLabel->SetActive(isOn);
    offStateLabel->SetActive(!isOn);
}

void ToggleButton::ButtonClick()
{
    SetState(!isOn);
    OnStateChange.Raise(isOn);
}

} // namespace vantor
