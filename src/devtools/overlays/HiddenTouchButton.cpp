/*
 * Adds up frame time while a pointer holds it, and returns to zero in the first update after
 * release or exit.
 */
#include "devtools/overlays/HiddenTouchButton.h"

#include "engine/base/Time.h"
#include "engine/scene/Bindings.h"

namespace vantor {

VANTOR_COMPONENT(HiddenTouchButton);

void HiddenTouchButton::OnPointerDown(const PointerEvent&)
{
    TouchedForSeconds = 0;
    IsTouched = true;
}

void HiddenTouchButton::Update()
{
    TouchedForSeconds = IsTouched ? TouchedForSeconds + Time::Delta : 0;
}

} // namespace vantor
