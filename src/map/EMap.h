/*
 * Lists the cities; MapPresenter also looks them up by name.
 */
#pragma once

#include "engine/base/Enum.h"

namespace vantor {

VANTOR_ENUM(EMap, LosAngeles, Barcelona, Dubai, London, Miami, Milano, NewYork, Paris, TelAviv, Texas);

} // namespace vantor
