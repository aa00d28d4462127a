#pragma once

#include "engine/serial/Record.h"

#include <string>
#include <utility>

namespace vantor {

/// One VIP of the player's roster, signed or not. The amounts are display texts, so they keep three digits; they are
/// empty until the VIP is first unlocked.
struct VIPData {
    std::string ID;
    bool Unlocked = false;
    int Level = 0;
    /// The platinum cards that the level-ups were worth.
    std::string Refund;
    /// The price of the unlock, and then of the latest level.
    std::string LastLevelUpCost;
    VANTOR_FIELDS(ID, Unlocked, Level, Refund, LastLevelUpCost)

    void Unlock(std::string cost) { *this = {ID, true, 1, "0", std::move(cost)}; }
    /// Gives the former refund.
    std::string Lock() { return std::exchange(*this, {ID, false, 0, "0", "0"}).Refund; }

    bool operator==(const VIPData&) const = default;
};

} // namespace vantor
