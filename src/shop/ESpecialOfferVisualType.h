/*
 * Lists the special looks an offer can have, with None first.
 */
#pragma once

#include "engine/base/Enum.h"

namespace vantor {

VANTOR_ENUM(ESpecialOfferVisualType, None, TheMoviesPlane);

} // namespace vantor
