#pragma once

#include "engine/base/Enum.h"

#include <functional>

namespace vantor {

VANTOR_ENUM(EPermission, WriteExternalStorage, ReadExternalStorage);

/// What the player lets the game use. A desktop has no dialog for this, so the setting "permissions" answers.
namespace Permissions {

bool IsGranted(EPermission permission);
/// Answers on a later frame, with whether it is granted.
void Request(EPermission permission, std::function<void(bool)> onAnswer);

} // namespace Permissions
} // namespace vantor
