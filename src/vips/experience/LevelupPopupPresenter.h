#pragma once

#include "core/definition/records/LootRecords.h"
#include "ui/BasePopupPresenter.h"

#include <optional>

namespace vantor {

class EmitParticleEventHandler;
class Text;

/// Celebrates a level, and shows the gems that reaching it has already paid.
class LevelupPopupPresenter final : public PopupOf<EPopupsType::LevelupPopup> {
public:
    /// Stays closed, with an error, unless the level's loot table holds gems and nothing else.
    void FillPopup(int level);
    void OnBuyButtonClick();

    void Expose(Bindings& bindings) override;

private:
    Routine FlyRewardAndClose();

    Ref<Text> currentLevelLabel;
    Ref<Text> diamondsAmountLabel;
    Ref<Node> rewardIcon;
    Ref<EmitParticleEventHandler> particleEventHandler;

    std::optional<SingleLootTableItemData> rewardData;
    RoutineHandle closing;
};

} // namespace vantor
