/*
 * Draws the rewards of a case, or takes a given list, grants them all to the model at once and
 * hands them out one at a time for the reveal. Initialize must come first: it fills the rewards
 * and a matching list of snapshots, which NextReward then walks with one shared index. Finished
 * ends the opening and also runs on destruction.
 */
#include "shop/box/OpenBox.h"

#include "core/definition/IConfig.h"
#include "engine/base/Log.h"
#include "model/ModelManager.h"
#include "services/analytics/DeltaDNAManager.h"
#include "shop/loot/LootTablesManager.h"

namespace vantor {
namespace {

using Drop = std::optional<LootTableItemInstance>;

// Bounds the redraws, as a table might hold nothing that the player can use.
constexpr int MostRedraws = 100;
constexpr int ReportedRewards = 8;

/// Blueprints are of no use before their tier is unlocked.
bool IsItemValid(const LootTableItemInstance& item, const IModel& model)
{
    const IConfig& config = CurrentConfig();
    return item.ItemType != ELootTableItemType::BuildingBlueprints ||
           (item.CanBeGranted() &&
            model.IsBuildingTierUnlocked(config.GetBuildingCategory(config.GetTemplateIDForName(item.BuildingName))));
}

Drop Draw(std::string_view tableName)
{
    const SingleLootTableItemData* item = LootTablesManager::Instance().ObtainItemDataFromTable(tableName);
    return item ? Drop(item->CreateInstanceFromItemData()) : std::nullopt;
}

// A draw that yields nothing is returned at once and not repeated. After 100 unusable items one
// more is drawn and accepted if it can be granted, even when its tier is still locked.
Drop DropUseableItem(std::string_view tableName)
{
    for (int i = 0; i < MostRedraws; ++i)
        if (Drop drop = Draw(tableName); !drop || IsItemValid(*drop, CurrentModel()))
            return drop;
    Log::Warning("BTU Cannot get VALID item from {} lootTable", tableName);
    Drop last = Draw(tableName);
    return last && last->CanBeGranted() ? last : std::nullopt;
}

Drop DropForSlot(const LootTableData* table)
{
    IModel& model = CurrentModel();
    // The flag is set with the first slot drawn, so only that slot gets the fixed blueprint; the
    // other slots of the same case are drawn normally. Given gifts never come through here and
    // leave the flag alone.
    if (!model.WasOpenFirstCase.Value()) {
        model.WasOpenFirstCase.Set(true);
        const std::string& building = CurrentConfig().FirstBlueprintNameForCase();
        return LootTableItemInstance(ELootTableItemType::BuildingBlueprints, building, 1, building);
    }
    // During these two deals the slot's own table is ignored, and so is the check on fame below.
    if (model.GetActiveBrandDeal() == EBrandDealType::RareDrop)
        return DropUseableItem(OpenBox::LOOT_TABLE_BD_RARE);
    if (model.GetActiveBrandDeal() == EBrandDealType::ExclusivePromotion)
        return DropUseableItem(OpenBox::LOOT_TABLE_BD_LEGENDARY);

    // Fame would run ahead of the tutorial, so a slot that has nothing else stays empty until that is over.
    for (int i = 0; table && i < MostRedraws; ++i)
        if (Drop drop = DropUseableItem(table->ID);
            !drop || drop->ItemType != ELootTableItemType::Fame || model.IsAfterTutorial.Value())
            return drop;
    return std::nullopt;
}

void Report(int level, const OpenBox::Rewards& rewards)
{
    Json event = Json::Object({{"vq_ChestId", level}});
    // The event has the same fields whatever was drawn. With 3 rewards, 01 to 03 are filled and 04
    // to 08 hold "NULL" and 0; a ninth reward would not be reported.
    for (int i = 0; i < ReportedRewards; ++i)
        event.Set(fmt::format("vq_ChestRewardId_{:02}", i + 1), i < std::ssize(rewards) ? rewards[i].FromID : "NULL");
    for (int i = 0; i < ReportedRewards; ++i)
        event.Set(fmt::format("vq_ChestRewardAmount_{:02}", i + 1),
                  i < std::ssize(rewards) ? rewards[i].AmoutToAnal() : 0);
    DeltaDNAManager::RecordEvent("vq_VanityCase", std::move(event));
}

} // namespace

// Nothing of an earlier opening may show, even when this one fails.
void OpenBox::Initialize(int boxLevel, std::optional<Rewards> giftsList)
{
    instance = this;
    // Set before the rewards are granted below, so that buildings do not celebrate ahead of the
    // reveal.
    DisableAnims = true;
    Level = boxLevel;
    CurrentIndex = 0;
    rewards.clear();
    Models.clear();
    // Must be taken before CollectRewards changes the model.
    FakeModel = ShortModel::FromModel(CurrentModel());
    rewards = giftsList ? std::move(*giftsList) : PrepareRewards();
    // Done before granting, so that the rewards and their snapshots stay equal in number and share
    // their indices.
    std::erase_if(rewards, [](const LootTableItemInstance& reward) {
        if (reward.CanBeGranted())
            return false;
        Log::Error("A reward of blueprints of '{}' names no building", reward.BuildingName);
        return true;
    });
    CollectRewards();
}

OpenBox::Rewards OpenBox::PrepareRewards() const
{
    Rewards drawn;
    for (const LootTableData* table : CurrentConfig().GetLootTablesForVanityCase(Level))
        if (Drop drop = DropForSlot(table))
            drawn.push_back(std::move(*drop));
    Report(Level, drawn);
    return drawn;
}

void OpenBox::CollectRewards()
{
    for (const LootTableItemInstance& reward : rewards) {
        // Each pair surrounds exactly one reward, so the order of granting is also the order of
        // the reveal.
        auto before = ShortModel::FromModel(CurrentModel());
        CurrentModel().ConsumeLootTableItem(reward);
        Models.emplace_back(std::move(before), ShortModel::FromModel(CurrentModel()));
    }
}

// With two rewards, the first two calls return them in order and the third returns null. The tap
// is announced each time, even when nothing is left. The pointer refers into the list and is valid
// until the next Initialize or the end of this object.
const LootTableItemInstance* OpenBox::NextReward()
{
    TappedNext.Raise();
    DisableAnims = false;
    return Left() > 0 ? &rewards[CurrentIndex++] : nullptr;
}

void OpenBox::Finished()
{
    // An opening that has been replaced by a newer one, or has already finished, must not clear
    // the state of the current one.
    if (instance != this)
        return;
    TappedNext.DropSubscribers();
    DisableAnims = false;
    instance = nullptr;
}

} // namespace vantor
