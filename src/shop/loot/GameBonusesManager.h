#pragma once

#include "core/startup/ManagerBase.h"
#include "engine/base/Math.h"

namespace vantor {

/// Drops a small reward as the player works the map: at most once in each cooldown, and never in the tutorial.
class GameBonusesManager final : public ManagerBase, public SceneInstance<GameBonusesManager> {
public:
    void Init(bool retry) override;

    void TryAwardAGameBonus(Vec2 position, std::string_view lootTableName);
    /// From the last position.
    void TryAwardAGameBonus(std::string_view lootTableName);
    /// Until the next start.
    void SetWaitingTime(int seconds) { waitingTime = seconds; }

private:
    int waitingTime = 0;
    Vec2 collectingStartPosition;
};

} // namespace vantor
