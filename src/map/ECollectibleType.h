/*
 * Lists the kinds of collectible, with no behaviour attached.
 */
#pragma once

#include "engine/base/Enum.h"

namespace vantor {

VANTOR_ENUM(ECollectibleType, Drone, Paparazzi, PrivateJet, Peacock);

} // namespace vantor
