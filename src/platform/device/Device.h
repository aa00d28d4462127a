#pragma once

#include "engine/base/Enum.h"

namespace vantor {

VANTOR_ENUM(EPlatform, Linux, Android, IPhone);

namespace Device {

EPlatform Platform();
std::string Model();
int MemoryMegabytes();
/// 0 when the driver does not tell.
int GraphicsMemoryMegabytes();
/// A lower-case code such as "en": the setting "language", else the user's locale.
std::string Language();
/// The built-in services need no network, so this holds unless the setting "offline" says otherwise.
bool IsNetworkReachable();
/// The setting "developmentEnvironment", which keeps tests from reaching real people.
bool IsDevelopmentEnvironment();

} // namespace Device
} // namespace vantor
