/*
 * Declares an enumeration of two reward currencies, soft and hard.
 */
#pragma once

#include "engine/base/Enum.h"

namespace vantor {

VANTOR_ENUM(EPartyTimeReward, SoftCurrency, HardCurrency);

} // namespace vantor
