#pragma once

#include "engine/base/Enum.h"

namespace vantor {

/// `Stuff` hires staff and `Construction` buys a makeover.
VANTOR_ENUM(EBuildingUpgradeMode, None, Stuff, Construction);

} // namespace vantor
