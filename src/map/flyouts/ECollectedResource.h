#pragma once

#include "engine/base/Enum.h"

namespace vantor {

/// What a flying icon shows. The `_PT` kinds land on the party screen's counters.
VANTOR_ENUM(ECollectedResource, NONE, SOFT_CURRENCY, HARD_CURRENCY, FAME, EXPERIENCE, VANITY_CASE_1, VANITY_CASE_2,
            VANITY_CASE_3, VANITY_CASE_4, PLATINUM_CARDS, SOFT_CURRENCY_PT, HARD_CURRENCY_PT);

constexpr bool IsVanityCase(ECollectedResource kind)
{
    return kind >= ECollectedResource::VANITY_CASE_1 && kind <= ECollectedResource::VANITY_CASE_4;
}

} // namespace vantor
