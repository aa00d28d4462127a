#pragma once

#include "engine/base/Enum.h"

namespace vantor {

/// A building's rarity.
VANTOR_ENUM(EBuildingQuality, None, Common, Rare, Legendary);

} // namespace vantor
