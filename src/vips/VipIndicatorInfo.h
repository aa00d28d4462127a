#pragma once

#include "vips/EVIPBonusType.h"

#include <string>

namespace vantor {

/// A bonus that has just acted, and the VIP to thank for it.
struct VipIndicatorInfo {
    std::string VipId;
    float Value = 0;
    EVIPBonusType BonusType{};
};

} // namespace vantor
