#pragma once

#include "model/commands/CommandBase.h"

namespace vantor {

/// Automates every lagging building for the price that is shown.
class BuyStaffWithHCCommand final : public CommandBase {
public:
    explicit BuyStaffWithHCCommand(const Property<int>& price);

private:
    void _Execute() override;

    const Property<int>& price;
};

/// The offer of staff for gems, which stands while some building's staff lags far behind its makeovers.
class BuyStaffWithHC final : private Owner {
public:
    BuyStaffWithHC();

    Property<bool> ShouldShowPopup;
    Property<int> PriceToShow;
    BuyStaffWithHCCommand Command{PriceToShow};

private:
    bool CalculateDoShowPopup();
};

} // namespace vantor
