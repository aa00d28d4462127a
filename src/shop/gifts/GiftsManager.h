#pragma once

#include "core/startup/ManagerBase.h"
#include "model/cloud/GiftsModel.h"
#include "shop/loot/LootTableItemInstance.h"

namespace vantor {

/// Fetches the gifts that support has left for the player, and for the identity that a login replaced, once at each
/// start. A gift is one of each item of its loot table, and stays in the cloud until it has been claimed.
class GiftsManager final : public ManagerBase, public SceneInstance<GiftsManager> {
public:
    void Init(bool retry) override;

    int RewardCount() const { return static_cast<int>(mergedGiftsList.size()); }
    void OpenGiftScene();
    /// For the developer console: the gifts of a test identity, which are never deleted.
    void ShowTestGifts();

private:
    using Gifts = std::vector<GiftsModel>;

    void Update() override;

    void FetchGifts(const std::string& playerID, const std::function<void(const Gifts&)>& onSuccess);
    /// The answer for the player's identity, or for the replaced `oldID`.
    void TakeGifts(const Gifts& gifts, const std::string& oldID);
    /// Adds the gifts that can be given in full to the claim, and answers how many they are.
    std::size_t MergeGifts(const Gifts& gifts);

    Gifts giftsList;
    std::vector<LootTableItemInstance> mergedGiftsList;
    bool showClaimPopup = false;
    bool dontRemoveTestGifts = false;
    /// The replaced identity whose gifts are all in the claim.
    std::string claimedOldID;
};

} // namespace vantor
