#include "map/buildings/StaffShortageHint.h"

#include "engine/scene/Bindings.h"

namespace vantor {

VANTOR_COMPONENT(StaffShortageHint);

void StaffShortageHint::SetShortage(bool value)
{
    isShort = value;
    GetNode().SetActive(isShort && allowed);
}

void StaffShortageHint::SetAllowed(bool value)
{
    allowed = value;
    GetNode().SetActive(isShort && allowed);
}

} // namespace vantor
