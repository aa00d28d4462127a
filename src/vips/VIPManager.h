#pragma once

#include "core/numbers/BigNumberModel.h"
#include "core/startup/ManagerBase.h"
#include "engine/base/DateTime.h"
#include "engine/reactive/Event.h"
#include "map/ECollectibleType.h"
#include "vips/VIPData.h"
#include "vips/VipIndicatorInfo.h"

namespace vantor {

class LootTableItemInstance;
class PerkConfig;
struct BonusData;
struct RawVIPData;
struct VIPLevel;

/// Signs, levels and retires the player's VIPs, and keeps their bonuses at work as perks. The roster itself is in
/// the player's model; the lists given here are copies, and an action finds its entry by the id.
class VIPManager final : public ManagerBase, public SceneInstance<VIPManager> {
public:
    using Indicator = std::optional<VipIndicatorInfo>;

    /// Raised after every unlock, level-up and retirement.
    Event<> onVipsUpdate;

    void Init(bool retry) override;

    // The roster.
    /// The unlocked ones first.
    std::vector<VIPData> VipsList() const;
    std::vector<VIPData> UnlockedVips() const;
    std::vector<VIPData> LockedVips() const;
    /// Null when there is none.
    const VIPData* FindVip(std::string_view vipID) const;
    /// Null for a VIP that the definition lacks or gives no level.
    static const RawVIPData* FindDefinition(std::string_view vipID);
    static bool VipIsMale(std::string_view vipID);
    int TotalVipsCount() const;
    int ActiveVipsCount() const;
    bool HaveAllVips() const { return ActiveVipsCount() == TotalVipsCount(); }

    // Unlocking, for platinum cards.
    BigNumberModel GetUnlockVipCost(int vipCount) const;
    BigNumberModel GetNewVipCost() const { return GetUnlockVipCost(ActiveVipsCount()); }
    bool CanUnlockNewVIP() const;
    /// The tutorial's VIP first, and then any. The caller asks `CanUnlockNewVIP` before, and rebuilds the perks after.
    std::optional<VIPData> UnlockNewVip();
    void UnlockNewVipForFree(const std::string& vipId) { UnlockUnpaid(vipId, "for free"); }
    void CheatUnlockVip(const std::string& vipId) { UnlockUnpaid(vipId, "from cheat"); }
    /// A VIP that is won never costs anything: it gains a level, or joins, with a new place if need be.
    void AddOrLevelUpVIP(const LootTableItemInstance& vip);

    // Levels, for platinum cards.
    bool IsMaxLevel(const VIPData& vip) const;
    std::optional<VIPLevel> GetNextLevel(const VIPData& vip) const;
    VIPLevel PrepareVipLevel(const VIPLevel& lastKnownVIPLevelData, int nextLevel) const;
    BigNumberModel GetLevelUpCost(const VIPData& vip) const;
    BigNumberModel GetLevelUpCost(const VIPData& vip, const VIPLevel& nextLevel) const;
    /// Looks only at the price.
    bool CanLevelUp(const VIPData& vip) const;
    /// The VIP is unlocked, has a level left to reach, and the player can pay for it.
    bool IsReadyToLevelUp(const VIPData& vip) const { return vip.Unlocked && !IsMaxLevel(vip) && CanLevelUp(vip); }
    /// The caller asks `CanLevelUp` before. A free level adds to the refund too.
    void LevelUpVIP(const VIPData& vip, bool forFree);

    // Places, for gems.
    bool MaximumCapacityHasBeenReached() const;
    int GetMaxCapacityIncreaseCost(int actualCapacity) const;
    int GetMaxCapacityIncreaseCost() const;
    bool CanIncreaseCapacity() const;
    void IncreaseMaxCapacity(bool forFree);

    // Retiring, for gems. It returns the price of the latest unlock and the cards spent on the VIP's levels.
    int GetRetireVipCost(const VIPData& vip, BigNumberModel& platinumCardsRefund) const;
    bool CanRetireVip(const VIPData& vip) const;
    void RetireVip(const VIPData& vip);

    // Perks.
    std::vector<BonusData> PreparateBonuses(const VIPData& vip) const;
    void AddVipPerksToConfig(PerkConfig& perkConfig) const;
    void RemoveAllVipsPerks() const;
    void ApplyAllVipsPerks() const;
    /// Both of the above.
    void RebuildPerks() const;

    // Which VIP to show when a bonus has acted: any of those whose bonus matches.
    Indicator GetVipIdToShowIndicatorForMapCollectible(ECollectibleType collectible) const;
    Indicator GetVipIdToShowIndicatorForBuilding(int plotId) const;
    Indicator GetVipIdToShowIndicatorForRebuildBuilding(int plotId) const;
    Indicator GetVipIdToShowIndicatorForBuyUpgrade(EVIPBonusType bonusType) const;
    Indicator GetVipIdToShowIndicatorForBuyCashUpgrade() const;
    Indicator GetVipIdToShowIndicatorForBuyFameUpgrade() const;

    bool CanShowVipIndicatorForMapCollectible(ECollectibleType collectible) const;
    /// A yes starts the cooldown of the buildings' indicators.
    bool CanShowVipIndicatorForBuilding(int plotId);
    bool CanShowVipIndicatorForRebuildBuilding(int plotId) const;
    bool CanShowVipIndicatorForUpgrade(EVIPBonusType bonusType) const;
    bool CanShowVipIndicatorForBuyCashUpgrade() const;
    bool CanShowVipIndicatorForBuyFameUpgrade() const;

private:
    void SetUp();
    void UnlockUnpaid(const std::string& vipId, std::string_view how);
    VIPData* ChooseVipToUnlock() const;
    Indicator PickIndicator(const std::function<bool(const BonusData&)>& matches) const;
    bool CheckAndUpdateLastVipIndicatorTime();

    /// On the device's clock: when the next building may show its indicator.
    DateTime LastVipIndicatotorForCashCollectedFromBuildingTime;
};

} // namespace vantor
