/*
 * Shows the popup for one reached level, with the gems from that level's loot table.
 * ExperienceManager queues it by level number alone, so FillPopup looks the reward up in the table
 * again to display it. The button then sends the icons flying from the popup and closes it after a
 * short wait.
 */
#include "vips/experience/LevelupPopupPresenter.h"

#include "core/definition/IConfig.h"
#include "engine/base/Log.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "map/flyouts/CollectedResourcesManager.h"
#include "shop/loot/LootTablesManager.h"
#include "ui/UIBasicActions.h"
#include "ui/effects/EmitParticleEventHandler.h"

namespace vantor {
namespace {

constexpr float FlightSeconds = 0.5f;

std::optional<SingleLootTableItemData> RewardOf(int level)
{
    const auto items = LootTablesManager::Instance().GetLootTableItems(CurrentConfig().GetLootTableNameForLevel(level));
    // Each check guards the next: front() needs a filled list, and a null entry is caught before
    // its Type is read.
    if (items.empty())
        Log::Error("Levelup loot table is empty!");
    else if (items.size() > 1)
        Log::Error("Levelup loot table contains more than 1 item!");
    else if (!items.front() || items.front()->Type != ELootTableItemType::HC)
        Log::Error("Levelup loot is not a diamond!");
    else
        return *items.front();
    return std::nullopt;
}

} // namespace

VANTOR_COMPONENT(LevelupPopupPresenter);

void LevelupPopupPresenter::Expose(Bindings& bindings)
{
    BasePopupPresenter::Expose(bindings);
    EXPOSE_FIELDS(currentLevelLabel, diamondsAmountLabel, rewardIcon, particleEventHandler);
    EXPOSE_METHODS(OnBuyButtonClick);
}

void LevelupPopupPresenter::FillPopup(int level)
{
    currentLevelLabel->Set(std::to_string(level));
    if (level > 1) {
        rewardData = RewardOf(level);
        if (!rewardData)
            return HidePopup();
        diamondsAmountLabel->Set(fmt::format("x{}", rewardData->Amount()));
    }
    // Level 1 looks up no reward, so the popup opens without the icon.
    rewardIcon->Parent()->SetActive(rewardData.has_value());
    Open();
    particleEventHandler->EmitParticle(0);
    particleEventHandler->EmitParticle(1);
}

void LevelupPopupPresenter::OnBuyButtonClick()
{
    // Without a reward nothing flies, so the popup closes at once. While a flight runs, further
    // clicks are ignored, which keeps the icons from being sent twice.
    if (!rewardData)
        HidePopup();
    else if (!closing.IsRunning())
        closing = StartRoutine(FlyRewardAndClose());
}

Routine LevelupPopupPresenter::FlyRewardAndClose()
{
    CollectedResourcesManager::Instance().Collect(ECollectedResource::HARD_CURRENCY,
                                                  fmt::format("{}", rewardData->Amount()), rewardIcon->WorldPosition());
    co_await Seconds(FlightSeconds);
    HidePopup();
}

void UIBasicActions::AddLevelupPopupToQueue(int level)
{
    Enqueue({LevelupPopupPresenter::Type, std::to_string(level)}, [this, level] { ShowLevelupPopup(level); });
}

void UIBasicActions::ShowLevelupPopup(int level)
{
    OpenAlone<LevelupPopupPresenter>(level);
}

} // namespace vantor
