/*
 * Lists the languages that texts and player names can have.
 */
#pragma once

#include "engine/base/Enum.h"

namespace vantor {

VANTOR_ENUM(ELanguage, english, german, french, italian, japanese, korean, portugese, chinese, spanish, thai, turkish,
            russian);

} // namespace vantor
