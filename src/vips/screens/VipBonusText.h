#pragma once

#include <string>

namespace vantor {

struct BonusData;

/// What the bonus does, in the player's language; empty for a kind that is not known.
std::string GetBonusText(const BonusData& bonus);
/// What the next level adds, such as "+5%" or "-2s"; empty when it adds nothing.
std::string GetIncreaseText(const BonusData& bonus);

} // namespace vantor
