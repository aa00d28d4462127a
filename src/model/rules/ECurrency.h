/*
 * Names the kinds of money a price can be in.
 */
#pragma once

#include "engine/base/Enum.h"

namespace vantor {

VANTOR_ENUM(ECurrency, SoftCurrency, HardCurrency, RealCurrency);

} // namespace vantor
