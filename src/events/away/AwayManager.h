#pragma once

#include "core/numbers/BigNumberModel.h"
#include "core/startup/ManagerBase.h"
#include "engine/base/DateTime.h"
#include "engine/scene/SceneInstance.h"

#include <optional>

namespace vantor {

/// Banks what the buildings made, at a reduced rate, while the game was closed or in the background. The cash stays
/// in the buildings for the player to swipe.
class AwayManager final : public ManagerBase, public SceneInstance<AwayManager> {
public:
    /// All that the buildings held after the latest return.
    const BigNumberModel& AcumulatedCash() const { return acumulatedCashWhenGameOff; }
    bool CanDoubleUp() const;

    void SnapshotAllPlotsAndCalculateIncomeWhenGameOff();
    /// Doubles all that the buildings hold, whenever they earned it.
    void DoubleUpAcumulatedCash();

    void Init(bool retry) override;

private:
    void OnPause() override;
    void OnResume() override;

    BigNumberModel acumulatedCashWhenGameOff;
    std::optional<DateTime> pausedTime;
};

} // namespace vantor
