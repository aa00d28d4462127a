#pragma once

#include "events/deals/BrandDealData.h"
#include "model/commands/CommandBase.h"

namespace vantor {

/// Starts a deal's bonus, and blocks activations until the following deal opens. Make it before the video, so that
/// the schedule moving on meanwhile changes nothing.
class ActivateBrandDealCommand final : public CommandBase {
public:
    explicit ActivateBrandDealCommand(const BrandDealData& deal);

private:
    void _Execute() override;

    BrandDealData deal;
    BrandDealData next;
};

} // namespace vantor
