/*
 * Names the shapes a tutorial highlight can take.
 */
#pragma once

#include "engine/base/Enum.h"

namespace vantor {

VANTOR_ENUM(ETutorialAnimationType, Circle, Arrow, Finger);

} // namespace vantor
