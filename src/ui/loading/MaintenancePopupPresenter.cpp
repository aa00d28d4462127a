/*
 * Fills one popup for two situations and remembers which of them it stands for. The maintenance
 * and update methods differ in their texts and in a flag, and the flag later decides what the
 * button does.
 */
#include "ui/loading/MaintenancePopupPresenter.h"

#include "core/definition/IConfig.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "platform/device/UrlOpener.h"
#include "ui/localization/Texts.h"

namespace vantor {

VANTOR_COMPONENT(MaintenancePopupPresenter);

void MaintenancePopupPresenter::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(headerLabel, message, ButtonLabel, button);
    EXPOSE_METHODS(OnClick);
}

void MaintenancePopupPresenter::ShowMaintenancePopup(const std::string& messageLockitKey)
{
    isForceUpdate = false;
    // The message key comes from the caller here, while the update popup uses a fixed one.
    Show("HEADER_MAINTENANCE", messageLockitKey, "BUT_MAINTENANCE");
}

void MaintenancePopupPresenter::ShowForceUpdatePopup()
{
    isForceUpdate = true;
    Show("HEADER_FORCEUPDATE", "DES_FORCEUPDATE", "BUT_FORCEUPDATE");
}

void MaintenancePopupPresenter::Show(std::string_view headerKey, std::string_view messageKey,
                                     std::string_view buttonKey)
{
    headerLabel->Set(GetTextOrReturnKeyFromLockit(headerKey));
    message->Set(GetTextOrReturnKeyFromLockit(messageKey));
    ButtonLabel->Set(GetTextOrReturnKeyFromLockit(buttonKey));
    button->SetActive(true);
    // The node is switched on last, so the popup appears with its new texts and its button in
    // place.
    GetNode().SetActive(true);
}

void MaintenancePopupPresenter::OnClick()
{
    // Opening the store does not hide the popup, so a player who comes back still finds the gate
    // closed.
    if (isForceUpdate)
        UrlOpener::Open(CurrentConfig().GetForceUpdateStoreUrl());
    else
        Scene::Current().RequestQuit();
}

} // namespace vantor
