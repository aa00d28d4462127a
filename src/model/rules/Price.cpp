/*
 * Reads the text of a price as a whole number and checks it against what the player owns.
 */
#include "model/rules/Price.h"

#include "engine/base/Strings.h"

namespace vantor {

int Price::AsInt() const
{
    const std::optional<int> amount = ParseInt(PriceRaw);
    if (!amount)
        throw std::invalid_argument(fmt::format("The price '{}' is not an integer", PriceRaw));
    return *amount;
}

bool Price::PlayerHasEnoughToAfford(const BigNumberModel& softCurrency, int hardCurrency) const
{
    switch (Currency) {
    case ECurrency::SoftCurrency: return softCurrency >= AsBigNumber();
    case ECurrency::HardCurrency: return hardCurrency >= AsInt();
    // Real money is not among the balances passed in, so it never blocks a purchase here.
    case ECurrency::RealCurrency: return true;
    }
    return false;
}

} // namespace vantor
