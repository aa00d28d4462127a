/*
 * Flips a flag on a click while the button is interactable, then passes the click on; a watcher
 * made on creation keeps the mark in step.
 */
#include "engine/widgets/Toggle.h"

#include "engine/scene/Bindings.h"

namespace vantor {

VANTOR_COMPONENT(Toggle);

void Toggle::Expose(Bindings& bindings)
{
    Button::Expose(bindings);
    EXPOSE_FIELDS(isOn, mark);
}

void Toggle::OnCreate()
{
    Button::OnCreate();
    if (mark)
        Watch(isOn, [this](bool on) { mark->SetActive(on); });
}

void Toggle::OnPointerClick(const PointerEvent& event)
{
    if (IsInteractable())
        isOn.Set(!isOn.Value());
    Button::OnPointerClick(event);
}

} // namespace vantor
