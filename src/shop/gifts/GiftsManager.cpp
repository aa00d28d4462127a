#include "shop/gifts/GiftsManager.h"

#include "core/startup/InitGameBehaviour.h"
#include "engine/base/Log.h"
#include "engine/scene/Bindings.h"
#include "model/ModelManager.h"
#include "model/cloud/Connector.h"
#include "model/cloud/GiftsDynamoConnector.h"
#include "shop/box/OpenBoxScenePresenter.h"
#include "shop/loot/LootTablesManager.h"
#include "ui/UIBasicActions.h"
#include "ui/UIManager.h"
#include "vips/VIPManager.h"

#include <algorithm>

namespace vantor {
namespace {

auto LogFailure(std::string what)
{
    return [what = std::move(what)](const CloudError& error) { Log::Error("{} {}", what, error.what()); };
}

/// A VIP is of use while the roster has them and they can still rise.
bool IsOfUse(const SingleLootTableItemData* item)
{
    if (!item || item->Type != ELootTableItemType::VIP)
        return item != nullptr;
    const VIPManager& vips = VIPManager::Instance();
    return std::ranges::any_of(
        vips.VipsList(), [&](const VIPData& vip) { return vip.ID == item->BuildingName && !vips.IsMaxLevel(vip); });
}

} // namespace

VANTOR_COMPONENT(GiftsManager);

// Merging needs the VIPs and the loot tables, so the fetch waits for them; the game does not wait for the fetch.
void GiftsManager::Init(bool)
{
    Watch(UIManager::Instance().GiftsReleased, [this] { showClaimPopup = true; });
    Watch(InitGameBehaviour::WhenReady(), [this] {
        const LocalModel& model = CurrentModel();
        if (!model.OldID.empty() && model.OldID != model.ID)
            FetchGifts(model.OldID, [this, oldID = model.OldID](const Gifts& gifts) { TakeGifts(gifts, oldID); });
        FetchGifts(model.ID, [this](const Gifts& gifts) { TakeGifts(gifts, {}); });
    });
    initializationState.Set(EManagerInitState::Initialized);
}

void GiftsManager::FetchGifts(const std::string& playerID, const std::function<void(const Gifts&)>& onSuccess)
{
    if (playerID.empty())
        Log::Warning("Could not initialize gifts for player. There is no identity yet.");
    else
        GiftsDynamoConnector::Instance().GetSupportGifts(playerID, Guard(onSuccess),
                                                         LogFailure("Could not initialize gifts for player."));
}

// The gifts of the identity that a login replaced are the player's too. The model forgets that identity once it has
// nothing left to give, or with the rewards of the claim, so that its gifts are neither lost nor given twice.
void GiftsManager::TakeGifts(const Gifts& gifts, const std::string& oldID)
{
    if (gifts.empty()) {
        Log::Info("No Gifts for player");
        if (!oldID.empty() && CurrentModel().OldID == oldID)
            CurrentModel().OldID.clear();
    } else if (MergeGifts(gifts) == gifts.size() && !oldID.empty())
        claimedOldID = oldID;
}

// A gift that the definition cannot give in full stays in the cloud, for a later definition that can.
std::size_t GiftsManager::MergeGifts(const Gifts& gifts)
{
    std::size_t merged = 0;
    for (auto gift = gifts.rbegin(); gift != gifts.rend(); ++gift) {
        const auto items = LootTablesManager::Instance().GetLootTableItems(gift->LootTableName);
        if (items.empty()) {
            Log::Error("Error loading a gift. Loot table with name: {} is empty or is missing from the config.",
                       gift->LootTableName);
            continue;
        }
        std::vector<LootTableItemInstance> rewards;
        for (const SingleLootTableItemData* item : items)
            if (IsOfUse(item))
                rewards.push_back(item->CreateInstanceFromItemData());
        if (!std::ranges::all_of(rewards, &LootTableItemInstance::CanBeGranted)) {
            Log::Error(
                "Error loading a gift. Loot table with name: {} names a building that is missing from the config.",
                gift->LootTableName);
            continue;
        }
        giftsList.push_back(*gift);
        std::ranges::move(rewards, std::back_inserter(mergedGiftsList));
        ++merged;
    }
    return merged;
}

void GiftsManager::Update()
{
    if (!showClaimPopup || UIManager::Instance().IsActiveAnyPopup.Value())
        return;
    showClaimPopup = false;
    if (mergedGiftsList.empty())
        return;
    Log::Info("Opening popup with info about gift");
    UIBasicActions::Instance().AddShowGiftsPopupToQueue();
}

void GiftsManager::OpenGiftScene()
{
    if (OpenBox::Instance() || mergedGiftsList.empty())
        return;
    OpenBoxScenePresenter::OpenGift(std::exchange(mergedGiftsList, {}));
    if (const std::string oldID = std::exchange(claimedOldID, {}); !oldID.empty() && CurrentModel().OldID == oldID)
        CurrentModel().OldID.clear();
    // The rewards are saved before the gifts go, so that a crash cannot lose both.
    ModelManager::Instance().SaveLocal();
    if (const Gifts claimed = std::exchange(giftsList, {}); !dontRemoveTestGifts)
        GiftsDynamoConnector::Instance().DeleteSupportGifts(
            claimed, [] { Log::Info("Deleted claimed gifts."); }, LogFailure("Could not delete claimed gifts."));
}

void GiftsManager::ShowTestGifts()
{
    FetchGifts("testGift", [this](const Gifts& gifts) {
        if (gifts.empty())
            return Log::Error("No test Gifts for player");
        giftsList.clear();
        mergedGiftsList.clear();
        claimedOldID.clear();
        MergeGifts(gifts);
        dontRemoveTestGifts = showClaimPopup = true;
    });
}

} // namespace vantor
