#pragma once

#include "engine/base/Enum.h"

namespace vantor {

/// Also called the tier, above all of a plot.
VANTOR_ENUM(EBuildingCategory, None, Administration, Beauty, Fashion, Spa);

} // namespace vantor
