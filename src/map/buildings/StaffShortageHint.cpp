/*
 * Shows its node only while two independent flags agree: the shortage set from outside and the
 * permission that follows the tutorial. Each setter applies both flags, so they may arrive in
 * either order.
 */
#include "map/buildings/StaffShortageHint.h"

#include "core/startup/InitGameBehaviour.h"
#include "engine/scene/Bindings.h"
#include "tutorial/TutorialManager.h"

namespace vantor {

VANTOR_COMPONENT(StaffShortageHint);

void StaffShortageHint::OnLoad()
{
    Watch(InitGameBehaviour::WhenReady(),
          [this] { Watch(TutorialManager::Instance().ShowStaffIndicator, [this](bool shown) { SetAllowed(shown); }); });
}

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
