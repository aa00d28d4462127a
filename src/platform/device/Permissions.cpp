/*
 * Looks permissions up in the settings by their names.
 */
#include "platform/device/Permissions.h"

#include "engine/base/Dispatcher.h"
#include "platform/storage/Settings.h"

namespace vantor::Permissions {

bool IsGranted(EPermission permission)
{
    return Settings::All()["permissions"][NameOf(permission)].AsBool();
}

void Request(EPermission permission, std::function<void(bool)> onAnswer)
{
    // The setting is read when the posted job runs, not at the request. `onAnswer` must hold a
    // function, as it is called unchecked.
    Dispatcher::Post([permission, onAnswer = std::move(onAnswer)] { onAnswer(IsGranted(permission)); });
}

} // namespace vantor::Permissions
