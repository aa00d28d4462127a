#pragma once

#include "model/IShortModel.h"
#include "shop/loot/LootTableItemInstance.h"

namespace vantor {

/// One opening of a case or a gift. Every reward is in the model from the start, so leaving loses nothing; the
/// scene then reveals them one by one, with the help of snapshots.
class OpenBox {
public:
    static constexpr int GiftLevel = 99;
    static constexpr std::string_view LOOT_TABLE_BD_RARE = "Brand_Deal_Rare_Drop";
    static constexpr std::string_view LOOT_TABLE_BD_LEGENDARY = "Brand_Deal_Legendary_Drop";

    /// While true, buildings gain levels without their celebrations.
    static inline bool DisableAnims = false;

    using Rewards = std::vector<LootTableItemInstance>;
    using Snapshots = std::pair<std::shared_ptr<ShortModel>, std::shared_ptr<ShortModel>>;

    OpenBox() = default;
    OpenBox(const OpenBox&) = delete;
    ~OpenBox() { Finished(); }

    /// The opening in progress, or null.
    static OpenBox* Instance() { return instance; }

    /// Draws the rewards of a case unless some are given, and grants them.
    void Initialize(int boxLevel, std::optional<Rewards> giftsList = {});
    /// Null when all have been revealed.
    const LootTableItemInstance* NextReward();
    void Finished();

    int Level = 0;
    /// The player as they were before the opening; the scene plays the rewards on it again.
    std::shared_ptr<ShortModel> FakeModel;
    Event<> TappedNext;

    int Count() const { return static_cast<int>(rewards.size()); }
    int Left() const { return Count() - CurrentIndex; }
    /// The player before and after the reward that was revealed last.
    const Snapshots& CurrFakeModel() const { return Models.at(CurrentIndex - 1); }

private:
    Rewards PrepareRewards() const;
    void CollectRewards();

    static inline OpenBox* instance = nullptr;

    Rewards rewards;
    std::vector<Snapshots> Models;
    int CurrentIndex = 0;
};

} // namespace vantor
