/*
 * Gives a bound text one of two colours when HandleChange is told the new state; `text` must be
 * bound before the first call.
 */
#include "devtools/overlays/ColorFromParentInteractivity.h"

#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"

namespace vantor {

VANTOR_COMPONENT(ColorFromParentInteractivity);

void ColorFromParentInteractivity::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(text, whenInteractive, whenNotInteractive);
}

void ColorFromParentInteractivity::HandleChange(bool toActive)
{
    text->color = toActive ? whenInteractive : whenNotInteractive;
}

} // namespace vantor
