#pragma once

#include "engine/base/Enum.h"

namespace vantor {

/// How the plane crosses the screen on its way to the next city.
VANTOR_ENUM(EFlyingDirection, RightToLeft, LeftToRight);

} // namespace vantor
