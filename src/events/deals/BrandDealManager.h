#pragma once

#include "core/startup/ManagerBase.h"
#include "engine/scene/SceneInstance.h"
#include "events/deals/BrandDealData.h"

namespace vantor {

/// Follows the weekly schedule of brand deals. It applies no bonus: each feature asks the model for the active deal.
class BrandDealManager final : public ManagerBase, public SceneInstance<BrandDealManager> {
public:
    /// The deal whose window is open, else the one that opens next; nothing when the schedule has no sound row.
    Property<std::optional<BrandDealData>> NextOrActiveBrandDeal;
    /// That deal's window is open.
    Property<bool> IsOngoing;
    /// An activated deal's bonus runs.
    Property<bool> IsActive;

    /// Of two open deals, the one whose next start is later wins.
    static std::optional<BrandDealData> FindBestDeal(const std::vector<BrandDealRaw>& rows, DateTime now);
    static std::optional<BrandDealData> FindNextBrandDeal(const std::vector<BrandDealRaw>& rows, DateTime now);

    EBrandDealType CurrentDealType() const;
    void Init(bool retry) override;

private:
    void Follow(DateTime now);
    bool IsOutOfDate(DateTime now) const;
    void SetDeal(DateTime now);

    DateTime chosenAt;
};

} // namespace vantor
