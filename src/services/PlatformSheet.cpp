/*
 * Puts a copy of a prefab under the popups' parent and ties its life to them. Start watches the
 * flag for open popups and destroys the node once it turns false.
 */
#include "services/PlatformSheet.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Prefab.h"
#include "ui/UIBasicActions.h"
#include "ui/UIManager.h"

namespace vantor {

VANTOR_COMPONENT(PlatformSheet);

Node& PlatformSheet::Show(std::string_view prefab)
{
    return Prefab::Load(prefab).Instantiate(UIBasicActions::Instance().ParentForPopups());
}

void PlatformSheet::Expose(Bindings& bindings)
{
    EXPOSE_METHODS(Dismiss);
}

void PlatformSheet::Start()
{
    const Property<bool>& popupIsOpen = UIManager::Instance().IsActiveAnyPopup;
    // With no popup open the flag is already false, so there is nothing to follow and only a call
    // to Dismiss closes the sheet.
    if (popupIsOpen.Value())
        Watch(Observe(popupIsOpen).Where(std::logical_not()), [this] { Dismiss(); });
    else
        GetNode().layer = ECameraLayer::Default; // The popups' layer is off while none is open.
}

void PlatformSheet::Dismiss()
{
    GetNode().Destroy();
}

} // namespace vantor
