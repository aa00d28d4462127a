/*
 * Shrinks a node while the button is held, and on a click calls the bound action before raising
 * the event, both only while interactable.
 */
#include "engine/widgets/Button.h"

#include "engine/render/Image.h"
#include "engine/scene/Bindings.h"

namespace vantor {

VANTOR_COMPONENT(Button);

void Button::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(onClick, interactable, greyed, squashed, pressedScale);
}

void Button::SetInteractable(bool value)
{
    interactable = value;
    for (const Ref<Image>& image : greyed)
        image->desaturated = !interactable;
}

void Button::OnPointerDown(const PointerEvent&)
{
    if (squashed && interactable)
        squashed->SetScale(pressedScale);
}

void Button::OnPointerUp(const PointerEvent&)
{
    OnDisable();
}

// Runs on release too, and does not test `interactable`: a button switched off while held must
// still regain its full scale.
void Button::OnDisable()
{
    if (squashed)
        squashed->SetScale(1);
}

void Button::OnPointerClick(const PointerEvent&)
{
    if (!interactable)
        return;
    onClick();
    Clicked.Raise();
}

} // namespace vantor
